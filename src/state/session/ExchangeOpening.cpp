/*
 * Runs three checks in turn, each able to close the shop: a single matching master row, the
 * period, and the unlock episode's state in the save data.
 */
#include "state/session/ExchangeOpening.h"

#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "state/SaveData.h"
#include "state/progress/QuestProgressClock.h"
#include "state/progress/SaveQuestEpisode.h"

#include <algorithm>

bool ExchangeOpening::IsOpenExchange(int32_t exchangeId) {
    const auto& rows = MasterData::exchange();
    const auto matches = [&](const std::shared_ptr<const MasterExchange>& row) { return row->id() == exchangeId; };
    const auto row = std::find_if(rows.begin(), rows.end(), matches);
    // Counting over the whole list makes a duplicated id close the shop instead of letting the
    // first row win.
    if (row == rows.end() || std::count_if(rows.begin(), rows.end(), matches) != 1) return false;
    const MasterExchange& exchange = **row;
    const DateTime now = GetQuestProgressClock().GetApplicationTime();
    // The start is inclusive and the end exclusive: at exactly end_at the shop is closed.
    if (!(exchange.start_at() <= now && now < exchange.end_at())) return false;
    if (exchange.unlock_quest_episode_id() == 0) return true;
    const auto episode = SaveData::QuestEpisodeList().find(exchange.unlock_quest_episode_id());
    return episode != SaveData::QuestEpisodeList().end() && episode->second->IsCleared();
}
