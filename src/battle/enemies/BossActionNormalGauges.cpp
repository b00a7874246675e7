/*
 * Builds the HP gauges of the boss and its parts from prefabs and connects them to the battle
 * state by callbacks. Both setups use one builder, which places the view and sets the target and
 * the condition for running empty; each then adds its value functions, its reaction to an emptied
 * back gauge and its level sprites. The callbacks hold weak references and look the data up at
 * each call, so they stay valid when the boss or a view is destroyed first. A setup can return a
 * view whose gauge is not connected, so a non-null result doesn't prove a working gauge. An
 * emptied body gauge takes all gauges down, an emptied part gauge just its own view.
 */
#include "battle/enemies/BossActionNormal.h"

#include "battle/enemies/BossActionView.h"
#include "battle/enemies/BossChildGauge.h"
#include "battle/enemies/BossData.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharaRepeatFlash.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/SkeletonSlotFollow.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/extensions/Attribute.h"

#include <array>
#include <functional>
#include <string>

namespace {

// The root is searched in the whole scene, the two paths below it inside the instantiated view.
// "ShakeRoot" carries the GaugeBehaviour and "FrontGauge" the fill image.
constexpr const char* BossGaugeRoot = "CanvasUI/RootBossGauge";
constexpr const char* BossGaugeShakeRoot = "ShakeRoot";
constexpr const char* BossGaugeFront = "ShakeRoot/FrontGauge";

/// The three fill sprites of a gauge kind by level, each followed by the attribute text and ".png".
struct BossGaugeKind {
    const char* templatePath;
    const char* name;
    // Indexed by level minus one: level 2 of the body gauge with the text "fire" loads
    // ".../bossHp02_fire.png".
    std::array<const char*, 3> sprites;
};

// The sprite callbacks keep a reference to the kind they were made with, so both kinds must live
// as long as the program, as these constants do.
constexpr BossGaugeKind BossGaugeBody{
    "Download/UiScene/Pack_Battle/BossUI/BossUI.prefab",
    "BossUI",
    {"Download/UiScene/Pack_Battle/BossUI/bossHp01_", "Download/UiScene/Pack_Battle/BossUI/bossHp02_",
     "Download/UiScene/Pack_Battle/BossUI/bossHp03_"}};
constexpr BossGaugeKind BossGaugeParts{
    "Download/UiScene/Pack_Battle/BossPartsUI/BossPartsUI.prefab",
    "BossPartsUI",
    {"Download/UiScene/Pack_Battle/BossPartsUI/bossPartsHp01_",
     "Download/UiScene/Pack_Battle/BossPartsUI/bossPartsHp02_",
     "Download/UiScene/Pack_Battle/BossPartsUI/bossPartsHp03_"}};

std::string BossGaugeAttributeText(Attribute attribute) {
    switch (attribute) {
    case Attribute::Fire: return "fire";
    case Attribute::Water: return "water";
    case Attribute::Earth: return "earth";
    case Attribute::Wind: return "wind";
    case Attribute::None: break;
    }
    return {};
}

// The level must be 1, 2 or 3, as it indexes the sprite array unchecked. If the image or the
// sprite is missing, the fill keeps what it shows.
void BossGaugeSetSprite(engine::Object& front, const BossGaugeKind& kind, int level, const std::string& attribute) {
    auto* image = front.GetComponent<engine::Image>();
    auto sprite = AssetBundleCache::GetSprite(std::string(kind.sprites[static_cast<std::size_t>(level - 1)]) + attribute + ".png");
    if (image && sprite) image->SetSprite(std::move(sprite));
}

/// Ends the low-HP flash of the fill, back to its plain colours.
void BossGaugeStopFlash(engine::Object& front) {
    auto* flash = front.GetComponent<CharaRepeatFlash>();
    // Without a flash there is nothing to undo, and the colours are left alone. This lets the
    // callers stop it on any rise.
    if (!flash) return;
    SceneObjectExtentions::SetAdditiveColor(front, engine::Color::Clear());
    SceneObjectExtentions::SetMultiplicativeColor(front, engine::Color::White());
    engine::Runtime& runtime = front.GetRuntime();
    runtime.Destroy(*flash);
    // Colour and alpha animations still on the fill could go on changing the colours just reset,
    // so they are removed along with the flash.
    for (auto* additive : front.GetComponents<CharaAddiveColorAnimationBehaviour>()) runtime.Destroy(*additive);
    for (auto* alpha : front.GetComponents<CharaAlphaAnimationBehaviour>()) runtime.Destroy(*alpha);
}

/// The level sprites follow the fill across one half and one quarter; the flash marks the last quarter.
GaugeBehaviour::ChangeSpriteFunc BossGaugeSpriteChange(engine::Object& front, const BossGaugeKind& kind,
                                                       std::string attribute) {
    const engine::Ref<engine::Object> fill(front);
    // The rates are fractions of the full gauge. A branch acts only when a step crosses its
    // threshold, so steps within one level change nothing.
    return [fill, &kind, attribute](float prevRate, float newRate) -> std::shared_ptr<engine::Sprite> {
        engine::Object* shown = fill.Get();
        if (!shown) return nullptr;
        // The lower threshold is tested first, so one big hit from 0.8 to 0.1 goes straight to
        // level 3 with the flash, while 0.6 to 0.4 gives level 2. Landing exactly on 0.25 or 0.5
        // counts as having fallen below.
        if (prevRate > 0.25f && newRate <= 0.25f) {
            if (!shown->GetComponent<CharaRepeatFlash>()) shown->AddComponent<CharaRepeatFlash>();
            BossGaugeSetSprite(*shown, kind, 3, attribute);
        } else if (prevRate > 0.5f && newRate <= 0.5f) {
            BossGaugeSetSprite(*shown, kind, 2, attribute);
        }
        // On a rise the upper threshold is tested first: 0.1 to 0.9 gives level 1, 0.1 to 0.4
        // gives level 2. Both end the flash.
        if (prevRate <= 0.5f && newRate > 0.5f) {
            BossGaugeStopFlash(*shown);
            BossGaugeSetSprite(*shown, kind, 1, attribute);
        } else if (prevRate <= 0.25f && newRate > 0.25f) {
            BossGaugeStopFlash(*shown);
            BossGaugeSetSprite(*shown, kind, 2, attribute);
        }
        // The sprite has already been set on the image, so no path hands one back to the gauge.
        return nullptr;
    };
}

/// The gauge view of the kind under the gauge root, first or last among its siblings, with its
/// "ShakeRoot" gauge aimed at the boss and empty only while no lane holds the boss's death; ui is
/// the view, none when its template or the root is missing (logged). nullptr without a gauge.
GaugeBehaviour* BossGaugeBuild(BossActionNormal& boss, engine::Object*& ui, const BossGaugeKind& kind, bool last) {
    // Cleared first, so that the caller gets a defined view on the early return.
    ui = nullptr;
    const char* templatePath = kind.templatePath;
    engine::Object* root = boss.GetRuntime().Find(BossGaugeRoot);
    engine::Object* view = root ? AssetBundleCache::GetInstantiatedTemplate(templatePath, root) : nullptr;
    if (!view) {
        engine::Log(engine::LogLevel::Warning, std::string("boss: no gauge ") + (root ? templatePath : BossGaugeRoot));
        return nullptr;
    }
    // The body view goes last and part views go first, so the body stays behind the parts in
    // sibling order even when a part gauge is rebuilt after a revive.
    if (last) view->SetAsLastSibling();
    else view->SetAsFirstSibling();
    view->SetName(kind.name);
    // Handed out before the gauge is looked up, so the caller can still return a view that has no
    // GaugeBehaviour.
    ui = view;
    if (engine::Object* front = view->Find(BossGaugeFront))
        SceneObjectExtentions::SetAdditiveColor(*front, engine::Color::Clear());
    engine::Object* shake = view->Find(BossGaugeShakeRoot);
    auto* gauge = shake ? shake->GetComponent<GaugeBehaviour>() : nullptr;
    if (!gauge) return nullptr;
    gauge->Target = &boss.GetObject();
    gauge->SetFollowTarget(false);
    gauge->SetDestroyEndFollow(false);
    const engine::Ref<BossActionNormal> self(boss);
    // Asked anew at each check, so a lock that begins or ends during the battle takes effect at
    // once. When the boss is gone the answer is false.
    gauge->SetCheckGaugeZero([self] {
        const BossActionNormal* owner = self.Get();
        return owner && !owner->IsLockDied();
    });
    return gauge;
}

}  // namespace

