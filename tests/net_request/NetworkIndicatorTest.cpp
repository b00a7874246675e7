// Request indicators against the development server: the request each path builds, the road from the
// answer to its handler, retries, lost requests and the hand-over of the loading icon.
#include "net/request/NetworkIndicator.h"

#include "RequestRoadFixture.h"
#include "net/ApiPath.h"
#include "sdk/accounts/RequestSignature.h"
#include "sdk/net/HTTPRequest.h"
#include "state/SaveLoginTermSendLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using net_request_test::RequestRoadFixture;
using net_request_test::Steps;

class NetworkIndicatorTest : public RequestRoadFixture {
protected:
    static std::string Body(const NetworkIndicator& indicator) {
        const auto& raw = indicator.Request()->GetRawBody();
        return raw ? std::string(raw->begin(), raw->end()) : std::string("<none>");
    }

    // A full hour of one fixed day in local time: At(12) is noon on 4 March 2026.
    static DateTime At(int hour) {
        return DateTime{date::local_days{date::year{2026} / 3 / 4} + std::chrono::hours(hour)};
    }
};

// One path and the two optional header groups expected on it; the remaining headers are the same
// for each row.
struct HeaderCase {
    const char* path;
    bool requestId;
    bool versionSums;
};

void PrintTo(const HeaderCase& param, std::ostream* out) { *out << param.path; }

class NetworkIndicatorHeaders : public NetworkIndicatorTest, public testing::WithParamInterface<HeaderCase> {};

TEST_P(NetworkIndicatorHeaders, CarryTheCommonHeadersOfThePath) {
    const HeaderCase& param = GetParam();
    // The key ends in the host name, so a search id is stored per server.
    Tessera::Accounts::StoredPreferences::SetString("SearchId_127.0.0.1", "123456789");
    // Gives the indicator a key to sign with, as no sign-in takes place here. The value itself
    // does not matter.
    SaveData::SessionKey() = Tessera::Accounts::SessionKey::Of({9, 8, 7, 6, 5, 4, 3, 2});
    const auto indicator = NetworkIndicator::Create(param.path);
    const auto& request = *indicator->Request();

    EXPECT_EQ(request.Uri(), GameConfig::GetBaseUrl() + param.path);
    EXPECT_EQ(request.GetHeader("X-OS-TYPE"), "2");
    EXPECT_TRUE(request.GetAllHeaders().contains("X-APP-VERSION"));
    EXPECT_EQ(request.GetHeader("X-SEARCH-ID"), "123456789");
    EXPECT_EQ(request.GetAllHeaders().contains("X-REQUEST-ID"), param.requestId);
    // The indicator must report an id exactly when its request carries one, since the signature is
    // computed over that id.
    EXPECT_EQ(indicator->RequestId().has_value(), param.requestId);
    EXPECT_EQ(request.GetAllHeaders().contains("X-SIGNATURE"), param.requestId) << "signed only with a request id";
    EXPECT_EQ(request.GetAllHeaders().contains("X-MASTER-VERSION-SUM"), param.versionSums);
    EXPECT_EQ(request.GetAllHeaders().contains("X-RESOURCE-VERSION-SUM"), param.versionSums);
    EXPECT_FALSE(request.GetAllHeaders().contains("X-LOGIN-TERM")) << "no server time is known yet";
}

// The rows form three groups: registration has neither a request id nor version sums, calls such
// as login and resume have the id alone, and ordinary game calls have both.
INSTANTIATE_TEST_SUITE_P(
    Paths, NetworkIndicatorHeaders,
    testing::Values(HeaderCase{"user/regist", false, false}, HeaderCase{"user/login", true, false},
                    HeaderCase{"other/term", true, false}, HeaderCase{"master/list", true, false},
                    HeaderCase{"shop/prePurchase", true, false}, HeaderCase{"data_link/link", true, false},
                    HeaderCase{"application/resume", true, false}, HeaderCase{"quest/continue", true, false},
                    HeaderCase{"quest/start", true, true}, HeaderCase{"quest/end", true, true},
                    HeaderCase{"friend/list", true, true}, HeaderCase{"gacha/draw", true, true}),
    [](const testing::TestParamInfo<HeaderCase>& info) {
        // GoogleTest does not allow a slash in a test name, so "quest/start" becomes
        // "quest_start".
        std::string name = info.param.path;
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    });

