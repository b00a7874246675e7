// One batch against canned answers of the HTTP layer's stub hook: the result code the answers give,
// the reaction it selects, the storage check, the retry over the same requests, and the cancel of an
// indicator destroyed while its transfers run.
#include "content/download/DownloadIndicator.h"

#include "DownloadFixture.h"
#include "sdk/net/HTTPRequest.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using content_download_test::DownloadFixture;
using Tessera::Network::HTTPResponse;
using Tessera::Network::HTTPStatus;
using Tessera::Network::StubRequestResult;

/// A file hash made of one repeated digit.
std::string Hash(char digit) { return std::string(64, digit); }
// The last path segment is the hash, which the stub uses to look up its answer. The stub answers
// in place of the network, so nothing has to listen on port 1.
std::string Url(char digit) { return "https://127.0.0.1:1/download/" + Hash(digit); }

/// A canned answer: the status, and whether the transport reports it to the error handler.
struct Canned {
    int status;
    // Lets a 200 still count as failed, as when a transfer breaks off after its status has
    // arrived.
    bool throughErrorHandler = false;
};

class DownloadIndicatorTest : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        // A fatal failure in the base SetUp returns only from there, so it has to be checked
        // before going on.
        if (HasFatalFailure()) return;
        Tessera::Network::Config::SetStubRequest(true);
        // Runs once for each request that is really sent, so the count tells apart a URL that was
        // held back from one that was answered.
        Tessera::Network::Config::SetStubRequestProviderFunc([this](Tessera::Network::HTTPRequest& request) {
            ++sent;
            const std::string hash = request.Uri().substr(request.Uri().find_last_of('/') + 1);
            // A hash without an entry gets 200, so a test lists only the answers that differ, and
            // clearing the map makes a retry succeed.
            const Canned canned = answers.count(hash) ? answers[hash] : Canned{200};
            auto response = std::make_shared<HTTPResponse>(static_cast<HTTPStatus>(canned.status));
            // Only 200 to 299 without the flag succeeds: 204 passes, while 304 and a flagged 200
            // go to the error handler.
            return canned.throughErrorHandler || canned.status < 200 || canned.status > 299
                       ? StubRequestResult::Failure(response)
                       : StubRequestResult::Success(response);
        });
    }

    /// Shows a batch of the URLs whose success and unknown-error reactions are recorded, and steps
    /// until it has been evaluated.
    DownloadIndicator* Run(const std::vector<std::string>& urls) {
        DownloadIndicator* indicator = DownloadIndicator::Create(urls, false);
        EXPECT_NE(indicator, nullptr);
        if (!indicator) return nullptr;
        // Only the success action is set, so a failed batch shows its ordinary popup, which the
        // seams record. Progress is read inside the callback, while the indicator is certain to
        // exist.
        indicator->SetSuccessAction([this](DownloadIndicator& done) {
            ++successes;
            progress = done.GetProgress();
        });
        Show(*indicator);
        return indicator;
    }
    void Show(DownloadIndicator& indicator) {
        // The batch is held on its own, so the condition below stays valid even if the indicator
        // is destroyed during the evaluation. An empty current marks the batch as evaluated.
        const std::shared_ptr<DownloadBatch> batch = indicator.Batch();
        indicator.Appear();
        EXPECT_TRUE(StepUntil([&] { return !batch->current; }, 20));
    }

    std::map<std::string, Canned> answers;
    int sent = 0;
    int successes = 0;
    // No real progress is negative, so this value shows that no callback has stored one.
    float progress = -1;
};

struct ResultCase {
    const char* name;
    std::vector<Canned> answers;
    // Compared only when the popup is SystemErrorOk, because that popup's text carries the number.
    DownloadErrorCode code;
    const char* popup;  ///< the node opened; empty for the success action
};

class DownloadIndicatorResult : public DownloadIndicatorTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(DownloadIndicatorResult, TurnsTheAnswersIntoOneCodeAndItsReaction) {
    std::vector<std::string> urls;
    for (std::size_t i = 0; i < GetParam().answers.size(); ++i) {
        // Each answer gets its own hash: the first belongs to 64 times 'a', the second to 64 times
        // 'b'. The batch therefore keeps the order of the case.
        const char digit = static_cast<char>('a' + i);
        answers[Hash(digit)] = GetParam().answers[i];
        urls.push_back(Url(digit));
    }
    Run(urls);
    // The two outcomes exclude each other: either the success action runs once and no popup opens,
    // or one popup opens and the action stays silent.
    EXPECT_EQ(successes, GetParam().popup[0] == '\0' ? 1 : 0);
    const std::string popup = GetParam().popup;
    if (popup.empty()) {
        EXPECT_TRUE(seams.popups.opened.empty());
        return;
    }
    ASSERT_EQ(seams.popups.opened.size(), 1u);
    const auto& opened = seams.popups.opened.front();
    EXPECT_EQ(opened.popup.node, popup);
    EXPECT_TRUE(opened.popup.errorRoot);
    if (popup == "SystemErrorOk") {
        ASSERT_TRUE(opened.popup.fillText);
        // Filling a template of its own shows that both placeholders are replaced, the code by its
        // number.
        EXPECT_EQ(opened.popup.fillText("<error_code>: <error_message>"),
                  std::to_string(static_cast<int>(GetParam().code)) + ": 予期せぬエラーが発生しました。");
        seams.popups.PressOk();
        // The switch to the title is requested before the popup closes.
        EXPECT_EQ(seams.steps, (net_request_test::Steps{"NextSceneTitle", "Close"}));
    }
}

