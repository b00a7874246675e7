/*
 * Sends the ids of the chosen presents and, on success, turns the answer into rewards and an
 * outcome for the caller. The targets move into the success action, so they stay alive until the
 * answer arrives.
 */
#include "events/present/PresentReceive.h"

#include "net/ResponseData.h"
#include "net/RewardRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "state/possession/SavePresent.h"
#include "state/progress/QuestProgressClock.h"
#include "state/session/ResponseApplication.h"

#include <utility>

std::shared_ptr<NetworkIndicator> PresentReceive::Start(SaveData::List<SavePresent> targets, Done done) {
    net::wire::PresentReceiveRequest body;
    // The ids are copied before the list is moved away below; entries must not be null.
    for (const auto& target : targets) body.Ids.push_back(target->id);
    auto indicator = NetworkIndicator::Create("present/receive", net::WriteRecord(body));
    indicator->SetSuccessAction([targets = std::move(targets), done = std::move(done)](NetworkIndicator& answered) {
        const net::wire::ResponseData* data = answered.ReceivedData();
        // Without data nothing is applied and `done` is not called.
        if (!data) return;
        const auto rewards = ResponseApplication::ApplyRewardList(data->RewardList);
        // The division takes the rewards returned by ApplyRewardList, so that call has to come
        // first.
        const auto outcome = PresentBoxRules::DivideReceive(targets, rewards, data->ExpiredIdList);
        PresentBoxRules::TakeReceive(outcome, GetQuestProgressClock().GetApplicationTime());
        if (done) done(outcome);
    });
    indicator->Appear();
    return indicator;
}
