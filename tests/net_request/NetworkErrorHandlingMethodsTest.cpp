// The default reaction of every result code in every scene the handlers tell apart, driven by codes the
// development server answers; and the resends of a refused authentication count.
#include "net/request/NetworkErrorHandlingMethods.h"

#include "RequestRoadFixture.h"
#include "sdk/net/HTTPRequest.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

using net_request_test::RequestRoadFixture;
using net_request_test::Steps;

// For the codes that react by scene, 40, 311 and 700, this scene gets the general reaction and not
// one of the special ones.
constexpr int32_t Home = 4;
// The message that comes with an injected result code, expected both in the indicator and in the
// filled popup text.
constexpr const char* InjectedMessage = "injected result code";

struct ReactionCase {
    const char* name;
    int32_t code;
    int32_t scene;
    const char* node;  ///< nullptr: no message popup
    // Not compared when node is nullptr, since the test returns before it looks at a popup; the
    // same holds for the two flags below and for onOk.
    PopupWindow window;
    bool errorRoot;
    // True when the popup must carry a function that fills its text, false when it must carry
    // none.
    bool placeholders;
    Steps onHandler;   ///< what the handler itself does
    Steps onOk;        ///< what pressing the popup's button does
};

// Found by GoogleTest through the argument's type; without it a failure would print the bytes of
// the struct instead of the row's name.
void PrintTo(const ReactionCase& param, std::ostream* out) { *out << param.name; }

class NetworkErrorHandlingMethodsTest : public RequestRoadFixture {};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class NetworkErrorHandlingReactions : public NetworkErrorHandlingMethodsTest,
                                      public testing::WithParamInterface<ReactionCase> {};

// Each row runs one failing call and checks two moments apart: what has happened when the popup
// opens, and what its button adds.
TEST_P(NetworkErrorHandlingReactions, OpenTheirPopupAndActOnItsButton) {
    const ReactionCase& param = GetParam();
    SignIn();
    // Set after the sign-in and bound to one path, so only the call under test gets the code.
    SetFault({{"path", "party/save"}, {"result", param.code}});
    // Must be set before the call, because the handler picks its reaction by the scene when the
    // answer arrives.
    seams.screens.scene = param.scene;
    const auto indicator = Call("party/save", R"({"UserPartyList":[]})");

    EXPECT_EQ(static_cast<int32_t>(indicator->ErrorCode()), param.code);
    EXPECT_EQ(indicator->ErrorMessage(), InjectedMessage);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(steps, param.onHandler);
    // A row without a popup has no button to press, so its check ends here; code 300 is such a row
    // and opens its own dialog as a handler step.
    if (!param.node) {
        EXPECT_TRUE(seams.popups.opened.empty());
        return;
    }
    ASSERT_EQ(seams.popups.opened.size(), 1u);
    const MessagePopup& popup = seams.popups.opened[0].popup;
    EXPECT_EQ(popup.node, param.node);
    EXPECT_EQ(popup.window, param.window);
    EXPECT_EQ(popup.errorRoot, param.errorRoot);
    // Stops the test on a mismatch, because the block below calls the function.
    ASSERT_EQ(static_cast<bool>(popup.fillText), param.placeholders);
    if (param.placeholders) {
        // The code appears twice to show that each occurrence is replaced: code 13 gives "エラー(13)
        // injected result code 13".
        EXPECT_EQ(popup.fillText("エラー(<error_code>) <error_message> <error_code>"),
                  "エラー(" + std::to_string(param.code) + ") " + InjectedMessage + " " + std::to_string(param.code));
    }

    // Drops the handler's own steps, so the list holds only what the button does.
    steps.clear();
    seams.popups.PressOk();
    EXPECT_EQ(steps, param.onOk);
}

using S = Steps;
constexpr auto Small = PopupWindow::Small;
constexpr auto Middle = PopupWindow::Middle;
// The order matters in the comparison: the title scene is requested first and the popup closes
// after that.
const S ToTitle{"NextSceneTitle", "Close"};
const S CloseOnly{"Close"};

