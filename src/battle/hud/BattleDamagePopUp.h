#pragma once
// The damage number receiver of one combatant. Battle code hands it hits, misses, combo totals and
// recoveries at any time of the frame; it queues them and releases at most one damage-kind and one
// recovery number per frame, in call order, through the scene's timed-event scheduler. A released
// number starts as a copy of the pop-up view under "DamagePopupRoot" at the receiver's position, in the
// least busy of four placement slots, and is drawn by the copy's BattleSingleDamageDraw:
//
//     Damage(value, slot, digitFolder, label, size, runningOffset)
//     Total(value, slot, "DamagPopUp/number_total", 0)
//     Recovery(amount, slot)
//     Miss(slot)
//
// The copy lives on after the receiver until its own exit ends. A number whose receiver is destroyed
// before it starts (queued, or already with the scheduler) is dropped.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/BattleCalcRecords.h"
#include "script/TvBehaviour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class TimeEvent;

class BattleDamagePopUp final : public TvBehaviour {
public:
    static constexpr const char* RootName = "DamagePopupRoot";
    static constexpr const char* CriticalSe = "se_btl_criticalHit";
    static constexpr const char* CriticalLabel = "Critical";
    static constexpr const char* TotalFolder = "DamagPopUp/number_total";
    static constexpr const char* EnemyFolder = "DamagPopUp/number_enemy";
    static constexpr std::size_t SlotCount = 4;

    /// One placement slot: the pop-ups placed in it that may still be alive.
    struct ObjectAndIndex {
        std::vector<engine::Ref<engine::Object>> ObjList;
        int32_t Index = 0;
    };
    using SlotArray = std::array<ObjectAndIndex, SlotCount>;

    BattleDamagePopUp();

    /// The hit's fields are read as they stand now; the number is the hit's damage, or a random one
    /// while the tuning's DebugNumber is set.
    void Damage(const DamageData& data);
    void Miss();
    /// A combo total; the debug switch applies as for Damage.
    void Total(const DamageData& data);
    /// Shown as given.
    void Recovery(int32_t damage);
    /// Added to the start position of damage, miss and total numbers that start from now on.
    void SetDamageOffset(engine::Vector3 p) { m_DamageOffset = p; }
    engine::Vector3 DamageOffset() const { return m_DamageOffset; }
    /// The same for recoveries.
    void SetRecoveryOffset(engine::Vector3 p) { m_RecoveryOffset = p; }
    engine::Vector3 RecoveryOffset() const { return m_RecoveryOffset; }

    /// The digit folder of a hit: by attribute for a party member's hit, else the enemy's.
    static std::string DigitFolder(const DamageData& data);

    const SlotArray& DamageSlots() const { return m_DamageSinglePopupList; }
    const SlotArray& RecoverySlots() const { return m_RecoverySinglePopupList; }
    /// The running vertical offset of damage digits.
    float TotalOffset() const { return m_totalOffset; }
    /// Numbers queued and not yet handed to the scheduler.
    std::size_t QueuedDamages() const { return m_DamageStack.size(); }
    std::size_t QueuedRecoveries() const { return m_RecoveryStack.size(); }

protected:
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    enum class Kind { Damage, Miss, Total, Recovery };

    void Queue(Kind kind, int32_t value, const DamageData& data);
    /// The play action of a released event.
    void StartPopUp(Kind kind, int32_t value, const DamageData& data);
    int32_t ShownNumber(const DamageData& data) const;
    static void Prune(SlotArray& slots);
    static ObjectAndIndex& LeastBusy(SlotArray& slots);
    static void Release(std::vector<std::shared_ptr<TimeEvent>>& stack);

    std::vector<std::shared_ptr<TimeEvent>> m_DamageStack;
    std::vector<std::shared_ptr<TimeEvent>> m_RecoveryStack;
    SlotArray m_DamageSinglePopupList;
    SlotArray m_RecoverySinglePopupList;
    engine::Vector3 m_DamageOffset{0, 0, 0};
    engine::Vector3 m_RecoveryOffset{0, 0, 0};
    float m_totalOffset = 0;
};
