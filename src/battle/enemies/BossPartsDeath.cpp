/*
 * StartDeath runs two routines side by side on the boss body: Death recolours and fades the slots,
 * HpGaugeDelete removes the gauge and then this component. The slot lists are stored first because
 * Death reads them. The colour and alpha animations are separate components of the body and carry
 * the fades themselves.
 */
#include "battle/enemies/BossPartsDeath.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossActionView.h"
#include "battle/enemies/BossDamage.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossParts.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <utility>

namespace {

constexpr engine::Color BossPartsDeathTint{0.5f, 0.2f, 0.2f, 1};

}  // namespace

void BossPartsDeath::StartDeath(std::vector<std::string> slotList, std::vector<std::string> switchDic, int32_t line) {
    m_SlotList = std::move(slotList);
    m_SlotSwitchList = std::move(switchDic);
    StartRootEnumerator(Death(), "NoName");
    StartRootEnumerator(HpGaugeDelete(line), "NoName");
    auto* controller = GetComponent<BossActionNormal>();
    if (!controller) return;
    for (const auto& lane : controller->PartsDamage()) {
        const BossDamage* area = lane.Get();
        // Only the first hit area of the broken lane is asked for a motion; the search ends there
        // even when its row names none.
        if (!area || static_cast<int32_t>(area->LineNo()) != line) continue;
        if (const auto& part = area->BossPartsStatus(); part && !part->GetMasterData().motion_dead().empty())
            controller->PartsDeathAction(part->GetMasterData().motion_dead());
        break;
    }
}

engine::Routine BossPartsDeath::Death() {
    auto& colours = GetObject().GetOrAddComponent<SkeletonSlotColorAnimation>();
    for (const std::string& slot : m_SlotList) colours.setData(slot, BossPartsDeathTint, FadeTime, false);
    co_await Wait(FadeTime);
    auto& alphas = GetObject().GetOrAddComponent<SkeletonSlotAlphaAnimation>();
    for (const std::string& slot : m_SlotList) alphas.setData(slot, 0, FadeTime);
    for (const std::string& slot : m_SlotSwitchList) {
        // A slot in both lists has just been given a fade to 0; dropping that entry leaves the
        // fade to 1 as its only one.
        std::erase_if(alphas.AlphaAnimInfo(), [&slot](const AlphaAnimInfo& info) { return info.m_name == slot; });
        alphas.setData(slot, 1, FadeTime);
    }
}

engine::Routine BossPartsDeath::HpGaugeDelete(int32_t line) {
    co_await Wait(static_cast<float>(GaugeDeleteFrames) * TimeUtil::AnimationTimestep());
    const auto* controller = GetComponent<BossActionNormal>();
    engine::Object* gauge = nullptr;
    if (controller && line == static_cast<int32_t>(BossDamage::Line::PARTS_1)) gauge = controller->BossPartsUI1();
    if (controller && line == static_cast<int32_t>(BossDamage::Line::PARTS_2)) gauge = controller->BossPartsUI2();
    if (auto* view = gauge ? gauge->GetComponent<BossActionView>() : nullptr) view->StartEndDestroyUI();
    // Death still reads the slot lists after FadeTime, so the gauge wait has to stay the longer of
    // the two.
    GetRuntime().Destroy(*this);
}