// Codes 40, 311 and 700 are listed once per scene in which they react differently. In battle the
// popup closes before the battle is left, while on the quest map the entry form is closed before
// the popup. Code 50 has no Close step, so its popup stays when the market page opens. Codes 202
// and 999 have no handler of their own and end in the same popup as code 1. The first field
// becomes part of the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, NetworkErrorHandlingReactions,
    testing::Values(
        ReactionCase{"Unknown", 1, Home, "SystemErrorOk", Middle, true, true, {}, ToTitle},
        ReactionCase{"LoginSignature", 4, Home, "SystemErrorOk", Middle, true, true, {}, ToTitle},
        ReactionCase{"RequestSignature", 5, Home, "DatalinkMultiDevicesError", Small, true, true, {}, ToTitle},
        ReactionCase{"BanWord", 13, Home, "SystemErrorOk", Middle, false, true, {}, CloseOnly},
        ReactionCase{"MaintenanceOnTitle", 40, ResultScreens::SceneTitle, "MaintenanceModeTitle", Middle, true, false,
                     {}, S{"OpenInformation()", "Close", "PlayTitleReturn"}},
        ReactionCase{"Maintenance", 40, Home, "MaintenanceMode", Middle, true, false, {}, ToTitle},
        ReactionCase{"AppUpdate", 50, Home, "VersionUpgrade", Middle, true, false, {}, S{"OpenMarketPage"}},
        ReactionCase{"MasterUpdate", 51, Home, "UpdateAssets", Middle, true, false, {}, ToTitle},
        ReactionCase{"ResourceUpdate", 52, Home, "UpdateAssets", Middle, true, false, {}, ToTitle},
        ReactionCase{"NotEnoughNumber", 202, Home, "SystemErrorOk", Middle, true, true, {}, ToTitle},
        ReactionCase{"ApNotEnough", 300, Home, nullptr, Middle, false, false, S{"OpenLackOfQuestStartAp"}, {}},
        ReactionCase{"IllegalRequest", 302, Home, "CommunicationError", Small, true, false, {}, ToTitle},
        ReactionCase{"ClearLimitInBattle", 311, ResultScreens::SceneBattle, "QuestBattleLimit", Small, false, false, {},
                     S{"Close", "JumpBattleToNextScene"}},
        ReactionCase{"ClearLimitOnMap", 311, ResultScreens::SceneQuestMap, "QuestBattleLimit", Small, false, false, {},
                     S{"CloseQuestEntryFormAndEndEpisode", "Close"}},
        ReactionCase{"ClearLimitElsewhere", 311, Home, "QuestBattleLimit", Small, false, false, {}, CloseOnly},
        ReactionCase{"OutsidePeriodOnTitle", 700, ResultScreens::SceneTitle, "EventOutPeriodResumeConfirm", Small,
                     false, false, {}, S{"OnOutsidePeriodError", "Close"}},
        ReactionCase{"OutsidePeriodInBattle", 700, ResultScreens::SceneBattle, "QuestOutPeriod", Small, false, false,
                     {}, S{"Close", "JumpBattleToNextScene"}},
        ReactionCase{"OutsidePeriodOnMap", 700, ResultScreens::SceneQuestMap, "QuestOutPeriod", Small, false, false,
                     {}, S{"CloseQuestEntryFormAndEndEpisode", "Close"}},
        ReactionCase{"OutsidePeriodInGacha", 700, ResultScreens::SceneGacha, "GachaEndError", Small, false, false, {},
                     ToTitle},
        ReactionCase{"OutsidePeriodAtHome", 700, Home, "SystemErrorOk", Middle, true, true, {}, ToTitle},
        ReactionCase{"FollowOver", 400, Home, "FollowUpperLimitError", Middle, false, false, {}, CloseOnly},
        ReactionCase{"FollowerOver", 401, Home, "FollowerUpperLimitError", Middle, false, false, {}, CloseOnly},
        ReactionCase{"AlreadyFollow", 402, Home, "SystemErrorOk", Middle, false, true, {}, CloseOnly},
        ReactionCase{"AlreadyUnfollow", 403, Home, "SystemErrorOk", Middle, false, true, {}, CloseOnly},
        ReactionCase{"AlreadyUnfollower", 404, Home, "SystemErrorOk", Middle, false, true, {}, CloseOnly},
        ReactionCase{"UndefinedUser", 405, Home, "IdSearchError", Middle, false, false, {}, CloseOnly},
        ReactionCase{"NotSearchMyself", 406, Home, "IdSearchError2", Middle, false, false, {}, CloseOnly},
        ReactionCase{"ExchangeOutsidePeriod", 801, Home, "ExchangeOutPeriod", Small, false, false, {},
                     S{"Close", "CloseExchangeConfirmAndRefreshList"}},
        ReactionCase{"ChallengeOutsidePeriod", 1101, Home, "ChallengetOutPeriod", Small, false, false, {}, CloseOnly},
        ReactionCase{"CodeNoHandlerKnows", 999, Home, "SystemErrorOk", Middle, true, true, {}, ToTitle}),
    [](const testing::TestParamInfo<ReactionCase>& info) { return std::string(info.param.name); });

