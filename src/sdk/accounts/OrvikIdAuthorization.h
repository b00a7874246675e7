#pragma once
// The first half of an authorization-code sign-in with the account-ID service: opens its page in the
// system browser and hands the code of the matching URL-scheme callback to the caller, once.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Social::OrvikId {

class Authorization {
public:
    static constexpr const char* RedirectUriHierPart = "://orvik_id/callback";
    /// Hex digits of a state: 128 random bits.
    static constexpr std::size_t StateLength = 32;

    using SuccessHandler = std::function<void(const std::string& code)>;

    /// A new state of StateLength hex digits from the cryptographic generator.
    static std::string NewState();
    /// Opens the page with a new state; returns it, or nullopt when one is already running or the
    /// page could not be opened.
    static std::optional<std::string> Start(SuccessHandler onSuccess);
    /// Opens the page with the caller's state; false when one is already running, the state is
    /// shorter than StateLength (too easy to guess) or no browser could be opened (nothing is left
    /// running then).
    static bool Start(SuccessHandler onSuccess, std::string state);
    /// Forgets the running authorization; the browser page stays open.
    static void Abort();
    static bool IsRunning();
    /// A URL-scheme launch of the app: calls the handler with the code when the URI is the redirect
    /// URI and its state is the running one.
    static void HandleUriScheme(std::string_view uri);
};

}  // namespace Tessera::Social::OrvikId
