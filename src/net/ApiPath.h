#pragma once
// The catalogue of game-server calls: per path its body record and the headers beyond the common ones.

#include <cstdint>
#include <span>
#include <string_view>

namespace net {

/// Headers that only some calls carry, as a mask.
enum class ExtraHeader : uint8_t {
    None = 0,
    MaskData = 1,       // X-MASK-DATA
    SearchId = 2,       // X-SEARCH-ID ("0" when none is stored)
    AuthCount = 4,      // X-AUTH-COUNT
    Authorization = 8,  // X-AUTHORIZATION
    MasterHash = 16,    // X-MASTER-HASH; "quest/start" leaves it out when a battle restarts without a friend
};

constexpr ExtraHeader operator|(ExtraHeader a, ExtraHeader b) {
    return static_cast<ExtraHeader>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Has(ExtraHeader mask, ExtraHeader header) {
    return (static_cast<uint8_t>(mask) & static_cast<uint8_t>(header)) != 0;
}

struct ApiPath {
    std::string_view path;
    std::string_view body;   // the body record's name; empty for an empty body
    bool requestId;          // carries X-REQUEST-ID
    bool versionSums;        // carries X-MASTER-VERSION-SUM and X-RESOURCE-VERSION-SUM
    ExtraHeader extraHeaders;
    bool signatureExempt;    // the answer's X-SIGNATURE is not checked
};

/// Every call the client makes, in catalogue order.
std::span<const ApiPath> ApiPaths();

/// The entry of `path` (a leading "/" is ignored), or nullptr for a path the client never calls.
const ApiPath* FindApiPath(std::string_view path);

/// Whether a call carries the version sums, by the indicator's prefix rule: every path but those
/// under "user", "application", "data_link", "push_notification", "tutorial", "master", "other" and
/// "shop", and "quest/continue". The path may start with "/" or not.
bool CarriesVersionSums(std::string_view path);

/// Whether the answer's signature goes unchecked: paths ending in "/regist" or "/login",
/// "/data_link/getRecoveryData" and everything under "/debug". The path may start with "/" or not.
bool IsSignatureExempt(std::string_view path);

/// Path constants that no call uses.
std::span<const std::string_view> UnusedApiPaths();

/// Pages under the base URL opened in the in-app web view, not through the indicator.
std::span<const std::string_view> WebPagePaths();

}  // namespace net
