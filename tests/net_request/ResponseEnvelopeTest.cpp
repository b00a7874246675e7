// The result of a finished call from its status, envelope and response signature, and what the
// response log leaves out.
#include "net/request/ResponseEnvelope.h"

#include "engine/Log.h"
#include "net/ApiPath.h"
#include "net/ResponseData.h"
#include "sdk/accounts/ResponseSignature.h"
#include "sdk/accounts/SessionKey.h"
#include "sdk/net/HTTPResponse.h"
#include "state/SaveData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Tessera::Network::HTTPResponse;
using Tessera::Network::HTTPStatus;

constexpr const char* RequestId = "0123456789abcdef0123456789abcdef";
constexpr const char* Ok = R"({"r":0,"d":{"UserMaster":{"name":"a"}},"t":"2026-03-04 12:30:00"})";

// Missing sends no header, Valid signs with the key of Session(), and Wrong sends a fixed text
// that does not match.
enum class Signature { Missing, Valid, Wrong };

// One answer and the result expected from it. The signature and sessionHeld vary separately, so a
// case can carry a signature while the client holds no key to check it with. The name becomes part
// of the test's name, so it must be unique and use only characters GoogleTest accepts.
struct EnvelopeCase {
    const char* name;
    int status;
    const char* body;
    const char* path;
    Signature signature;
    bool sessionHeld;
    NetworkErrorCode code;
    const char* message;  ///< the error message afterwards; nullptr for the default text
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const EnvelopeCase& param, std::ostream* out) { *out << param.name; }

// The same fixed key is stored as the client's session and used to sign, so a Valid signature
// matches whenever the session is held.
Tessera::Accounts::SessionKey Session() { return Tessera::Accounts::SessionKey::Of({1, 2, 3, 4, 5, 6, 7, 8}); }

class ResponseEnvelopeTest : public testing::TestWithParam<EnvelopeCase> {
protected:
    // The session key lives in SaveData's static state; without the reset, a case with sessionHeld
    // false could find the key of an earlier one.
    void SetUp() override { SaveData::Reset(); }
    void TearDown() override { SaveData::Reset(); }
};

TEST_P(ResponseEnvelopeTest, TurnsTheAnswerIntoItsResultCode) {
    const EnvelopeCase& param = GetParam();
    if (param.sessionHeld) SaveData::SessionKey() = Session();
    // Only the timeout case gets a reason text, which it then expects back as its error message.
    HTTPResponse response(static_cast<HTTPStatus>(param.status), param.status == 408 ? "transfer timed out" : "");
    response.SetText(param.body);
    if (param.signature == Signature::Valid) {
        // Signed for the same request id that is passed to ExtractResponse below; a different id
        // would make the Valid cases fail.
        const auto signature = Tessera::Accounts::ResponseSignature::Create(Session(), std::string(RequestId), "");
        response.SetHeaders({{"X-SIGNATURE", signature.ToString()}});
    }
    if (param.signature == Signature::Wrong) response.SetHeaders({{"X-SIGNATURE", "bm90IHRoZSBzaWduYXR1cmU="}});

    const ExtractedResponse extracted =
        ResponseEnvelope::ExtractResponse(response, param.path, std::optional<std::string>(RequestId));
    EXPECT_EQ(extracted.code, param.code);
    EXPECT_EQ(extracted.errorMessage, param.message ? param.message : ResponseEnvelope::DEFAULT_ERROR_MESSAGE);
}

