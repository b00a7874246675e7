/*
 * Takes server answers into the save data and works out what they opened. The pattern throughout
 * is to collect the closed quests, groups and episodes first, apply the rows, then test the
 * collected nodes again; those that now pass are new. ApplyQuestResult adds a checking phase ahead
 * of this, and calls ApplyRewardList for its rewards, which does its own before-and-after
 * comparison for side episodes. The smaller methods at the end overwrite single items, action
 * points or gems and keep the old value when a number cannot be read.
 */
#include "state/session/ResponseApplication.h"

#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "engine/Log.h"
#include "net/DateTime.h"
#include "net/ResponseData.h"
#include "sdk/core/TryParseInt32.h"
#include "state/GemBalance.h"
#include "state/SaveChallenge.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/SaveLoginBonus.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/SaveUser.h"
#include "state/possession/PossessionOverwrites.h"
#include "state/possession/SaveDataPresents.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SavePresent.h"
#include "state/progress/QuestHistoryUpdate.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "state/session/TemporaryReward.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Episodes = std::vector<std::shared_ptr<SaveQuestEpisode>>;

/// The values that meet the predicate, in their order.
template <typename Range, typename Predicate>
auto Select(const Range& range, Predicate predicate) {
    // The element type is taken from the range's own shared pointers, so the same template serves
    // episodes, quests and groups. The result shares the nodes, so testing them again later sees
    // their state at that time.
    std::vector<std::shared_ptr<typename std::remove_cvref_t<decltype(*std::begin(range))>::element_type>> selected;
    for (const auto& node : range)
        if (predicate(*node)) selected.push_back(node);
    return selected;
}

Episodes TreeEpisodes() {
    Episodes episodes;
    for (const auto& [id, episode] : SaveData::QuestEpisodeList()) episodes.push_back(episode);
    return episodes;
}

bool IsSideEpisode(const SaveQuestEpisode& episode) { return episode.master->QuestType() != QuestType::Main; }

/// Records the candidates that are playable now without an item, then those visible now whose unlock
/// item is one of the granted ones and whose unlock episode is none or cleared.
void AddReleasedEpisodes(const Episodes& candidates, const std::function<bool(int32_t itemId)>& itemGranted) {
    // The candidates are judged as they stand now, so a caller must collect them before its
    // changes and call this after them.
    const auto opened = Select(candidates, [](const SaveQuestEpisode& episode) {
        return episode.IsChallengeable() && episode.GetUnlockItemId() == 0;
    });
    const auto unlockedByItem = Select(candidates, [&](const SaveQuestEpisode& episode) {
        // An item only counts for an episode that names one; those with unlock item 0 belong to
        // the first selection. No episode can therefore be in both.
        if (!episode.IsVisible() || episode.GetUnlockItemId() == 0 || !itemGranted(episode.GetUnlockItemId()))
            return false;
        const auto unlockEpisode = episode.GetUnlockQuestEpisode();
        return !unlockEpisode || unlockEpisode->IsCleared();
    });
    for (const auto* released : {&opened, &unlockedByItem})
        for (const auto& episode : *released) SaveData::ReleaseEpiosdeInfo().Add(episode->master->id());
}

void Warn(const std::string& what, const engine::Result<void>& result) {
    if (!result) engine::Log(engine::LogLevel::Warning, "quest result: " + what + ": " + result.Error());
}

/// A step whose input was checked before the mirror changed; a refusal here is a fault of that check.
void AppliedAsChecked(const engine::Result<void>& result) {
    // Where asserts are compiled out, the refusal is logged and the caller carries on with its
    // remaining steps.
    assert(result && "quest result: a checked step refused");
    if (!result) engine::Log(engine::LogLevel::Error, "quest result: a checked step refused: " + result.Error());
}

}  // namespace

void ResponseApplication::ApplyLoginBonusResponse(const net::wire::ResponseData& response) {
    // A new object takes the place of the old one, so a pointer to the earlier user taken before
    // this keeps the earlier values.
    SaveData::User() = std::make_shared<SaveUser>(response.UserMaster);
    if (response.Challenge.id) SaveData::EquippedChallenge() = std::make_shared<SaveChallenge>(response.Challenge);
    ApplyRewardList(response.RewardList);
    SaveData::IsLoginBonus() = response.Extra.IsLoginBonus;
    // Without a granted bonus the boards of an earlier answer stay as they were.
    if (!response.Extra.IsLoginBonus) return;
    SaveData::LoginBonus() = std::make_shared<SaveLoginBonus>(response.UserLoginBonus);
    // An empty event list likewise leaves the earlier event boards in place instead of clearing
    // them.
    if (response.UserLoginBonusEventList.empty()) return;
    SaveData::List<SaveLoginBonusEvent> events;
    for (const auto& row : response.UserLoginBonusEventList) events.push_back(std::make_shared<SaveLoginBonusEvent>(row));
    SaveData::LoginBonusEventList() = std::move(events);
}

