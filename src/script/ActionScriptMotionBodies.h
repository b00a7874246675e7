#pragma once
// The bodies of the command words that play motions on characters, tint and fade objects and switch
// their pictures, materials and the stage's world.

class TimeSequenceData;
class TvActionScript;

/// Subjects are resolved by GetObjInDict when the line plays; a word that acts on its subject does
/// nothing without one, or when the subject lacks the body or part the word needs. A parameter that
/// does not parse throws std::invalid_argument (ScriptParameter), which ends the body there.
class ActionScriptMotionBodies {
public:
    /// A boss plays the motion its broken-part table maps from the name and the labels of its broken
    /// parts, then "wait" repeating unless p1 is "no_wait"; a state animator in the subject's tree
    /// plays the motion before a character body does.
    static void Motion(const TimeSequenceData& line, TvActionScript& player);
    static void Speed(const TimeSequenceData& line, TvActionScript& player);
    static void MotionTime(const TimeSequenceData& line, TvActionScript& player);
    static void SetMotionName(const TimeSequenceData& line, TvActionScript& player);
    static void PlayMotionName(const TimeSequenceData& line, TvActionScript& player);
    /// A later line with the same key replaces the motion; nothing without a boss set.
    static void BossBreakSwitchMotion(const TimeSequenceData& line, TvActionScript& player);
    static void ColorTo(const TimeSequenceData& line, TvActionScript& player);
    static void ColorAddTo(const TimeSequenceData& line, TvActionScript& player);
    static void Fade(const TimeSequenceData& line, TvActionScript& player);
    static void KeepAlpha(const TimeSequenceData& line, TvActionScript& player);
    static void Visible(const TimeSequenceData& line, TvActionScript& player);
    static void PrefabVisible(const TimeSequenceData& line, TvActionScript& player);
    static void SlotAlphaTo(const TimeSequenceData& line, TvActionScript& player);
    static void SlotColorTo(const TimeSequenceData& line, TvActionScript& player);
    /// The first part with the label takes the slot; entries already there are appended again.
    static void DamageColorSlot(const TimeSequenceData& line, TvActionScript& player);
    static void DamageColorSlotIncludeName(const TimeSequenceData& line, TvActionScript& player);
    static void ChangeImage(const TimeSequenceData& line, TvActionScript& player);
    static void Material(const TimeSequenceData& line, TvActionScript& player);
    /// "CanvasBg", then "CanvasFg".
    static void ChangeWorldShader(const TimeSequenceData& line, TvActionScript& player);
    /// On "MainCamera", else "GachaCamera"; nothing without either.
    static void CircleBlur(const TimeSequenceData& line);
};
