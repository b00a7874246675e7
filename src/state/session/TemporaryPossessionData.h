#pragma once
// What the possession screen is asked to open when it starts: the category an in-app link chose.

#include "state/session/PossessionCategory.h"

/// Static holder, main thread only, never written to disk. The possession screen resets the category
/// to Item once it has switched to it.
class TemporaryPossessionData {
public:
    static PossessionCategory& DeeplinkCategory();
    /// Tests only: Item.
    static void Reset();
};
