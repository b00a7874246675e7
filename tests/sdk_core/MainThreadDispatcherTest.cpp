/*
 * Tests handing work from other threads to the main thread, which here is the thread running the
 * test. Post queues an action and runtime.Step() drains the queue; on the main thread Send and
 * SendAndWait run inline, while a worker in SendAndWait blocks until its action has run or been
 * given up. Such a worker needs frames to get on, so the tests start it with std::async and step
 * the runtime meanwhile. Exceptions from actions go to a replaceable callback. The dispatcher is
 * static state, reset before and after each test.
 */
#include "sdk/core/MainThreadDispatcher.h"

#include "LogRecorder.h"
#include "sdk/core/MainThreadDispatcherException.h"
#include "sdk/storage/MainThreadSend.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Tessera::MainThreadDispatcher;
using Tessera::MainThreadDispatcherException;

// An endless routine: the count rises when it first runs and again each time it is resumed. The
// counter is held by reference, so it must outlive the routine.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

struct MainThreadDispatcherTest : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        MainThreadDispatcher::Reset();
    }
    void TearDown() override {
        MainThreadDispatcher::Reset();
        RecordedLog::TearDown();
    }

    /// Steps frames until the worker's call has returned.
    template <class T>
    T StepUntil(std::future<T>& done) {
        // Calling get() at once would deadlock: this thread would wait for the worker while the
        // worker waits for this thread to drain the queue. The loop therefore alternates a wait of
        // up to 1 ms with one frame.
        for (int frame = 0; frame < 100000; ++frame) {
            if (done.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) break;
            runtime.Step();
        }
        return done.get();
    }

    /// Spins until a worker's action waits in the queue.
    static void WaitUntilQueued(const MainThreadDispatcher& dispatcher) {
        while (dispatcher.Count() < 1) std::this_thread::yield();
    }

    testing_support::TestRuntime runtime;
    std::vector<std::string> failures;
    std::vector<const MainThreadDispatcherException*> dispatched;
    std::vector<std::string> stacks;
    // Records the text of each failure, but a stack only for those that arrive as the wrapper
    // type, so stacks can be shorter than failures. The callback captures this and must not be
    // called once the fixture is gone.
    void CollectFailures() {
        MainThreadDispatcher::SetExceptionCallback([this](const std::exception& e) {
            failures.push_back(e.what());
            if (const auto* wrapped = dynamic_cast<const MainThreadDispatcherException*>(&e)) stacks.push_back(wrapped->StackTrace());
        });
    }
};

TEST_F(MainThreadDispatcherTest, PostsFromSeveralThreadsRunInQueueOrderAtTheNextDrain) {
    // This is the first dispatcher call, and it is made on the main thread before the workers
    // start; a first post from a worker with no dispatcher would throw.
    ASSERT_TRUE(MainThreadDispatcher::IsMainThread());
    std::mutex orderLock;
    std::vector<int> posted, ran;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                std::lock_guard lock(orderLock);  // the posting order, as the queue sees it
                // Unique because i stays below 100: thread 2, item 7 gives 207.
                const int id = t * 100 + i;
                posted.push_back(id);
                MainThreadDispatcher::Post([&ran, id] { ran.push_back(id); });
            }
        });
    }
    for (auto& worker : workers) worker.join();
    // All workers are done and still nothing has run: posting only queues, and the step below does
    // the work.
    EXPECT_TRUE(ran.empty());
    runtime.Step();
    EXPECT_EQ(ran, posted);
}

TEST_F(MainThreadDispatcherTest, WorkPostedDuringADrainRunsInTheNextFrame) {
    MainThreadDispatcher::Initialize();
    std::vector<std::string> ran;
    // A drain takes only what was queued before it began, so an action that posts again cannot
    // hold up one frame without end.
    MainThreadDispatcher::Post([&] {
        ran.push_back("first");
        MainThreadDispatcher::Post([&] { ran.push_back("second"); });
    });
    runtime.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    runtime.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadDispatcherTest, SendAndSendAndWaitOnTheMainThreadRunInlineAndReportFailures) {
    CollectFailures();
    int ran = 0;
    MainThreadDispatcher::Send([&] { ++ran; });
    EXPECT_TRUE(MainThreadDispatcher::SendAndWait([&] { ++ran; }).Ok());
    EXPECT_EQ(ran, 2);
    MainThreadDispatcher::Send([] { throw std::runtime_error("inline"); });
    // Ok() is true although the action threw: the result says that the action was run, and its
    // exception goes to the callback.
    EXPECT_TRUE(MainThreadDispatcher::SendAndWait([] { throw std::runtime_error("waited"); }).Ok());
    EXPECT_EQ(failures, (std::vector<std::string>{"inline", "waited"}));
}

TEST_F(MainThreadDispatcherTest, SendAndWaitFromAWorkerReturnsOnlyAfterTheMainThreadRanTheAction) {
    MainThreadDispatcher::Initialize();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    auto done = std::async(std::launch::async, [&] {
        const bool ok = MainThreadDispatcher::SendAndWait([&] {
                            ranOn = std::this_thread::get_id();
                            ran.store(true);
                        }).Ok();
        // Read on the worker straight after the call returns, so true here shows that SendAndWait
        // really waited.
        return ok && ran.load();
    });
    EXPECT_TRUE(StepUntil(done));
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainThreadDispatcherTest, AFailedWaitedActionReleasesTheWorkerAndReportsThePostersStack) {
    CollectFailures();
    auto done = std::async(std::launch::async, [] {
        return MainThreadDispatcher::SendAndWait([] { throw std::runtime_error("worker failure"); }).Ok();
    });
    // An action that throws must still release its waiter; otherwise the worker would stay blocked
    // and done would never become ready.
    EXPECT_TRUE(StepUntil(done));
    ASSERT_EQ(failures, std::vector<std::string>{"worker failure"});
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_FALSE(stacks[0].empty());
}

