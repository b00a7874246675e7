#pragma once
// The client state's builder of what a master-data load derives in SaveData.

#include "content/MasterDerivedState.h"

class MasterDerivedSaveData final : public MasterDerivedState {
public:
    /// Left to the possession records, which sit above this library.
    void CreateSaveGuestUser() override;
    void CreateSaveQuest() override;

    /// Lends the one instance to the master-data load; once at start-up.
    static void Register();
};
