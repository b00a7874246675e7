#pragma once
// The options menu, which the screens opened from it return to when they close: the story archive,
// the contact popup (away from the title) and the credits. The settings screens sit above the quest
// screens and register the menu at start-up; until then nothing opens.

#include "state/SeamRegistration.h"

class ViewBase;

class QuestOptions {
public:
    virtual ~QuestOptions() = default;
    /// The options menu popup, not shown yet; nullptr for none.
    virtual ViewBase* CreateOption() { return nullptr; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetQuestOptions(QuestOptions* options) { SeamRegistration<QuestOptions>::Set(options); }
inline QuestOptions& GetQuestOptions() { return SeamRegistration<QuestOptions>::Get(); }
