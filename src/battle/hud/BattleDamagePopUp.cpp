/*
 * Turns battle results into pop-ups in two stages. A call fixes the number and copies the hit's
 * data into an event, which joins the recovery queue or the queue shared by the other kinds. The
 * update discards destroyed pop-ups from the slot lists and passes the oldest event of either
 * queue to the scheduler. Placement is decided when the event plays: the slot is chosen from the
 * pop-ups listed at that moment, and damages read and advance one running offset, so their result
 * depends on the order in which they play.
 */
#include "battle/hud/BattleDamagePopUp.h"

#include "battle/flow/PauseBehaviour.h"
#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleSingleDamageDraw.h"
#include "battle/rules/BattleRandom.h"
#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"

#include <algorithm>

namespace {

// The steps move the running offset, once before and once after a draw; the sizes scale the digits
// of that one number.
constexpr float PopUpAdvantageStep = 8;
constexpr float PopUpAdvantageSize = 1.3f;
constexpr float PopUpDisadvantageStep = -1;
constexpr float PopUpDisadvantageSize = 0.8f;

/// Damages and misses in the two lowest slots start the running offset afresh.
bool PopUpResetsOffset(int32_t slot) { return slot == 0 || slot == 1; }

}  // namespace

// Index lets a slot found by LeastBusy tell the drawing which placement vector to use, so it must
// match the array position, 0 to 3 in both lists.
BattleDamagePopUp::BattleDamagePopUp() {
    for (std::size_t i = 0; i < SlotCount; ++i) {
        m_DamageSinglePopupList[i].Index = static_cast<int32_t>(i);
        m_RecoverySinglePopupList[i].Index = static_cast<int32_t>(i);
    }
}

void BattleDamagePopUp::Damage(const DamageData& data) { Queue(Kind::Damage, ShownNumber(data), data); }

void BattleDamagePopUp::Miss() { Queue(Kind::Miss, 0, DamageData{}); }

void BattleDamagePopUp::Total(const DamageData& data) { Queue(Kind::Total, ShownNumber(data), data); }

void BattleDamagePopUp::Recovery(int32_t damage) { Queue(Kind::Recovery, damage, DamageData{}); }

// The attribute counts for party attackers alone; an attribute without a case falls back to the
// enemy digits.
std::string BattleDamagePopUp::DigitFolder(const DamageData& data) {
    if (!data.AttackerIsPc) return EnemyFolder;
    switch (data.PopupAttribute) {
        case Attribute::None: return "DamagPopUp/number_normal";
        case Attribute::Fire: return "DamagPopUp/number_fire";
        case Attribute::Water: return "DamagPopUp/number_water";
        case Attribute::Earth: return "DamagPopUp/number_earth";
        case Attribute::Wind: return "DamagPopUp/number_wind";
        default: return EnemyFolder;
    }
}

// Pruning precedes the release so that finished pop-ups no longer weigh on the choice of a slot.
void BattleDamagePopUp::TvUpdate() {
    Prune(m_DamageSinglePopupList);
    Prune(m_RecoverySinglePopupList);
    Release(m_DamageStack);
    Release(m_RecoveryStack);
}

// Called while queueing, so a debug number is drawn at the call and stays fixed until shown.
// Without a tuning object the real damage is used.
int32_t BattleDamagePopUp::ShownNumber(const DamageData& data) const {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    if (!param || !param->DebugNumber) return data.Damage;
    return BattleRandom::Range(param->DebugNumberMin, param->DebugNumberMax);
}

void BattleDamagePopUp::Queue(Kind kind, int32_t value, const DamageData& data) {
    // Owned by the receiver's object, so the scheduler drops it unplayed once the object goes; the
    // receiver itself is checked again when it plays.
    auto event = std::make_shared<TimeEvent>(&GetObject());
    // The data is captured by copy, so the caller may change or discard its record before the
    // event plays.
    event->SetEvent([receiver = engine::Ref<BattleDamagePopUp>(this), kind, value, data] {
        if (BattleDamagePopUp* self = receiver.Get()) self->StartPopUp(kind, value, data);
    });
    (kind == Kind::Recovery ? m_RecoveryStack : m_DamageStack).push_back(std::move(event));
}

void BattleDamagePopUp::Release(std::vector<std::shared_ptr<TimeEvent>>& stack) {
    if (stack.empty()) return;
    // The event leaves the queue whether or not a scheduler exists; without one the number is
    // dropped instead of piling up.
    std::shared_ptr<TimeEvent> first = std::move(stack.front());
    stack.erase(stack.begin());
    if (TimeEventController* scheduler = TimeEventController::getInstance()) scheduler->Request(std::move(first));
}

