#pragma once
// The presents the player has taken, kept across launches in PlayerCaches as one JSON text.

#include "engine/Result.h"
#include "state/SaveData.h"

/// Main thread only; only the present screen reads and writes it.
class SavePresentReceiveLog {
public:
    static constexpr const char* Key = "PresentReceiveLog";

    /// Sets the ticks of each present, stores the list and writes the store's file at once.
    static void Write(const SaveData::List<SavePresent>& presents);
    /// The stored list with its times rebuilt from the ticks; an empty list when nothing is stored. A
    /// stored text that is not JSON, or not the shape Write gives, fails.
    static engine::Result<SaveData::List<SavePresent>> Read();
};
