#pragma once
// The bodies of the command words that set up and lay a line of short-lived effects between two
// points, and of "laser", which stretches and turns an effect towards the first hit target.

#include <cstddef>

class TimeSequenceData;
class TvActionScript;

/// The line words write the player's LineEffect record, which every section start clears; only
/// "laser" takes a subject (GetObjInDict, resolved when the line plays). A parameter that does not
/// parse throws std::invalid_argument (ScriptParameter), which ends the body before it writes.
class ActionScriptLineBodies {
public:
    /// The most elements one "line_create" lays; a longer line is spread over this many, logged.
    static constexpr std::size_t MaxElements = 1000;

    static void LineSpeed(const TimeSequenceData& line, TvActionScript& player);
    static void LineSpan(const TimeSequenceData& line, TvActionScript& player);
    static void LineLifeTime(const TimeSequenceData& line, TvActionScript& player);
    static void LineLoop(const TimeSequenceData& line, TvActionScript& player);
    static void LineMaterial(const TimeSequenceData& line, TvActionScript& player);
    static void LineRandomPos(const TimeSequenceData& line, TvActionScript& player);
    static void LineScale(const TimeSequenceData& line, TvActionScript& player);
    /// p0 "select_front", "pos" (p1 to p3 as GetParamPosition takes them) or "slot" (p1 a skeleton slot
    /// of "self"); any other p0, or "slot" without a skeletal "self", keeps the point.
    static void LineStart(const TimeSequenceData& line, TvActionScript& player);
    static void LineEnd(const TimeSequenceData& line, TvActionScript& player);
    /// Schedules one delayed effect p0 per step of MoveSpeed × CreateSpan along the line (both ends
    /// included) under "BattleParty", CreateSpan seconds apart. A speed or span of 0 or below lays one
    /// element at the start, logged.
    static void LineCreate(const TimeSequenceData& line, TvActionScript& player);
    /// Subject: an effect with a sprite-frame body. With p0 "hit" and a first hit target, scale x
    /// becomes the distance to the target's hit point over the width of the default sprite (left as
    /// it is, logged, without a sprite or with width 0) and the x axis turns onto that direction;
    /// otherwise scale x 1 and the x axis onto (1, 1, 1).
    static void Laser(const TimeSequenceData& line, TvActionScript& player);
};
