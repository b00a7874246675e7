/*
 * Parses an HTTP answer's head one line at a time and answers queries on the result. AddHeaderLine
 * moves the object from not started, through collecting headers, to complete, and a new status
 * line restarts that cycle. The lookups read the stored header list on each call, so they reflect
 * whatever has arrived so far.
 */
#include "sdk/net/WebResponse.h"

#include <charconv>

namespace Tessera::Network {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool IsToken(std::string_view name) {
    if (name.empty()) return false;
    // The range test also refuses bytes above 127, whether char is signed (negative, so below the
    // space) or unsigned.
    for (const char c : name)
        if (c <= ' ' || c >= 127 || c == ':') return false;
    return true;
}

}  // namespace

engine::Result<void> WebResponse::AddHeaderLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        const auto space = line.find(' ');
        if (space == std::string_view::npos) return engine::Fail("response head: status line without a code");
        std::string_view rest = line.substr(space + 1);
        const std::string_view codeText = rest.substr(0, rest.find(' '));
        std::int32_t code = 0;
        const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        if (error != std::errc() || end != codeText.data() + codeText.size() || codeText.size() != 3)
            return engine::Fail("response head: status code is not three digits");
        // Fields are assigned only after the checks above, so a refused status line leaves the
        // earlier head intact. For "HTTP/1.1 200 OK", space is 8 and the version is the 3
        // characters from 5, "1.1".
        version_ = std::string(line.substr(5, space - 5));
        statusCode_ = code;
        // Without a reason text, as in "HTTP/1.1 200", the description is empty; the size test
        // keeps substr from starting past the end, which would throw.
        description_ = codeText.size() < rest.size() ? std::string(Trim(rest.substr(codeText.size() + 1))) : std::string();
        headers_.clear();
        started_ = true;
        complete_ = false;
        return {};
    }
    // An empty line before any status line fails here too.
    if (!started_) return engine::Fail("response head: header before the status line");
    if (line.empty()) {
        complete_ = true;
        return {};
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return engine::Fail("response head: header line without ':'");
    const std::string_view name = line.substr(0, colon);
    if (!IsToken(name)) return engine::Fail("response head: malformed header name");
    headers_.emplace_back(std::string(name), std::string(Trim(line.substr(colon + 1))));
    return {};
}

std::string WebResponse::Header(std::string_view name) const {
    const HeaderNameEqual equal;
    const std::string wanted(name);
    // Searches from the back, so the latest of repeated headers wins.
    for (auto it = headers_.rbegin(); it != headers_.rend(); ++it)
        if (equal(it->first, wanted)) return it->second;
    return {};
}

std::int64_t WebResponse::ContentLength() const {
    const std::string text = Header("Content-Length");
    std::int64_t length = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // The whole text must parse: "12a", "-5" and a number too large for 64 bits all give -1, while
    // "0" gives 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || length < 0) return -1;
    return length;
}

HeaderTable WebResponse::LastValues() const {
    HeaderTable table;
    for (const auto& [name, value] : headers_) table[name] = value;
    return table;
}

std::string WebResponse::StatusLine() const {
    return "HTTP/" + version_ + " " + std::to_string(statusCode_) + " " + description_;
}

}  // namespace Tessera::Network
