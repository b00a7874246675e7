#pragma once
// What the quest map asks of the main menu over the scenes. The menu's folder sits above the quest
// screens and registers itself at start-up; until then the menu counts as present, closed, with an
// interactable menu button.

#include "state/SeamRegistration.h"

class QuestMainMenu {
public:
    virtual ~QuestMainMenu() = default;
    virtual bool Exists() const { return true; }
    virtual bool IsOpen() const { return false; }
    virtual bool IsMenuButtonInteractable() const { return true; }
    virtual void SetMenuButtonInteractable(bool /*interactable*/) {}
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetQuestMainMenu(QuestMainMenu* menu) { SeamRegistration<QuestMainMenu>::Set(menu); }
inline QuestMainMenu& GetQuestMainMenu() { return SeamRegistration<QuestMainMenu>::Get(); }
