#pragma once
// The character growth views as the quest screens and the script player reach them: the skill growth
// view of the quest results and the enhancement sequence, the quest map's full character view, and
// the views the voice word asks for.

#include "quest/map/CharacterView.h"
#include "quest/results/SkillGrowthView.h"
#include "script/GrowthPort.h"

/// Opens CharaExtendForSkill; without its template onOk runs at once.
class RosterSkillGrowthView final : public SkillGrowthView {
public:
    void Open(engine::Object& parent, const Request& request, std::function<void()> onOk) override;
};

/// CharaExtend of the character.
class RosterCharacterView final : public CharacterView {
public:
    ViewBase* Create(int32_t charaId) override;
};

/// The first active CharaExtend and CharaExtendForSkill of the current runtime.
class RosterGrowthPort final : public GrowthPort {
public:
    std::optional<CharaExtendView> CharaExtend() const override;
    std::optional<CharaExtendForSkillView> CharaExtendForSkill() const override;
};
