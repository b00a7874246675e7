#pragma once
// The client state's builder of what a master-data load derives in SaveData.

#include "content/MasterDerivedState.h"

class MasterDerivedSaveData final : public MasterDerivedState {
public:
    void CreateSaveQuest() override;

    /// Lends the one instance to the master-data load; once at start-up.
    static void Register();
};