// The code follows a ranking, not the order of the answers: 408 wins over the 404 before it, and
// 400 over the 500 before it. Both winners offer a retry, whereas a lone 304 leads to the title.
// The flagged 200 counts like a 400, although its status alone would pass.
INSTANTIATE_TEST_SUITE_P(
    Answers, DownloadIndicatorResult,
    testing::Values(ResultCase{"AllFine", {{200}, {204}, {200}}, DownloadErrorCode::None, ""},
                    ResultCase{"TimeoutBeforeNotFound", {{404}, {408}, {200}}, DownloadErrorCode::Timeout, "SystemErrorRetry"},
                    ResultCase{"NoAnswerBeforeServerError", {{500}, {400}}, DownloadErrorCode::BadRequest, "SystemErrorRetry"},
                    ResultCase{"NotModifiedAlone", {{304}, {200}}, DownloadErrorCode::HttpStatusCodeIsNot2xx, "SystemErrorOk"},
                    ResultCase{"CutOffTransferWithItsOkStatus", {{200}, {200, true}}, DownloadErrorCode::BadRequest,
                               "SystemErrorRetry"}),
    [](const testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

// Three of the five URLs answer 404 and two fall back to 200, so the progress is 2 / 5 = 0.4.
TEST_F(DownloadIndicatorTest, CountsOnlyAcceptedAnswersInItsProgress) {
    answers[Hash('c')] = answers[Hash('d')] = answers[Hash('e')] = {404};
    DownloadIndicator* indicator = DownloadIndicator::Create({Url('a'), Url('b'), Url('c'), Url('d'), Url('e')}, false);
    ASSERT_NE(indicator, nullptr);
    // Set directly on the batch, this handler receives the failure of a batch whose only errors
    // are 404 and reads the progress at that moment.
    indicator->Batch()->handlers[DownloadErrorCode::UnknownError] = [this](DownloadIndicator& failed) {
        progress = failed.GetProgress();
    };
    Show(*indicator);
    EXPECT_FLOAT_EQ(progress, 0.4f);
}

// The first round sends two requests and the 408 opens the retry popup. The second sends both
// again, including the one already accepted, which makes four. Progress starts afresh with them
// and ends at 2 / 2, not above 1.
TEST_F(DownloadIndicatorTest, RetrySendsTheWholeBatchAgainAndRunsTheFirstSuccessAction) {
    answers[Hash('b')] = {408};
    Run({Url('a'), Url('b')});
    ASSERT_EQ(Opened("SystemErrorRetry"), 1);
    EXPECT_EQ(sent, 2);
    answers.clear();
    seams.popups.PressOk();
    // The button restarts the batch by itself, so the test only steps on and does not call Show
    // again.
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }, 20));
    EXPECT_EQ(sent, 4);
    EXPECT_FLOAT_EQ(progress, 1.0f);
}

class DownloadIndicatorWithoutSuccessAction : public DownloadIndicatorTest,
                                               public testing::WithParamInterface<bool> {};

TEST_P(DownloadIndicatorWithoutSuccessAction, ShowsTheSystemErrorWithCodeZeroOnSuccess) {
    DownloadIndicator* indicator = DownloadIndicator::Create({Url('a')}, false);
    ASSERT_NE(indicator, nullptr);
    if (GetParam()) indicator->SetSuccessAction({});
    Show(*indicator);
    ASSERT_EQ(Opened("SystemErrorOk"), 1);
    // Zero is the number of DownloadErrorCode::None: the transfers went well, but there was no
    // action to hand the result to.
    EXPECT_EQ(seams.popups.opened.front().popup.fillText("<error_code>"), "0");
}

// A registered action that holds nothing is no handler: the batch still gets its reaction.
INSTANTIATE_TEST_SUITE_P(Actions, DownloadIndicatorWithoutSuccessAction, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "RegisteredEmpty" : "NeverRegistered");
                         });

