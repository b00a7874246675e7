/*
 * Drives the event-based web client against a loopback HTTP server and checks its progress,
 * completion, cancellation and destruction. A RecordingClient starts a transfer, its handlers
 * store the events under a mutex, and the test thread waits in WaitForCompletion before it reads
 * copies of them. The echo handlers answer with the size of the body they received, so the answer
 * shows what was sent. The destruction test uses a plain WebClient made from a Get request, since
 * it looks for the absence of events rather than their content.
 */
#include "sdk/net/WebClientCustomized.h"

#include "LoopbackServer.h"
#include "sdk/net/Get.h"
#include "sdk/net/WebClient.h"
#include "sdk/net/WebException.h"
#include "sdk/storage/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using namespace Tessera::Network;

/// Records the transfer's events; the test thread waits for the completion with a real-time cap.
class RecordingClient final : public WebClientCustomized {
public:
    // The handlers write to members of this class, and those are gone before the base destructor
    // runs, so the transfer has to be detached here while they still exist.
    ~RecordingClient() override { DetachTransfer(); }

    // Gives false after ten seconds without a completion. The predicate also covers a completion
    // raised before this call, whose notification found nobody waiting.
    bool WaitForCompletion() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return completed_; });
    }
    std::vector<UploadProgressChangedEventArgs> Uploads() {
        std::lock_guard lock(mutex_);
        return uploads_;
    }
    DataCompletedEventArgs Completion() {
        std::lock_guard lock(mutex_);
        return completion_;
    }

protected:
    void OnUploadProgressChanged(const UploadProgressChangedEventArgs& args) override {
        std::lock_guard lock(mutex_);
        uploads_.push_back(args);
    }
    void OnUploadDataCompleted(const DataCompletedEventArgs& args) override { Complete(args); }
    void OnDownloadDataCompleted(const DataCompletedEventArgs& args) override { Complete(args); }

private:
    // Uploads and downloads both end here, so one wait serves either. The arguments and the flag
    // change under the same lock, so a waiter that sees the flag also sees the arguments.
    void Complete(const DataCompletedEventArgs& args) {
        std::lock_guard lock(mutex_);
        completion_ = args;
        completed_ = true;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool completed_ = false;
    std::vector<UploadProgressChangedEventArgs> uploads_;
    DataCompletedEventArgs completion_;
};

struct WebClientCustomizedTest : testing::Test {
    void SetUp() override {
        server.Http().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::to_string(request.body.size()), "application/octet-stream");
        });
        // Puts the method in front of the size, so that 10 bytes sent by PUT come back as "PUT
        // 10"; the POST handler above answers with the bare size.
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + " " + std::to_string(request.body.size()), "application/octet-stream");
        };
        server.Http().Put("/echo", echo);
        server.Http().Delete("/echo", echo);
        server.Http().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            gate.Wait();
            response.set_content("late", "application/octet-stream");
        });
        // 64 KB in pieces of 256 bytes: a progress event for each piece, the completion after the last.
        server.Http().Get("/trickle", [](const httplib::Request&, httplib::Response& response) {
            // httplib calls the provider until the declared length is written and passes the bytes
            // still missing, so the minimum keeps the last piece within the length.
            response.set_content_provider(TrickleSize, "application/octet-stream",
                                          [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                              std::this_thread::yield();
                                              const std::string piece(std::min<std::size_t>(length, 256), 't');
                                              return sink.write(piece.data(), piece.size());
                                          });
        });
        server.Start();
    }
    // Releases a /slow handler that may still be waiting, before the server member is destroyed.
    void TearDown() override { gate.Open(); }

    static constexpr std::size_t TrickleSize = 64 * 1024;
    // Declared before the server and so destroyed after it, because the /slow handler uses the
    // gate on a server thread.
    sdk_net_test::Gate gate;
    sdk_net_test::LoopbackServer server;
};

TEST_F(WebClientCustomizedTest, UploadsInChunksOf4096BytesWithProgress) {
    RecordingClient client;
    client.UploadDataAsync(server.Url("/echo"), "POST", std::vector<std::uint8_t>(10000, 'x'));
    ASSERT_TRUE(client.WaitForCompletion());
    const auto uploads = client.Uploads();
    // 10000 bytes go out as 4096, 4096 and 1808, and each chunk raises one event with the running
    // total. The percentage is cut, not rounded: 8192 of 10000 is 81.92 and is reported as 81.
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[0].BytesSent, 4096);
    EXPECT_EQ(uploads[1].BytesSent, 8192);
    EXPECT_EQ(uploads[2].BytesSent, 10000);
    EXPECT_EQ(uploads[0].ProgressPercentage, 40);
    EXPECT_EQ(uploads[1].ProgressPercentage, 81);
    EXPECT_EQ(uploads[2].ProgressPercentage, 100);
    const auto completion = client.Completion();
    ASSERT_TRUE(completion.Result);
    EXPECT_EQ(std::string(completion.Result->begin(), completion.Result->end()), "10000");
}

