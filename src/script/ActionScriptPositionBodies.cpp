/*
 * Places, moves, attaches and re-parents a script's subjects. Each body resolves its subject,
 * turns a label into a case through a lookup table or string comparisons, and then sets a position
 * at once, starts a tween, jump or path, or configures a follower component. World and local
 * coordinates are mixed on purpose: targets often come as world positions while script numbers are
 * local offsets, so many cases set the world position first and then add x and y locally. Jumps
 * and tweens outlive the call, so their callbacks hold Refs and check them before use. In MoveTo
 * and JumpTo the world origin doubles as the sign that there is no target.
 */
#include "script/ActionScriptPositionBodies.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/ActionScriptBodies.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattlePartyPort.h"
#include "script/CharaFollowObject.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/CharacterFollowSkeletonSlotRot.h"
#include "script/ScriptParameter.h"
#include "script/SkeletonSlotFollow.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"
#include "script/TvMovePath.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

using Bodies = ActionScriptPositionBodies;

// Passes the command word along with the text to the parser. Most bodies read their numbers
// through this, and a text that is no number throws and ends the body at that point.
float Number(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseFloat(line.CommandName(), text);
}

/// The first object of the hit-target list; nullptr when the list is empty or that object is gone.
engine::Object* FirstTarget(const TvActionScript& player) {
    return player.HitTargetList.empty() ? nullptr : player.HitTargetList.front().Get();
}

// Leaves the depth as it is, so callers can shift a subject inside its layer.
void AddLocal(engine::Object& object, float x, float y) {
    object.SetLocalPosition(object.LocalPosition() + engine::Vector3{x, y, 0});
}

/// A tween of the object's position, world or local, from where it stands now.
void TweenPosition(engine::Object& object, bool world, engine::Vector3 to, float time, engine::Ease ease) {
    engine::TweenSettings settings;
    settings.duration = time;
    settings.ease = ease;
    settings.name = BattleFieldPort::MoveTweenName;
    engine::Ref<engine::Object> moved(object);
    // The start value is read once, now, and the end is absolute. Start, end and the setter in the
    // callback must all use the same space, which is why one flag decides both the reading and the
    // writing.
    object.GetRuntime().Tweens().Value(object, world ? object.Position() : object.LocalPosition(), to, settings,
                                       [moved, world](engine::Vector3 value) {
                                           engine::Object* target = moved.Get();
                                           // The object may be destroyed before the tween ends;
                                           // the Ref then yields null and the step is skipped.
                                           if (!target) return;
                                           if (world) target->SetPosition(value);
                                           else target->SetLocalPosition(value);
                                       });
}

enum class PosLabel : uint8_t {
    Self, World, WorldUnder, Hit, LineWorld, EnemyTargetFirst, BossTargetCenter, BossHitNull, Local, LocalAdd,
    ScreenUp, ScreenDown, TargetWorld,
};

// Shared by both label tables. An unknown word gives nullopt, and the calling body then leaves the
// subject as it is.
template <typename Label>
std::optional<Label> LabelIn(const std::unordered_map<std::string_view, Label>& labels, std::string_view word) {
    const auto found = labels.find(word);
    if (found == labels.end()) return std::nullopt;
    return found->second;
}

std::optional<PosLabel> PosLabelOf(std::string_view word) {
    static const std::unordered_map<std::string_view, PosLabel> labels = {
        {"self", PosLabel::Self},
        {"world", PosLabel::World},
        {"world_under", PosLabel::WorldUnder},
        {"hit", PosLabel::Hit},
        {"line_world", PosLabel::LineWorld},
        {"enemy_target_first", PosLabel::EnemyTargetFirst},
        {"boss_target_center", PosLabel::BossTargetCenter},
        {"boss_hit_null", PosLabel::BossHitNull},
        {"local", PosLabel::Local},
        {"local_add", PosLabel::LocalAdd},
        {"screen_up", PosLabel::ScreenUp},
        {"screen_down", PosLabel::ScreenDown},
        {"target_world", PosLabel::TargetWorld},
    };
    return LabelIn(labels, word);
}

