/*
 * Renders an error as text: two kinds put a label before the message, and the other kinds return
 * the message alone.
 */
#include "sdk/core/GameServiceError.h"

namespace Tessera::Social::GameService {

std::string GameServiceError::ToString() const {
    switch (type_) {
        case GameServiceErrorType::FailedAuthentication: return "FailedAuthentication: " + message_;
        case GameServiceErrorType::FailedReportAchievement: return "IsFailedReportAchievement: " + message_;
        default: return message_;
    }
}

}  // namespace Tessera::Social::GameService
