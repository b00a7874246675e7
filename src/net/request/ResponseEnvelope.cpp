/*
 * Reduces a finished transfer to one ExtractedResponse. ExtractResponse judges the HTTP status
 * first, then the path, then the envelope in the body, and the first check that fails decides the
 * code. Only an envelope with result 0 reaches the signature check, which uses the session key
 * from SaveData and the request id the call was sent with. Bodies pass through WithoutKeyMaterial
 * on their way to the log.
 */
#include "net/request/ResponseEnvelope.h"

#include "engine/Log.h"
#include "net/ApiPath.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "sdk/accounts/ResponseSignature.h"
#include "sdk/net/HTTPResponse.h"
#include "state/SaveData.h"

#include <optional>
#include <string>

namespace {

using Tessera::Network::HTTPResponse;

void LogResponseLine(const std::string& line) { engine::Log(engine::LogLevel::Info, line); }

void LogResponse(const HTTPResponse& response, const std::optional<std::string>& requestId) {
    // Calls may overlap (a resumed receipt check beside a shop's own call): the id names the call
    // whose answer follows.
    if (requestId) LogResponseLine("[response]X-REQUEST-ID:" + *requestId);
    LogResponseLine("[response]Body:" + ResponseEnvelope::WithoutKeyMaterial(response.Text()));
    for (const auto& [name, value] : response.Headers()) {
        // The session key is a credential and stays out of the log.
        if (Tessera::Network::HeaderNameEqual{}(name, "X-SESSION-KEY")) continue;
        LogResponseLine("[response]" + name + ":" + value);
    }
}

/// The guarded reading of the envelope; false when the body is not one.
bool ReadEnvelope(const HTTPResponse& response, ExtractedResponse& out, int32_t& resultCode) {
    // The body is read twice: here for payload and time, below for the error text and the result
    // number. A missing time makes the whole envelope unreadable.
    auto object = net::ReadResponseObject(response.Text());
    if (!object) return false;
    out.data = std::make_shared<const net::wire::ResponseData>(std::move(object->d));
    if (!object->t) return false;
    const DateTime time = ParseDateTimeLeniently(object->t);
    // The lenient parser answers the zero date for a text it cannot read.
    if (time == ZeroDateTime()) return false;
    out.dateTime = time;
    const auto error = net::ReadResponseErrorObject(response.Text());
    if (!error) return false;
    out.errorMessage = error->d.value_or("");
    // Keeps the low 32 bits as a signed number, so 4294967295 becomes -1.
    resultCode = static_cast<int32_t>(static_cast<uint32_t>(error->r));
    return true;
}

}  // namespace

std::string ResponseEnvelope::AbsolutePath(std::string_view url) {
    const auto scheme = url.find("://");
    const std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return "/";
    std::string_view path = rest.substr(slash);
    if (const auto end = path.find_first_of("?#"); end != std::string_view::npos) path = path.substr(0, end);
    return std::string(path);
}

bool ResponseEnvelope::IsSignatureExempt(std::string_view absolutePath) { return net::IsSignatureExempt(absolutePath); }

ExtractedResponse ResponseEnvelope::ExtractResponse(const HTTPResponse& response, std::string_view absolutePath,
                                                    const std::optional<std::string>& requestId) {
    ExtractedResponse out;
    out.errorMessage = DEFAULT_ERROR_MESSAGE;
    const auto status = static_cast<int32_t>(response.Status());
    // Also reached for a request the indicator gave up as lost. Unlike the other status failures,
    // it replaces the default message with the transport's own text.
    if (status == 408) {
        out.errorMessage = response.ErrorText();
        out.code = NetworkErrorCode::Timeout;
        return out;
    }
    if (status == 400) {
        out.code = NetworkErrorCode::BadRequest;
        return out;
    }
    if (status < 200 || status > 299) {
        // The status name is the number itself: the log line is a diagnostic, the code is what counts.
        LogResponseLine("HTTP STATUS:" + std::to_string(status) + " " + std::to_string(status) + " " +
                        response.ErrorText());
        out.code = NetworkErrorCode::HttpStatusCodeIsNot2xx;
        return out;
    }
    // A 2xx answer for this path is not read as an envelope; its own code selects the handler that
    // deals with it.
    if (absolutePath.ends_with("other/term")) {
        out.code = NetworkErrorCode::TermWebView;
        return out;
    }
    LogResponse(response, requestId);
    int32_t resultCode = 0;
    if (!ReadEnvelope(response, out, resultCode)) {
        LogResponseLine("error json text>>" + ResponseEnvelope::WithoutKeyMaterial(response.Text()));
        out.code = NetworkErrorCode::JsonExtractFrailed;
        return out;
    }
    if (resultCode != 0) {
        // The number is kept even when the enumeration has no name for it; the indicator then
        // falls back to its UnknownError handler.
        out.code = static_cast<NetworkErrorCode>(resultCode);
        return out;
    }
    if (IsSignatureExempt(absolutePath)) return out;
    const auto& sessionKey = SaveData::SessionKey();
    const bool signedBySession =
        sessionKey && Tessera::Accounts::ResponseSignature::Create(*sessionKey, requestId, "")
                          .Equals(response.GetHeader("X-SIGNATURE"));
    if (!signedBySession) {
        // ReadEnvelope has replaced the default message with the envelope's text, so it is put
        // back here.
        out.errorMessage = DEFAULT_ERROR_MESSAGE;
        out.code = NetworkErrorCode::ResponseSignatureUnmatched;
    }
    return out;
}

// Works on the raw text, so it also serves bodies that cannot be parsed. {"AuthCount":12,"x":1}
// becomes {"AuthCount":,"x":1}, and {"AuthorizationKey":"ab"} becomes {"AuthorizationKey":""}.
std::string ResponseEnvelope::WithoutKeyMaterial(std::string_view body) {
    std::string text(body);
    for (const std::string_view key : {std::string_view("\"AuthorizationKey\""), std::string_view("\"AuthCount\"")}) {
        // Only text behind the key is erased, so its position stays valid and the search can
        // resume right after it.
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) {
            const auto colon = text.find(':', at + key.size());
            if (colon == std::string::npos) break;
            auto value = text.find_first_not_of(" \t\r\n", colon + 1);
            if (value == std::string::npos) break;
            auto close = value;
            if (text[value] == '"') {
                // A text: its characters go, the quotes stay.
                close = ++value;
                while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
            } else {
                // A number: its characters go.
                close = text.find_first_of(",}] \t\r\n", value);
            }
            // In a body that is cut off, close can be npos or, after a trailing backslash, one
            // past the end; the limit makes the erasure stop at the end of the text.
            text.erase(value, std::min(close, text.size()) - value);
        }
    }
    return text;
}
