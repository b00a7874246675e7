/*
 * Uses the GUID form without hyphens; a failing generator throws out of the constructor.
 */
#include "sdk/accounts/RequestId.h"

#include "sdk/accounts/Guid.h"

namespace Tessera::Accounts {

RequestId::RequestId() : value_(Guid::NewGuid().ToStringN()) {}

}  // namespace Tessera::Accounts
