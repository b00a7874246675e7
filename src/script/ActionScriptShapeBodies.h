#pragma once
// The bodies of the command words that turn, size and shake objects and that adjust a character's
// shadow and the frame timing of its pictures.

#include "engine/Math.h"

class TimeSequenceData;
class TvActionScript;

/// Subjects are resolved by GetObjInDict when the line plays; every word does nothing without one.
/// Angles are degrees about the depth axis. A parameter that does not parse throws
/// std::invalid_argument (ScriptParameter), which ends the body there.
class ActionScriptShapeBodies {
public:
    /// The amplitude of "shake".
    static constexpr engine::Vector3 ShakeAmount{10, 5, 0};

    static void Rot(const TimeSequenceData& line, TvActionScript& player);
    static void RandRot(const TimeSequenceData& line, TvActionScript& player);
    static void RotTo(const TimeSequenceData& line, TvActionScript& player);
    static void Scale(const TimeSequenceData& line, TvActionScript& player);
    /// Scales a character's "Body", any other subject itself; the depth scale stays.
    static void ScaleTo(const TimeSequenceData& line, TvActionScript& player);
    /// "system" shakes "Battle", else "SceneManager", in world space. A player of a character shakes
    /// its subject's "Body" in its local frame after putting an earlier shake of it back; any other
    /// subject shakes in world space.
    static void Shake(const TimeSequenceData& line, TvActionScript& player);
    /// The "Body" of a skeletal or sprite-frame character, in its local frame, never on top of an
    /// earlier shake.
    static void ShakePro(const TimeSequenceData& line, TvActionScript& player);
    static void Span(const TimeSequenceData& line, TvActionScript& player);
    static void ShadowOffset(const TimeSequenceData& line, TvActionScript& player);
    /// An enemy's head gauge keeps its screen scale after its shadow is scaled.
    static void ShadowScale(const TimeSequenceData& line, TvActionScript& player);
    static void TvStretch(const TimeSequenceData& line, TvActionScript& player);
};