engine::Object* BossActionNormal::SetupBossUI() {
    engine::Object* ui = nullptr;
    GaugeBehaviour* gauge = BossGaugeBuild(*this, ui, BossGaugeBody, true);
    auto* data = GetComponent<BossData>();
    // Past this check ui is set too, since the builder returns a gauge only together with its
    // view.
    if (!gauge || !data || !data->mainData) return ui;
    const engine::Ref<BossData> boss(*data);
    // The gauge reads its value through BossData each time rather than keeping the status, so it
    // follows a replaced mainData and reads 0 once the boss is gone.
    gauge->SetValueFunc([boss]() -> float {
        const BossData* bound = boss.Get();
        return bound && bound->mainData ? static_cast<float>(bound->mainData->BodyHp()) : 0.0f;
    });
    gauge->SetValueMaxFunc([boss]() -> float {
        const BossData* bound = boss.Get();
        return bound && bound->mainData ? static_cast<float>(bound->mainData->BodyHpMax()) : 0.0f;
    });
    const engine::Ref<BossActionNormal> self(*this);
    gauge->SetOnBackGaugeZero([self] {
        if (BossActionNormal* owner = self.Get()) owner->StartEndDestroyGauges();
    });
    if (auto* view = ui->GetComponent<BossActionView>()) view->BossStatus(GetObject());
    if (engine::Object* front = ui->Find(BossGaugeFront)) {
        const std::string attribute = BossGaugeAttributeText(data->mainData->BaseAttribute());
        // The callback below reacts only to crossings, so the sprite of a full gauge has to be set
        // here.
        BossGaugeSetSprite(*front, BossGaugeBody, 1, attribute);
        gauge->SetChangeSprite(BossGaugeSpriteChange(*front, BossGaugeBody, attribute));
    }
    return ui;
}

