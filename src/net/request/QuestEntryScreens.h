#pragma once
// What the result-code handlers do to the quest entry screens above this folder. Until the quest
// screens register themselves at start-up, both steps do nothing.

#include "state/SeamRegistration.h"

class QuestEntryScreens {
public:
    virtual ~QuestEntryScreens() = default;
    /// When a quest entry form is shown: closes it and ends the current episode's map sequence.
    virtual void CloseQuestEntryFormAndEndEpisode() {}
    /// Creates and shows the action-point shortage popup for the quest of the battle record.
    virtual void OpenLackOfQuestStartAp() {}
};

/// nullptr restores the default; the screens must outlive their registration.
inline void SetQuestEntryScreens(QuestEntryScreens* screens) { SeamRegistration<QuestEntryScreens>::Set(screens); }
inline QuestEntryScreens& GetQuestEntryScreens() { return SeamRegistration<QuestEntryScreens>::Get(); }
