/*
 * Answers from GameConfig, and fetches achieved ids with a request sent through a
 * NetworkIndicator.
 */
#include "shell/GameAchievementSource.h"

#include "net/RewardRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "state/GameConfig.h"

bool GameAchievementSource::AchivementEnable() const { return GameConfig::AchivementEnable; }

std::vector<std::string> GameAchievementSource::AchievementIds() const {
    const auto& ids = GameConfig::AchievementIds();
    return {ids.begin(), ids.end()};
}

void GameAchievementSource::RequestAchievedIds(int32_t limit, int32_t offset, int32_t target, Received received) {
    net::wire::ChallengeListRequest body;
    body.limit = limit;
    body.offset = offset;
    body.target = target;
    auto indicator = NetworkIndicator::Create("challenge/achievement", net::WriteRecord(body));
    // The callback moves into the action, since the reply comes after this method has returned. It
    // runs only on success, with received data present and a callback that is set.
    indicator->SetSuccessAction([received = std::move(received)](NetworkIndicator& done) {
        if (received && done.ReceivedData()) received(done.ReceivedData()->AchievementIds);
    });
    indicator->Appear();
}
