#pragma once
// A summon node under a summoner enemy: when the summoner attacks, it draws how many enemies to call,
// picks each by weight, shows a summon effect and brings them onto the summoner's lane one after
// another, holding the summoner's attack open until the last has come and "SUMMON3" has played.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
struct TemporaryMonsterBase;

/// The table comes from the node's template: "summonMonsterInfo" holds one entry a line, "label,
/// level, xOffSetMin, xOffSetMax, moveSpeedMin, moveSpeedMax, actionID, prob"; a malformed line is
/// skipped with a log line.
class EnemySummon final : public TvBehaviour {
public:
    struct SummonMonsterInfo {
        std::string monsterLabel;
        int32_t monsterLevel = 0;
        int32_t xOffSetMin = 0;
        int32_t xOffSetMax = 0;
        float moveSpeedMin = 0;
        float moveSpeedMax = 0;
        int32_t actionID = 0;
        int32_t prob = 0;
    };
    static constexpr const char* EndSection = "SUMMON3";
    static constexpr int32_t EffectId = 30048;

    /// One entry from its text line; none for a malformed one.
    static std::optional<SummonMonsterInfo> ParseInfo(const std::string& line);

    int32_t m_MonsterCountMin = 1;
    int32_t m_MonsterCountMax = 1;
    int32_t m_delay = 1;
    std::vector<SummonMonsterInfo> m_SummonMonsterInfo;

    void SummonAtk();
    /// Appends one entry picked by weight; none without a positive total weight.
    void Summon(int32_t count);
    bool IsSummonEnd() const;
    engine::Routine CreateEnemy(SummonMonsterInfo info);

    int32_t SummonLevel() const { return summonLevel_; }
    void SetSummonLevel(int32_t level) { summonLevel_ = level; }
    const std::string& LevelupActionScript() const { return levelupActionScript_; }
    void SetLevelupActionScript(std::string script) { levelupActionScript_ = std::move(script); }
    bool SummonActive() const { return summonActive_; }
    /// The picked entries not yet created, in order.
    const std::deque<SummonMonsterInfo>& Queue() const { return m_CreateSummonMonster; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    /// The one monster row of the label; nullptr (logged) for none or several.
    static const TemporaryMonsterBase* UniqueRow(const std::string& label);
    /// One creation done or skipped: after the last, "SUMMON3" plays and the attack may end.
    void CountDown();
    void PlayEndSection() const;

    std::deque<SummonMonsterInfo> m_CreateSummonMonster;
    engine::Ref<engine::Object> enemy_;
    int32_t summonCount_ = 0;
    bool summonActive_ = false;
    float waitTime_ = 0;
    int32_t summonLevel_ = 0;
    std::string levelupActionScript_;
};
