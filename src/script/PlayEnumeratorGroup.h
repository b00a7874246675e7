#pragma once
// A behaviour's routine group: a stack of entries of which only the top steps, and the entries.

#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One entry: a routine, or a wait that counts its group's waitTime down.
struct PlayEnumerator {
    std::string tag;
    /// None once finished or cleared, and for a wait.
    engine::Routine player;
    bool isWait = false;
    /// A wait's, called at each of its steps with the remaining time; may be empty.
    std::function<void(float)> callback;

    /// Runs the entry once; false when it has finished.
    bool Step(float& waitTime);
    /// The animation time scale by which waits are divided and counted down; 1 when it is 0 or below,
    /// at which a wait would never end or count backwards.
    static float WaitTimeScale();
};

/// Owns its entries; the last one is the top.
struct PlayEnumeratorGroup {
    std::vector<std::unique_ptr<PlayEnumerator>> stack;
    /// The entry being stepped; none outside Step.
    PlayEnumerator* current = nullptr;
    std::string tag;
    float waitTime = 0;

    /// Steps the top entry once and removes it when it has finished: the entry below goes on at the
    /// next step, not in this one. Entries pushed meanwhile stay above it.
    void Step();
    /// Empties the stack.
    void Clear();
};