/// "target_world": the named object's world position plus p2 to p4.
void PlaceAtTarget(const TimeSequenceData& line, const TvActionScript& player, engine::Object& subject) {
    // p1 is an object name for this label, so the numbers start at p2. They are parsed before the
    // target is looked up: a bad number throws even when the target is missing, and a missing
    // target leaves the subject in place.
    const engine::Vector3 offset{Number(line, line.MainParam2()), Number(line, line.MainParam3()),
                                 Number(line, line.MainParam4())};
    if (const engine::Object* target = player.GetObjInDict(line.MainParam1()))
        subject.SetPosition(target->Position() + offset);
}

/// The labels that read x and y from p1 and p2.
void PlaceByLabel(PosLabel label, float x, float y, const TvActionScript& player, engine::Object& subject) {
    const engine::Vector3 local = subject.LocalPosition();
    // The subject's depth before any move. Most labels put it back, so that placing an object in x
    // and y does not change its layer.
    const float z0 = local.z;
    const engine::Vector3 created = player.CreateOffset;
    engine::Object* owner = player.GetObjInDict("self");
    // A lambda, so that the canvas is queried only by the labels that need its height. When no
    // height comes back, those labels leave the subject where it is.
    const auto height = [&player] { return player.MainCanvasHeight("pos"); };
    switch (label) {
    case PosLabel::Self:
        if (!owner) return;
        // The owner's world position is taken over first, which lets the engine convert it to the
        // subject's local space; then x and y are added there and the old depth is restored. If
        // the owner lands at local (120, 40, 7), with x 10, y -5 and an old depth of 2, the result
        // is (130, 35, 2).
        subject.SetPosition(owner->Position());
        subject.SetLocalPosition({subject.LocalPosition().x + x, subject.LocalPosition().y + y, z0});
        return;
    case PosLabel::World:
        subject.SetLocalPosition(engine::Vector3{x, y, z0} + created);
        return;
    case PosLabel::WorldUnder:
        // Half the height beyond DesignHeight is taken off y. On a canvas 200 units taller, a
        // scripted y of 50 becomes -50 before the creation offset is added, which keeps the
        // distance to the lower edge when the origin is in the middle.
        if (const auto h = height())
            subject.SetLocalPosition(engine::Vector3{x, y - (*h - Bodies::DesignHeight) / 2, z0} + created);
        return;
    case PosLabel::Hit:
        // The depth comes from the hit position here, not from the subject. Without an owner or a
        // character body nothing moves.
        if (const auto* body = owner ? owner->GetComponent<CharacterBodyBehaviour>() : nullptr)
            subject.SetLocalPosition(body->GetHitLocalPosition() + engine::Vector3{x, y, 0});
        return;
    // Takes the height of the panel that a party member last moved to, while x comes from the
    // script alone. Owners outside the party and panels without a position leave the subject
    // untouched.
    case PosLabel::LineWorld: {
        const BattlePartyPort& party = GetBattlePartyPort();
        if (!owner || !party.IsPartyMember(*owner)) return;
        if (const auto panel = party.PanelLocalPosition(party.LastPanelMoveDestination(*owner)))
            subject.SetLocalPosition(engine::Vector3{x, panel->y + y, z0} + created);
        return;
    }
    case PosLabel::EnemyTargetFirst:
        // With a target, its whole local position is taken, depth included. With an empty list or
        // a target that is gone, the subject goes TargetGap to the right of the owner instead and
        // keeps its own depth.
        if (const engine::Object* target = FirstTarget(player)) {
            subject.SetLocalPosition(target->LocalPosition());
            AddLocal(subject, x, y);
        } else if (owner) {
            const engine::Vector3 from = owner->LocalPosition();
            subject.SetLocalPosition({from.x + x + Bodies::TargetGap, from.y + y, z0});
        }
        return;
    case PosLabel::BossTargetCenter:
        // The centre belongs to the action now playing and is a world position, so it is set as
        // such before the local x and y are added.
        if (const auto center = GetBattlePartyPort().GetBossTargetCenter(player.CurrentAction())) {
            subject.SetPosition(*center);
            AddLocal(subject, x, y);
        }
        return;
    case PosLabel::BossHitNull:
        if (!owner || !GetBattleEnemyPort().IsBoss(*owner)) return;
        if (const auto hit = GetBattleEnemyPort().MainHitWorldPos(*owner)) {
            subject.SetPosition(*hit);
            AddLocal(subject, x, y);
        }
        return;
    case PosLabel::Local:
        subject.SetLocalPosition({x, y, z0});
        return;
    case PosLabel::LocalAdd:
        subject.SetLocalPosition({local.x + x, local.y + y, z0 + z0});
        return;
    case PosLabel::ScreenUp:
        // The canvas origin is taken as its middle, so half the height reaches an edge. With a
        // height of 1000 and y 20, "screen_up" gives 520, which is above the upper edge, and
        // "screen_down" gives -480, which is inside the lower one.
        if (const auto h = height()) subject.SetLocalPosition({x, *h / 2 + y, z0});
        return;
    case PosLabel::ScreenDown:
        if (const auto h = height()) subject.SetLocalPosition({x, y - *h / 2, z0});
        return;
    // Pos sends this label to PlaceAtTarget before coming here; the case only completes the
    // switch.
    case PosLabel::TargetWorld:
        return;
    }
}