void BattleDamagePopUp::Prune(SlotArray& slots) {
    for (ObjectAndIndex& slot : slots)
        std::erase_if(slot.ObjList, [](const engine::Ref<engine::Object>& popUp) { return popUp.Destroyed(); });
}

BattleDamagePopUp::ObjectAndIndex& BattleDamagePopUp::LeastBusy(SlotArray& slots) {
    // A tie goes to the lowest index, because min_element returns the first smallest: list sizes
    // 1, 0, 0, 1 give slot 1, and four empty lists give slot 0.
    return *std::min_element(slots.begin(), slots.end(), [](const ObjectAndIndex& a, const ObjectAndIndex& b) {
        return a.ObjList.size() < b.ObjList.size();
    });
}

void BattleDamagePopUp::StartPopUp(Kind kind, int32_t value, const DamageData& data) {
    const BattleDamagePopUpParam* param = BattleDamagePopUpParam::GetInstance();
    engine::Object* root = GetRuntime().Find(RootName);
    if (!param || !root) {
        engine::Log(engine::LogLevel::Warning, "damage popup: the battle scene has no tuning or no DamagePopupRoot");
        return;
    }
    engine::Object* popUp = AssetBundleCache::GetInstantiatedTemplate(BattleSingleDamageDraw::TemplatePath, root);
    BattleSingleDamageDraw* draw = popUp ? popUp->GetComponent<BattleSingleDamageDraw>() : nullptr;
    if (!draw) {
        engine::Log(engine::LogLevel::Warning, "damage popup: no drawing in " + std::string(BattleSingleDamageDraw::TemplatePath));
        // A copy without its drawing would never end and would keep the field from counting as empty.
        if (popUp) GetRuntime().Destroy(*popUp);
        return;
    }
    const bool recovery = kind == Kind::Recovery;
    ObjectAndIndex& slot = LeastBusy(recovery ? m_RecoverySinglePopupList : m_DamageSinglePopupList);
    // The world position comes first, as it overwrites the local one; the offsets are then added
    // in the root's local units.
    popUp->SetPosition(GetObject().Position());
    popUp->SetLocalPosition(popUp->LocalPosition() + (recovery ? m_RecoveryOffset : m_DamageOffset) +
                            param->StartOffset);
    popUp->SetName(kind == Kind::Miss ? "popup_miss" : recovery ? "popup_r" : "popup_d");
    popUp->SetLocalScale({1, 1, 1});

    switch (kind) {
        case Kind::Damage: {
            std::string label;
            if (data.IsCritical) {
                if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(CriticalSe);
                label = CriticalLabel;
            }
            // The reset comes before the step, so a number in slot 0 or 1 starts from zero, while
            // one in slot 2 or 3 continues from the numbers before it.
            if (PopUpResetsOffset(slot.Index)) m_totalOffset = 0;
            float step = 0;
            float size = 1;
            if (data.IsAdvantageAttr == -1) {
                step = PopUpDisadvantageStep;
                size = PopUpDisadvantageSize;
            } else if (data.IsAdvantageAttr == 1) {
                step = PopUpAdvantageStep;
                size = PopUpAdvantageSize;
            }
            // Stepping on both sides of the draw spaces neighbours: from 0, an advantage hit draws
            // at 8 and leaves 16, and a following one in slot 2 draws at 24 and leaves 32. A
            // neutral hit moves nothing.
            m_totalOffset += step;
            draw->Damage(value, slot.Index, DigitFolder(data), label, size, m_totalOffset);
            m_totalOffset += step;
            break;
        }
        case Kind::Miss:
            if (PopUpResetsOffset(slot.Index)) m_totalOffset = 0;
            draw->Miss(slot.Index);
            break;
        case Kind::Total:
            // A total clears the offset in whichever slot it lands, so later damages in slots 2
            // and 3 also start from zero.
            m_totalOffset = 0;
            draw->Total(value, slot.Index, TotalFolder, 0);
            break;
        case Kind::Recovery:
            draw->Recovery(value, slot.Index);
            break;
    }
    // Listing the copy makes the slot count as busier for the next number, until Prune finds the
    // object destroyed.
    slot.ObjList.emplace_back(*popUp);
    if (!popUp->GetComponent<PauseBehaviour>()) popUp->AddComponent<PauseBehaviour>();
}