TEST_F(MainThreadDispatcherTest, TheWrappedFailureKeepsTheInnerException) {
    std::exception_ptr inner;
    MainThreadDispatcher::SetExceptionCallback([&](const std::exception& e) {
        if (const auto* wrapped = dynamic_cast<const MainThreadDispatcherException*>(&e)) inner = wrapped->InnerException();
    });
    MainThreadDispatcher::Post([] { throw std::out_of_range("inner"); });
    runtime.Step();
    // Checked first because rethrowing a null exception_ptr is undefined behaviour.
    ASSERT_TRUE(inner);
    // The original type must survive the wrapping, not only its text.
    EXPECT_THROW(std::rethrow_exception(inner), std::out_of_range);
}

TEST_F(MainThreadDispatcherTest, DestroyingTheDispatcherReleasesWaitersWithAFailure) {
    MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
    bool ran = false;
    auto done = std::async(std::launch::async, [&] { return MainThreadDispatcher::SendAndWait([&] { ran = true; }); });
    // Ensures the action is already queued, so the destruction meets a waiting call and not one
    // still to be made. No frame is stepped here, so the action cannot run, and get() returns only
    // if destruction releases the waiter.
    WaitUntilQueued(*dispatcher);
    runtime.runtime.DestroyImmediate(dispatcher->GetObject());
    EXPECT_FALSE(done.get().Ok());
    EXPECT_FALSE(ran);
}

TEST_F(MainThreadDispatcherTest, QuittingReleasesQueuedWaitersAndDropsLaterWork) {
    MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
    auto done = std::async(std::launch::async, [] { return MainThreadDispatcher::SendAndWait([] {}); });
    WaitUntilQueued(*dispatcher);
    runtime.runtime.NotifyApplicationQuit();
    EXPECT_FALSE(done.get().Ok());
    int ran = 0;
    // After quitting, Post and Send drop the work silently, SendAndWait reports failure even on
    // the main thread, and sending a routine returns 0, where a started one gives a non-zero
    // value.
    MainThreadDispatcher::Post([&] { ++ran; });
    MainThreadDispatcher::Send([&] { ++ran; });
    EXPECT_FALSE(MainThreadDispatcher::SendAndWait([&] { ++ran; }).Ok());
    EXPECT_EQ(MainThreadDispatcher::Send(CountFrames(ran)), 0u);
    runtime.Step();
    EXPECT_EQ(ran, 0);
}

// Send and SendAndWait on the main thread pass over an empty action without a failure. Post
// accepts it, and it fails only when the drain reaches it, which explains the single report after
// the step.
TEST_F(MainThreadDispatcherTest, AnEmptyPostedActionIsReportedAtTheNextDrain) {
    CollectFailures();
    MainThreadDispatcher::Post(MainThreadDispatcher::Action());
    MainThreadDispatcher::Send(MainThreadDispatcher::Action());
    EXPECT_TRUE(MainThreadDispatcher::SendAndWait(MainThreadDispatcher::Action()).Ok());
    EXPECT_TRUE(failures.empty());
    runtime.Step();
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(MainThreadDispatcherTest, AFirstPostFromAWorkerBeforeTheDispatcherExistsThrows) {
    std::string message;
    std::thread worker([&] {
        try {
            // Caught inside the thread, since an exception that leaves a thread function ends the
            // process. SetUp has reset the dispatcher, and a worker may not create one.
            MainThreadDispatcher::Post([] {});
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
    });
    worker.join();
    EXPECT_EQ(message, MainThreadDispatcher::CreateOffMainThreadMessage);
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Fatal), std::vector<std::string>{message});
    // The failed attempt must not have made the worker count as the main thread.
    EXPECT_TRUE(MainThreadDispatcher::IsMainThread());
}

TEST_F(MainThreadDispatcherTest, AnEmptyCallbackRestoresTheLoggingDefault) {
    MainThreadDispatcher::SetExceptionCallback([](const std::exception&) {});
    // An empty callback brings back the default, which logs at Error level. Had the silent one
    // above stayed in place, nothing would be recorded.
    MainThreadDispatcher::SetExceptionCallback({});
    MainThreadDispatcher::Send([] { throw std::runtime_error("logged"); });
    const auto errors = recorder->Messages(Tessera::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "logged");
    EXPECT_EQ(recorder->Reports()[0].CallerName(), "Tessera.MainThreadDispatcher");
}

TEST_F(MainThreadDispatcherTest, TheStorageSeamWaitsForTheMainThreadOnceTheDispatcherExists) {
    MainThreadDispatcher::Initialize();
    std::thread::id ranOn;
    auto done = std::async(std::launch::async, [&] {
        // The storage code's own entry point must reach the same queue: the action is called from
        // a worker but has to run on the test's thread.
        Tessera::MainThreadSend::Run([&] { ranOn = std::this_thread::get_id(); });
        return true;
    });
    StepUntil(done);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MainThreadDispatcherTest, RoutinesSentOnTheMainThreadStartAtOnceAndPostedOnesAtTheDrain) {
    int sent = 0, posted = 0;
    // Send runs the routine up to its first co_await before returning, so the count is 1 without a
    // step. Post leaves even that first part to the drain.
    EXPECT_NE(MainThreadDispatcher::Send(CountFrames(sent)), 0u);
    EXPECT_EQ(sent, 1);
    MainThreadDispatcher::Post(CountFrames(posted));
    EXPECT_EQ(posted, 0);
    runtime.Step();
    EXPECT_EQ(posted, 1);
}

}  // namespace