/// The world position of a boss target label of "moveTo"; none for another label. A battle without
/// a boss, or a shorter target list, gives the world origin.
std::optional<engine::Vector3> BossTargetOf(const std::string& label, const TvActionScript& player) {
    const BattlePartyPort& party = GetBattlePartyPort();
    if (label == "boss_target_center") return party.GetBossTargetCenter(player.CurrentAction()).value_or(engine::Vector3{});
    static constexpr std::string_view Panel = "boss_target_panel";
    // Exactly one character may follow the prefix. "boss_target_panel1" to "boss_target_panel4"
    // map to target indices 0 to 3; "boss_target_panel5" is no boss label, so MoveTo goes on to
    // read it as a number, which throws.
    if (label.size() == Panel.size() + 1 && label.starts_with(Panel)) {
        const char index = label.back();
        if (index >= '1' && index <= '4') return party.GetBossTarget(index - '1').value_or(engine::Vector3{});
    }
    return std::nullopt;
}

/// The world position of a jump target label, and its speed factor; the world origin when there is none.
engine::Vector3 JumpTarget(const std::string& label, const TvActionScript& player, const engine::Object& jumper,
                           float& factor) {
    const engine::Object* owner = player.GetObjInDict("self");
    const BattlePartyPort& party = GetBattlePartyPort();
    const engine::Object* start = player.GetRuntime().Find("SkillStartPos");
    if (label == "stage") return start ? start->Position() : engine::Vector3{};
    // Takes x and z from the start position but keeps the jumper's own height, so the jump runs
    // forward without changing its level.
    if (label == "forward") return start ? engine::Vector3{start->Position().x, jumper.Position().y, start->Position().z}
                                         : engine::Vector3{};
    if (label == "self_panel" || label == "next_panel") {
        if (!owner) return {};
        const int32_t panel = label == "self_panel" ? party.LastPanelMoveDestination(*owner)
                                                    : party.NextPanelMoveDestination(*owner);
        return party.PanelPosition(panel).value_or(engine::Vector3{});
    }
    if (label == "atk_target") {
        const engine::Object* target = FirstTarget(player);
        if (!target) return {};
        // Changes the caller's factor only for this label, and only once a target is known. The
        // landing point lies TargetGap to the left of the target, at the jumper's own height.
        factor = 4.0f / 3.0f;
        return {target->Position().x - Bodies::TargetGap, jumper.Position().y, target->Position().z};
    }
    return {};
}

enum class FollowLabel : uint8_t { SlotPos, SlotPosNotZ, SlotRot, OffsetPos, OffsetPosNotZ, OffsetRot, Label };

