#pragma once
// Answers text requests marked Stub from canned files among the packaged resources, found by rules
// that map a URL or a host to a resource path; everything else passes to the network.
// Main thread only (the workers ask it from their routines).

#include "sdk/net/StubRequestResult.h"

#include <string>

namespace engine {
class BuiltinResources;
}

namespace Tessera::Network {

class HTTPRequest;

class DefaultStubRequestProvider {
public:
    enum class PathRules { CapitalizeAndRemoveSeparator = 0, Capitalize = 1, Untouched = 2 };

    /// The function the workers ask by default (Config::StubRequestProviderFunc).
    static StubRequestResult Request(const HTTPRequest& request);

    /// The URL without query → a resource path below "Stub/"; replaces a rule for the same URL text.
    static void RegisterRuleByUrl(const std::string& url, const std::string& resourceFilePath);
    static void RegisterRuleByHost(const std::string& host, const std::string& basePath,
                                   PathRules pathRule = PathRules::CapitalizeAndRemoveSeparator);
    static void Clean();

    /// The packaged resources the canned answers are read from (paths without extension). Must
    /// outlive its use; with none (the default) nothing is found and every request passes.
    static void UseResources(const engine::BuiltinResources* resources);

    /// The resource name of a request path (without its leading "/") by the rule.
    static std::string ResourceName(const std::string& path, PathRules rule);
    static const char* PathRuleName(PathRules rule);
};

}  // namespace Tessera::Network
