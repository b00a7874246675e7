/*
 * Plays the boss's cancel mark once and keeps it in front until it is gone. Start leaves a
 * reference to the mark in ui, and LateUpdate watches it each frame. When it is empty, even
 * because Start got no mark, this component removes itself and leaves the boss body alone.
 */
#include "battle/enemies/BossActionCancelEffect.h"

#include "battle/enemies/BossData.h"
#include "battle/enemies/BossPopUpRoot.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodySkeleton.h"
#include "script/TvActionScript.h"

void BossActionCancelEffect::Start() {
    engine::Object* mark = TvActionScript::PlayAndEndDelete(Script, Section, {}, nullptr);
    if (!mark) return;
    mark->SetName(Script);
    mark->SetLocalScale({1, 1, 1});
    mark->SetPosition(MarkPosition());
    if (engine::Object* root = BossPopUpRoot(GetRuntime())) mark->SetParent(root, true);
    ui = mark;
}

engine::Vector3 BossActionCancelEffect::MarkPosition() const {
    const engine::Object& boss = GetObject();
    const auto* data = GetComponent<BossData>();
    const TemporaryBattleBoss* status = data ? data->mainData.get() : nullptr;
    const auto* body = GetComponent<CharacterBodySkeleton>();
    const std::string slot = status ? status->ActionCancelSlot() : std::string();
    // The status is tested first, so an empty slot name is not looked up when there is no status.
    if (!status || !body || !body->GetSlot(slot, false)) {
        engine::Log(engine::LogLevel::Warning, "BossActionCancelEffect: " + boss.Name() + " shows no slot \"" + slot +
                                                   "\"; the mark stands on the boss");
        return boss.Position();
    }
    engine::Vector3 position = body->GetSlotWorldPosition(slot, false);
    // A smaller z is nearer: a slot at z 50 puts the mark at -150 before the offset.
    position.z -= DepthInFront;
    const auto& offset = status->ActionCancelOffset();
    return position + engine::Vector3{offset[0], offset[1], offset[2]};
}

void BossActionCancelEffect::LateUpdate() {
    if (engine::Object* mark = ui.Get()) mark->SetAsLastSibling();
    else GetRuntime().Destroy(*this);
}
