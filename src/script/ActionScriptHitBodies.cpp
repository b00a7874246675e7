/*
 * Carries out the script words that deal with hits, targets, buffs, drops and summons. Each takes
 * its subject or settings from the line and then either sets state on the player or calls a battle
 * port. Words meant for party members, enemies or bosses first ask the port whether the subject is
 * one and otherwise leave it alone. Summons are addressed by their index among the summoner's
 * active ones, which is looked up from a level right before use.
 */
#include "script/ActionScriptHitBodies.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterBodyImage.h"
#include "script/ScriptParameter.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

engine::Object* HitSubject(const TimeSequenceData& line, const TvActionScript& player) {
    return player.GetObjInDict(line.ObjectName());
}

float HitNumber(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseFloat(line.CommandName(), text);
}

/// An optional number: 0 when the parameter is empty.
float HitNumberOr0(const TimeSequenceData& line, const std::string& text) {
    return text.empty() ? 0 : HitNumber(line, text);
}

int32_t HitInteger(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseInt(line.CommandName(), text);
}

void HitLog(const TimeSequenceData& line, const TvActionScript& player, const std::string& what) {
    engine::Log(engine::LogLevel::Error, "action script " + player.ResourceName() + ": " + line.CommandName() + " " +
                                             line.ObjectName() + ": " + what);
}

void HitEffectOnly(const TimeSequenceData& line, TvActionScript& player) {
    const float x = HitNumber(line, line.MainParam2());
    const float y = HitNumber(line, line.MainParam3());
    const float sx = HitNumber(line, line.MainParam4());
    const float sy = HitNumber(line, line.MainParam5());
    const float spread = HitNumberOr0(line, line.MainParam6());
    const float minAngle = HitNumberOr0(line, line.MainParam7());
    const float maxAngle = HitNumberOr0(line, line.MainParam8());
    const float time = HitNumberOr0(line, line.MainParam9());
    engine::Random& random = player.GetRuntime().GetRandom();
    // The two axes are drawn separately: x 100 with a spread of 20 lands between 80 and 120,
    // whatever y gets. An empty spread is 0 and leaves the position exact.
    const float r1 = random.Range(-spread, spread);
    const float r2 = random.Range(-spread, spread);
    player.SetHitEffect(line.MainParam1(), x + r1, y + r2, sx, sy, minAngle, maxAngle, time);
}

void HitEffectOnlyDelay(const TimeSequenceData& line, TvActionScript& player) {
    const float x = HitNumber(line, line.MainParam2());
    const float y = HitNumber(line, line.MainParam3());
    const float sx = HitNumber(line, line.MainParam4());
    const float sy = HitNumber(line, line.MainParam5());
    // The delay takes parameter 6, so the angles and the time sit one place later than in
    // HitEffectOnly.
    const float delay = HitNumber(line, line.MainParam6());
    // Parsed for the check alone: text that is not a number still throws, an empty one passes, and
    // the value is dropped.
    HitNumberOr0(line, line.MainParam7());
    const float minAngle = HitNumberOr0(line, line.MainParam8());
    const float maxAngle = HitNumberOr0(line, line.MainParam9());
    const float time = HitNumberOr0(line, line.MainParam10());
    player.setHitEffectDelay(line.MainParam1(), x, y, sx, sy, delay, nullptr, minAngle, maxAngle, 0, 0, time);
}

/// The index, among the summoner's active summon behaviours, of the one of the level; none (logged)
/// when there is none, the first (logged) of several.
std::optional<std::size_t> HitSummonOfLevel(const TimeSequenceData& line, const TvActionScript& player,
                                            engine::Object& summoner, int32_t level) {
    const std::vector<int32_t> levels = GetBattleEnemyPort().ActiveSummonLevels(summoner);
    const auto first = std::find(levels.begin(), levels.end(), level);
    if (first == levels.end()) {
        HitLog(line, player, "no summon of level " + std::to_string(level));
        return std::nullopt;
    }
    // Counting from the first match is enough, as nothing before it has the level.
    if (std::count(first, levels.end(), level) > 1)
        HitLog(line, player, "several summons of level " + std::to_string(level) + ", the first acts");
    // With active levels 1, 3, 3 and level 3 this is index 1, and the duplicate is logged.
    return static_cast<std::size_t>(first - levels.begin());
}

}  // namespace

// The first parameter chooses the mode, and the other parameters are read only by the mode that
// needs them. A mode not listed here does nothing and logs nothing.
void ActionScriptHitBodies::Hit(const TimeSequenceData& line, TvActionScript& player) {
    const std::string& mode = line.MainParam0();
    if (mode == "effect_only") {
        HitEffectOnly(line, player);
    } else if (mode == "effect_only_delay") {
        HitEffectOnlyDelay(line, player);
    } else if (mode == "additional") {
        player.AdditionalDamage();
    } else if (mode == "damage_performance") {
        player.TargetDamagePerformance(HitInteger(line, line.MainParam1()));
    } else if (mode == "damage_full_burst") {
        player.OnFullBurstDamage();
    }
}

void ActionScriptHitBodies::Target(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    BattlePartyPort& party = GetBattlePartyPort();
    // A subject outside the party leaves the player's earlier target list in place.
    if (!subject || !party.IsPartyMember(*subject)) return;
    player.HitTargetList = party.GetActiveDamageList(*subject);
}

