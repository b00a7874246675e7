#pragma once
// The extra data of a local notification, handed back when it is delivered.

#include <map>
#include <string>

namespace Tessera::Notification {

using UserInfo = std::map<std::string, std::string>;

}  // namespace Tessera::Notification