std::vector<std::shared_ptr<TemporaryReward>> ResponseApplication::ApplyRewardList(
    const net::wire::List<net::wire::Reward>& rewardList) {
    // Must be collected before the rows are applied; afterwards an episode they opened would look
    // as if it had been open all along.
    const Episodes before = Select(TreeEpisodes(), [](const SaveQuestEpisode& episode) {
        return IsSideEpisode(episode) && !episode.IsChallengeable();
    });
    std::vector<std::shared_ptr<TemporaryReward>> rewards;
    for (const auto& row : rewardList) rewards.push_back(ApplyReward(row));
    std::vector<int32_t> newItemIds;
    // An item reward that is not new adds no id, so it does not announce the episodes it unlocks.
    for (const auto& reward : rewards)
        if (reward->RewardType() == net::wire::PresentType::Item && reward->IsNew()) newItemIds.push_back(reward->RewardId());
    AddReleasedEpisodes(before, [&](int32_t itemId) {
        return std::find(newItemIds.begin(), newItemIds.end(), itemId) != newItemIds.end();
    });
    return rewards;
}

std::shared_ptr<TemporaryReward> ResponseApplication::ApplyReward(const net::wire::Reward& reward) {
    return std::make_shared<TemporaryReward>(reward);
}

engine::Result<std::vector<std::shared_ptr<TemporaryReward>>> ResponseApplication::ApplyQuestResult(
    const net::wire::ResponseData& responseParam) {
    TemporaryBattleData& battle = TemporaryData::BattleData();
    // The played quest leads to its group and on to its episode through weak parent links. A break
    // at any step ends as a null episode, so the one test below covers all of them.
    const auto played = SaveData::QuestList().find(battle.QuestId());
    const auto group = played != SaveData::QuestList().end() ? played->second->parent.lock() : nullptr;
    const auto episode = group ? group->parent.lock() : nullptr;
    if (!episode) return engine::Fail("quest result: quest " + std::to_string(battle.QuestId()) + " is not in the quest tree");

    // Every record of the answer is built and every number checked before the mirror changes, so
    // that an answer the client cannot take in changes nothing.
    auto user = std::make_shared<SaveUser>(responseParam.UserMaster);
    SaveData::List<SaveCharacter> characters;
    try {
        for (const auto& row : responseParam.UserCharacterList) characters.push_back(std::make_shared<SaveCharacter>(row));
    } catch (const std::out_of_range& error) {
        return engine::Fail(std::string("quest result: a character cannot be built: ") + error.what());
    }
    std::shared_ptr<SaveItem> item;
    // The item stays null when the answer names none, and the overwrite further down is then
    // skipped.
    if (responseParam.UserItem.id && !responseParam.UserItem.id->empty())
        item = std::make_shared<SaveItem>(responseParam.UserItem);
    // The presents built here are discarded; only whether each row can be read matters. The rows
    // themselves are applied later.
    for (const auto& row : responseParam.PointRewardList)
        if (auto present = SavePresent::Create(row); !present) return engine::Fail("quest result: present: " + present.Error());
    // A history row without cleared_quest is neither checked here nor applied below, so both
    // places must use this same flag.
    const bool historyCleared = responseParam.UserQuestHistory.cleared_quest.has_value();
    if (historyCleared)
        if (auto checked = QuestHistoryUpdate::CheckQuestHistoryList({responseParam.UserQuestHistory}); !checked)
            return engine::Fail("quest result: " + checked.Error());
    if (auto checked = QuestHistoryUpdate::CheckQuestEpisodeList({responseParam.UserQuestEpisode}); !checked)
        return engine::Fail("quest result: " + checked.Error());

    // From here on nothing returns a failure, which is what lets the steps below change state.
    const auto notChallengeable = [](const auto& node) { return !node.IsChallengeable(); };
    // Only the siblings of the played quest and of its group are watched for newly opened nodes,
    // not the whole tree.
    const auto closedQuests = Select(group->children, notChallengeable);
    const auto closedGroups = Select(episode->children, notChallengeable);
    Episodes released;
    const int32_t playedEpisodeId = episode->master->id();
    // Read before the history is applied, since that update may turn the group to cleared. On a
    // repeat clear, the side episodes waiting for this episode are not collected.
    if (!group->IsCleared()) {
        TemporaryData::QuestData().FirstClearQuestGroupId = group->master->id();
        released = Select(TreeEpisodes(), [&](const SaveQuestEpisode& candidate) {
            return IsSideEpisode(candidate) && !candidate.IsChallengeable() &&
                   (candidate.GetUnlockQuestEpisodeId() == playedEpisodeId ||
                    candidate.GetPrevQuestEpisodeId() == playedEpisodeId);
        });
    }
    // Character episodes are collected on every result, not just on a first clear.
    const Episodes closedCharaEpisodes = Select(TreeEpisodes(), [](const SaveQuestEpisode& candidate) {
        return candidate.master->QuestType() == QuestType::Chara && !candidate.IsChallengeable();
    });

    // The earlier user is kept before the new one replaces it; swapping these two lines would
    // store the new profile as the earlier one.
    SaveData::BeforeQuestEnd::User() = SaveData::User();
    SaveData::User() = std::move(user);
    // Has to precede the character overwrites, as the search for the extended character below
    // reads this earlier list.
    SaveData::BeforeQuestEnd::CharacterList() = SaveData::CharacterList();
    for (auto& character : characters) PossessionOverwrites::OverwriteCharacter(std::move(character));
    if (item) PossessionOverwrites::OverwriteItem(std::move(item));
    auto rewards = ApplyRewardList(responseParam.RewardList);
    // Left unset when the answer has no episode rewards, so the notes can tell that from a list of
    // rewards.
    std::optional<std::vector<std::shared_ptr<TemporaryReward>>> episodeRewards;
    if (!responseParam.EpisodeRewardList.empty()) episodeRewards = ApplyRewardList(responseParam.EpisodeRewardList);
    // Period 0 means the episode belongs to no event period, and no points are stored. A missing
    // total is stored as empty text.
    if (const int32_t periodId = episode->GetQuestEventPeriodId(); periodId != 0)
        SaveData::SetQuestPoint(periodId, responseParam.EventPoint.TotalPoint.value_or(""));
    AppliedAsChecked(SaveDataPresents::OverwriteNotReceivedPresentList(responseParam.PointRewardList));
    if (historyCleared) AppliedAsChecked(QuestHistoryUpdate::UpdateQuestHistory(responseParam.UserQuestHistory));
    AppliedAsChecked(QuestHistoryUpdate::ApplyQuestEpisode(responseParam.UserQuestEpisode));

    const auto challengeable = [](const auto& node) { return node.IsChallengeable(); };
    // A quest that was closed before and is challengeable now was opened by this result.
    const auto newQuests = Select(closedQuests, challengeable);
    const auto newGroups = Select(closedGroups, challengeable);
    std::shared_ptr<SaveCharacter> extended;
    for (const auto& character : SaveData::BeforeQuestEnd::CharacterList())
        if (responseParam.Extra.ExtendCharaId != 0 && character->chara_id == responseParam.Extra.ExtendCharaId) {
            extended = character;
            break;
        }
    // A failure here is only logged: the save data have already changed, and the caller still gets
    // its rewards.
    Warn("after-battle notes",
         battle.m_AfterProcess.UpdateParamsByQuestResult(newQuests, newGroups, episodeRewards, extended));

    released.insert(released.end(), closedCharaEpisodes.begin(), closedCharaEpisodes.end());
    // Any known item counts as granted here, whereas ApplyRewardList accepts only items that are
    // new in its own rows.
    AddReleasedEpisodes(released, [](int32_t itemId) { return SaveData::IsKnownItem(itemId); });
    return rewards;
}

