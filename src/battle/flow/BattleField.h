#pragma once
// The battle's answers to what the action-script player asks of the field: the HUD slides of the
// battle view and the background canvases' world switchers. The other members keep the port's
// defaults until their parts of the field register.

#include "script/BattleFieldPort.h"

/// Registered at start-up; stateless, it acts on the battle view and the canvases it is given.
class BattleField final : public BattleFieldPort {
public:
    void UIOutBoss() override;
    void SlideInUI(bool stay) override;

    std::optional<bool> IsBgWorldNormal(const engine::Object& canvas) const override;
    bool AddBgWorldSwitcher(engine::Object& canvas) override;
    void SetBgWorldCenter(engine::Object& canvas, engine::Vector2 center) override;
    void StartBGNormalToShadowWorld(engine::Object& canvas) override;
    void StartBGShadowWorldToNormal(engine::Object& canvas) override;
};
