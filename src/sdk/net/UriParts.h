#pragma once
// An absolute http(s) or other URL taken apart: what requests and the transport need of it.

#include <string>
#include <string_view>

namespace Tessera::Network {

class UriParts {
public:
    /// Throws UriFormatException when the text is not an absolute URL.
    static UriParts Parse(std::string_view url);

    /// The URL as normalised text.
    const std::string& ToString() const { return text_; }
    /// The URL without its query (and fragment).
    const std::string& WithoutQuery() const { return withoutQuery_; }
    /// The query without "?"; empty when there is none.
    const std::string& Query() const { return query_; }
    /// The scheme in lower case ("https").
    const std::string& Scheme() const { return scheme_; }
    /// The host name without brackets or port.
    const std::string& Host() const { return host_; }
    /// The port as written, else the scheme's default ("443" for https); empty when neither is known.
    const std::string& Port() const { return port_; }

private:
    std::string text_;
    std::string withoutQuery_;
    std::string query_;
    std::string scheme_;
    std::string host_;
    std::string port_;
};

}  // namespace Tessera::Network