// Needs a real transfer that is still waiting when its indicator goes. The server holds its answer
// back for 60 seconds, far longer than the few frames stepped here.
TEST_F(DownloadIndicatorTest, DestroyedBeforeItsAnswersItCancelsItsTransfersAndCallsNothing) {
    Tessera::Network::Config::SetStubRequest(false);
    // Must come before the URL is built, because starting the server sets the port. The macro also
    // stops the test if an ASSERT inside fails.
    ASSERT_NO_FATAL_FAILURE(StartServer());
    SetDownloadFault({{"delayMs", 60000}});
    DownloadIndicator* indicator = DownloadIndicator::Create({"https://" + DownloadUri() + "/" + Hash('a')}, false);
    ASSERT_NE(indicator, nullptr);
    indicator->SetSuccessAction([this](DownloadIndicator&) { ++successes; });
    // A weak reference does not keep the request alive, so its expiry proves that the batch and
    // the worker have both let go.
    const std::weak_ptr<Tessera::Network::HTTPRequest> request = indicator->Batch()->requests.front();
    indicator->Appear();
    // Gives the worker time to take up the transfer; the check after it makes sure there is still
    // something to cancel.
    runtime.Step(3);
    ASSERT_FALSE(request.expired());
    runtime.runtime.DestroyImmediate(indicator->GetObject());
    runtime.Step(2);
    const auto warnings = recorder->Messages(Tessera::LogLevel::Warn);
    EXPECT_TRUE(std::find(warnings.begin(), warnings.end(), "Disconnect order was confirmed.") != warnings.end())
        << "the worker was told to drop the transfer";
    EXPECT_TRUE(request.expired()) << "the worker let go of the cancelled transfer";
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(seams.popups.opened.empty());
}

// The last segment, "PlayerCaches", is not a 64-digit hash, so only one of the two URLs reaches
// the stub. The other fails the batch just as a missing answer would, although the first one
// succeeded.
TEST_F(DownloadIndicatorTest, UrlWithoutFileHashIsNeverSentAndCountsAsNoAnswer) {
    Run({Url('a'), "https://127.0.0.1:1/download/../PlayerCaches"});
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Opened("SystemErrorRetry"), 1);
}

TEST_F(DownloadIndicatorTest, FileRefusedByTheCheckIsDeletedAndCountsAsNoAnswer) {
    const std::string path = GameConfig::GameCachePath() + "/" + Hash('a');
    // The canned answer has no body, so the file a transfer would leave is placed by hand where
    // the cache expects it, under its hash.
    std::ofstream(path) << "not what the list promised";
    // The check refuses every file, which turns an answer of 200 into a failure that can be
    // retried.
    DownloadIndicator* indicator = DownloadIndicator::Create({Url('a')}, false, [](std::size_t, const std::string&) { return false; });
    ASSERT_NE(indicator, nullptr);
    indicator->SetSuccessAction([this](DownloadIndicator&) { ++successes; });
    Show(*indicator);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Opened("SystemErrorRetry"), 1);
    EXPECT_FALSE(fs::exists(path));
}

struct StorageCase {
    const char* name;
    int64_t freeKilobytes;
    bool sends;
};

class DownloadIndicatorStorage : public DownloadIndicatorTest, public testing::WithParamInterface<StorageCase> {};

// The limit is 102 * 1024 = 104448 kilobytes and is itself enough; one kilobyte less opens the
// shortage popup and sends nothing.
TEST_P(DownloadIndicatorStorage, NeedsOneHundredAndTwoMegabytesBeforeItSendsAnything) {
    native.answers.diskFreeSpace = GetParam().freeKilobytes;
    DownloadIndicator* indicator = DownloadIndicator::Create({Url('a')}, false);
    ASSERT_NE(indicator, nullptr);
    indicator->SetSuccessAction([this](DownloadIndicator&) { ++successes; });
    indicator->Appear();
    // When nothing may be sent the condition never comes true, so the short limit is simply the
    // time allowed for a wrong request to show up.
    StepUntil([&] { return successes == 1; }, GetParam().sends ? 20 : 0.5);
    EXPECT_EQ(successes, GetParam().sends ? 1 : 0);
    EXPECT_EQ(sent, GetParam().sends ? 1 : 0);
    EXPECT_EQ(Opened("StorageShortage"), GetParam().sends ? 0 : 1);
    if (GetParam().sends) return;
    seams.popups.PressOk();
    EXPECT_EQ(seams.steps, (net_request_test::Steps{"NextSceneTitle", "Close"}));
}

INSTANTIATE_TEST_SUITE_P(Edges, DownloadIndicatorStorage,
                         testing::Values(StorageCase{"ExactlyEnough", 104448, true},
                                         StorageCase{"OneKilobyteShort", 104447, false}, StorageCase{"Full", 0, false}),
                         [](const testing::TestParamInfo<StorageCase>& info) { return info.param.name; });

}  // namespace
