#pragma once
// The damage receiver of one of a boss's three lane objects: the lane, the boss body it stands for and
// the part of that lane, if any. Every hit, hit total and heal of the boss comes through here.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/BattleCalcRecords.h"
#include "script/BattleEnemyPort.h"
#include "script/CharaDamage.h"
#include "script/ScriptVoiceTypes.h"
#include "script/SkeletonSlotFollow.h"

#include <cstdint>
#include <memory>
#include <optional>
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
    static constexpr const char* PopUpNodeName = "boss_damage";
    static constexpr const char* LaneSlotKey = "hit_null_line";
    static constexpr const char* BodySlotKey = "hit_null";
    static constexpr const char* LaneHeadSlotKey = "head_null_line";
    static constexpr const char* BodyHeadSlotKey = "head_null";
    static constexpr engine::Vector3 BodyShakeAmount{10, 5, 0};
    static constexpr engine::Vector3 GaugeShakeAmount{10, 7, 0};
    static constexpr float ShakeTime = 0.6f;
    static constexpr float FlashTime = 0.4f;
    static constexpr float FadeTime = 0.3f;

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
    const std::string& BossPartsLabel() const { return m_BosspartsLabel; }
    /// Binds the lane's part to the boss's part of that label: the first of several; none (logged) when
    /// no part carries it. Set the boss status first.
    void SetBossPartsLabel(const std::string& label);
    /// The target queries take the lane object only once this is set, on its first frame.
    bool IsTarget() const { return isTarget_; }
    void SetIsTarget(bool target) { isTarget_ = target; }

    /// The registered lane object of the same boss in the MAIN lane; nullptr when there is none.
    engine::Object* MainDamage() const;
    /// The tag of the section the boss body's script plays; empty without body or script.
    std::string BossSection() const;

    /// One hit on the lane: isDropPrism is false for the lines of skills and bursts.
    void SetDamage(const DamageData& ddata, bool isDropPrism);
    /// Shows the running total of a multi-hit performance on the lane's number.
    void SetTotalDamage(const DamageData& ddata);
    /// Heals by value through this lane; parts lets the heal reach a broken part.
    void SetRecover(int32_t value, bool parts);
    /// Brings the lane's broken part back with value HP: its break slots show again in white and its
    /// broken look fades out, each over FadeTime. The time is not used.
    void Revives(int32_t value, float time);

    /// The worth of the prism a hit drops: the boss's prism times the share of its total maximum HP
    /// the hit took times the whole hundreds of the drop rate; 0 for a total maximum of 0.
    static float PrismPoints(const TemporaryBattleBoss& boss, const DamageData& ddata);

    /// The first shown entry of the lane's hit table with the tag ("hit_null" once the part is broken).
    std::optional<SkeletonSlotFollow::SlotFollow> GetHitSlotForrow(const std::string& tag) const;
    /// The stun effect's entry: the lane's head entry while the part lives, else "head_null".
    std::optional<SkeletonSlotFollow::SlotFollow> GetHeadStunSlotForrow() const;

    /// The break effect's point: the lane's hit entry, 50 nearer; the banner's: the shown slot named by
    /// the lane's break entry, 50 nearer, plus the entry's offset. The lane object's without entry.
    engine::Vector3 HitBreakPosition() const;
    engine::Vector3 PartsBreakPosition() const;

    /// The slot colour flashes of a hit on the part, on the body, and their reset.
    void FlashParts();
    void FlashBody();
    void DestoryFlashParts();
    /// The boss's damage and dying voices for this lane's part, or for the body without one.
    void OnDamageVoice() const;
    void OnDyingVoice() const;

protected:
    /// Aims the attacks and hit effects on the lane object at its hit entry.
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    /// A dying boss and a lane that may not be targeted take no hits.
    bool TakesHits() const;
    bool PartAlive() const;
    engine::Object* PopUpNode(int32_t lane) const;
    /// Puts the node on the entry of the tag at the depth of the canvas in front of the field, or on the
    /// lane object (logged) without a shown entry.
    void PlaceOnSlot(engine::Object& node, const std::string& tag) const;
    void PlacePopUp(engine::Object& node) const;
    /// The hit entry in the frame of the scene's marker, 10 nearer.
    engine::Vector3 HitLocalPosition() const;
    void Stun();
    void PartsBreak(int32_t lane);
    void Shake(int32_t damagedLane);
    /// Stops a running shake of the target, puts it back and shakes it anew.
    engine::TweenId Restart(engine::Object& target, engine::Vector3 amount) const;
    void PlayVoice(BossVoiceType type) const;
    void Place();

    std::string m_BosspartsLabel;
    engine::Ref<engine::Object> bossObject_;
    Line lineNo_ = Line::None;
    std::shared_ptr<TemporaryBattleBoss> m_BossStatus;
    std::shared_ptr<TemporaryBattleBossParts> m_PartsStatus;
    bool isTarget_ = false;
};
