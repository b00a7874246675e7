#pragma once
// The bodies of the command words that play music, sound effects and character voices, and that place
// the effects of the gacha draw presentation.

class TimeSequenceData;
class TvActionScript;

/// Sounds go to the sound service; without one nothing plays. Voice kinds are matched exactly, with
/// each kind list's fallback. The gacha words do nothing while no draw is presented. A parameter that
/// does not parse throws std::invalid_argument (ScriptParameter) before the body has done anything.
class ActionScriptSoundBodies {
public:
    static void PlaySe(const TimeSequenceData& line);
    /// At once at full volume, from the start.
    static void PlayBgm(const TimeSequenceData& line);
    /// A battle character's voice player plays the subject's voice; failing that "Enhancement" names
    /// the menu voices of c00001, the words "Awakening", "Extend", "ActiveSkill" and "ActiveSkillRank"
    /// pick a growth voice of the character the growth screens show, and any other word plays a
    /// random menu voice of the character whose resource id the subject names.
    static void PcVoice(const TimeSequenceData& line, TvActionScript& player);
    static void EnemyVoice(const TimeSequenceData& line, TvActionScript& player);
    /// The first boss voice player of the scene, for the boss itself; bound only while the player has
    /// no boss command set.
    static void BossVoice(const TimeSequenceData& line);
    static void ChangeGachaStone(const TimeSequenceData& line);
    /// Modes "front" and "center" read the scale as an integer, "all" and "change" as a number. The
    /// staggered placements of "change" belong to the player's self object but to no section: they
    /// play on after another section starts, and place nothing once the opening has left its stage.
    static void ChangeGachaEffect(const TimeSequenceData& line, TvActionScript& player);
    static void ChangeGachaEffectFade(const TimeSequenceData& line);

    /// The jewels "all" places effects on, from 1.
    static constexpr int JewelCount = 10;
};
