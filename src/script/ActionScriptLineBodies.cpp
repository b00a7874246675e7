/*
 * Collects the settings of a line of effects in one record held by the player, then lays the whole
 * line from it in a single pass. The setter words may come in any order, but they must play before
 * LineCreate, which works from whatever the record holds at that moment. The speed and span fix
 * how many elements there are, and the span also fixes when each one appears. Laser stands apart:
 * it acts at once on its subject and leaves the record alone.
 */
#include "script/ActionScriptLineBodies.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/MotionSpritePrimitive.h"
#include "script/ScriptParameter.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"

#include <optional>
#include <string>

namespace {

float LineNumber(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseFloat(line.CommandName(), text);
}

/// The point a "line_start" or "line_end" line names, in the battle field's frame; none keeps the
/// record's point.
std::optional<engine::Vector3> LinePoint(const TimeSequenceData& line, const TvActionScript& player) {
    const std::string& kind = line.MainParam0();
    if (kind == "select_front") return player.GetRondomStageLine();
    if (kind == "pos") return player.GetParamPosition(line.MainParam1(), line.MainParam2(), line.MainParam3());
    if (kind != "slot") return std::nullopt;
    const engine::Object* owner = player.GetObjInDict("self");
    const auto* skeleton = owner ? owner->GetComponent<CharacterBodySkeleton>() : nullptr;
    if (!skeleton) return std::nullopt;
    engine::Object* dm = player.FindDm(line.CommandName());
    if (!dm) return std::nullopt;
    // The object from FindDm serves as a converter between frames: it is put at the slot's point
    // and its local position is read back, which gives the point relative to its parent. It stays
    // where it was put.
    dm->SetPosition(owner->InverseTransformDirection(skeleton->GetSlotWorldPosition(line.MainParam1(), false)));
    return dm->LocalPosition();
}

/// The last index of the line's elements (so that there are one more): a step of speed × span each.
std::size_t LineLastIndex(const TimeSequenceData& line, float length, float speed, float span) {
    // Both values are divisors below, and a negative quotient could not be cast to an index.
    if (speed <= 0 || span <= 0) {
        engine::Log(engine::LogLevel::Warning, line.CommandName() + ": line speed " + std::to_string(speed) +
                                                   " or span " + std::to_string(span) +
                                                   " is not above 0, one element at the start");
        return 0;
    }
    // A length of 10 with speed 2 and span 0.5 gives 10 steps, so the last index is 10 and eleven
    // elements are laid.
    const double steps = static_cast<double>(length) / speed / span;
    constexpr auto most = ActionScriptLineBodies::MaxElements - 1;
    // The negated comparison also catches NaN, which would pass a plain "greater than" test.
    // Casting NaN or a huge value to std::size_t is undefined.
    if (!(steps <= static_cast<double>(most))) {
        engine::Log(engine::LogLevel::Warning, line.CommandName() + ": a line of " + std::to_string(length) +
                                                   " units is laid with " +
                                                   std::to_string(ActionScriptLineBodies::MaxElements) + " elements");
        return most;
    }
    // The fraction is cut off, and LineCreate then spreads the elements evenly. A length of 7 with
    // a step of 2 gives 3.5, so four elements lie about 2.33 apart.
    return static_cast<std::size_t>(steps);
}

}  // namespace

void ActionScriptLineBodies::LineSpeed(const TimeSequenceData& line, TvActionScript& player) {
    player.LineEffect().MoveSpeed = LineNumber(line, line.MainParam0());
}

// The span counts twice, in the step and in the delay. Halving it doubles the steps but keeps the
// total time: length 10 at speed 2 takes 5 seconds with span 0.5 or 0.25.
void ActionScriptLineBodies::LineSpan(const TimeSequenceData& line, TvActionScript& player) {
    player.LineEffect().CreateSpan = LineNumber(line, line.MainParam0());
}

void ActionScriptLineBodies::LineLifeTime(const TimeSequenceData& line, TvActionScript& player) {
    player.LineEffect().LifeTime = LineNumber(line, line.MainParam0());
}

void ActionScriptLineBodies::LineLoop(const TimeSequenceData& line, TvActionScript& player) {
    player.LineEffect().Loop = ScriptParameter::ParseBool(line.CommandName(), line.MainParam0());
}