// The first six words are about skeleton slots; "label" follows any named object instead.
std::optional<FollowLabel> FollowLabelOf(std::string_view word) {
    static const std::unordered_map<std::string_view, FollowLabel> labels = {
        {"skeleton_slot_pos", FollowLabel::SlotPos},
        {"skeleton_slot_pos_not_z", FollowLabel::SlotPosNotZ},
        {"skeleton_slot_rot", FollowLabel::SlotRot},
        {"skeleton_offset_pos", FollowLabel::OffsetPos},
        {"skeleton_offset_pos_not_z", FollowLabel::OffsetPosNotZ},
        {"skeleton_offset_rot", FollowLabel::OffsetRot},
        {"label", FollowLabel::Label},
    };
    return LabelIn(labels, word);
}

}  // namespace

void ActionScriptPositionBodies::Pos(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    const auto label = PosLabelOf(line.MainParam0());
    if (!subject || !label) return;
    // Has to be decided before the general call, because that call parses p1 as a number while
    // this label has an object name there.
    if (*label == PosLabel::TargetWorld) {
        PlaceAtTarget(line, player, *subject);
        return;
    }
    PlaceByLabel(*label, Number(line, line.MainParam1()), Number(line, line.MainParam2()), player, *subject);
}

// Works out an end point and a time from one of four target forms, extends the way if overRun is
// set, and starts one local tween. The parameters shift with the form: the time is p4 for boss
// labels and "world_under", p2 for "default" and p3 for a plain relative move.
void ActionScriptPositionBodies::MoveTo(const TimeSequenceData& line, TvActionScript& player, bool overRun) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    if (!subject) return;
    const engine::Ease ease = TvActionScript::GetEaseType(line.MainParam0());
    const std::string& target = line.MainParam1();
    const engine::Vector3 from = subject->LocalPosition();
    engine::Vector2 to;
    float time = 1;
    if (const auto boss = BossTargetOf(target, player)) {
        // BossTargetOf reports a missing target as the origin. In that case p2 to p4 are not read,
        // and the end point and the time of 1 keep their initial values.
        if (boss->x != 0 || boss->y != 0 || boss->z != 0) {
            engine::Object* dm = player.FindDm(line.CommandName());
            if (!dm) return;
            // The boss position is a world position while the tween is local. Placing this object
            // there and reading its local position back does the conversion.
            dm->SetPosition(*boss);
            to = {dm->LocalPosition().x + Number(line, line.MainParam2()),
                  dm->LocalPosition().y + Number(line, line.MainParam3())};
            time = Number(line, line.MainParam4());
        }
    } else if (target == "world_under") {
        const auto height = player.MainCanvasHeight(line.CommandName());
        if (!height) return;
        to = {Number(line, line.MainParam2()), Number(line, line.MainParam3()) + (*height - DesignHeight) / 2};
        time = Number(line, line.MainParam4());
        // The end point is a fixed place for this form and for "default", so the extension is
        // switched off even if the caller asked for it.
        overRun = false;
    } else if (target == "default") {
        to = {player.DefalutLoadActionPos.x, player.DefalutLoadActionPos.y};
        time = Number(line, line.MainParam2());
        overRun = false;
    } else {
        // p1 is itself the x distance here. From x 100, with p1 "50" and a creation offset of 10,
        // the move ends at 160.
        to = {from.x + Number(line, target) + player.CreateOffset.x,
              from.y + Number(line, line.MainParam2()) + player.CreateOffset.y};
        time = Number(line, line.MainParam3());
    }
    if (overRun) {
        // In the relative form p3 is the time and the distance follows as p4; in the boss form p4
        // is the time and the distance is p5. A filled p5 takes precedence.
        const std::string& distanceText = line.MainParam5().empty() ? line.MainParam4() : line.MainParam5();
        const float distance = Number(line, distanceText);
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        // Extends the end point along the direction of travel: from (0, 0) to (30, 40) the length
        // is 50, so a distance of 10 ends at (36, 48). A move of no length has no direction, and
        // the check avoids dividing by zero.
        if (const float length = std::hypot(dx, dy); length > 0) {
            to.x += dx / length * distance;
            to.y += dy / length * distance;
        }
    }
    TweenPosition(*subject, false, {to.x, to.y, from.z}, time, ease);
}

