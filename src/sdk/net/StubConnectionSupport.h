#pragma once
// The public way to register the canned-answer rules of DefaultStubRequestProvider.

#include "sdk/net/DefaultStubRequestProvider.h"

#include <string>

namespace Tessera::Network {

class StubConnectionSupport {
public:
    enum class PathRules { CapitalizeAndRemoveSeparator = 0, Capitalize = 1, Untouched = 2 };

    static void RegisterRuleByUrl(const std::string& url, const std::string& resourceFilePath);
    static void RegisterRuleByHost(const std::string& host, const std::string& basePath);
    static void RegisterRuleByHost(const std::string& host, const std::string& basePath, PathRules pathRule);
    /// 0 and 1 keep their meaning; any other value is Untouched.
    static DefaultStubRequestProvider::PathRules ConvertPathRule(PathRules pathRule);
    static void Clean();
};

}  // namespace Tessera::Network
