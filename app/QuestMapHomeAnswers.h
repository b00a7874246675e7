#pragma once
// The home folder's answers to what the quest map asks of the main menu and the gauge.

#include "quest/map/ExpApGaugeSource.h"
#include "quest/map/QuestMainMenu.h"

/// The scene manager's main menu; without one the menu does not exist.
class HomeQuestMainMenu final : public QuestMainMenu {
public:
    bool Exists() const override;
    bool IsOpen() const override;
    bool IsMenuButtonInteractable() const override;
    void SetMenuButtonInteractable(bool interactable) override;
};

class HomeExpApGaugeSource final : public ExpApGaugeSource {
public:
    engine::Object* Create() override;
};