TEST_F(NetworkErrorHandlingMethodsTest, ARetryPopupResendsOnYes) {
    SignIn();
    // The connection is dropped without an answer, which the client reports as BadRequest. The
    // fault is left in place on purpose, so that the resend fails as well.
    SetFault({{"path", "present/badge"}, {"drop", true}});
    const auto first = Call("present/badge");
    ASSERT_EQ(first->ErrorCode(), NetworkErrorCode::BadRequest);
    ASSERT_EQ(seams.popups.opened.size(), 1u);
    EXPECT_TRUE(seams.popups.opened[0].retry);
    EXPECT_TRUE(seams.popups.opened[0].popup.errorRoot);

    // The button only starts the resend; its result arrives over the following frames, so the test
    // steps until the second popup is there.
    seams.popups.PressOk();
    ASSERT_TRUE(StepUntil([&] { return seams.popups.opened.size() == 2; }, 20)) << "the resend failed again";
    EXPECT_TRUE(seams.popups.opened[1].retry);
    EXPECT_EQ(successes, 0);
}

TEST_F(NetworkErrorHandlingMethodsTest, ResendsARefusedLoginWithTheServersCountPlusOne) {
    SignIn();
    // Puts the stored count behind the server's, so the next login is refused. The server answers
    // with the count it has seen, 1, and the client resends with 1 + 1 = 2.
    Tessera::Accounts::AuthCount::Store(Tessera::Accounts::AuthCount::Create(0), true);
    const auto login = Login();
    // The indicator of the refused login keeps its own error, even though the resend goes on to
    // succeed.
    EXPECT_EQ(login->ErrorCode(), NetworkErrorCode::InvalidAuthCount);
    ASSERT_TRUE(StepUntil([&] { return logins == 2; }, 20)) << "the resent login succeeded";
    // Read from the first indicator's request, so the resend uses this same request object with
    // the header replaced.
    EXPECT_EQ(login->Request()->GetHeader("X-AUTH-COUNT"), "2") << "the server had seen count 1";
    // The new count is also stored, so the next login goes on from it.
    EXPECT_EQ(Tessera::Accounts::AuthCount::Resolve().Value(), 2);
    EXPECT_EQ(NetworkErrorHandlingMethods::RetryCountByInvalidAuthCount(), 1) << "a success does not reset it";
    EXPECT_TRUE(seams.popups.opened.empty());
    EXPECT_TRUE(SaveData::SessionKey());
}

TEST_F(NetworkErrorHandlingMethodsTest, GivesUpARefusedCountAtOnceWithoutTheServersCount) {
    SignIn();
    // An injected code 3 comes without the server's count, so there is no number to continue from
    // and the general error popup opens straight away.
    SetFault({{"path", "user/login"}, {"result", 3}});
    const auto login = Login();
    EXPECT_EQ(login->ErrorCode(), NetworkErrorCode::InvalidAuthCount);
    ASSERT_EQ(seams.popups.opened.size(), 1u);
    EXPECT_EQ(seams.popups.opened[0].popup.node, "SystemErrorOk");
    EXPECT_EQ(seams.popups.opened[0].popup.fillText("<error_code>"), "3");
    // Two indicators belong to the sign-in and one to this login; a resend would have made it
    // four.
    EXPECT_EQ(seams.popups.indicators.created, 3) << "nothing was resent";
}

/// A server that refuses every call with code 3 and a count, as a server whose count runs ahead would.
class RefusingServer {
public:
    explicit RefusingServer(std::string count) {
        // The pattern matches every path, so it does not matter which call the client sends. The
        // handler runs on a thread of the server while the test reads the counts, hence the lock.
        server_.Post(".*", [this, count](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            // A missing header gives an empty string, which is how a first login without a stored
            // count shows up in the list.
            counts_.push_back(request.get_header_value("X-AUTH-COUNT"));
            // The same count goes out each time, however often the client follows it, so the
            // refusals never end on the server's side.
            response.set_header("X-AUTH-COUNT", count);
            response.set_content(R"({"r":3,"d":"count","t":"2026-03-04 12:00:00"})", "application/json");
        });
        // Lets the system choose a free port and binds it before the thread starts, so Port() is
        // known as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Listening blocks, so it gets its own thread. The constructor then waits until the server
        // runs, so neither a request nor stop() can come too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~RefusingServer() {
        // Must come before the join, because the thread leaves its listening loop only after the
        // stop; destroying a thread that was not joined would end the program.
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }
    std::vector<std::string> Counts() const {
        // Returns a copy made under the lock, so the caller can compare it while the server is
        // still running.
        std::lock_guard lock(mutex_);
        return counts_;
    }

private:
    httplib::Server server_;
    mutable std::mutex mutex_;
    std::vector<std::string> counts_;
    int port_ = 0;
    std::thread thread_;
};

