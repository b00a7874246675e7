#pragma once
// The bodies of the command words that place and move objects: positions by label, move tweens,
// jumps to battle points, route walks, followers, parents and random shifts.

class TimeSequenceData;
class TvActionScript;

/// The subject is the line's object (GetObjInDict, resolved when the body runs); "self" is the
/// owner. A missing subject makes every body do nothing. A parameter that does not parse throws
/// std::invalid_argument (ScriptParameter), which ends the body there. Tween times are passed on as
/// written.
class ActionScriptPositionBodies {
public:
    /// The canvas height the screen labels are measured against.
    static constexpr float DesignHeight = 640;
    /// How far in front of its target an "atk_target" jump lands, and the x nudge of
    /// "enemy_target_first" without targets.
    static constexpr float TargetGap = 200;

    /// p0 one of thirteen labels; an unknown label does nothing.
    static void Pos(const TimeSequenceData& line, TvActionScript& player);
    /// "moveTo" and, with overRun, "moveToOver": a tween of the local x and y.
    static void MoveTo(const TimeSequenceData& line, TvActionScript& player, bool overRun);
    /// A tween of the world position by p0 in x to depth 0.
    static void Mvlx(const TimeSequenceData& line, TvActionScript& player);
    /// A jump to a battle point; the landing plays "PcLand" or, for "next_panel", takes the pending
    /// panel move.
    static void JumpTo(const TimeSequenceData& line, TvActionScript& player);
    static void PathMove(const TimeSequenceData& line, TvActionScript& player);
    static void Follow(const TimeSequenceData& line, TvActionScript& player);
    static void HeadEffectPos(const TimeSequenceData& line, TvActionScript& player);
    /// p1 empty or "true" keeps the world placement, "false" the local values.
    static void Parent(const TimeSequenceData& line, TvActionScript& player);
    static void RandPos(const TimeSequenceData& line, TvActionScript& player);
};