void ActionScriptHitBodies::HitMaterial(const TimeSequenceData& line, TvActionScript& player) {
    player.m_HitMaterialName = line.MainParam0();
}

void ActionScriptHitBodies::HitSpan(const TimeSequenceData& line, TvActionScript& player) {
    player.m_HitSpan = HitInteger(line, line.MainParam0());
}

void ActionScriptHitBodies::HitPos(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodyImage>() : nullptr;
    // Left before the numbers are parsed, so a line whose subject has no body image does not throw
    // on bad ones.
    if (!body) return;
    body->SetHitLocalPosition({HitNumber(line, line.MainParam0()), HitNumber(line, line.MainParam1()), 0});
    // The marks take the offset the body reports once its new hit position is set, not the raw
    // parameters, so this has to follow the call above.
    for (const char* mark : {"Buff", "Debuff"})
        if (engine::Object* child = subject->Find(mark)) child->SetLocalPosition(body->GetHitLocalOffset());
}

void ActionScriptHitBodies::PcSkill(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    BattlePartyPort& party = GetBattlePartyPort();
    if (subject && party.IsPartyMember(*subject)) party.SkillActivation(*subject);
}

void ActionScriptHitBodies::TreasurePrism(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    if (!subject) return;
    const int32_t given = HitInteger(line, line.MainParam0());
    std::optional<int32_t> count;
    // A given 0 leaves the count empty. Any other number is only the fallback: with 3 given, a
    // drop count of 5 for "self" makes it 5, and without "self" or a drop count it stays 3.
    if (given != 0) {
        const engine::Object* self = player.GetObjInDict("self");
        const auto drops = self ? GetBattleEnemyPort().TreasureBoxDropCount(*self) : std::nullopt;
        count = drops.value_or(given);
    }
    GetBattleFieldPort().MakeTreasurePrism(*subject, count);
    // The player lets go of the subject after handing it to the field. Left in the registry, the
    // loops or the delete lists, it would be destroyed by BossClearEffect. The dictionaries are
    // cleared by name, the lists by object.
    player.ObjectDict().erase(line.ObjectName());
    player.StartDict().erase(line.ObjectName());
    const auto forget = [subject](std::vector<engine::Ref<engine::Object>>& list) {
        // Empty handles do not equal the subject and stay in the list.
        std::erase_if(list, [subject](const auto& ref) { return ref.Get() == subject; });
    };
    forget(player.Loops);
    forget(player.DeletePool());
    forget(player.DeleteEffectList());
}

void ActionScriptHitBodies::DefaultHitEffect(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    if (!subject || !enemies.IsEnemy(*subject)) return;
    // Works on a copy, since the line is constant. Every 'e' is removed, not just a leading one,
    // so "e12" is read as 12.
    std::string digits = line.MainParam0();
    std::erase(digits, 'e');
    enemies.SetDamageEffectId(*subject, HitInteger(line, digits));
}

void ActionScriptHitBodies::NoTargetEffect(const TimeSequenceData& line, TvActionScript& player) {
    player.m_NoTargetEffect = ScriptParameter::ParseBool(line.CommandName(), line.MainParam0());
}

void ActionScriptHitBodies::Buff(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    if (!subject) return;
    // The two checks are independent, and a subject that is neither a party member nor a boss gets
    // no effect.
    if (BattlePartyPort& party = GetBattlePartyPort(); party.IsPartyMember(*subject)) party.PlayBuffEffect(*subject);
    if (BattleEnemyPort& enemies = GetBattleEnemyPort(); enemies.IsBoss(*subject)) enemies.PlayBossBuffEffect(*subject);
}

void ActionScriptHitBodies::EnemyUiBom(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    // A missing subject or one that is not an enemy is passed over silently.
    if (subject && enemies.IsEnemy(*subject)) enemies.EnemyUiBom(*subject);
}

void ActionScriptHitBodies::SetupSummon(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    if (!subject) return;
    // Parsed first, so a bad level throws before the player's CreateRoot changes or anything is
    // made.
    const int32_t level = HitInteger(line, line.MainParam3());
    // Set before CreateFromTemplate runs, and left at the subject afterwards.
    player.CreateRoot = subject;
    engine::Object* made = player.CreateFromTemplate(line.MainParam0(), line.MainParam1(), line.MainParam2(), false);
    // When the template yields no object, there is nothing to give the level to.
    if (made) GetBattleEnemyPort().SetSummonLevel(*made, level);
}

void ActionScriptHitBodies::SetupLevelupScript(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    if (!subject) return;
    const int32_t level = HitInteger(line, line.MainParam1());
    // The port is given the summon's index, not its level. Without a match the helper has logged
    // it and no script is set.
    if (const auto summon = HitSummonOfLevel(line, player, *subject, level))
        GetBattleEnemyPort().SetLevelupActionScript(*subject, *summon, line.MainParam0());
}

void ActionScriptHitBodies::Summon(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = HitSubject(line, player);
    if (!subject) return;
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    // The level comes from the summoner's current status, not from the line: with active levels 1,
    // 2 and a status level of 2, the summon at index 1 attacks.
    if (const auto summon = HitSummonOfLevel(line, player, *subject, enemies.StatusSummonLevel(*subject)))
        enemies.SummonAtk(*subject, *summon);
}