TEST_F(WebClientCustomizedTest, UploadsAnEmptyBodyWithoutProgress) {
    RecordingClient client;
    client.UploadDataAsync(server.Url("/echo"), "POST", {});
    ASSERT_TRUE(client.WaitForCompletion());
    // With no chunk to send there is no progress event, not even one for 100 percent, yet the
    // request is made and answered.
    EXPECT_TRUE(client.Uploads().empty());
    const auto completion = client.Completion();
    ASSERT_TRUE(completion.Result);
    EXPECT_EQ(std::string(completion.Result->begin(), completion.Result->end()), "0");
}

class WebClientCustomizedMethods : public WebClientCustomizedTest, public testing::WithParamInterface<const char*> {};

TEST_P(WebClientCustomizedMethods, SendABody) {
    RecordingClient client;
    client.UploadDataAsync(server.Url("/echo"), GetParam(), std::vector<std::uint8_t>(10, 'b'));
    ASSERT_TRUE(client.WaitForCompletion());
    const auto completion = client.Completion();
    ASSERT_TRUE(completion.Result);
    EXPECT_EQ(std::string(completion.Result->begin(), completion.Result->end()), std::string(GetParam()) + " 10");
}

INSTANTIATE_TEST_SUITE_P(Methods, WebClientCustomizedMethods, testing::Values("PUT", "DELETE"));

TEST_F(WebClientCustomizedTest, RefusesABodyForGet) {
    RecordingClient client;
    client.UploadDataAsync(server.Url("/echo"), "GET", {1, 2, 3});
    ASSERT_TRUE(client.WaitForCompletion());
    const auto completion = client.Completion();
    // The refusal arrives as the error of the completion; UploadDataAsync itself does not throw
    // for it.
    ASSERT_TRUE(completion.Error);
    try {
        std::rethrow_exception(completion.Error);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cannot send data when method is: GET");
    }
}

TEST_F(WebClientCustomizedTest, RefusesASecondTransferWhileBusyAndCancelsTheFirst) {
    RecordingClient client;
    client.DownloadDataAsync(server.Url("/slow"));
    // The second call throws at once and leaves the first transfer running, which the cancellation
    // below then ends.
    EXPECT_THROW(client.DownloadDataAsync(server.Url("/slow")), Tessera::InvalidOperationException);
    while (gate.Waiting() < 1) std::this_thread::yield();
    // The /slow handler is waiting in the gate by now, so the cancel meets a request that the
    // server has taken but not answered.
    client.CancelAsync();
    // The client is free again as soon as CancelAsync returns, before the test waits for the
    // completion.
    EXPECT_FALSE(client.IsBusy());
    ASSERT_TRUE(client.WaitForCompletion());
    const auto completion = client.Completion();
    EXPECT_TRUE(completion.Cancelled);
    EXPECT_FALSE(completion.Error);
    EXPECT_FALSE(completion.Result);
}

// Each client goes at another point of its transfer: before the answer, while progress events are
// raised, as the completion is raised, after it. No event may reach a client that is being destroyed.
TEST_F(WebClientCustomizedTest, ClientsDestroyedAtAnyPointOfTheirTransferGetNoMoreEvents) {
    constexpr int Rounds = 100;
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int round = 0; round < Rounds; ++round) {
        auto request = std::make_shared<Get>(server.Url("/trickle"), HTTPRequestType::Binary);
        std::unique_ptr<WebClient> client = WebClient::Create(request);
        // 13 and 101 share no factor, so the 100 rounds give 100 different thresholds from 0 to
        // 100 in mixed order: 0, 13, 26 and so on to 91, then 3.
        const int leaveAt = round * 13 % 101;
        while (client->RequestProgress() < leaveAt && !client->Completed() && std::chrono::steady_clock::now() < cap)
            std::this_thread::yield();
        client.reset();
    }
    // Past the cap the waiting loop ends by time instead of by progress, so the rounds would no
    // longer leave at their chosen points.
    EXPECT_LT(std::chrono::steady_clock::now(), cap);
}

}  // namespace
