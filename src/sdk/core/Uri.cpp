/*
 * Splits the text by cutting parts off in a fixed order: scheme, fragment, query, then authority,
 * with the path as what remains. The authority is in turn cut into user info, port and host. Apart
 * from the lower-cased scheme, the text parts are copied as written, with no percent-decoding.
 */
#include "sdk/core/Uri.h"

#include "engine/AsciiText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Tessera {

namespace {

bool SchemeCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

engine::Result<Uri> Uri::ParseAbsolute(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return engine::Fail("URI: blank or control character in '" + std::string(text) + "'");
    const std::size_t colon = text.find(':');
    const std::string_view scheme = text.substr(0, colon);
    if (colon == std::string_view::npos || scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0])) ||
        !std::all_of(scheme.begin(), scheme.end(), SchemeCharacter))
        return engine::Fail("URI: no scheme in '" + std::string(text) + "'");

    Uri uri;
    uri.original_ = text;
    uri.scheme_ = engine::AsciiLower(scheme);
    std::string_view rest = text.substr(colon + 1);
    // The fragment goes first, because a "?" after the "#" belongs to it: "a:b#c?d" has the
    // fragment "#c?d" and no query.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        uri.fragment_ = rest.substr(hash);
        rest = rest.substr(0, hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        uri.query_ = rest.substr(question);
        rest = rest.substr(0, question);
    }
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
        if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
            uri.userInfo_ = authority.substr(0, at);
            authority.remove_prefix(at + 1);
        }
        const std::size_t bracket = authority.rfind(']');
        const std::size_t portColon = authority.rfind(':');
        // A colon inside brackets is part of an IPv6 address: "[::1]" has no port, while
        // "[::1]:80" has port 80 and host "[::1]".
        if (portColon != std::string_view::npos && (bracket == std::string_view::npos || portColon > bracket)) {
            const std::string_view port = authority.substr(portColon + 1);
            int32_t value = 0;
            const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
            if (!port.empty() && (error != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535))
                return engine::Fail("URI: bad port in '" + std::string(text) + "'");
            // A colon with nothing after it is accepted and leaves the port at -1.
            if (!port.empty()) uri.port_ = value;
            authority = authority.substr(0, portColon);
        }
        uri.host_ = authority;
    }
    uri.path_ = rest;
    return uri;
}

}  // namespace Tessera
