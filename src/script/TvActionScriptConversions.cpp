// The action-script player's conversions of parameter words: positions, eases, voice kinds, colours
// and the parent of battle effects.
#include "script/TvActionScript.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "script/BattleEnemyPort.h"
#include "script/BattlePartyPort.h"
#include "ui/extensions/FloatExtentions.h"

#include <array>
#include <unordered_map>

namespace {

constexpr float ConversionDesignHeight = 640;
/// Puts a point of a position parameter half a unit nearer the camera than its base point.
constexpr float OffsetDepth = -0.5f;

// The order is part of the meaning: ByName casts a name's index straight to the enum, so these
// entries must follow the order of PcVoiceType. "Damage", for instance, is index 5 and becomes the
// enumerator with value 5.
constexpr std::array<std::string_view, 15> PcVoiceNames = {
    "QuestStart", "Warning", "QuestClear", "Continue", "Appearance", "Damage", "Dying", "Attack",
    "Formation", "ActiveSkill1", "ActiveSkill2", "PrismBurst", "FullBurstCenter", "FullBurstSide",
    "QuestresultLevelup"};
// Indexed like the player voices but with an order of its own: "Dying" is 0 here, 1 for bosses and
// 6 for player characters, so the tables cannot be swapped.
constexpr std::array<std::string_view, 2> EnemyVoiceNames = {"Dying", "Action00"};
constexpr std::array<std::string_view, 14> BossVoiceNames = {
    "Damage", "Dying", "Shout", "Action00", "Action01", "Action02", "Action03",
    "Action04", "Action05", "Action06", "Action07", "Action08", "Action09", "Action10"};

/// The value whose name equals the word exactly, else the fallback.
template <typename Enum, std::size_t N>
Enum ByName(const std::array<std::string_view, N>& names, std::string_view word, Enum fallback) {
    // The comparison is case sensitive and takes no partial match, so "dying" ends at the
    // fallback.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == word) return static_cast<Enum>(i);
    return fallback;
}

// The base from which SetPosition measures x and y. A new label needs an entry in PositionLabels
// as well as a case in the switch.
enum class PositionLabel { Self, World, WorldUnder, EnemyTargetFirst, BossTargetCenter, Local, LocalAdd };

const std::unordered_map<std::string_view, PositionLabel>& PositionLabels() {
    // Built once on the first call. The string_view keys point at literals, which live as long as
    // the program, so the map holds no dangling keys.
    static const std::unordered_map<std::string_view, PositionLabel> labels = {
        {"self", PositionLabel::Self},
        {"world", PositionLabel::World},
        {"world_under", PositionLabel::WorldUnder},
        {"enemy_target_first", PositionLabel::EnemyTargetFirst},
        {"boss_target_center", PositionLabel::BossTargetCenter},
        {"local", PositionLabel::Local},
        {"local_add", PositionLabel::LocalAdd},
    };
    return labels;
}

engine::Vector3 Offset(const std::string& x, const std::string& y) {
    return {FloatExtentions::ParseF(x), FloatExtentions::ParseF(y), OffsetDepth};
}

}  // namespace

// Callers use this scene object as a coordinate converter: they set its world position and read
// back its local one. The move stays in effect afterwards, so a later call can see where an
// earlier one left it.
engine::Object* TvActionScript::FindDm(std::string_view user) const {
    engine::Object* dm = GetRuntime().Find("dm");
    if (!dm) engine::Log(engine::LogLevel::Error, std::string(user) + ": no scene object \"dm\", nothing placed");
    return dm;
}

// The result is optional because a height of 0 would pass for a real one: SetPosition would then
// shift y by (0 - 640) * 0.5, that is 320 upwards, instead of giving up.
std::optional<float> TvActionScript::MainCanvasHeight(std::string_view user) const {
    const engine::Object* canvas = GetRuntime().Find("MainCanvas");
    const auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        engine::Log(engine::LogLevel::Error, std::string(user) + ": no scene canvas \"MainCanvas\", nothing placed");
        return std::nullopt;
    }
    return rect->Size().y;
}

// Turns a word and two number strings into a point in the local space of "dm". A scene without
// that object gives a default vector.
engine::Vector3 TvActionScript::GetParamPosition(const std::string& sub, const std::string& p0,
                                                 const std::string& p1) const {
    engine::Object* dm = FindDm("GetParamPosition");
    if (!dm) return {};
    if (sub == "self") {
        // Setting the world position and reading the local one converts the actor's place into the
        // space of dm's parent. Reversing the two steps would return the previous place.
        dm->SetPosition(GetObjInDict("self")->Position());
        return dm->LocalPosition() + Offset(p0, p1);
    }
    // The numbers are the point itself here, so no depth offset is applied and z comes from dm.
    if (sub == "world") return {FloatExtentions::ParseF(p0), FloatExtentions::ParseF(p1), dm->LocalPosition().z};
    if (sub == "select_front") return GetRondomStageLine() + Offset(p0, p1);
    // Any other word ignores both numbers and answers with wherever dm stands now.
    return dm->LocalPosition();
}