void ResponseApplication::ApplyChangedItems(const net::wire::ResponseData& response) {
    PossessionOverwrites::OverwriteItemList(response.UserItemList);
    if (response.UserItem.id && !response.UserItem.id->empty())
        PossessionOverwrites::OverwriteItem(std::make_shared<SaveItem>(response.UserItem));
}

void ResponseApplication::ApplyActionPoint(const net::wire::UserMaster& row, std::string_view call) {
    auto& user = SaveData::User();
    // Without a user there is nothing to update, and nothing is logged.
    if (!user) return;
    const std::string points = row.action_point.value_or("");
    // The points and the recovery time are read separately, so one can be updated while the other
    // is kept.
    if (auto parsed = Tessera::TryParseInt32(points)) user->ActionPoint = *parsed;
    else engine::Log(engine::LogLevel::Warning, std::string(call) + ": action points '" + points + "' are not a number, kept");
    const std::string recovery = row.action_point_recovery_time.value_or("");
    if (auto parsed = TryParseDateTime(recovery)) user->ActionPointRecoveryTime = *parsed;
    else engine::Log(engine::LogLevel::Warning, std::string(call) + ": recovery time '" + recovery + "' does not read, kept");
}

void ResponseApplication::ApplyGemSummary(const net::wire::UserVirtualMoneySummary& row, std::string_view call) {
    // A missing text and one that is not a number both come out as no value.
    const auto parsed = [](const net::wire::Text& text) { return text ? Tessera::TryParseInt32(*text) : std::nullopt; };
    const auto free = parsed(row.free_amount);
    const auto apple = parsed(row.apple_amount);
    const auto google = parsed(row.google_amount);
    int32_t paid = 0;
    // The sum is checked as well: 2000000000 and 1000000000 each fit in 32 bits but together do
    // not, and the row is refused. Testing everything before the first setter keeps the free and
    // paid balances in step.
    if (!free || !apple || !google || __builtin_add_overflow(*apple, *google, &paid)) {
        engine::Log(engine::LogLevel::Warning, std::string(call) + ": unreadable gem balance, gems kept");
        return;
    }
    GetGemBalance().SetFreeGems(*free);
    GetGemBalance().SetPaidGems(paid);
}
