#include "state/SaveData.h"

#include "sdk/core/TryParseInt32.h"
#include "state/ActionPointTimer.h"
#include "state/RankTable.h"
#include "state/SaveLoginTermSendLog.h"
#include "state/SaveUser.h"

namespace {

struct Members {
    bool agreementFlg = false;
    bool isLoginBonus = false;
    SaveLoginTermSendLog loginTermSendLog;
    std::shared_ptr<SaveUser> user = std::make_shared<SaveUser>();
    int32_t localActionPoint = 0;
    std::optional<DateTime> serverTime;
    std::map<int32_t, int32_t> questPoints;
};

Members& Store() {
    static Members members;
    return members;
}

}  // namespace

bool& SaveData::AgreementFlg() { return Store().agreementFlg; }
bool& SaveData::IsLoginBonus() { return Store().isLoginBonus; }
SaveLoginTermSendLog& SaveData::LoginTermSendLog() { return Store().loginTermSendLog; }
std::shared_ptr<SaveUser>& SaveData::User() { return Store().user; }
int32_t& SaveData::LocalActionPoint() { return Store().localActionPoint; }
std::optional<DateTime>& SaveData::ServerTime() { return Store().serverTime; }
std::map<int32_t, int32_t>& SaveData::QuestPoints() { return Store().questPoints; }

void SaveData::Clear() {
    Store().user = std::make_shared<SaveUser>();
    Store().isLoginBonus = false;
}

void SaveData::Reset() { Store() = Members{}; }

int32_t SaveData::GetQuestPoint(int32_t eventPeriodId) {
    const auto it = QuestPoints().find(eventPeriodId);
    return it == QuestPoints().end() ? 0 : it->second;
}

void SaveData::SetQuestPoint(int32_t eventPeriodId, int32_t point) { QuestPoints()[eventPeriodId] = point; }

void SaveData::SetQuestPoint(int32_t eventPeriodId, const std::string& point) {
    if (const auto parsed = Tessera::TryParseInt32(point)) SetQuestPoint(eventPeriodId, *parsed);
}

int32_t SaveData::GetMaxAp() {
    const RankTable& ranks = GetRankTable();
    const int32_t rank = User()->Rank;
    if (ranks.Max() == 0 || rank == 0) return 0;
    return ranks.ActionPointOf(rank);
}

int32_t SaveData::GetCurrentAp(DateTime now) {
    return static_cast<int32_t>(LocalActionPoint() + ActionPointTimer::GetLocalAddAP(now));
}