// The cases pin which check wins. A 503 with a valid, signed body is still HttpStatusCodeIsNot2xx,
// so the status outranks the body, while 408 and 400 have codes of their own. HTML from
// "/other/term" is TermWebView at 200 and 201, yet the same path at 404 is a status error. An
// envelope with a nonzero "r" keeps its code and text even when unsigned: 700 gives
// OutsidePeriodError, not ResponseSignatureUnmatched. A body without a readable "t" is
// JsonExtractFrailed, whatever its "r" says.
INSTANTIATE_TEST_SUITE_P(
    Answers, ResponseEnvelopeTest,
    testing::Values(
        EnvelopeCase{"Success", 200, Ok, "/user/data", Signature::Valid, true, NetworkErrorCode::None, ""},
        EnvelopeCase{"MissingSignature", 200, Ok, "/user/data", Signature::Missing, true,
                     NetworkErrorCode::ResponseSignatureUnmatched, nullptr},
        EnvelopeCase{"WrongSignature", 200, Ok, "/quest/start", Signature::Wrong, true,
                     NetworkErrorCode::ResponseSignatureUnmatched, nullptr},
        EnvelopeCase{"NoSessionKey", 200, Ok, "/user/data", Signature::Wrong, false,
                     NetworkErrorCode::ResponseSignatureUnmatched, nullptr},
        EnvelopeCase{"ExemptRegist", 200, Ok, "/user/regist", Signature::Missing, false, NetworkErrorCode::None, ""},
        EnvelopeCase{"ExemptLogin", 200, Ok, "/user/login", Signature::Wrong, true, NetworkErrorCode::None, ""},
        EnvelopeCase{"ExemptRecovery", 200, Ok, "/data_link/getRecoveryData", Signature::Missing, true,
                     NetworkErrorCode::None, ""},
        EnvelopeCase{"ExemptDebug", 200, Ok, "/debug/reset", Signature::Missing, true, NetworkErrorCode::None, ""},
        EnvelopeCase{"ErrorEnvelopeUnsigned", 200, R"({"r":700,"d":"期間外です","t":"2026-03-04 12:30:00"})",
                     "/quest/start", Signature::Missing, true, NetworkErrorCode::OutsidePeriodError, "期間外です"},
        EnvelopeCase{"ErrorEnvelopeWrongSignature", 200, R"({"r":402,"d":"既に","t":"2026-03-04 12:30:00"})",
                     "/friend/follow", Signature::Wrong, true, NetworkErrorCode::AlreadyFollow, "既に"},
        EnvelopeCase{"UnknownServerCode", 200, R"({"r":202,"d":"x","t":"2026-03-04 12:30:00"})", "/user/data",
                     Signature::Missing, true, NetworkErrorCode::NotEnoughNumber, "x"},
        EnvelopeCase{"TermsPage", 200, "<html><body>terms</body></html>", "/other/term", Signature::Missing, false,
                     NetworkErrorCode::TermWebView, nullptr},
        EnvelopeCase{"TermsPageCreated", 201, "<html></html>", "/other/term", Signature::Missing, false,
                     NetworkErrorCode::TermWebView, nullptr},
        EnvelopeCase{"TransportTimeout", 408, "", "/user/data", Signature::Missing, true, NetworkErrorCode::Timeout,
                     "transfer timed out"},
        EnvelopeCase{"NoConnection", 400, "", "/user/data", Signature::Missing, true, NetworkErrorCode::BadRequest,
                     nullptr},
        EnvelopeCase{"ServerError", 503, Ok, "/user/data", Signature::Valid, true,
                     NetworkErrorCode::HttpStatusCodeIsNot2xx, nullptr},
        EnvelopeCase{"NotFoundPage", 404, "<html></html>", "/other/term", Signature::Missing, true,
                     NetworkErrorCode::HttpStatusCodeIsNot2xx, nullptr},
        EnvelopeCase{"HtmlBody", 200, "<html></html>", "/user/data", Signature::Valid, true,
                     NetworkErrorCode::JsonExtractFrailed, nullptr},
        EnvelopeCase{"TruncatedBody", 200, R"({"r":0,"d":{"UserMaster":{"na)", "/user/data", Signature::Valid, true,
                     NetworkErrorCode::JsonExtractFrailed, nullptr},
        EnvelopeCase{"NotAnObject", 200, "[1,2]", "/user/data", Signature::Valid, true,
                     NetworkErrorCode::JsonExtractFrailed, nullptr},
        EnvelopeCase{"MissingTime", 200, R"({"r":0,"d":{}})", "/user/data", Signature::Valid, true,
                     NetworkErrorCode::JsonExtractFrailed, nullptr},
        EnvelopeCase{"TimeNotADate", 200, R"({"r":0,"d":{},"t":"soon"})", "/user/data", Signature::Valid, true,
                     NetworkErrorCode::JsonExtractFrailed, nullptr},
        EnvelopeCase{"ErrorWithoutTime", 200, R"({"r":700,"d":"x"})", "/quest/start", Signature::Missing, true,
                     NetworkErrorCode::JsonExtractFrailed, nullptr},
        EnvelopeCase{"EmptyBody", 200, "", "/user/data", Signature::Valid, true, NetworkErrorCode::JsonExtractFrailed,
                     nullptr}),
    [](const testing::TestParamInfo<EnvelopeCase>& info) { return std::string(info.param.name); });

TEST(ResponseEnvelope, KeepsThePayloadAndTheServerTimeOfASuccess) {
    HTTPResponse response(HTTPStatus::OK);
    response.SetText(Ok);
    // "/user/regist" is exempt from the signature check, so neither a session key, a header nor a
    // request id is needed to reach the payload.
    const ExtractedResponse extracted = ResponseEnvelope::ExtractResponse(response, "/user/regist", std::nullopt);
    ASSERT_TRUE(extracted.data);
    EXPECT_EQ(extracted.data->UserMaster.name, "a");
    EXPECT_EQ(extracted.dateTime, ParseDateTimeLeniently(std::string("2026-03-04 12:30:00")));
}

