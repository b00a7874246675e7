/*
 * Hands both callbacks and a logger obtained for this class to the base constructor; the flag
 * stays unnamed because nothing reads it.
 */
#include "sdk/core/GameServiceIos.h"

#include "sdk/core/Logger.h"

#include <utility>

namespace Tessera::Social::GameService {

GameServiceIos::GameServiceIos(SuccessAuthenticationDelegate success, FailureAuthenticationDelegate failure, bool)
    : AbstractGameService(Logger::Get<GameServiceIos>(), std::move(success), std::move(failure)) {}

}  // namespace Tessera::Social::GameService
