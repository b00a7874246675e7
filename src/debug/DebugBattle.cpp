#include "debug/DebugBattle.h"

#include "battle/enemies/BossActionNormal.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/scenes/SceneManager.h"

#include <array>
#include <utility>

std::optional<BattleDebugParam::ParamDatal> DebugBattle::ModeFromName(std::string_view name) {
    using Mode = BattleDebugParam::ParamDatal;
    static constexpr std::array<std::pair<std::string_view, Mode>, 4> names{
        {{"None", Mode::None}, {"ATK_DEF_Buff", Mode::ATK_DEF_Buff}, {"AttrBute", Mode::AttrBute}, {"Other", Mode::Other}}};
    for (const auto& [text, mode] : names)
        if (text == name) return mode;
    return std::nullopt;
}

DebugBattle& DebugBattle::Install(engine::Runtime& runtime, BattleDebugParam::ParamDatal mode) {
    engine::Object& object = runtime.CreateObject(ObjectName);
    runtime.DontDestroyOnLoad(object);
    auto& battle = object.AddComponent<DebugBattle>();
    battle.mode_ = mode;
    return battle;
}

void DebugBattle::Update() {
    const auto* scenes = Talvane::SceneManager::Instance();
    if (!scenes || scenes->ActiveScene() != SceneList::Scene::Battle) return;
    engine::Runtime& runtime = GetRuntime();
    engine::Object* field = runtime.Find("Battle");
    if (!field) return;
    if (!field->Find(OverlayName)) {
        engine::Object& overlay = runtime.CreateObject(OverlayName, field);
        overlay.SetLocalPosition({0, 0, 0});
        overlay.AddComponent<BattleDebugParam>().SetMode(mode_);
    }
    if (engine::Object* bosses = runtime.Find("BossGroup/Default"))
        for (engine::Object* boss : bosses->Children())
            if (auto* action = boss->GetComponent<BossActionNormal>()) {
                if (!action->DebugCollDraw) action->DebugCollDummyDraw(true);
                if (!action->DebugNullDraw) action->DebugNullDummyDraw(true);
            }
}
