/*
 * Keeps the battle debug tools in place by polling: one persistent component looks at the scene
 * every frame and adds what is lacking. Outside the battle scene Update does nothing. In it, the
 * overlay, the pause menu's button and the boss markers are tested for first, so repeated frames
 * add nothing twice, and a new battle field, menu or boss gets its own. Install stores the mode
 * that a new overlay receives.
 */
#include "debug/DebugBattle.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/flow/PauseMenu.h"
#include "content/AssetBundleCache.h"
#include "debug/DebugFont.h"
#include "debug/EffectViewer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"

#include <array>
#include <utility>

// The match is exact and case-sensitive: "Other" is found, "other" gives nullopt.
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

engine::Object* DebugBattle::AddEffectButton(PauseMenu& menu) {
    engine::Object& root = menu.GetObject();
    // Update calls this on every frame a menu is there, so a button already made is returned
    // instead of a second one being added.
    if (engine::Object* made = root.Find(EffectButtonPath)) return made;
    const std::string_view path = EffectButtonPath;
    // One constant serves both steps: the part before the slash, "Ref_Node_window", names the
    // parent and the rest, "Ref_EffectButton", names the new object. A path with more levels would
    // break this split.
    engine::Object* window = root.Find(path.substr(0, path.find('/')));
    if (!window) return nullptr;
    engine::Runtime& runtime = menu.GetRuntime();
    engine::Object& button = runtime.CreateObject(std::string(path.substr(path.find('/') + 1)));
    auto& rect = button.AddComponent<engine::RectTransform>();
    button.SetParent(window, false);
    button.SetLayer(window->Layer());
    rect.SetSizeDelta({240, 56});
    rect.SetAnchoredPosition({0, -130});
    auto& image = button.AddComponent<engine::Image>();
    image.SetColor({0.2f, 0.24f, 0.32f, 1});
    image.SetRaycastTarget(true);
    button.AddComponent<engine::Button>();
    button.AddComponent<EffectDebugButton>();
    engine::Object& caption = runtime.CreateObject("Ref_Text");
    auto& captionRect = caption.AddComponent<engine::RectTransform>();
    caption.SetParent(&button, false);
    caption.SetLayer(window->Layer());
    // Anchors at opposite corners with no size delta stretch the caption over the whole button;
    // with its raycast off, clicks reach the image behind it.
    captionRect.SetAnchors({0, 0}, {1, 1});
    captionRect.SetSizeDelta({0, 0});
    auto& text = caption.AddComponent<engine::Text>();
    text.SetFont(AssetBundleCache::GetFont(DebugFontPath));
    text.SetFontSize(22);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    text.SetText("Effect viewer");
    return &button;
}

void DebugBattle::Update() {
    const auto* scenes = Talvane::SceneManager::Instance();
    if (!scenes || scenes->ActiveScene() != SceneList::Scene::Battle) return;
    engine::Runtime& runtime = GetRuntime();
    engine::Object* field = runtime.Find("Battle");
    if (!field) return;
    // The overlay is a child of the field, so a fresh field has none and gets one.
    if (!field->Find(OverlayName)) {
        engine::Object& overlay = runtime.CreateObject(OverlayName, field);
        overlay.SetLocalPosition({0, 0, 0});
        overlay.AddComponent<BattleDebugParam>().SetMode(mode_);
    }
    if (engine::Object* popups = runtime.Find(PopupBase::ParentNodePath))
        for (engine::Object* popup : popups->Children())
            if (auto* menu = popup->GetComponent<PauseMenu>()) AddEffectButton(*menu);
    if (engine::Object* bosses = runtime.Find("BossGroup/Default"))
        for (engine::Object* boss : bosses->Children())
            if (auto* action = boss->GetComponent<BossActionNormal>()) {
                // Tested so that a marker already on is not requested again every frame.
                if (!action->DebugCollDraw) action->DebugCollDummyDraw(true);
                if (!action->DebugNullDraw) action->DebugNullDummyDraw(true);
            }
}
