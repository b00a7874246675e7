#pragma once
// The bodies of the player's own command words that act on objects, the party and the field: what
// each line of such a word does when its event plays.

namespace engine {
class Object;
}
class TimeSequenceData;
class TvActionScript;

/// Subjects are the player's registry objects named by the line (GetObjInDict); an absent subject
/// makes a word that acts on it do nothing. A parameter that does not parse throws
/// std::invalid_argument (ScriptParameter), which ends the body there.
class ActionScriptBodies {
public:
    /// The registry object the line names, or nullptr.
    static engine::Object* Subject(const TimeSequenceData& line, const TvActionScript& player);
    /// Seconds of the music fade-out of "stop_bgm".
    static constexpr float BGM_FADEOUT_TIME = 2.5f;

    static void Active(const TimeSequenceData& line, TvActionScript& player);
    /// A skeletal body gets a canvas group and an alpha animation that stays and holds the alpha; a
    /// canvas group takes the alpha; anything else sets it on its whole tree.
    static void Alpha(const TimeSequenceData& line, TvActionScript& player);
    static void AlphaTo(const TimeSequenceData& line, TvActionScript& player);
    static void AlphaLoop(const TimeSequenceData& line, TvActionScript& player);
    static void AnimationReset(const TimeSequenceData& line, TvActionScript& player);
    /// Jumps "self" forward to the player's target position at its own height and plays "PcLand"'s
    /// "LAND" for the player's object on landing.
    static void Jump(TvActionScript& player);
    /// The landing player of a jump: "PcLand"'s "LAND" for the owner under "ActionScriptPlayers",
    /// named "Land", gone when it has ended.
    static void PlayLanding(engine::Object& owner);
    static void Atk(TvActionScript& player);
    static void HitFollow(TvActionScript& player);
    static void LoopFirst(TvActionScript& player);
    static void BossClearEffect(TvActionScript& player);
    static void BossHpGaugeOn(const TimeSequenceData& line, TvActionScript& player);
    static void BossHpGaugeOff(const TimeSequenceData& line, TvActionScript& player);
    static void BossBuffEffectPos(const TimeSequenceData& line, TvActionScript& player);
    static void NextPrism();
    static void StopBgm();
    static void UiOutBoss();
    static void UiInBoss();
    /// "hit_rand" and "target_effect", which scripts still name but which do nothing.
    static void Nothing() {}
};
