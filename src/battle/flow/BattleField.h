#pragma once
// The battle's answers to what the action-script player asks of the field: the pause behaviours, the
// HUD slides of the battle view, the background canvases' world switchers, the delayed hit effects,
// the jumps and the battle tutorial's lock. The other members keep the port's defaults until their
// parts of the field register.

#include "script/BattleFieldPort.h"

/// Registered at start-up; stateless, it acts on the battle view and the canvases it is given.
class BattleField final : public BattleFieldPort {
public:
    void AddPauseBehaviour(engine::Object& object) override;
    std::optional<bool> IsPause(const engine::Object& object) const override;
    void CharacterPause(engine::Object& object, bool pause) override;

    void UIOutBoss() override;
    void SlideInUI(bool stay) override;

    std::optional<bool> IsBgWorldNormal(const engine::Object& canvas) const override;
    bool AddBgWorldSwitcher(engine::Object& canvas) override;
    void SetBgWorldCenter(engine::Object& canvas, engine::Vector2 center) override;
    void StartBGNormalToShadowWorld(engine::Object& canvas) override;
    void StartBGShadowWorldToNormal(engine::Object& canvas) override;

    void FollowWithShadow(engine::Object& shadow, engine::Object& character, bool keepPosY) override;
    void SetShadowOffset(engine::Object& shadow, engine::Vector3 offset) override;

    void CreateEffectDelay(const std::vector<engine::Ref<engine::Object>>& targets, bool noTargetEffect,
                           const HitEffectData& settings, const HitTransromData& placement, engine::Object& actor,
                           float delay, engine::Object* root, float time) override;

    void StartJump(engine::Object& object, engine::Vector3 target, float speed, bool removeMoveTweens,
                   std::function<void()> onLand) override;
    bool HasJumpMove(const engine::Object& object) const override;

    bool HasBattleTutorialLock() const override;

    void MakeTreasurePrism(engine::Object& object, std::optional<int32_t> count) override;
};