// Compares the headers with the flags of the catalogue entry itself, so a new entry is covered
// without a change here. The table above states its expectations by hand and so checks a sample of
// the flags independently.
TEST_F(NetworkIndicatorTest, EveryCatalogueCallCarriesTheRequestIdAndSumsItsEntryNames) {
    for (const auto& entry : net::ApiPaths()) {
        const auto indicator = NetworkIndicator::Create(std::string(entry.path));
        const auto& headers = indicator->Request()->GetAllHeaders();
        EXPECT_EQ(headers.contains("X-REQUEST-ID"), entry.requestId) << entry.path;
        EXPECT_EQ(headers.contains("X-MASTER-VERSION-SUM"), entry.versionSums) << entry.path;
        EXPECT_EQ(headers.contains("X-RESOURCE-VERSION-SUM"), entry.versionSums) << entry.path;
    }
}

TEST_F(NetworkIndicatorTest, WithoutAStoredSearchIdStoresZeroAndSendsNoSearchIdOrLoginTerm) {
    // Server time and device clock both stand at noon, for which the login term test below does
    // get a header. Here none is sent, because the player has no search id yet.
    SaveData::ServerTime() = At(12);
    seams.clock.now = At(12);
    const auto indicator = NetworkIndicator::Create("user/data");
    // Creating the indicator is enough to write the "0"; the request is never sent in this test.
    EXPECT_EQ(Tessera::Accounts::StoredPreferences::GetString("SearchId_127.0.0.1"), "0");
    EXPECT_FALSE(indicator->Request()->GetAllHeaders().contains("X-SEARCH-ID"));
    EXPECT_FALSE(indicator->Request()->GetAllHeaders().contains("X-LOGIN-TERM"));
}

TEST_F(NetworkIndicatorTest, SignsTheUrlAndRequestIdButNeverTheBody) {
    const auto session = Tessera::Accounts::SessionKey::Of({1, 2, 3, 4});
    SaveData::SessionKey() = session;
    // Two different bodies must both match a signature computed without them.
    for (const char* body : {R"({"a":1})", R"({"b":"something else"})"}) {
        const auto indicator = NetworkIndicator::Create("party/save", std::string(body));
        // The signed address is host, port and path without the scheme. The expected value is
        // computed anew in each round because it depends on that indicator's own request id, and
        // the last argument stays empty whatever the body.
        const auto expected = Tessera::Accounts::RequestSignature::Create(
            session, "127.0.0.1:" + std::to_string(GameConfig::Port()) + "/party/save", *indicator->RequestId(), "");
        EXPECT_EQ(indicator->Request()->GetHeader("X-SIGNATURE"), expected.ToString()) << body;
        EXPECT_EQ(Body(*indicator), body);
    }
    EXPECT_EQ(Body(*NetworkIndicator::Create("user/data")), "") << "an empty body, not \"{}\"";
}

TEST_F(NetworkIndicatorTest, AppliesServerTimeAndNoticesBeforeTheSuccessAction) {
    SignIn();
    std::optional<DateTime> seenServerTime;
    const auto indicator = NetworkIndicator::Create("user/data");
    // The indicator is captured by reference to compare it with the argument. The checks run while
    // the action does, so they see the state exactly as a caller's success action would.
    indicator->SetSuccessAction([&](NetworkIndicator& done) {
        steps.push_back("success");
        seenServerTime = SaveData::ServerTime();
        EXPECT_EQ(&done, indicator.get());
    });
    Finish(indicator);
    EXPECT_EQ(indicator->ErrorCode(), NetworkErrorCode::None);
    // The order is the point here: the clock restarts, the present box is refilled, and only then
    // does the caller's action run, so the action can rely on both.
    EXPECT_EQ(steps, (Steps{"ResetApplicationTime", "OverwriteNotReceivedPresentList(0)", "success"}));
    ASSERT_TRUE(seenServerTime);
    EXPECT_EQ(*seenServerTime, indicator->ReceivedDateTime());
    // Rules out that both times are equal merely because neither was filled from the answer.
    EXPECT_NE(*seenServerTime, ZeroDateTime());
    ASSERT_NE(indicator->ReceivedData(), nullptr);
    EXPECT_EQ(indicator->ReceivedData()->UserItemList.size(), 6u) << "the starter state";
}

