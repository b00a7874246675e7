/*
 * Each permitted update works in a fixed order: buff times drop, spent buffs are erased, invokers
 * left without a buff get their cool time reset, and then running cool times drop. Both countdowns
 * use the same animation step and work directly on the shared battle record.
 */
#include "battle/party/FormationStatus.h"

#include "battle/flow/Battle.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <string>
#include <vector>

void FormationStatus::Update() {
    if (CharacterBuffStatus::BuffUpdatable()) UpdateTime();
}

void FormationStatus::UpdateTime() {
    TemporaryBattleData& battle = TemporaryData::BattleData();
    const float step = TimeUtil::AnimationTimestep();
    auto& buffs = battle.FormationBuffInfoList();
    // Gathered before the erase, because a spent entry takes its invoker index with it. Indices 2,
    // 2, 0 are listed as 2, 0, so no invoker is handled twice.
    std::vector<int32_t> invokers;
    for (auto& info : buffs) {
        info.buff.ReduceTimeLeft(step);
        if (std::find(invokers.begin(), invokers.end(), info.invokerIndex) == invokers.end())
            invokers.push_back(info.invokerIndex);
    }
    buffs.erase(std::remove_if(buffs.begin(), buffs.end(), [](const auto& info) { return info.buff.TimeLeft() <= 0; }),
                buffs.end());
    auto& characters = battle.CharacterList();
    for (int32_t invoker : invokers) {
        if (std::any_of(buffs.begin(), buffs.end(), [&](const auto& info) { return info.invokerIndex == invoker; }))
            continue;
        std::vector<TemporaryBattleCharacter*> owners;
        for (const auto& record : characters)
            if (record->PartyIndex() == invoker) owners.push_back(record.get());
        // The reset needs exactly one record for the index; with none or several it is skipped and
        // the next invoker is tried.
        if (owners.size() != 1) {
            engine::Log(engine::LogLevel::Warning, "FormationStatus: invoker " + std::to_string(invoker) + " has " +
                                                       std::to_string(owners.size()) + " records, no cool time started");
            continue;
        }
        owners.front()->ResetFormationCoolTimeLeft();
    }
    // Checked only after the buff work, so buffs still expire once the battle has failed. Without
    // a Battle instance the cool times run on.
    const Battle* view = Battle::Instance();
    if (view && view->State() == Battle::Status::Failed) return;
    const auto main = battle.MainMember();
    for (const auto& record : characters) {
        // Skipping finished records makes the sound and effect fire once, in the update that
        // crosses zero.
        if (record->FormationCoolTimeLeft() <= 0) continue;
        record->ReduceFormationCoolTimeLeft(step);
        if (record->FormationCoolTimeLeft() > 0) continue;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_btl_formation_reboot");
        // A record outside the main members gets the sound but no header effect; slots count from
        // 0.
        const auto slot = std::find(main.begin(), main.end(), record);
        if (slot == main.end()) continue;
        if (auto* header = GetRuntime().FindObjectOfType<BattleHeaderUI>())
            header->PlayCoolTimeEndEffect(static_cast<int32_t>(slot - main.begin()));
    }
}
