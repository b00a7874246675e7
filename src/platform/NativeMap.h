#pragma once
// A text-to-text map handed to the native part (headers, cookies).

#include <map>
#include <string>

namespace platform {

using NativeMap = std::map<std::string, std::string>;

}  // namespace platform
