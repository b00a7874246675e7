/*
 * Names the std::function types through which game-service operations report back: success types
 * carry the result, if there is one, and failure types a GameServiceError.
 */
#pragma once
// Callback types of the game-service operations.

#include "sdk/core/GameServiceError.h"

#include <functional>
#include <memory>

namespace Tessera::Social::GameService {

// Declarations are enough here, as the callbacks take these types by reference or shared pointer.
class GameServiceSharedData;
class ReportingLeaderboard;

using SuccessAuthenticationDelegate = std::function<void()>;
using FailureAuthenticationDelegate = std::function<void(const GameServiceError&)>;
using SuccessReportAchievementDelegate = std::function<void()>;
using FailureReportAchievementDelegate = std::function<void(const GameServiceError&)>;
using SuccessReportLeaderboard = std::function<void(const ReportingLeaderboard&)>;
using SuccessLoadSharedData = std::function<void(std::shared_ptr<GameServiceSharedData>)>;
using SuccessSaveSharedData = std::function<void()>;
using FailureGameService = std::function<void(const GameServiceError&)>;

}  // namespace Tessera::Social::GameService
