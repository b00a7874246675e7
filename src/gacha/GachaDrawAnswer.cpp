/*
 * Takes a draw's answer into the client's saved and session data and returns the rewards for
 * display. Apply first parses the gacha lists and the spent item, returning an error if either
 * cannot be read, and only then changes state: tutorial, rewards, item count, gems and the gacha
 * lists.
 */
#include "gacha/GachaDrawAnswer.h"

#include "net/ResponseData.h"
#include "sdk/core/TryParseInt32.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/UserDataAnswer.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/session/ResponseApplication.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGachaGroup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

bool Present(const net::wire::Text& id) { return id && !id->empty(); }

// Missing text and text that is not a 32-bit number both fail, with the field and its value in the
// message.
engine::Result<int32_t> ReadNumber(const char* what, const net::wire::Text& text) {
    if (const auto value = text ? Tessera::TryParseInt32(*text) : std::nullopt) return *value;
    return engine::Fail(std::string("spent item: ") + what + " " + (text ? "'" + *text + "'" : "none") +
                        " is not a number");
}

/// Each row replaces the held row of its id, which then stands at the end.
template <typename Row>
std::vector<Row> Merged(const std::vector<Row>* held, const std::vector<Row>& rows) {
    // No held list counts as empty. Held ids 1, 2, 3 merged with a new row 2 become 1, 3, 2.
    std::vector<Row> merged = held ? *held : std::vector<Row>{};
    for (const Row& row : rows) {
        merged.erase(std::remove_if(merged.begin(), merged.end(), [&](const Row& old) { return old.id == row.id; }),
                     merged.end());
        merged.push_back(row);
    }
    return merged;
}

}  // namespace

engine::Result<std::vector<std::shared_ptr<TemporaryReward>>> GachaDrawAnswer::Apply(const net::wire::ResponseData& answer) {
    // Every number is read before the mirror changes, so that an answer the client cannot take in
    // changes nothing.
    auto lists = UserDataAnswer::ReadGachaLists(answer);
    if (!lists) return engine::Fail(lists.Error());
    std::optional<std::pair<int32_t, int32_t>> spent;
    // An absent or empty id means the answer names no spent item, and its numbers are not read.
    if (Present(answer.UserItem.id)) {
        auto itemId = ReadNumber("item id", answer.UserItem.item_id);
        if (!itemId) return engine::Fail(itemId.Error());
        auto number = ReadNumber("number", answer.UserItem.number);
        if (!number) return engine::Fail(number.Error());
        spent.emplace(*itemId, *number);
    }

    if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialGacha))
        GetTutorialSteps().PlayTutorialLocal(TutorialType::TutorialGacha, {});
    auto rewards = ResponseApplication::ApplyRewardList(answer.RewardList);
    // The answer's number replaces the held count and is not subtracted. It is written after the
    // rewards, so it stands even if they changed the same item.
    if (spent)
        for (const auto& item : SaveData::ItemList())
            if (item && item->ItemId == spent->first) item->Number = spent->second;
    if (Present(answer.UserVirtualMoneySummary.id))
        ResponseApplication::ApplyGemSummary(answer.UserVirtualMoneySummary, "gacha/start");
    // An empty group list keeps the held groups, while a filled one replaces them whole. The
    // histories are merged by id instead, so rows the answer leaves out survive.
    if (!lists.Value().groups.empty()) TemporaryData::SetGachaGroupList(lists.Value().groups);
    TemporaryData::SetGachaHistoryList(Merged(TemporaryData::GachaHistoryList(), lists.Value().histories));
    TemporaryData::SetGachaGroupHistoryList(Merged(TemporaryData::GachaGroupHistoryList(), lists.Value().groupHistories));
    return rewards;
}
