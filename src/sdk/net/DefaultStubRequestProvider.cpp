/*
 * Looks up a canned answer for a text request in up to two steps: first a rule for the exact URL
 * without its query, then a path built from the host's base path and the request path. The first
 * resource that loads becomes a success result, and a request that finds none gets Pass. The
 * registration calls fill a process-wide rule set that Request reads, and UseResources must supply
 * the resources before anything can be found.
 */
#include "sdk/net/DefaultStubRequestProvider.h"

#include "engine/BuiltinResources.h"
#include "sdk/core/Logger.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/UriParts.h"

#include <cctype>
#include <map>
#include <optional>

namespace Tessera::Network {

namespace {

struct Rules {
    std::map<std::string, std::string> urlMappingRules;
    std::map<std::string, std::string> hostMappingRules;
    std::map<std::string, DefaultStubRequestProvider::PathRules> pathRules;
    const engine::BuiltinResources* resources = nullptr;
};

// Built on first use, so rules can be registered during static initialization of other code.
Rules& CurrentRules() {
    static Rules rules;
    return rules;
}

std::shared_ptr<ILogger> Log() { return Logger::Get<DefaultStubRequestProvider>(); }

// Without resources this gives nullopt, the same as a missing file. A resource that is present but
// empty still counts as found.
std::optional<std::string> LoadText(const std::string& resourcePath) {
    const engine::BuiltinResources* resources = CurrentRules().resources;
    return resources ? resources->ReadBytes(resourcePath) : std::nullopt;
}

/// The absolute path of a URL without query: what follows the authority, "/" when nothing does.
std::string PathOf(const std::string& withoutQuery) {
    const std::size_t authority = withoutQuery.find("://");
    const std::size_t slash = withoutQuery.find('/', authority == std::string::npos ? 0 : authority + 3);
    return slash == std::string::npos ? "/" : withoutQuery.substr(slash);
}

}  // namespace

StubRequestResult DefaultStubRequestProvider::Request(const HTTPRequest& request) {
    if (request.Type() != HTTPRequestType::Text) {
        Log()->Debug("pass thru because DefaultStubRequestProvider supports HTTPRequestType.Text only.");
        return StubRequestResult::Pass();
    }
    Log()->Debug("hook request url: {0}", request.Uri());
    std::optional<UriParts> uri;
    try {
        uri = UriParts::Parse(request.Uri());
    } catch (const std::exception&) {
        // A URL that does not parse is passed on here instead of throwing into the worker that
        // asked.
        return StubRequestResult::Pass();
    }
    const std::string& key = uri->WithoutQuery();
    // PathOf returns at least "/", so dropping the first character is always valid and may leave
    // an empty path.
    const std::string path = PathOf(key).substr(1);
    const Rules& rules = CurrentRules();

    if (const auto url = rules.urlMappingRules.find(key); url != rules.urlMappingRules.end()) {
        const std::string resourcePath = "Stub/" + url->second;
        // A URL rule whose resource is missing does not end the lookup; the host and path step
        // below is still tried.
        if (auto text = LoadText(resourcePath)) {
            Log()->Debug("alternative load from Resources/{0}", resourcePath);
            return StubRequestResult::Success(std::move(*text));
        }
    }

    std::string basePath = "Stub/";
    if (const auto host = rules.hostMappingRules.find(uri->Host()); host != rules.hostMappingRules.end()) {
        basePath += host->second;
        // A base path "Api" gives "Stub/Api/". An empty one leaves "Stub/", which already ends in
        // a slash.
        if (!basePath.ends_with('/')) basePath += '/';
    }
    const auto rule = rules.pathRules.find(uri->Host());
    // A host without a rule is looked up directly below "Stub/". With the base "Api" and the
    // default rule, the path "v1/user/items" becomes "Stub/Api/V1UserItems".
    const std::string resourcePath =
        basePath + ResourceName(path, rule == rules.pathRules.end() ? PathRules::CapitalizeAndRemoveSeparator : rule->second);
    if (auto text = LoadText(resourcePath)) {
        Log()->Debug("alternative load from Resources/{0}", resourcePath);
        return StubRequestResult::Success(std::move(*text));
    }
    Log()->Debug("pass thru load from Resources/{0}", resourcePath);
    return StubRequestResult::Pass();
}

// Walks the path segment by segment and raises the first letter of each. "v1/user" gives "V1User"
// with separators removed and "V1/User" with Capitalize.
std::string DefaultStubRequestProvider::ResourceName(const std::string& path, PathRules rule) {
    if (rule == PathRules::Untouched) return path;
    std::string name;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Doubled or trailing slashes make empty segments, which have no first letter to raise.
        // Capitalize still keeps their slashes, so "a//b" becomes "A//B".
        if (!segment.empty()) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(segment[0])));
            name += segment.substr(1);
        }
        if (end == std::string::npos) break;
        if (rule == PathRules::Capitalize) name += '/';
        start = end + 1;
    }
    return name;
}

void DefaultStubRequestProvider::RegisterRuleByUrl(const std::string& url, const std::string& resourceFilePath) {
    CurrentRules().urlMappingRules[url] = resourceFilePath;
}

void DefaultStubRequestProvider::RegisterRuleByHost(const std::string& host, const std::string& basePath, PathRules pathRule) {
    // Both maps are written together, so registering a host again replaces its base path and its
    // path rule.
    CurrentRules().hostMappingRules[host] = basePath;
    CurrentRules().pathRules[host] = pathRule;
    Log()->Debug("registered rule. host: {0}, mappedPath: {1}, pathRule: {2}", host, basePath, PathRuleName(pathRule));
}

// Drops the rules but keeps the resources pointer, so new rules work without another UseResources
// call.
void DefaultStubRequestProvider::Clean() {
    Rules& rules = CurrentRules();
    rules.urlMappingRules.clear();
    rules.hostMappingRules.clear();
    rules.pathRules.clear();
}

void DefaultStubRequestProvider::UseResources(const engine::BuiltinResources* resources) {
    CurrentRules().resources = resources;
}

const char* DefaultStubRequestProvider::PathRuleName(PathRules rule) {
    switch (rule) {
        case PathRules::CapitalizeAndRemoveSeparator: return "CapitalizeAndRemoveSeparator";
        case PathRules::Capitalize: return "Capitalize";
        case PathRules::Untouched: return "Untouched";
    }
    // Reached only for a value outside the enum.
    return "Untouched";
}

}  // namespace Tessera::Network
