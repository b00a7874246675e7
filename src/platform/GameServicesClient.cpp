#include "platform/GameServicesClient.h"

#include <sstream>
#include <utility>

namespace platform {

const char* StatusName(GameServicesStatus status) {
    switch (status) {
        case GameServicesStatus::Success: return "Success";
        case GameServicesStatus::Timeout: return "Timeout";
        case GameServicesStatus::InternalError: return "InternalError";
        case GameServicesStatus::AuthenticationError: return "AuthenticationError";
        case GameServicesStatus::BadInputError: return "BadInputError";
    }
    return "InternalError";
}

void GameServicesClient::Configure(bool debugLogging, bool savedGames) {
    debugLogging_ = debugLogging;
    savedGames_ = savedGames;
}

void GameServicesClient::SignIn(Completion completion) {
    if (!answersSignIns_) {
        signIns_.push_back(std::move(completion));
        return;
    }
    const bool success = !playerId_.empty();
    if (success) signedIn_ = true;
    if (completion) completion(success);
}

void GameServicesClient::AnswerSignInsAs(std::optional<std::string> playerId) {
    answersSignIns_ = true;
    playerId_ = playerId.value_or(std::string());
}

void GameServicesClient::ReportProgress(const std::string& achievementId, double progress, Completion completion) {
    std::ostringstream call;
    call << "progress " << achievementId << ' ' << progress;
    Report(call.str(), std::move(completion));
}

void GameServicesClient::IncrementAchievement(const std::string& achievementId, int32_t steps, Completion completion) {
    Report("increment " + achievementId + ' ' + std::to_string(steps), std::move(completion));
}

void GameServicesClient::SubmitScore(const std::string& boardId, int64_t score, Completion completion) {
    Report("score " + boardId + ' ' + std::to_string(score), std::move(completion));
}

void GameServicesClient::Report(std::string call, Completion completion) {
    calls_.push_back(std::move(call));
    reports_.push_back(std::move(completion));
}

bool GameServicesClient::CompleteSignIn(bool success) {
    if (signIns_.empty()) return false;
    Completion completion = std::move(signIns_.front());
    signIns_.pop_front();
    if (success) signedIn_ = true;
    if (completion) completion(success);
    return true;
}

bool GameServicesClient::CompleteReport(bool success) {
    if (reports_.empty()) return false;
    Completion completion = std::move(reports_.front());
    reports_.pop_front();
    if (completion) completion(success);
    return true;
}

void GameServicesClient::OpenSnapshot(const std::string& name, const OpenCompletion& completion) {
    if (snapshotStatus_ != GameServicesStatus::Success) {
        completion(snapshotStatus_, GameSnapshot{name, {}});
        return;
    }
    const auto found = snapshots_.find(name);
    completion(snapshotStatus_, GameSnapshot{name, found == snapshots_.end() ? std::string() : found->second.description});
}

void GameServicesClient::ReadSnapshot(const GameSnapshot& snapshot, const ReadCompletion& completion) {
    const auto found = snapshots_.find(snapshot.name);
    completion(snapshotStatus_, found == snapshots_.end() ? std::vector<uint8_t>() : found->second.bytes);
}

void GameServicesClient::CommitSnapshot(const GameSnapshot& snapshot, const std::string& description,
                                        std::vector<uint8_t> bytes, const CommitCompletion& completion) {
    if (snapshotStatus_ == GameServicesStatus::Success) snapshots_[snapshot.name] = Stored{description, std::move(bytes)};
    completion(snapshotStatus_);
}

}  // namespace platform
