/*
 * Runs a summoner's calls as a queue. SummonAtk draws a count and queues that many weighted picks,
 * TvUpdate starts one CreateEnemy routine per delay, and a routine that reaches its end lowers
 * summonCount_. Once the queue is empty and the count is below 1, TvUpdate plays the end section
 * and clears summonActive_. The summoner's attack polls this state through the AttackEndWait
 * callback and IsSummonEnd. ReadFields and WriteFields carry the table as comma-separated text.
 */
#include "battle/enemies/EnemySummon.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "battle/flow/Battle.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/BattleRandom.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/SetCanvasGroupAndPriority.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

constexpr const char* SummonEffectMaterial = "EffectDefault";
constexpr const char* SummonEffectsRootName = "Effects";
constexpr float SummonEffectScale = 1.5f;
constexpr float SummonEffectOffsetX = 10;
constexpr int32_t SummonEffectSpan = 3;
constexpr float SummonEffectStartAlpha = 0.4f;
constexpr float SummonEffectFadeTime = 0.4f;
constexpr float SummonEnemyDelay = 0.2f;

void SummonLog(const std::string& what) { engine::Log(engine::LogLevel::Warning, "EnemySummon: " + what); }

// The whole text has to be a number: "12" gives 12, while "12x" and an empty text fail. Blanks are
// not skipped either, which is why ParseInfo trims its parts first.
bool SummonReadInt(const std::string& text, int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// std::from_chars also accepts "inf" and "nan", so the finite test is what keeps them out of the
// speeds.
bool SummonReadFloat(const std::string& text, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

std::string SummonTrim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Without this return a blank text would call substr with npos, which throws.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<EnemySummon::SummonMonsterInfo> EnemySummon::ParseInfo(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream stream(line);
    // An empty field between two commas stays as an empty part and then fails as a number, so
    // fields cannot shift places unnoticed.
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(SummonTrim(part));
    if (parts.size() != 8 || parts[0].empty()) return std::nullopt;
    SummonMonsterInfo info;
    info.monsterLabel = parts[0];
    if (!SummonReadInt(parts[1], info.monsterLevel) || !SummonReadInt(parts[2], info.xOffSetMin) ||
        !SummonReadInt(parts[3], info.xOffSetMax) || !SummonReadFloat(parts[4], info.moveSpeedMin) ||
        !SummonReadFloat(parts[5], info.moveSpeedMax) || !SummonReadInt(parts[6], info.actionID) ||
        !SummonReadInt(parts[7], info.prob))
        return std::nullopt;
    return info;
}

void EnemySummon::ReadFields(const engine::FieldReader& fields) {
    fields.Read("monsterCountMin", m_MonsterCountMin);
    fields.Read("monsterCountMax", m_MonsterCountMax);
    fields.Read("delay", m_delay);
    std::vector<std::string> lines;
    // When Read reports no list the present entries stay; otherwise they are replaced, so reading
    // twice does not double the table.
    if (!fields.Read("summonMonsterInfo", lines)) return;
    m_SummonMonsterInfo.clear();
    for (const std::string& line : lines) {
        if (auto info = ParseInfo(line))
            m_SummonMonsterInfo.push_back(std::move(*info));
        else
            SummonLog("skipped the malformed entry \"" + line + "\"");
    }
}

void EnemySummon::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("monsterCountMin", m_MonsterCountMin);
    fields.Write("monsterCountMax", m_MonsterCountMax);
    fields.Write("delay", m_delay);
    std::vector<std::string> lines;
    for (const auto& info : m_SummonMonsterInfo) {
        std::ostringstream line;
        // The order must match the part indices in ParseInfo, which reads these lines back.
        line << info.monsterLabel << ',' << info.monsterLevel << ',' << info.xOffSetMin << ',' << info.xOffSetMax << ','
             << info.moveSpeedMin << ',' << info.moveSpeedMax << ',' << info.actionID << ',' << info.prob;
        lines.push_back(line.str());
    }
    fields.Write("summonMonsterInfo", lines);
}

void EnemySummon::TvStart() {
    // The summoner is the parent of this node. It is kept as a Ref because it can go away while
    // picks are still queued.
    enemy_ = GetObject().Parent();
    m_CreateSummonMonster.clear();
}

void EnemySummon::SummonAtk() {
    // The integer draw leaves out its upper bound, so the + 1 makes the maximum reachable: 1 and 3
    // give 1, 2 or 3.
    summonCount_ = BattleRandom::Range(m_MonsterCountMin, m_MonsterCountMax + 1);
    // Picks of an earlier attack may still be queued, so the new ones are counted as a difference
    // in size.
    const std::size_t before = m_CreateSummonMonster.size();
    for (int32_t call = 0; call < summonCount_; ++call) Summon(call);
    // A draw that queued nothing (no positive weight) counts as done, so that the attack can end.
    const auto queued = static_cast<int32_t>(m_CreateSummonMonster.size() - before);
    if (queued < summonCount_) {
        SummonLog("no positive weight: " + std::to_string(summonCount_ - queued) + " summons skipped");
        summonCount_ = queued;
    }
    summonActive_ = true;
    // The callback is stored on another component and may be called after this node is gone. It
    // therefore holds a Ref, and a dead node counts as finished instead of blocking the attack.
    if (engine::Object* enemy = enemy_.Get())
        if (auto* action = enemy->GetComponent<EnemyActionNormal>())
            action->AttackEndWait = [self = engine::Ref<EnemySummon>(*this)] { return !self || self->IsSummonEnd(); };
    // Starting at the full delay lets the next TvUpdate release the first pick at once; only the
    // later picks wait.
    waitTime_ = static_cast<float>(m_delay);
}

// With weights 1, 0 and 3 the total is 4: a draw of 0 picks the first entry and 1 to 3 pick the
// third. Zero and negative weights add nothing to the sum, so they are never picked.
void EnemySummon::Summon(int32_t /*count*/) {
    int32_t total = 0;
    for (const auto& info : m_SummonMonsterInfo) total += std::max(info.prob, 0);
    if (total <= 0) return;
    const int32_t r = BattleRandom::Range(0, total);
    int32_t sum = 0;
    for (const auto& info : m_SummonMonsterInfo) {
        sum += std::max(info.prob, 0);
        if (sum > r) {
            m_CreateSummonMonster.push_back(info);
            return;
        }
    }
}

bool EnemySummon::IsSummonEnd() const {
    // There are two stages: first the creations must be done, then the end section must have left
    // the summoner's script or finished there. A missing summoner or script counts as the end.
    if (summonActive_) return false;
    const engine::Object* enemy = enemy_.Get();
    const auto* script = enemy ? enemy->GetComponent<TvActionScript>() : nullptr;
    return !script || script->CurrentAction() != EndSection || script->IsEnd();
}

void EnemySummon::TvUpdate() {
    const Battle* battle = Battle::Instance();
    // In a failed battle the clock stands still, no further pick is created and the end section is
    // not started from here.
    if (battle && battle->State() == Battle::Status::Failed) return;
    waitTime_ += TimeUtil::AnimationTimestep();
    if (!m_CreateSummonMonster.empty() && waitTime_ >= static_cast<float>(m_delay)) {
        // CreateEnemy takes its entry by value, so the routine keeps its own copy across its wait
        // and the queue can drop the original right away.
        StartRootEnumerator(CreateEnemy(m_CreateSummonMonster.front()), "NoName");
        m_CreateSummonMonster.pop_front();
        waitTime_ = 0;
    }
    // Also ends an attack whose draw queued nothing.
    if (summonActive_ && summonCount_ < 1 && m_CreateSummonMonster.empty()) {
        PlayEndSection();
        summonActive_ = false;
    }
}

const TemporaryMonsterBase* EnemySummon::UniqueRow(const std::string& label) {
    const TemporaryMonsterBase* found = nullptr;
    for (const auto& row : TemporaryData::BattleData().monsterBaseList) {
        // The search goes on after a match in order to notice a second row; an ambiguous label
        // yields no row, not the first one.
        if (row.label != label) continue;
        if (found) {
            SummonLog("several monster rows labelled \"" + label + "\": skipped");
            return nullptr;
        }
        found = &row;
    }
    if (!found) SummonLog("no monster row labelled \"" + label + "\": skipped");
    return found;
}

void EnemySummon::CountDown() { --summonCount_; }

void EnemySummon::PlayEndSection() const {
    // Without a summoner or script nothing plays, and IsSummonEnd then reports the end as well, so
    // the attack is not held up.
    if (engine::Object* enemy = enemy_.Get())
        if (auto* script = enemy->GetComponent<TvActionScript>()) script->LoadAction(EndSection);
}

engine::Routine EnemySummon::CreateEnemy(SummonMonsterInfo info) {
    engine::Object* summoner = enemy_.Get();
    if (!summoner) co_return;
    engine::Runtime& runtime = GetRuntime();
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* effect = manager ? manager->LoadCharacterEx("e", EffectId, SummonEffectMaterial,
                                                                "e" + std::to_string(EffectId),
                                                                runtime.Find(SummonEffectsRootName))
                                     : nullptr;
    // The effect is only decoration: when the manager or the effect is missing, the enemy still
    // comes after the same wait.
    if (effect) {
        effect->SetLocalScale(effect->LocalScale() * SummonEffectScale);
        effect->SetPosition(summoner->Position() + engine::Vector3{SummonEffectOffsetX, 0, 0});
        if (auto* image = effect->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(SummonEffectSpan);
        engine::TweenSettings settings;
        settings.duration = SummonEffectFadeTime;
        settings.ease = engine::Ease::linear;
        runtime.Tweens().Fade(*effect, SummonEffectStartAlpha, 1, settings);
    }
    co_await Wait(SummonEnemyDelay);
    // The summoner may have been destroyed during the wait, so the pointer from before it must not
    // be used again.
    summoner = enemy_.Get();
    if (!summoner) co_return;
    // The offset is subtracted, so a positive one places the enemy to the left: a summoner at 300
    // and a draw of 50 give 250.
    const int32_t x = static_cast<int32_t>(summoner->LocalPosition().x) - BattleRandom::Range(info.xOffSetMin, info.xOffSetMax);
    const float speed = BattleRandom::Range(info.moveSpeedMin, info.moveSpeedMax);
    const TemporaryMonsterBase* row = UniqueRow(info.monsterLabel);
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    engine::Object* made =
        row && registry ? registry->CreateEnemyAtLine(row->id, PanelGroup::GetLineNo(*summoner), x, -speed, false) : nullptr;
    if (made) {
        auto& action = *made->GetComponent<EnemyActionNormal>();
        action.FirstWait = false;
        if (info.actionID == 18) action.ForcingAttack = true;
        action.ActionId = info.actionID;
        made->SetName(GetObject().Name());
        if (auto* data = made->GetComponent<EnemyData>()) {
            // EnemyKnockback reads this flag and removes itself without moving the enemy.
            data->IsKnockBack = false;
            data->IsAutoAttackTarget = true;
            data->IsAttack = true;
            data->Label.clear();
        }
        made->AddComponent<EnemyVoiceBehaviour>();
        // row is not null here, since made is only set when a row was found.
        if (EnemyUI* ui = EnemyUI::Create(row->attribute)) action.SetEnemyUI(*ui);
        // The enemies get a drawing priority only when the summoner carries that component itself.
        if (summoner->GetComponent<SetCanvasGroupAndPriority>())
            made->AddComponent<SetCanvasGroupAndPriority>().Setup(SetCanvasGroupAndPriority::BATTLE_BOSS_BEFORE,
                                                                  SetCanvasGroupAndPriority::BATTLE_BOSS_BEFORE_Z);
    }
    // This is also reached when no enemy could be made, so an unknown label does not keep the
    // attack open.
    CountDown();
}
