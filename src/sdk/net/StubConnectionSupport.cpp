#include "sdk/net/StubConnectionSupport.h"

namespace Tessera::Network {

void StubConnectionSupport::RegisterRuleByUrl(const std::string& url, const std::string& resourceFilePath) {
    DefaultStubRequestProvider::RegisterRuleByUrl(url, resourceFilePath);
}

void StubConnectionSupport::RegisterRuleByHost(const std::string& host, const std::string& basePath) {
    DefaultStubRequestProvider::RegisterRuleByHost(host, basePath);
}

void StubConnectionSupport::RegisterRuleByHost(const std::string& host, const std::string& basePath, PathRules pathRule) {
    DefaultStubRequestProvider::RegisterRuleByHost(host, basePath, ConvertPathRule(pathRule));
}

DefaultStubRequestProvider::PathRules StubConnectionSupport::ConvertPathRule(PathRules pathRule) {
    switch (pathRule) {
        case PathRules::CapitalizeAndRemoveSeparator: return DefaultStubRequestProvider::PathRules::CapitalizeAndRemoveSeparator;
        case PathRules::Capitalize: return DefaultStubRequestProvider::PathRules::Capitalize;
        default: return DefaultStubRequestProvider::PathRules::Untouched;
    }
}

void StubConnectionSupport::Clean() { DefaultStubRequestProvider::Clean(); }

}  // namespace Tessera::Network