// A sideways move in world space with a fixed ease. Unlike the relative form of MoveTo, it does
// not add the creation offset.
void ActionScriptPositionBodies::Mvlx(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    if (!subject) return;
    const float dx = Number(line, line.MainParam0());
    const float time = Number(line, line.MainParam1());
    const engine::Vector3 from = subject->Position();
    TweenPosition(*subject, true, {from.x + dx, from.y, 0}, time, engine::Ease::easeOutExpo);
}

void ActionScriptPositionBodies::JumpTo(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* jumper = ActionScriptBodies::Subject(line, player);
    if (!jumper) return;
    const std::string& label = line.MainParam0();
    float factor = 1;
    const engine::Vector3 target = JumpTarget(label, player, *jumper, factor);
    // The origin is how JumpTarget says that a label is unknown or its target is missing, so no
    // jump starts and no landing callback runs.
    if (target.x == 0 && target.y == 0 && target.z == 0) return;
    const bool selfPanel = label == "self_panel";
    const bool nextPanel = label == "next_panel";
    // Three Refs, because the player's object, the self object and the jumper can be different
    // objects and any of them may be gone by the time the jump ends.
    engine::Ref<engine::Object> own(player.GetObject());
    engine::Ref<engine::Object> owner(player.GetObjInDict("self"));
    engine::Ref<engine::Object> jumped(*jumper);
    GetBattleFieldPort().StartJump(
        *jumper, target, factor * 2 * BattleFieldPort::JumpDefaultSpeed, selfPanel,
        [own, owner, jumped, selfPanel, nextPanel] {
            BattlePartyPort& party = GetBattlePartyPort();
            if (nextPanel) {
                // "next_panel" hands the landing over to the party's panel move and returns, so
                // neither the landing below nor the position correction runs for it.
                if (engine::Object* member = owner.Get()) party.TakeNextPanelMove(*member);
                return;
            }
            if (engine::Object* lander = own.Get()) ActionScriptBodies::PlayLanding(*lander);
            engine::Object* member = owner.Get();
            engine::Object* landed = jumped.Get();
            if (!selfPanel || !member || !landed) return;
            // The panel is looked up again on landing rather than reusing the point computed at
            // the start, since the member's destination or the panel may have changed during the
            // jump.
            if (const auto panel = party.PanelPosition(party.LastPanelMoveDestination(*member)))
                landed->SetPosition(*panel);
        });
}

void ActionScriptPositionBodies::PathMove(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* actor = ActionScriptBodies::Subject(line, player);
    if (!actor) return;
    // The kind is read from both ends: its beginning selects the coordinate space and its ending
    // tells whether the path aims at a target. "local_target" would therefore be actor-local and
    // aimed.
    const std::string& kind = line.MainParam0();
    const TvMovePath::MoveType type = kind.starts_with("local") ? TvMovePath::MoveType::ActorLocal
                                                                : TvMovePath::MoveType::World;
    engine::Object* endTarget = nullptr;
    float fx = 0;
    float fy = 0;
    if (kind.ends_with("target")) {
        // May be null when no target was hit, and the path is created all the same. p5 and p6 are
        // parsed for target kinds only, so other lines can omit them.
        endTarget = FirstTarget(player);
        fx = Number(line, line.MainParam5());
        fy = Number(line, line.MainParam6());
    }
    TvMovePath::Create(*actor, type, line.MainParam1(), endTarget, Number(line, line.MainParam2()),
                       TvActionScript::GetEaseType(line.MainParam3()), Number(line, line.MainParam4()), fx, fy);
}