void BossActionNormal::StartEndDestroyGauges() {
    for (engine::Object* shown : {BossUI(), BossPartsUI1(), BossPartsUI2()})
        if (auto* view = shown ? shown->GetComponent<BossActionView>() : nullptr) view->StartEndDestroyUI();
    // The danger gauges are components of the boss object and not among the three views, so they
    // are collected separately.
    for (BossChildGauge* danger : GetObject().GetComponents<BossChildGauge>()) danger->DestroyUI();
}

engine::Object* BossActionNormal::SetupBossPartsUI(int32_t line) {
    auto* data = GetComponent<BossData>();
    // Checked before anything is built, so a lane without a part leaves no view behind.
    const TemporaryBattleBossParts* part = data && data->mainData ? data->mainData->GetPartsInLine(line) : nullptr;
    if (!part) return nullptr;
    engine::Object* ui = nullptr;
    GaugeBehaviour* gauge = BossGaugeBuild(*this, ui, BossGaugeParts, false);
    if (!gauge) return ui;
    const engine::Ref<BossData> boss(*data);
    // Finds the part by its lane at every read instead of holding a pointer to it.
    const auto partOf = [boss, line]() -> const TemporaryBattleBossParts* {
        const BossData* bound = boss.Get();
        return bound && bound->mainData ? bound->mainData->GetPartsInLine(line) : nullptr;
    };
    gauge->SetValueFunc([partOf]() -> float {
        const TemporaryBattleBossParts* bound = partOf();
        return bound ? static_cast<float>(bound->Hp()) : 0.0f;
    });
    gauge->SetValueMaxFunc([partOf]() -> float {
        const TemporaryBattleBossParts* bound = partOf();
        return bound ? static_cast<float>(bound->BaseMaxHp()) : 0.0f;
    });

    // Lane 2 uses the plain key "hit_null", the side lanes their own, such as "hit_null_line1".
    const std::string key = line == 2 ? "hit_null" : "hit_null_line" + std::to_string(line);
    const auto* follow = GetComponent<SkeletonSlotFollow>();
    const auto entries = follow ? follow->GetSlotFollowList(key, "gauge") : std::vector<SkeletonSlotFollow::SlotFollow>{};
    if (entries.empty()) {
        engine::Log(engine::LogLevel::Warning, "boss: " + GetObject().Name() + " has no gauge entry of " + key +
                                           "; the part gauge stands at the boss");
        // Set once; without slot entries nothing makes the view follow the boss afterwards.
        ui->SetPosition(GetObject().Position());
    } else {
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry.SlotName);
        auto& follower = ui->AddComponent<CharacterFollowSkeletonSlotPos>();
        follower.SetSlotNames(std::move(names));
        // All slot names are handed over, but only the first entry's offset is used for them.
        follower.SetOffset(entries.front().Offset);
        follower.SetFollowing(&GetObject());
        follower.SetNoCheckPosZ(true);
    }

    const engine::Ref<engine::Object> view(*ui);
    const engine::Ref<BossActionNormal> self(*this);
    gauge->SetOnBackGaugeZero([self, view] {
        engine::Object* shown = view.Get();
        if (auto* banner = shown && self ? shown->GetComponent<BossActionView>() : nullptr) banner->StartEndDestroyUI();
    });
    if (engine::Object* front = ui->Find(BossGaugeFront)) {
        // The part's own attribute picks the sprites, which may differ from the body's.
        const std::string attribute = BossGaugeAttributeText(part->BaseAttribute());
        BossGaugeSetSprite(*front, BossGaugeParts, 1, attribute);
        gauge->SetChangeSprite(BossGaugeSpriteChange(*front, BossGaugeParts, attribute));
    }
    return ui;
}
