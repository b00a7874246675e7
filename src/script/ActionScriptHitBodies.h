#pragma once
// The bodies of the command words that choose a skill's targets, show hit effects, deal damage and
// drive the battle's actors: a party member's skill and buff effect, an enemy's hit effect, danger mark
// and summons, and treasure prisms.

class TimeSequenceData;
class TvActionScript;

/// Subjects are resolved by GetObjInDict when the line plays; a word that acts on a subject does
/// nothing without one or when the battle does not know it as the actor the word drives. A required
/// parameter that does not parse throws std::invalid_argument (ScriptParameter) before the body has
/// done anything.
class ActionScriptHitBodies {
public:
    /// Mode "effect_only" draws its spread once for the line, so that all its effects shift alike.
    static void Hit(const TimeSequenceData& line, TvActionScript& player);
    static void Target(const TimeSequenceData& line, TvActionScript& player);
    static void HitMaterial(const TimeSequenceData& line, TvActionScript& player);
    static void HitSpan(const TimeSequenceData& line, TvActionScript& player);
    /// Moves the subject's "Buff" and "Debuff" marks, those it has, to the new hit offset.
    static void HitPos(const TimeSequenceData& line, TvActionScript& player);
    static void PcSkill(const TimeSequenceData& line, TvActionScript& player);
    /// The script no longer moves, repeats or destroys the prism.
    static void TreasurePrism(const TimeSequenceData& line, TvActionScript& player);
    /// The letters "e" of the name are dropped and the rest read as the effect's number.
    static void DefaultHitEffect(const TimeSequenceData& line, TvActionScript& player);
    static void NoTargetEffect(const TimeSequenceData& line, TvActionScript& player);
    /// A party member's and a boss's buff effect, both on an object that is both.
    static void Buff(const TimeSequenceData& line, TvActionScript& player);
    static void EnemyUiBom(const TimeSequenceData& line, TvActionScript& player);
    /// The summoner stays the root of the script's later creations.
    static void SetupSummon(const TimeSequenceData& line, TvActionScript& player);
    /// The summon behaviour of the level is picked as by Summon.
    static void SetupLevelupScript(const TimeSequenceData& line, TvActionScript& player);
    /// No summon behaviour of the level is logged; of several, logged, the first acts.
    static void Summon(const TimeSequenceData& line, TvActionScript& player);
};
