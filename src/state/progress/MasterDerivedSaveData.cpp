/*
 * Forwards requests for guest and quest records to their builders, once Register has installed it.
 */
#include "state/progress/MasterDerivedSaveData.h"

#include "state/SeamRegistration.h"
#include "state/progress/QuestProgressPossessions.h"
#include "state/progress/SaveQuestTree.h"

void MasterDerivedSaveData::CreateSaveGuestUser() { GetQuestProgressPossessions().CreateSaveGuestUser(); }

void MasterDerivedSaveData::CreateSaveQuest() { SaveQuestTree::Build(); }

void MasterDerivedSaveData::Register() {
    // Static, so the registered pointer stays valid after Register returns.
    static MasterDerivedSaveData instance;
    SeamRegistration<MasterDerivedState>::Set(&instance);
}
