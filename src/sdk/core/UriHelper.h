#pragma once
// Percent-escaping of query names and values.

#include <optional>
#include <string>
#include <string_view>

namespace Tessera {

class UriHelper {
public:
    /// Every UTF-8 byte but ASCII letters, digits, '-', '_' and '~' becomes "%xx" in lowercase hex
    /// ('.' and blanks included). Throws ArgumentNullException ("toEscape") for an absent text.
    static std::string Escape(std::optional<std::string_view> toEscape);
    /// Each "%XX" becomes its byte; malformed sequences and '+' stay as written.
    static std::string Unescape(std::string_view text);
};

}  // namespace Tessera
