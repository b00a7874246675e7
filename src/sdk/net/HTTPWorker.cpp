#include "sdk/net/HTTPWorker.h"

#include "sdk/net/HTTPRequest.h"

namespace Tessera::Network {

std::string HTTPWorker::Url() const { return request_ ? request_->Uri() : std::string(); }

}  // namespace Tessera::Network
