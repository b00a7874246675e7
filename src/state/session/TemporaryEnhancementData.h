#pragma once
// Which kind of growth the enhancement base selection lists: set by the enhancement top screen, or by
// an in-app link that switches straight to the base selection.

#include "state/session/EnhancementTopItem.h"

/// Static holder, main thread only, never written to disk.
class TemporaryEnhancementData {
public:
    static EnhancementTopItem& SelectedTopItem();
    /// Tests only: None.
    static void Reset();
};
