#pragma once
// Key queries on the keystroke log. Offsets count back from the newest entry (0); entries beyond the
// oldest read as None.

#include "ui/extensions/FormationPanelKey.h"

#include <cstdint>
#include <vector>

class FormationPanelKeyInput {
public:
    /// The entries of the newest frame: from the last entry that starts a frame (the whole log when
    /// none does).
    static int32_t GetKeystrokeCount();
    static FormationPanelKey GetKeystroke(int32_t offset);
    /// Whether the entry holds the key.
    static bool GetKey(FormationPanelKey key, int32_t offset = 0);
    /// The entry holds the key and the one before it does not.
    static bool GetKeyDown(FormationPanelKey key, int32_t offset = 0);
    /// The entry before holds the key and this one does not.
    static bool GetKeyUp(FormationPanelKey key, int32_t offset = 0);
    static void AddKeystrokes(const std::vector<FormationPanelKey>& keys);
};
