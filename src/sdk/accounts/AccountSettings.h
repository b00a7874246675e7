#pragma once
// The deployment settings the account classes read: the server's public key and the account-ID
// service's address and client identity. The game's configuration store installs its own; until
// then the development values of the local server apply.

#include <string>

namespace Tessera::Accounts {

class AccountSettings {
public:
    virtual ~AccountSettings() = default;

    /// The game server's RSA public key in XML key-value form.
    virtual std::string ServerPublicKey() const = 0;
    /// Base URL of the account-ID service's authorization pages.
    virtual std::string OrvikIdEndpointUrl() const = 0;
    virtual std::string OrvikIdClientId() const = 0;
    /// The app's own URL scheme the account-ID service calls back.
    virtual std::string OrvikIdRedirectUriScheme() const = 0;

    /// The installed settings, or the development defaults.
    static const AccountSettings& Current();
    /// Must outlive its installation; nullptr restores the development defaults.
    static void Install(const AccountSettings* settings);
};

/// Development defaults until the settings file supplies them. No private key for PublicKey is kept in
/// the repository: the development server makes its own key pair and hands the public half to the
/// client through the settings file.
class DevelopmentAccountSettings final : public AccountSettings {
public:
    static constexpr const char* PublicKey = "<RSAKeyValue><Modulus>h+DgnMycwli8XWQgY4+UesmCHwvc+VqH4Q8SkvDdzDlNukOfLdhwG02/CFPdrSapIMjmN+a2cJAg0VM/PbFi0Nyqs0wnM+e6aeqh8jfy9UdnFk7P6TTom3z0nCaYT7LjYXUmy0RXH1J4KH6B3b9I0VK85LjyYokH7oiiS2s4DJTl3odrpv38oSLO1o8hg27jsK+6PRLfaQr+kKeU+X4j0C+CGMAZ3aeb/IVQPt6F9giXXkItqOo9HYeVYuCwBeXB/dcHSeEqgwZLkH8o1aJd+1/u6PhMc0AC9tqxJET836KQn/uX8avTsOeL9RQoBdfA6+mM9L4XxpcdVPUL89sq+w==</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>";
    static constexpr const char* EndpointUrl = "http://127.0.0.1:8080/orvik_id";
    static constexpr const char* ClientId = "quillhaven-dev";
    static constexpr const char* RedirectUriScheme = "quillhaven";

    std::string ServerPublicKey() const override { return PublicKey; }
    std::string OrvikIdEndpointUrl() const override { return EndpointUrl; }
    std::string OrvikIdClientId() const override { return ClientId; }
    std::string OrvikIdRedirectUriScheme() const override { return RedirectUriScheme; }
};

}  // namespace Tessera::Accounts
