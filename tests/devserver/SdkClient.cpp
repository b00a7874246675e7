#include "SdkClient.h"

#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/AuthRequestSignature.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/RequestId.h"
#include "sdk/accounts/RequestSignature.h"
#include "sdk/accounts/ResponseSignature.h"
#include "sdk/net/Get.h"
#include "sdk/net/Post.h"

#include <nlohmann/json.hpp>

namespace devserver_test {
namespace {

using namespace Tessera::Accounts;
using Tessera::Network::HTTPRequest;
using Tessera::Network::HTTPResponse;

bool SignatureExempt(std::string_view path) {
    return path.ends_with("/regist") || path.ends_with("/login") || path == "data_link/getRecoveryData" ||
           path.starts_with("debug/");
}

nlohmann::json Payload(const CallOutcome& outcome) {
    const auto envelope = nlohmann::json::parse(outcome.response.Text(), nullptr, false);
    if (!envelope.is_object() || !envelope.contains("d") || !envelope["d"].is_object()) return nlohmann::json::object();
    return envelope["d"];
}

}  // namespace

SdkClient::SdkClient(std::string baseUrl, std::string publicKeyXml, std::string host, WaitUntil waitUntil)
    : baseUrl_(std::move(baseUrl)), publicKeyXml_(std::move(publicKeyXml)), host_(std::move(host)),
      waitUntil_(std::move(waitUntil)) {}

CallOutcome SdkClient::Call(const std::string& path, const std::string& body, const Headers& headers,
                            float timeoutSeconds, const std::string& requestId) {
    auto request = std::make_shared<Tessera::Network::Post>(baseUrl_ + path);
    request->SetRawBody(body);
    request->SetHeader("X-APP-VERSION", "1.0.0");
    request->SetHeader("X-OS-TYPE", "2");
    CallOutcome outcome;
    outcome.path = path;
    if (!path.ends_with("user/regist")) {
        outcome.requestId = requestId.empty() ? RequestId().ToString() : requestId;
        request->SetHeader("X-REQUEST-ID", *outcome.requestId);
    }
    if (searchId_ != "0") request->SetHeader("X-SEARCH-ID", searchId_);
    if (sessionKey_ && outcome.requestId) {
        const auto url = RequestSignature::WithoutScheme(request->Uri());
        request->SetHeader("X-SIGNATURE", RequestSignature::Create(*sessionKey_, url, *outcome.requestId, "").ToString());
    }
    for (const auto& [name, value] : headers) request->SetHeader(name, value);
    if (timeoutSeconds > 0) request->SetTimeout(timeoutSeconds);
    return Send(std::move(request), std::move(outcome));
}

CallOutcome SdkClient::Send(std::shared_ptr<HTTPRequest> request, CallOutcome outcome) {
    bool answered = false;
    const auto store = [&](bool error) {
        return [&, error](HTTPRequest&, const HTTPResponse& response) {
            outcome.viaErrorHandler = error;
            outcome.response = response;
            answered = true;
        };
    };
    request->SetResponseHandler(store(false));
    request->SetErrorHandler(store(true));
    request->Send();
    if (!waitUntil_([&] { return answered; })) {
        request->Cancel();
        outcome.response = HTTPResponse(static_cast<Tessera::Network::HTTPStatus>(0));
    }
    request->SetResponseHandler({});
    request->SetErrorHandler({});
    outcome.sessionKey = sessionKey_;
    return outcome;
}

std::int32_t SdkClient::ResultCode(const CallOutcome& outcome) {
    const auto status = static_cast<int>(outcome.response.Status());
    if (status == 0) return NoAnswer;
    if (status == 408) return Timeout;
    if (status == 400) return BadRequest;
    if (status < 200 || status > 299) return HttpStatusCodeIsNot2xx;
    const auto envelope = nlohmann::json::parse(outcome.response.Text(), nullptr, false);
    if (!envelope.is_object() || !envelope.contains("r") || !envelope["r"].is_number_integer() ||
        !envelope.contains("t") || !envelope["t"].is_string())
        return JsonExtractFrailed;
    const auto code = envelope["r"].get<std::int32_t>();
    if (code != 0 || SignatureExempt(outcome.path)) return code;
    if (!outcome.sessionKey) return ResponseSignatureUnmatched;
    const auto expected = ResponseSignature::Create(*outcome.sessionKey, outcome.requestId, "");
    return expected.Equals(outcome.response.GetHeader("X-SIGNATURE")) ? 0 : ResponseSignatureUnmatched;
}

std::int32_t SdkClient::Register(const std::string& name) {
    const RandomString random = RandomString::Create(32);
    const auto mask = MaskData::Create(publicKeyXml_, random);
    if (!mask) return NoAnswer;
    const CallOutcome outcome =
        Call("user/regist", nlohmann::json{{"Name", name}, {"DeviceToken", "android"}, {"Locale", "ja_JP"}}.dump(2),
             {{"X-MASK-DATA", mask->ToString()}});
    const std::int32_t code = ResultCode(outcome);
    if (code != 0) return code;
    const nlohmann::json payload = Payload(outcome);
    const std::string authorizationKey = payload.value("Extra", nlohmann::json::object()).value("AuthorizationKey", "");
    const auto key = CommonKey::Create(authorizationKey, random);
    if (!key) return JsonExtractFrailed;
    CommonKey::Store(*key, "_" + host_, true);
    searchId_ = payload.value("UserMaster", nlohmann::json::object()).value("search_id", "0");
    return code;
}

std::int32_t SdkClient::Login() {
    sessionKey_.reset();
    const AuthCount count = AuthCount::Resolve().Increment();
    const RandomString random = RandomString::Create(32);
    const CommonKey commonKey = CommonKey::Resolve("_" + host_);
    const auto mask = MaskData::Create(publicKeyXml_, random);
    if (!mask) return NoAnswer;
    const CallOutcome outcome =
        Call("user/login", {},
             {{"X-SEARCH-ID", searchId_},
              {"X-AUTH-COUNT", count.ToString()},
              {"X-AUTHORIZATION", AuthRequestSignature::Create(commonKey, searchId_, count, "")->ToString()},
              {"X-MASK-DATA", mask->ToString()}});
    const std::int32_t code = ResultCode(outcome);
    if (code != 0) return code;
    const auto session = SessionKey::Create(outcome.response.GetHeader("X-SESSION-KEY"), commonKey, random);
    const std::string signature = outcome.response.GetHeader("X-SIGNATURE");
    if (!session || !ResponseSignature::Create(*session, outcome.requestId, "").Equals(signature))
        return LoginResponseSignatureUnmatched;
    sessionKey_ = *session;
    AuthCount::Store(count, true);
    return code;
}

CallOutcome SdkClient::Download(const std::string& url, const std::filesystem::path& file) {
    auto request = std::make_shared<Tessera::Network::Get>(url, Tessera::Network::HTTPRequestType::Download);
    request->SetFileName(file.string());
    CallOutcome outcome;
    outcome.path = url;
    return Send(std::move(request), std::move(outcome));
}

}  // namespace devserver_test