TEST_F(NetworkIndicatorTest, LogsTheLoginTermOfASucceededCallOnly) {
    SignIn();
    SaveData::ServerTime() = At(12);
    seams.clock.now = At(12);
    // The term is sent with this call, but the call fails, so the term must not be logged.
    SetFault({{"path", "present/badge"}, {"result", 302}});
    const auto failed = Call("present/badge");
    EXPECT_EQ(failed->Request()->GetHeader("X-LOGIN-TERM"), "2");
    EXPECT_TRUE(SaveData::LoginTermSendLog().Log().empty());

    // The same hour still applies, so the second call carries the term again and its success logs
    // it.
    ClearFaults();
    const auto succeeded = Call("present/badge");
    EXPECT_EQ(succeeded->ErrorCode(), NetworkErrorCode::None);
    EXPECT_EQ(SaveData::LoginTermSendLog().Log(), std::vector<LoginTerm>{LoginTerm::Between12to14});
    EXPECT_FALSE(NetworkIndicator::Create("present/badge")->Request()->GetAllHeaders().contains("X-LOGIN-TERM"))
        << "a term is sent until it is logged";
}

struct FaultCase {
    const char* name;
    // Holds the fault without a path; the test adds the path to a copy.
    nlohmann::json fault;
    NetworkErrorCode code;
    const char* node;  ///< the popup that opens
    bool errorRoot;
};

void PrintTo(const FaultCase& param, std::ostream* out) { *out << param.name; }

class NetworkIndicatorFaults : public NetworkIndicatorTest, public testing::WithParamInterface<FaultCase> {};

// Runs the same call under each fault and expects the caller's error action and the default popup
// together: setting an error action does not replace the default reaction.
TEST_P(NetworkIndicatorFaults, GiveTheirCodeAndReactionWithoutSuccess) {
    const FaultCase& param = GetParam();
    SignIn();
    nlohmann::json fault = param.fault;
    fault["path"] = "user/data";
    SetFault(fault);
    int customErrors = 0;
    auto indicator = NetworkIndicator::Create("user/data");
    indicator->SetSuccessAction([&](NetworkIndicator&) { ++successes; });
    indicator->SetErrorAction([&](NetworkIndicator& failed) {
        ++customErrors;
        EXPECT_EQ(failed.ErrorCode(), param.code);
    });
    Finish(indicator);

    EXPECT_EQ(indicator->ErrorCode(), param.code);
    EXPECT_EQ(successes, 0);
    // Exactly one run, so a failure is not reported twice on its way through the checks of the
    // answer.
    EXPECT_EQ(customErrors, 1);
    EXPECT_TRUE(steps.empty()) << "no success bookkeeping";
    ASSERT_EQ(seams.popups.opened.size(), 1u);
    EXPECT_EQ(seams.popups.opened[0].popup.node, param.node);
    EXPECT_EQ(seams.popups.opened[0].popup.errorRoot, param.errorRoot);
}

