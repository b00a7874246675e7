/*
 * Compares each member's saved records and plays the resulting views strictly one after another.
 * The steps are computed when the member's turn comes, and a shared flag, cleared before each view
 * and set by its OK, holds the routine in between.
 */
#include "quest/results/SkillRankUpGrowthExtend.h"

#include "content/MasterData.h"
#include "engine/Log.h"
#include "quest/results/SkillGrowthSteps.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"

#include <memory>
#include <string>

namespace {

// Empty list entries are skipped; an unknown id gives nullptr, which the caller turns into a
// logged skip.
std::shared_ptr<SaveCharacter> SkillGrowthRecord(const SaveData::List<SaveCharacter>& list, int32_t userCharacterId) {
    for (const auto& record : list)
        if (record && record->id == userCharacterId) return record;
    return nullptr;
}

/// The member's views, with the character's resource id; none (logged) when a record or the master
/// row is missing.
std::vector<SkillGrowthView::Request> SkillGrowthMemberSteps(int32_t userCharacterId) {
    const auto before = SkillGrowthRecord(SaveData::BeforeQuestEnd::CharacterList(), userCharacterId);
    const auto after = SkillGrowthRecord(SaveData::CharacterList(), userCharacterId);
    const std::string member = "skill growth: user character " + std::to_string(userCharacterId);
    if (!before || !after) {
        engine::Log(engine::LogLevel::Warning, member + " has no record before or after the quest");
        return {};
    }
    const auto master = MasterData::charaList().find(before->chara_id);
    if (master == MasterData::charaList().end() || !master->second) {
        engine::Log(engine::LogLevel::Warning, member + ": character " + std::to_string(before->chara_id) +
                                                   " is not in the master data");
        return {};
    }
    auto steps = SkillGrowthSteps(master->second->MasterCharaActiveSkillGrowths(), before->lv, after->lv);
    for (auto& step : steps) step.resourceId = master->second->GetResourceId();
    return steps;
}

}  // namespace

engine::Routine SkillRankUpGrowthExtend(std::vector<int32_t> userCharacterIds, engine::Ref<engine::Object> parent,
                                        std::function<void()> onComplete) {
    // Shared with the views' OK actions, which may outlive this routine when the popup goes first.
    const auto animationHasFinished = std::make_shared<bool>(true);
    for (const int32_t userCharacterId : userCharacterIds) {
        // The list returned here stays alive for the whole loop, so step remains valid across the
        // waits.
        for (const auto& step : SkillGrowthMemberSteps(userCharacterId)) {
            engine::Object* root = parent.Get();
            // This leaves only the current member's loop. The later members find the parent gone
            // too, and onComplete still runs.
            if (!root) break;
            *animationHasFinished = false;
            // The flag must be cleared before Open, since the default view runs the OK action
            // inside the call; clearing it afterwards would leave the wait below without an end.
            // The action holds its own share of the flag.
            GetSkillGrowthView().Open(*root, step, [animationHasFinished] { *animationHasFinished = true; });
            // The raw pointer is enough here, as the routine keeps its share of the flag while it
            // waits.
            co_await engine::WaitUntil([flag = animationHasFinished.get()] { return *flag; });
        }
    }
    if (onComplete) onComplete();
}
