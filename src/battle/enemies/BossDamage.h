#pragma once
// The damage receiver of one of a boss's three lane objects: the lane, the boss body it stands for and
// the part of that lane, if any.

#include "engine/Ref.h"
#include "script/BattleCalcRecords.h"
#include "script/BattleEnemyPort.h"
#include "script/CharaDamage.h"

#include <memory>
#include <string>
#include <utility>

class TemporaryBattleBoss;
class TemporaryBattleBossParts;

namespace engine {
class Object;
}

class BossDamage final : public CharaDamage {
public:
    using Line = BossDamageLine;

    /// The boss body object; nullptr once it is gone.
    engine::Object* BossObject() const { return bossObject_.Get(); }
    void SetBossObject(engine::Object* boss) { bossObject_ = boss; }
    Line LineNo() const { return lineNo_; }
    void SetLineNo(Line line) { lineNo_ = line; }
    const std::shared_ptr<TemporaryBattleBoss>& BossStatus() const { return m_BossStatus; }
    void SetBossStatus(std::shared_ptr<TemporaryBattleBoss> status) { m_BossStatus = std::move(status); }
    /// The status of the lane's part; none for a lane without part.
    const std::shared_ptr<TemporaryBattleBossParts>& BossPartsStatus() const { return m_PartsStatus; }
    void SetBossPartsStatus(std::shared_ptr<TemporaryBattleBossParts> status) { m_PartsStatus = std::move(status); }
    /// The target queries take the lane object only once this is set, on its first frame.
    bool IsTarget() const { return isTarget_; }
    void SetIsTarget(bool target) { isTarget_ = target; }

    /// The registered lane object of the same boss in the MAIN lane; nullptr when there is none.
    engine::Object* MainDamage() const;
    /// The tag of the section the boss body's script plays; empty without body or script.
    std::string BossSection() const;

    /// Applies one hit to the lane; the boss's damage rules come with its controller, until then a
    /// hit changes nothing.
    void SetDamage(const DamageData& /*damage*/, bool /*isDropPrism*/) {}

protected:
    void TvStart() override {}
    void TvUpdate() override { isTarget_ = true; }
    void TvDestroy() override {}

private:
    engine::Ref<engine::Object> bossObject_;
    Line lineNo_ = Line::None;
    std::shared_ptr<TemporaryBattleBoss> m_BossStatus;
    std::shared_ptr<TemporaryBattleBossParts> m_PartsStatus;
    bool isTarget_ = false;
};