// Compares both ways: a path exempt only in the catalogue fails, and so does one exempt only in
// the check. The catalogue's paths lack the leading slash that the check expects.
TEST(ResponseEnvelope, LeavesUncheckedExactlyTheCallsTheCatalogueMarksExempt) {
    for (const auto& entry : net::ApiPaths())
        EXPECT_EQ(ResponseEnvelope::IsSignatureExempt("/" + std::string(entry.path)), entry.signatureExempt)
            << entry.path;
}

// Scheme, host, port and query are dropped, and a URL without a path yields "/" rather than an
// empty string.
TEST(ResponseEnvelope, ReadsTheAbsolutePathOfAUrl) {
    EXPECT_EQ(ResponseEnvelope::AbsolutePath("https://game.example:8443/user/login"), "/user/login");
    EXPECT_EQ(ResponseEnvelope::AbsolutePath("http://127.0.0.1/quest/start?x=1"), "/quest/start");
    EXPECT_EQ(ResponseEnvelope::AbsolutePath("http://127.0.0.1"), "/");
}

TEST(ResponseEnvelope, LeavesTheAuthorizationKeyOutOfTheLog) {
    // The key's value contains an escaped quote. A scan that ended at the first quote character
    // would leave the rest of the value, key, in the log.
    const std::string body = R"({"d":{"Extra":{"AuthorizationKey":"c2VjcmV0\"key","IsBeginner":true}}})";
    EXPECT_EQ(ResponseEnvelope::WithoutKeyMaterial(body), R"({"d":{"Extra":{"AuthorizationKey":"","IsBeginner":true}}})");
}

// The count is a bare number, so its digits and minus sign are removed while the space after the
// colon stays: "AuthCount": 17 becomes "AuthCount": followed by that space. The result is log text
// and need not parse as JSON. Neighbours such as SearchId are kept, and each occurrence is
// cleaned, not just the first.
TEST(ResponseEnvelope, LeavesATakeOversKeyAndCountOutOfTheLog) {
    const std::string body = R"({"d":{"RecoveryTargetData":{"MigrateInfo":{"AuthCount": 17,"AuthorizationKey":"a2V5",)"
                             R"("SearchId":"7"},"Other":{"AuthCount":-3}}}})";
    EXPECT_EQ(ResponseEnvelope::WithoutKeyMaterial(body),
              R"({"d":{"RecoveryTargetData":{"MigrateInfo":{"AuthCount": ,"AuthorizationKey":"","SearchId":"7"},)"
              R"("Other":{"AuthCount":}}}})");
    EXPECT_EQ(ResponseEnvelope::WithoutKeyMaterial(R"({"AuthCount":5)"), R"({"AuthCount":)") << "cut short";
    // Without a colon there is no value to remove, so the text comes back unchanged.
    EXPECT_EQ(ResponseEnvelope::WithoutKeyMaterial(R"({"AuthCount")"), R"({"AuthCount")");
}

TEST(ResponseEnvelope, LogsNoKeyMaterialOfABodyThatIsNoEnvelope) {
    std::string logged;
    // The sink refers to a local string, so it is replaced by an empty one before the test ends.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    HTTPResponse response(HTTPStatus::OK);
    response.SetText(R"({"r":0,"d":{"Extra":{"AuthorizationKey":"c2VjcmV0"}}})");  // no server time
    const ExtractedResponse extracted = ResponseEnvelope::ExtractResponse(response, "/user/regist", std::nullopt);
    engine::SetLogSink({});
    EXPECT_EQ(extracted.code, NetworkErrorCode::JsonExtractFrailed);
    // Shows that the failing body's log line was written at all; otherwise the next check would
    // pass on an empty log.
    EXPECT_NE(logged.find("error json text>>"), std::string::npos);
    EXPECT_EQ(logged.find("c2VjcmV0"), std::string::npos) << logged;
}

TEST(ResponseEnvelope, NamesTheCallItAnswersBeforeTheAnswerInTheLog) {
    std::vector<std::string> logged;
    // Each line arrives as a view and is copied into the vector, since the text behind it need not
    // last beyond the call.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    HTTPResponse response(HTTPStatus::OK);
    response.SetText(Ok);
    ResponseEnvelope::ExtractResponse(response, "/user/regist", std::string(RequestId));
    // The same body without an id: it must add no id line, which the count of one at the end
    // confirms.
    ResponseEnvelope::ExtractResponse(response, "/user/regist", std::nullopt);
    engine::SetLogSink({});
    const auto body = std::find(logged.begin(), logged.end(), std::string("[response]Body:") + Ok);
    ASSERT_NE(body, logged.end());
    // The line before the body is read next, so the body must not be the first entry.
    ASSERT_NE(body, logged.begin());
    EXPECT_EQ(*(body - 1), std::string("[response]X-REQUEST-ID:") + RequestId);
    const auto named = [](const std::string& line) { return line.starts_with("[response]X-REQUEST-ID:"); };
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), named), 1) << "a call without an id names none";
}

}  // namespace