void ActionScriptLineBodies::LineMaterial(const TimeSequenceData& line, TvActionScript& player) {
    player.LineEffect().Material = line.MainParam0();
}

// These are half-widths: a value of 3 shifts an element by -3 to 3.
void ActionScriptLineBodies::LineRandomPos(const TimeSequenceData& line, TvActionScript& player) {
    player.LineEffect().RandomPos = {LineNumber(line, line.MainParam0()), LineNumber(line, line.MainParam1()), 0};
}

void ActionScriptLineBodies::LineScale(const TimeSequenceData& line, TvActionScript& player) {
    player.LineEffect().Scale = {LineNumber(line, line.MainParam0()), LineNumber(line, line.MainParam1()), 0};
}

void ActionScriptLineBodies::LineStart(const TimeSequenceData& line, TvActionScript& player) {
    if (const auto point = LinePoint(line, player)) player.LineEffect().StartPos = *point;
}

void ActionScriptLineBodies::LineEnd(const TimeSequenceData& line, TvActionScript& player) {
    if (const auto point = LinePoint(line, player)) player.LineEffect().EndPos = *point;
}

void ActionScriptLineBodies::LineCreate(const TimeSequenceData& line, TvActionScript& player) {
    LineEffectScriptData& record = player.LineEffect();
    const engine::Vector3 run = record.EndPos - record.StartPos;
    // Depth does not count towards the number of elements, though the points below still follow
    // it.
    const float length = engine::Vector3{run.x, run.y, 0}.Magnitude();
    const std::size_t last = LineLastIndex(line, length, record.MoveSpeed, record.CreateSpan);
    engine::Runtime& runtime = player.GetRuntime();
    engine::Random& random = runtime.GetRandom();
    engine::Object* root = runtime.Find("BattleParty");
    record.CreateEffect = true;
    for (std::size_t i = 0; i <= last; ++i) {
        // A lone element would divide 0 by 0, so it is placed at the start. With last 4, t runs 0,
        // 0.25, 0.5, 0.75, 1.
        const float t = last == 0 ? 0 : static_cast<float>(i) / static_cast<float>(last);
        engine::Vector3 point = record.StartPos + run * t;
        // Each element draws its own shift, so the first and last may also lie off the exact ends.
        point.x += random.Range(-record.RandomPos.x, record.RandomPos.x);
        point.y += random.Range(-record.RandomPos.y, record.RandomPos.y);
        const float delay = static_cast<float>(i) * record.CreateSpan;
        player.DelayEffect(point, line.MainParam0(), 0, 0, record.Scale.x, record.Scale.y, delay, record.Material,
                           record.Loop, record.LifeTime, root, 0, 0, 0, 0);
    }
    record.CreateEffect = false;
}

void ActionScriptLineBodies::Laser(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = player.GetObjInDict(line.ObjectName());
    const auto* image = subject ? subject->GetComponent<CharacterBodyImage>() : nullptr;
    if (!image) return;
    const engine::Object* target =
        line.MainParam0() == "hit" && !player.HitTargetList.empty() ? player.HitTargetList.front().Get() : nullptr;
    engine::Vector3 direction{1, 1, 1};
    // An empty value means that scale x is left as it is.
    std::optional<float> stretch = 1.0f;
    if (target) {
        const auto* body = target->GetComponent<CharacterBodyBehaviour>();
        // The difference is a true direction only if the hit point and the subject's local
        // position are given in the same frame.
        const engine::Vector3 hit = body ? body->GetHitLocalPosition() : target->LocalPosition();
        direction = hit - subject->LocalPosition();
        direction.z = 0;
        const float width = image->DefaultSprite() ? image->DefaultSprite()->Rect().width : 0;
        if (width == 0) {
            engine::Log(engine::LogLevel::Warning, "laser: \"" + subject->Name() +
                                                       "\" has no default sprite with a width, its scale is kept");
            stretch.reset();
        } else {
            // A target 300 across and 400 up is 500 away; a sprite 250 wide is then stretched to
            // scale 2.
            stretch = direction.Magnitude() / width;
        }
    }
    if (stretch) {
        const engine::Vector3 scale = subject->LocalScale();
        subject->SetLocalScale({*stretch, scale.y, scale.z});
    }
    // The turn is made even when the scale was kept.
    subject->SetLocalRotation(engine::Quaternion::FromToRotation({1, 0, 0}, direction));
}
