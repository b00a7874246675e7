#pragma once
// The battle's answers to what the action-script player asks of the field: the HUD slides of the
// battle view. The other members keep the port's defaults until their parts of the field register.

#include "script/BattleFieldPort.h"

/// Registered at start-up; stateless, it acts on the battle view of the scene when there is one.
class BattleField final : public BattleFieldPort {
public:
    void UIOutBoss() override;
    void SlideInUI(bool stay) override;
};