// Builds the point from scene objects without drawing a random number: x from "SkillStartPos", y
// from dm after its move to the boss target centre. With no centre, dm is read where it was left.
engine::Vector3 TvActionScript::GetRondomStageLine() const {
    engine::Object* dm = FindDm("GetRondomStageLine");
    if (!dm) return {};
    if (const auto center = GetBattlePartyPort().GetBossTargetCenter(m_actionName_)) dm->SetPosition(*center);
    float x = 0;
    if (const engine::Object* start = GetRuntime().Find("SkillStartPos")) x = start->LocalPosition().x;
    else engine::Log(engine::LogLevel::Error, "GetRondomStageLine: no scene object \"SkillStartPos\", x is 0");
    // Depth follows height through the world y, not the local one: a world y of 50 gives z 5,
    // which "select_front" then lowers to 4.5 with its offset.
    return {x, dm->LocalPosition().y, dm->Position().y / 10};
}

// Moves the object according to the label; an unknown label leaves it untouched. Apart from the
// two target labels, which can take over the target's depth, the object's own z is the starting
// value.
void TvActionScript::SetPosition(engine::Object& object, const std::string& label, float x, float y) const {
    const auto found = PositionLabels().find(label);
    // No label goes through the coordinate object, so a scene without one places objects all the same.
    if (found == PositionLabels().end()) return;
    // Read before any move, because the world placements below may change z and some cases put the
    // old depth back.
    const engine::Vector3 local = object.LocalPosition();
    switch (found->second) {
    case PositionLabel::Self: {
        // The world position is matched first and x and y are added in local space, so the offset
        // is in the units of the object's parent.
        object.SetPosition(GetObjInDict("self")->Position());
        const engine::Vector3 moved = object.LocalPosition();
        object.SetLocalPosition({moved.x + x, moved.y + y, local.z});
        break;
    }
    case PositionLabel::World:
        object.SetLocalPosition(engine::Vector3{x, y, local.z} + CreateOffset);
        break;
    case PositionLabel::WorldUnder: {
        const auto height = MainCanvasHeight("SetPosition");
        if (!height) return;
        // Lowers y by half the height beyond 640: on a canvas 720 high, y 100 becomes 60, and on
        // one 560 high it becomes 140.
        const float centred = y - (*height - ConversionDesignHeight) * 0.5f;
        object.SetLocalPosition(engine::Vector3{x, centred, local.z} + CreateOffset);
        break;
    }
    case PositionLabel::EnemyTargetFirst: {
        const engine::Object* target = nullptr;
        // Takes the first entry that still exists. When all are gone or the list is empty, target
        // ends as null and the actor serves as the base.
        for (const auto& ref : HitTargetList)
            if ((target = ref.Get())) break;
        if (target) {
            object.SetLocalPosition(target->LocalPosition());
            const engine::Vector3 moved = object.LocalPosition();
            object.SetLocalPosition({moved.x + x, moved.y + y, moved.z});
        } else {
            const engine::Vector3 self = GetObjInDict("self")->LocalPosition();
            // Without a target the point lies 200 ahead of the actor: with the actor at x 100 and
            // an x of 10 the object goes to 310. Here the object keeps its own depth, unlike the
            // branch above.
            object.SetLocalPosition({self.x + x + 200, self.y + y, local.z});
        }
        break;
    }
    case PositionLabel::BossTargetCenter: {
        // With no centre to be had, x and y are added to the object's present position, as for
        // "local_add".
        if (const auto center = GetBattlePartyPort().GetBossTargetCenter(m_actionName_)) object.SetPosition(*center);
        const engine::Vector3 moved = object.LocalPosition();
        object.SetLocalPosition({moved.x + x, moved.y + y, moved.z});
        break;
    }
    case PositionLabel::Local:
        // Differs from "world" in leaving out CreateOffset.
        object.SetLocalPosition({x, y, local.z});
        break;
    case PositionLabel::LocalAdd:
        object.SetLocalPosition({local.x + x, local.y + y, local.z});
        break;
    }
}

// Party members' effects become siblings of the actor, while those of enemies and bosses go under
// one shared scene object. The result is null for any other actor or when that object is absent,
// so callers must accept null. "self" must be registered, since it is dereferenced at once.
engine::Object* TvActionScript::getEffectParent() const {
    const engine::Object* self = GetObjInDict("self");
    if (GetBattlePartyPort().IsPartyMember(*self)) return self->Parent();
    const BattleEnemyPort& enemies = GetBattleEnemyPort();
    if (enemies.IsEnemy(*self) || enemies.IsBoss(*self)) return GetRuntime().Find("EnemysFrontEffects");
    return nullptr;
}

// An unknown name gives linear motion rather than an error.
engine::Ease TvActionScript::GetEaseType(std::string_view name) { return engine::EaseFromNameOr(name, engine::Ease::linear); }

std::span<const std::string_view> TvActionScript::GetEaseArray() { return engine::EaseNames(); }

// A word outside the table falls back to the attack voice, so a misspelt script word still yields
// a valid type.
PcVoiceType TvActionScript::GetPcVoiceType(std::string_view name) {
    return ByName(PcVoiceNames, name, PcVoiceType::Attack);
}

EnemyVoiceType TvActionScript::GetEnemyVoiceType(std::string_view name) {
    return ByName(EnemyVoiceNames, name, EnemyVoiceType::Action00);
}

BossVoiceType TvActionScript::GetBossVoiceType(std::string_view name) {
    return ByName(BossVoiceNames, name, BossVoiceType::Damage);
}

// Anything but the exact word "white" is black, the empty word included.
engine::Color TvActionScript::GetColor(std::string_view name) {
    return name == "white" ? engine::Color::White() : engine::Color::Black();
}