void ActionScriptPositionBodies::Follow(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    const auto label = FollowLabelOf(line.MainParam0());
    if (!subject || !label) return;
    engine::Object* owner = player.GetObjInDict("self");
    const std::string& slot = line.MainParam1();
    switch (*label) {
    case FollowLabel::SlotPos:
    case FollowLabel::SlotPosNotZ: {
        // The slot and offset labels share one component per subject. GetOrAddComponent lets their
        // lines come in either order, each setting only its own part.
        auto& follower = subject->GetOrAddComponent<CharacterFollowSkeletonSlotPos>();
        follower.SetFollowing(owner);
        follower.SetSlotName(slot);
        // This is only ever switched on here: a later plain "skeleton_slot_pos" line on the same
        // component does not switch it off.
        if (*label == FollowLabel::SlotPosNotZ) follower.SetNoCheckPosZ(true);
        break;
    }
    case FollowLabel::SlotRot: {
        auto& follower = subject->GetOrAddComponent<CharacterFollowSkeletonSlotRot>();
        follower.SetFollowing(owner);
        follower.SetSlotName(slot);
        break;
    }
    case FollowLabel::OffsetPos:
    case FollowLabel::OffsetPosNotZ: {
        // p1 and p2 are numbers for the offset labels, not a slot name, so these cases return
        // instead of breaking and skip the slot check at the end.
        const engine::Vector3 offset{Number(line, line.MainParam1()), Number(line, line.MainParam2()), 0};
        auto& follower = subject->GetOrAddComponent<CharacterFollowSkeletonSlotPos>();
        follower.SetOffset(offset);
        if (*label == FollowLabel::OffsetPosNotZ) follower.SetNoCheckPosZ(true);
        return;
    }
    case FollowLabel::OffsetRot:
        subject->GetOrAddComponent<CharacterFollowSkeletonSlotRot>().SetAngle(Number(line, line.MainParam1()));
        return;
    case FollowLabel::Label: {
        // Parsed before the component is fetched or added, so a bad number does not leave a
        // half-configured follower on the subject.
        const engine::Vector3 offset{Number(line, line.MainParam2()), Number(line, line.MainParam3()), 0};
        auto& follower = subject->GetOrAddComponent<CharaFollowObject>();
        follower.SetFollowing(player.GetObjInDict(line.MainParam1()));
        follower.SetOffset(offset);
        // Followers set up by a boss's script do not take over the target's depth.
        if (GetBattleEnemyPort().IsBoss(player.GetObject())) follower.FollowingZ = false;
        return;
    }
    }
    // Reached only by the three slot labels, after the follower is set up. An owner without a slot
    // table skips the check, and the follower stays in place either way.
    if (const auto* table = owner ? owner->GetComponent<SkeletonSlotFollow>() : nullptr) table->CheckSlotName(slot);
}

void ActionScriptPositionBodies::HeadEffectPos(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodyBehaviour>() : nullptr;
    if (!body) return;
    // Moves nothing now; it only stores the position on the character body.
    body->HeadEffectPosition = {Number(line, line.MainParam0()), Number(line, line.MainParam1()), 0};
}

void ActionScriptPositionBodies::Parent(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    engine::Object* parent = player.GetObjInDict(line.MainParam0());
    if (!subject || !parent) return;
    // An empty p1 means that the world placement is kept; only an explicit false value makes the
    // subject's local values count from the new parent.
    const bool keepWorld = line.MainParam1().empty() || ScriptParameter::ParseBool(line.CommandName(), line.MainParam1());
    subject->SetParent(parent, keepWorld);
}

// Shifts the subject from where it stands now, so repeated lines add up. All four bounds are
// parsed before the first draw, so a bad line uses up no random numbers.
void ActionScriptPositionBodies::RandPos(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    if (!subject) return;
    const float x0 = Number(line, line.MainParam0());
    const float x1 = Number(line, line.MainParam1());
    const float y0 = Number(line, line.MainParam2());
    const float y1 = Number(line, line.MainParam3());
    engine::Random& random = subject->GetRuntime().GetRandom();
    // Drawn in its own statement so that x comes before y: C++ does not fix the order in which the
    // arguments of one call are evaluated, and the same random sequence could otherwise give
    // swapped values.
    const float x = random.Range(x0, x1);
    AddLocal(*subject, x, random.Range(y0, y1));
}
