/*
 * Runs one authorization at a time through a single static record. Start stores the handler,
 * redirect URI and state there, builds the page's URL and has the platform open it.
 * HandleUriScheme later checks an incoming URI against that record, clears it and gives the code
 * to the handler. Nothing here locks the record, so all calls must come from the same thread.
 */
#include "sdk/accounts/OrvikIdAuthorization.h"

#include "platform/Native.h"
#include "sdk/accounts/Hmac.h"
#include "sdk/accounts/OrvikIdConfig.h"
#include "sdk/core/Logger.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/QueryParameter.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace Tessera::Social::OrvikId {

namespace {

// A set state is what marks an authorization as running. redirectUri stays behind when the run
// ends; the missing state is what then turns callbacks away.
struct Running {
    std::string redirectUri;
    std::optional<std::string> state;
    Authorization::SuccessHandler onSuccess;
};

Running& CurrentAuthorization() {
    static Running running;
    return running;
}

std::shared_ptr<ILogger> Log() { return Logger::Get<Authorization>(); }

// CRYPTO_memcmp takes the same time wherever the texts differ, and it reads the same number of
// bytes from both, so the sizes must be compared first.
bool SameState(const std::string& expected, const std::string& received) {
    return expected.size() == received.size() && CRYPTO_memcmp(expected.data(), received.data(), expected.size()) == 0;
}

/// The URI up to its query or fragment: what may be logged of a callback.
std::string_view WithoutQuery(std::string_view uri) { return uri.substr(0, uri.find_first_of("?#")); }

}  // namespace

std::string Authorization::NewState() {
    // Each byte becomes two hex digits, so 16 bytes give the 32 digits of StateLength.
    std::array<std::uint8_t, StateLength / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("Authorization: the random generator failed");
    return Hmac::ToHex(bytes);
}

std::optional<std::string> Authorization::Start(SuccessHandler onSuccess) {
    std::string state = NewState();
    // The state is passed as a copy, because it is still needed for the return value.
    if (!Start(std::move(onSuccess), state)) return std::nullopt;
    return state;
}

bool Authorization::Start(SuccessHandler onSuccess, std::string state) {
    Running& running = CurrentAuthorization();
    // Checked before anything is stored, so a second Start leaves the first one's handler and
    // state untouched.
    if (running.state) {
        Log()->Debug("Already Authorization processing, the new one is ignored.");
        return false;
    }
    if (state.size() < StateLength) {
        Log()->Warn("Authorization state is too short; it must hold at least {0} characters.", StateLength);
        return false;
    }
    running.onSuccess = std::move(onSuccess);
    // Kept in the record so that the callback is matched against the URI that was sent, even if
    // the configured scheme changes meanwhile.
    running.redirectUri = Config::RedirectUriScheme() + RedirectUriHierPart;

    QueryParameter query;
    query.AddParam("redirect_uri", running.redirectUri);
    query.AddParam("response_type", "code");
    query.AddParam("state", state);
    query.AddParam("client_id", Config::ClientId());
    query.AddParam("scope", "transfer_user_data");
    if (!Config::Lang().empty()) query.AddParam("lang", Config::Lang());
    // Moved only after the query has taken its value, and set before the page opens, so that a
    // callback finds the authorization running.
    running.state = std::move(state);

    const std::string url = Config::EndpointUrl() + "/auth?" + query.ToString();
    platform::Native* native = NativeBridge::Current();
    if (!native || !native->OpenUrl(url)) {
        Log()->Error("The authorization page could not be opened.");
        // No browser will come back with a callback: the process is not left waiting for one.
        Abort();
        return false;
    }
    return true;
}

void Authorization::Abort() {
    Running& running = CurrentAuthorization();
    running.state.reset();
    running.onSuccess = nullptr;
}

bool Authorization::IsRunning() { return CurrentAuthorization().state.has_value(); }

void Authorization::HandleUriScheme(std::string_view uri) {
    Running& running = CurrentAuthorization();
    // Only the redirect URI itself, not another path that merely begins like it.
    const bool redirect = !running.redirectUri.empty() && uri.starts_with(running.redirectUri) &&
                          (uri.size() == running.redirectUri.size() || uri[running.redirectUri.size()] == '?' ||
                           uri[running.redirectUri.size()] == '#');
    if (!running.state || !redirect) {
        Log()->Debug("Invalid uri:{0}, expect:{1}", std::string(WithoutQuery(uri)), running.redirectUri);
        return;
    }
    // What remains is empty or begins with '?' or '#', as the redirect check allows nothing else.
    const std::string_view rest = uri.substr(running.redirectUri.size());
    const std::size_t queryStart = rest.find('?');
    // Cuts the fragment off: "?code=a#b" gives "?code=a", 7 characters. Without a '#', find
    // returns npos, and npos less queryStart still reaches past the end, so substr takes
    // everything that is left.
    const std::string_view queryText =
        queryStart == std::string_view::npos ? std::string_view{} : rest.substr(queryStart, rest.find('#') - queryStart);
    const QueryParameter query = QueryParameter::ParseQuery(queryText);
    // The state is judged before the code is even looked at.
    if (!SameState(*running.state, query.GetParam("state"))) {
        Log()->Debug("Invalid state; the authorization keeps waiting.");
        return;
    }
    // The record is cleared before the handler is called. A repeated callback is then ignored, and
    // the handler may itself call Start, which would be refused while a state is set and would
    // overwrite the stored handler.
    running.state.reset();
    SuccessHandler onSuccess = std::move(running.onSuccess);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    running.onSuccess = nullptr;
    if (!onSuccess) {
        Log()->Debug("Success delegate is null");
        return;
    }
    onSuccess(query.GetParam("code"));
}

}  // namespace Tessera::Social::OrvikId
