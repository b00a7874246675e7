/*
 * Marks and counts the drop records, then launches objects whose bouncing is left to DropBound.
 * All Glint records together give one burst of coins, which fade when the bounce calls back, while
 * each bag or box record gets its own object that becomes a pickup. The callbacks hold a Ref and
 * test it, since the object may be gone by the time they run.
 */
#include "battle/enemies/EnemyDrop.h"

#include "battle/flow/DropBound.h"
#include "battle/flow/MaterialPrism.h"
#include "battle/flow/TreasurePrism.h"
#include "battle/rules/BattleRandom.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterManager.h"
#include "state/session/TemporaryDropItem.h"

namespace {

constexpr int32_t BagId = 1001;
constexpr int32_t BoxId = 1002;

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// The x bounds negated and swapped.
std::pair<engine::Vector3, engine::Vector3> Mirrored(engine::Vector3 min, engine::Vector3 max, bool mirrored) {
    if (!mirrored) return {min, max};
    // Negating reverses the order of the bounds, so they are swapped to keep min below max: x from
    // 0.5 to 5 becomes -5 to -0.5.
    return {{-max.x, min.y, min.z}, {-min.x, max.y, max.z}};
}

/// Half its width and height over a second, after a short wait, as it leaves for its counter.
void ShrinkAway(engine::Object& drop) {
    engine::TweenSettings settings;
    settings.duration = 1;
    settings.delay = 0.3f;
    engine::Ref<engine::Object> shrunk(drop);
    const engine::Vector3 from = drop.LocalScale();
    // Halving x keeps its sign, so a drop turned to -1 ends at -0.5 and stays turned. The fixed
    // 0.5 for y is half only because LaunchCounterDrop sets a y scale of 1.
    drop.GetRuntime().Tweens().Value(drop, from, {from.x / 2, 0.5f, from.z}, settings, [shrunk](engine::Vector3 scale) {
        if (engine::Object* object = shrunk.Get()) object->SetLocalScale(scale);
    });
}

}  // namespace

void EnemyDrop::SetupDrop() {
    // Both sides are drawn first, whatever the drops: the coins' draws come after them.
    const bool boxesMirrored = BattleRandom::Range(0, 100) <= 49;
    const bool bagsMirrored = BattleRandom::Range(0, 100) <= 49;
    int bags = 0, boxes = 0, glints = 0;
    for (const auto& drop : DropList) {
        if (!drop) continue;
        // Marked before the manager is checked, so the drops count as collected even when nothing
        // can be launched.
        drop->SetIsGet(true);
        switch (drop->drop_type()) {
        case TemporaryDropItem::DropType::Bag: ++bags; break;
        case TemporaryDropItem::DropType::Box: ++boxes; break;
        case TemporaryDropItem::DropType::Glint: ++glints; break;
        }
    }
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager) return;
    engine::Runtime& runtime = GetRuntime();
    engine::Object* root = runtime.Find("DamagePopupRoot");
    const engine::Vector3 at = GetObject().LocalPosition();
    const auto place = [&](engine::Object& drop) {
        drop.SetLocalPosition(at);
        return &drop.AddComponent<DropBound>();
    };
    if (glints > 0) {
        PlaySe(CoinSe);
        for (int i = 0; i < CoinCount; ++i) {
            engine::Object* coin = manager->LoadCharacterEx("e", 31008, "DefaultUIMaterial", "e31008", root);
            if (!coin) continue;
            if (auto* body = coin->GetComponent<CharacterBodyBehaviour>()) {
                body->SetMotionRepeat(true);
                // A random start time keeps the coins from playing their repeated motion in step.
                body->SetMotionSecTime(BattleRandom::Range(0.0f, 0.2f));
            }
            coin->SetLocalScale({1, 1, 1});
            DropBound* bound = place(*coin);
            // With six coins, numbers 0 to 2 fly left on mirrored bounds and 3 to 5 fly right.
            const bool right = i >= CoinCount / 2;
            const auto [min, max] = Mirrored({0.5f, 15, 0}, {5, 25, 0}, !right);
            engine::Ref<engine::Object> faded(*coin);
            bound->Setup(min, max, 0.995f, 0.7f, [faded] {
                if (engine::Object* object = faded.Get()) {
                    engine::TweenSettings settings;
                    settings.duration = 0.5f;
                    object->GetRuntime().Tweens().Fade(*object, 1, 0, settings);
                }
            });
            bound->MaxBoundCount = 1;
        }
    }
    // The boxes share one launch side and the bags another, each drawn once above; only the speeds
    // within the bounds can spread them.
    for (int i = 0; i < boxes; ++i) LaunchCounterDrop(BoxId, boxesMirrored, root);
    for (int i = 0; i < bags; ++i) LaunchCounterDrop(BagId, bagsMirrored, root);
    if (bags + boxes > 0) PlaySe(ObjectSe);
}

void EnemyDrop::LaunchCounterDrop(int32_t id, bool mirrored, engine::Object* root) {
    // The manager is used without a null check because SetupDrop returns early when there is none.
    engine::Object* drop = CharacterManager::getInstance()->LoadCharacterEx("m", id, "DefaultCharaMaterial", "wait", root);
    if (!drop) return;
    if (const auto* body = drop->GetComponent<CharacterBodyBehaviour>())
        if (engine::Object* shadow = body->ShadowObject()) GetRuntime().Destroy(*shadow);
    // The facing is drawn for each drop apart from its launch side, so drops flying the same way
    // can face differently.
    drop->SetLocalScale(BattleRandom::Range(0, 100) < 50 ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
    drop->SetLocalPosition(GetObject().LocalPosition());
    auto& bound = drop->AddComponent<DropBound>();
    const bool box = id == BoxId;
    const auto [min, max] =
        box ? Mirrored({0.5f, 25, 0}, {3.5f, 30, 0}, mirrored) : Mirrored({0.5f, 22, 0}, {3.5f, 27, 0}, mirrored);
    engine::Ref<engine::Object> turned(*drop);
    bound.Setup(min, max, 0.98f, 0.7f, [turned, box] {
        engine::Object* object = turned.Get();
        if (!object) return;
        if (box) {
            auto& prism = object->AddComponent<TreasurePrism>();
            prism.Setup();
            prism.AddCount = 1;
        } else {
            object->AddComponent<MaterialPrism>().Setup();
        }
        ShrinkAway(*object);
    });
    // The callback goes on using this object as a pickup and shrinks it, so the bounce must not
    // destroy it at its end.
    bound.IsDestroy = false;
}