// The faults strike at different stages: no answer at all, a bad HTTP status, a body cut short, a
// wrong signature, and well-formed answers with an error code. Only the dropped connection offers
// a retry; the others send the player on with a plain button or an update notice.
INSTANTIATE_TEST_SUITE_P(
    Faults, NetworkIndicatorFaults,
    testing::Values(
        FaultCase{"ServerError", {{"status", 503}}, NetworkErrorCode::HttpStatusCodeIsNot2xx, "SystemErrorOk", true},
        FaultCase{"TruncatedBody", {{"truncate", true}}, NetworkErrorCode::JsonExtractFrailed, "SystemErrorOk", true},
        FaultCase{"BadSignature", {{"badSignature", true}}, NetworkErrorCode::ResponseSignatureUnmatched,
                  "SystemErrorOk", true},
        FaultCase{"DroppedConnection", {{"drop", true}}, NetworkErrorCode::BadRequest, "SystemErrorRetry", true},
        FaultCase{"OutdatedMaster", {{"outdatedMaster", true}}, NetworkErrorCode::MasterUpdate, "UpdateAssets", true},
        FaultCase{"UnhandledCode", {{"result", 202}}, NetworkErrorCode::NotEnoughNumber, "SystemErrorOk", true}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(NetworkIndicatorTest, ShowsTheCodeAndTheDefaultMessageOfABadSignature) {
    SignIn();
    SetFault({{"path", "user/data"}, {"badSignature", true}});
    Call("user/data");
    ASSERT_EQ(seams.popups.opened.size(), 1u);
    // No server message belongs to this error, so the default text is filled in next to the code
    // 9996.
    EXPECT_EQ(seams.popups.opened[0].popup.fillText("<error_code>:<error_message>"), "9996:予期せぬエラーが発生しました。");
    seams.popups.PressOk();
    EXPECT_EQ(steps, (Steps{"NextSceneTitle", "Close"}));
}

TEST_F(NetworkIndicatorTest, ARetryResendsTheSameRequestAndRunsTheFirstSuccessAction) {
    SignIn();
    SetFault({{"path", "user/data"}, {"drop", true}});
    const auto first = Call("user/data");
    ASSERT_EQ(first->ErrorCode(), NetworkErrorCode::BadRequest);
    ASSERT_EQ(seams.popups.opened.size(), 1u);
    ASSERT_TRUE(seams.popups.opened[0].retry);

    // Cleared before the button is pressed, so the resend gets a normal answer.
    ClearFaults();
    // Kept as copies, because the resend works on the same request object and could otherwise
    // change what is compared.
    const std::string requestId = first->Request()->GetHeader("X-REQUEST-ID");
    const std::string signature = first->Request()->GetHeader("X-SIGNATURE");
    seams.popups.PressOk();
    // Call installed the action that counts successes on the first indicator; the count can reach
    // 1 only if the resend runs that action.
    EXPECT_TRUE(StepUntil([&] { return successes == 1; }, 20));
    EXPECT_EQ(first->Request()->GetHeader("X-REQUEST-ID"), requestId);
    EXPECT_EQ(first->Request()->GetHeader("X-SIGNATURE"), signature);
    // The retry shows a new indicator around the old request, so the total rises although the
    // headers stay the same.
    EXPECT_EQ(seams.popups.indicators.created, 2 + 2) << "sign-in, the call and its retry copy";
    EXPECT_EQ(seams.popups.opened.size(), 1u) << "the resent request was answered";
}

TEST_F(NetworkIndicatorTest, GivesUpALostRequestWithTheCommunicationErrorReaction) {
    SignIn();
    // The answer is held back for ten minutes, far longer than the 60 second time-out set below.
    SetFault({{"path", "user/data"}, {"delayMs", 600000}});
    auto indicator = NetworkIndicator::Create("user/data");
    indicator->Request()->SetTimeout(60);
    indicator->SetSuccessAction([&](NetworkIndicator&) { ++successes; });
    indicator->Appear();
    // From here each frame advances the runtime clock by 1/30 second. Time-out plus margin
    // therefore take (60 + margin) * 30 frames, and the first run stops 5 frames short of that.
    runtime.clock.SetFrameStep(1.0 / 30);
    // Within every attempt's time-out and the margin the indicator waits.
    const int framesBeforeGivingUp = static_cast<int>((60 + NetworkIndicator::LostRequestMarginSeconds) * 30) - 5;
    runtime.Step(framesBeforeGivingUp);
    EXPECT_FALSE(indicator->Finished());
    // Ten more frames pass the limit by about 5, which leaves some play for rounding on both
    // sides.
    runtime.Step(10);
    ASSERT_TRUE(indicator->Finished());
    EXPECT_EQ(indicator->ErrorCode(), NetworkErrorCode::Timeout);
    ASSERT_EQ(seams.popups.opened.size(), 1u);
    // A lost request is treated like a broken connection: the player may send it again.
    EXPECT_TRUE(seams.popups.opened[0].retry);
    EXPECT_EQ(successes, 0);
}

TEST_F(NetworkIndicatorTest, ASecondSuccessActionIsRefusedAndOnlyTheFirstRuns) {
    int first = 0, second = 0;
    const auto indicator = NetworkIndicator::Create("other/term");
    indicator->SetSuccessAction([&](NetworkIndicator&) { ++first; });
    // The second action is refused with an exception at once, and the first stays in place and
    // still runs.
    EXPECT_THROW(indicator->SetSuccessAction([&](NetworkIndicator&) { ++second; }), std::logic_error);
    Finish(indicator);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(NetworkIndicatorTest, ATermsPageRunsTheSuccessActionWithoutBookkeeping) {
    const auto indicator = Call("other/term");
    // The answer is a page and not a JSON record, so it has a code of its own. That code is not
    // None, yet it counts as a success: the success action runs and no popup is involved.
    EXPECT_EQ(indicator->ErrorCode(), NetworkErrorCode::TermWebView);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(indicator->Response()->GetHeader("X-TERM-VERSION"), "1");
    // The page brings no server time, so the saved one stays unset and the application clock is
    // not restarted.
    EXPECT_EQ(SaveData::ServerTime(), std::nullopt);
    EXPECT_TRUE(steps.empty());
}

// The animation time outlives the single indicator. The first starts at 0 and ends at 0.5, the
// second starts from that 0.5 and leaves 1.0 behind, so the icon does not jump between two calls.
TEST_F(NetworkIndicatorTest, ContinuesTheIconAnimationFromOneIndicatorToTheNext) {
    Call("other/term");
    Call("other/term");
    EXPECT_EQ(seams.popups.indicators.startTimes, (std::vector<float>{0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(NetworkIndicator::LastAnimationTime(), 1.0f);
}

}  // namespace