struct RefusedCountCase {
    const char* name;
    const char* serverCount;
    std::vector<std::string> sent;  ///< the counts the server saw before the client gave up
};

class NetworkErrorHandlingMethodsRefusedCount : public NetworkErrorHandlingMethodsTest,
                                                public testing::WithParamInterface<RefusedCountCase> {};

// Points the client at the refusing server and lets the handler resend until it gives up with a
// popup.
TEST_P(NetworkErrorHandlingMethodsRefusedCount, ResendsAtMostThreeTimesThenGivesUp) {
    RefusingServer refusing(GetParam().serverCount);
    // Takes over the fixture's settings and changes only the port, so the rest of the
    // configuration stays as in the other tests.
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(folder / "settings.json"));
    settings["port"] = refusing.Port();
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // Load reads it on the next line.
    std::ofstream(folder / "refusing.json") << settings.dump();
    ASSERT_TRUE(GameConfig::Load(folder / "refusing.json"));

    // There is no sign-in before this login, so no count is stored and the first request carries
    // none.
    auto login = NetworkIndicator::Create("user/login");
    login->SetSuccessAction([&](NetworkIndicator&) { ++successes; });
    Finish(login);
    // Finish covers only the first attempt; the resends run in these frames, and the popup marks
    // the end of them.
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20));
    EXPECT_EQ(refusing.Counts(), GetParam().sent);
    EXPECT_EQ(seams.popups.opened.size(), 1u);
    EXPECT_EQ(seams.popups.opened[0].popup.node, "SystemErrorOk");
    EXPECT_EQ(seams.popups.opened[0].popup.fillText("<error_code>"), "3");
    // Giving up leaves the counter at 0, whereas a resend that succeeds keeps it, as the login
    // test above shows.
    EXPECT_EQ(NetworkErrorHandlingMethods::RetryCountByInvalidAuthCount(), 0);
    EXPECT_EQ(successes, 0);
}

// With a server count of 7 the client sends no count first and then 7 + 1 = 8 three times, which
// makes four requests in all. The second row holds the largest 32-bit signed value, which has no
// successor.
INSTANTIATE_TEST_SUITE_P(
    ServerCounts, NetworkErrorHandlingMethodsRefusedCount,
    testing::Values(RefusedCountCase{"Seven", "7", {"", "8", "8", "8"}},
                    // No count can follow the largest one: the answer is malformed and nothing is resent.
                    RefusedCountCase{"Largest", "2147483647", {""}}),
    [](const testing::TestParamInfo<RefusedCountCase>& info) { return std::string(info.param.name); });

// The template's own placeholders are replaced wherever they occur. The inserted message is not
// searched for the code again, so its "<error_code>" is still there in the result.
TEST(NetworkErrorHandlingMethods, FillsEveryPlaceholderOfTheMessage) {
    EXPECT_EQ(NetworkErrorHandlingMethods::FillPlaceholders("[<error_code>] <error_message>/<error_message>",
                                                            NetworkErrorCode::BadRequest, "a<error_code>b"),
              "[9993] a<error_code>b/a<error_code>b")
        << "the code is filled before the message, so a message's own placeholder stays";
}

TEST(NetworkErrorHandlingMethods, StartsEveryTableWithoutASuccessAction) {
    const auto& table = NetworkErrorHandlingMethods::DefaultHandlers();
    // Adding or removing a default handler means changing this number as well.
    EXPECT_EQ(table.size(), 24u);
    EXPECT_FALSE(table.contains(NetworkErrorCode::None));
    // These codes are left out of the table on purpose of the general reaction: code 202 above,
    // for one, still opens the SystemErrorOk popup.
    for (auto code : {NetworkErrorCode::LoginRequestSignatureUnmatched, NetworkErrorCode::NotEnoughNumber,
                      NetworkErrorCode::ResponseSignatureUnmatched, NetworkErrorCode::HttpStatusCodeIsNot2xx,
                      NetworkErrorCode::JsonExtractFrailed})
        EXPECT_FALSE(table.contains(code)) << static_cast<int32_t>(code);
}

}  // namespace
