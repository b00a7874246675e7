// Asynchronous fills: hits, misses, the reporting fallback, and the key removal on failures.

#include "sdk/storage/CacheAdapterAsync.h"

#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/CacheAdapter.h"
#include "sdk/storage/ManualTimerQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Tessera;

// Checks asynchronous cache fills: a lookup that hands over a stored value at once, or starts a
// fallback and stores what that reports later. A fill comes from GetAsync, gets its callbacks
// through OnSuccess and OnFailure, and is run by Execute. Most tests use a fallback that parks its
// two report actions in the fixture, so the test decides when success or failure arrives and can
// change the cache in between. The failure tests differ mainly in where an error surfaces: in the
// failure callback, out of Execute, or out of the report action.
class CacheAdapterAsyncTest : public testing::Test {
protected:
    // Reset starts a new adapter pool, so Create returns an empty adapter and not the one of the
    // previous test.
    void SetUp() override {
        ApplicationCache::Reset();
        CacheAdapter::SetTimerQueue(timers);
        adapter = CacheAdapter::Create("async");
    }
    void TearDown() override {
        // The queue is a static setting, so it must be taken back or it would carry over into
        // later tests.
        CacheAdapter::SetTimerQueue(nullptr);
        ApplicationCache::Reset();
    }

    /// A fallback that keeps its actions for the test to call later, as from another thread.
    AsyncFallbackDelegate<int32_t> Deferred() {
        // A further run overwrites the parked actions, so succeed and fail belong to the latest
        // fallback call. Before the first run they are empty and calling them throws.
        return [this](std::function<void(int32_t)> onSuccess, std::function<void(std::exception_ptr)> onFailure) {
            ++fallbackCalls;
            succeed = std::move(onSuccess);
            fail = std::move(onFailure);
        };
    }

    std::shared_ptr<ManualTimerQueue> timers = std::make_shared<ManualTimerQueue>();
    std::shared_ptr<ICacheAdapter> adapter;
    int fallbackCalls = 0;
    std::function<void(int32_t)> succeed;
    std::function<void(std::exception_ptr)> fail;
    std::vector<int32_t> successes;
    std::vector<std::string> failures;
};

// Gets the message by rethrowing the error and catching it again. The pointer must hold an
// exception, as rethrowing a null one is undefined.
std::string What(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST_F(CacheAdapterAsyncTest, AMissRunsTheFallbackAndStoresWhatItReportsLater) {
    adapter->GetAsync("key", 10, Deferred()).OnSuccess([this](int32_t v) { successes.push_back(v); }).Execute();
    EXPECT_EQ(fallbackCalls, 1);
    // Execute has returned, but nothing has been reported yet, so no callback may have run.
    EXPECT_TRUE(successes.empty());
    succeed(5);
    EXPECT_EQ(successes, std::vector<int32_t>{5});
    int32_t stored = 0;
    ASSERT_TRUE(adapter->TryGet("key", stored));
    EXPECT_EQ(stored, 5);
    // The clock has not moved since the value was stored, so ten seconds reach its expiry exactly.
    timers->Advance(std::chrono::seconds(10));
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterAsyncTest, AFallbackMayMoveItsActionsToAWorkerThatReportsAfterExecuteReturned) {
    std::thread worker;
    // The fill is a temporary that ends with this statement, while the worker may report
    // afterwards. The action moved into the thread must therefore keep what it needs alive.
    adapter
        ->GetAsync<int32_t>("key", -1,
                            [&worker](std::function<void(int32_t)> onSuccess, std::function<void(std::exception_ptr)>) {
                                worker = std::thread([report = std::move(onSuccess)] { report(42); });
                            })
        .OnSuccess([this](int32_t value) { successes.push_back(value); })
        .Execute();
    // The callback pushes into successes on the worker thread; joining first makes reading it here
    // free of a race.
    worker.join();
    EXPECT_EQ(successes, std::vector<int32_t>{42});
    int32_t stored = 0;
    EXPECT_TRUE(adapter->TryGet<int32_t>("key", stored));
    EXPECT_EQ(stored, 42);
}

TEST_F(CacheAdapterAsyncTest, AHitCallsBackBeforeExecuteReturnsWithoutTheFallback) {
    adapter->Set("key", -1, 3);
    // The stored 3 arrives inside Execute, and the parked fallback is never entered.
    adapter->GetAsync("key", Deferred()).OnSuccess([this](int32_t v) { successes.push_back(v); }).Execute();
    EXPECT_EQ(fallbackCalls, 0);
    EXPECT_EQ(successes, std::vector<int32_t>{3});
}

TEST_F(CacheAdapterAsyncTest, AValueOfAnotherTypeIsAMiss) {
    // A text under the key cannot serve a request for an integer, so the fallback runs as if the
    // key were absent.
    adapter->Set("key", -1, std::string("text"));
    adapter->GetAsync("key", Deferred()).Execute();
    EXPECT_EQ(fallbackCalls, 1);
}

TEST_F(CacheAdapterAsyncTest, OnSuccessAndOnFailureMakeNewObjectsWithTheSameId) {
    const auto fill = adapter->GetAsync("key", -1, Deferred());
    const auto withSuccess = fill.OnSuccess([this](int32_t v) { successes.push_back(v); });
    const auto withBoth = withSuccess.OnFailure([this](std::exception_ptr e) { failures.push_back(What(e)); });
    EXPECT_EQ(withSuccess.Id(), fill.Id());
    // Equality holds although the two objects carry different callbacks.
    EXPECT_TRUE(withBoth == fill);
    // Ids belong to the GetAsync call, not to the key: the same key gets a new one.
    EXPECT_NE(adapter->GetAsync("key", Deferred()).Id(), fill.Id());
    // The copy is taken from the fill without callbacks. Its report leaves successes empty, which
    // shows that chaining did not alter the receiver.
    auto plain = fill;
    plain.Execute();
    succeed(1);
    EXPECT_TRUE(successes.empty());
}

TEST_F(CacheAdapterAsyncTest, ExpiryZeroHandsEveryValueOverWithoutStoringIt) {
    auto fill = adapter->GetAsync("key", 0, Deferred()).OnSuccess([this](int32_t v) { successes.push_back(v); });
    fill.Execute();
    succeed(1);
    // Nothing was stored by the first run, so the same fill misses again and calls the fallback a
    // second time.
    fill.Execute();
    succeed(2);
    EXPECT_EQ(fallbackCalls, 2);
    EXPECT_EQ(successes, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterAsyncTest, ASuccessActionCalledTwiceStoresAndCallsBackTwice) {
    adapter->GetAsync("key", -1, Deferred()).OnSuccess([this](int32_t v) { successes.push_back(v); }).Execute();
    succeed(1);
    // A report action is not used up by its first call; the later 2 replaces the stored 1.
    succeed(2);
    EXPECT_EQ(successes, (std::vector<int32_t>{1, 2}));
    int32_t stored = 0;
    ASSERT_TRUE(adapter->TryGet("key", stored));
    EXPECT_EQ(stored, 2);
}

TEST_F(CacheAdapterAsyncTest, AReportedFailureReachesTheCallbackAndRemovesTheKeyStoredMeanwhile) {
    adapter->GetAsync("key", -1, Deferred()).OnFailure([this](std::exception_ptr e) { failures.push_back(What(e)); }).Execute();
    // Stored by other code while the fallback is still pending. The failure removes it all the
    // same, whoever wrote it.
    adapter->Set("key", -1, 8);
    fail(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_EQ(failures, std::vector<std::string>{"offline"});
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterAsyncTest, AFallbackThatThrowsReachesTheFailureCallbackAndExecuteReturns) {
    // A second key shows that the failure removes the fill's own key and does not empty the
    // adapter.
    adapter->Set("other", -1, 1);
    auto fill = adapter
                    ->GetAsync<int32_t>("key", -1, [](const auto&, const auto&) { throw std::runtime_error("broken"); })
                    .OnFailure([this](std::exception_ptr e) { failures.push_back(What(e)); });
    // The fallback's exception is delivered to the failure callback and goes no further.
    EXPECT_NO_THROW(fill.Execute());
    EXPECT_EQ(failures, std::vector<std::string>{"broken"});
    EXPECT_TRUE(adapter->ContainsKey("other"));
}

TEST_F(CacheAdapterAsyncTest, ASuccessCallbackThatThrowsOnAHitRemovesTheKeyAndPassesTheError) {
    adapter->Set("key", -1, 3);
    auto fill = adapter->GetAsync("key", Deferred()).OnSuccess([](int32_t) { throw std::logic_error("bad value"); });
    // On a hit no fallback is involved, so the callback's error leaves through Execute, and the
    // value it choked on is removed.
    EXPECT_THROW(fill.Execute(), std::logic_error);
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterAsyncTest, ASuccessCallbackThatThrowsLaterReachesTheCodeThatReported) {
    adapter->GetAsync("key", -1, Deferred()).OnSuccess([](int32_t) { throw std::logic_error("bad value"); }).Execute();
    // Execute is long over, so the error comes out of the report action, and the 4 does not stay
    // in the cache.
    EXPECT_THROW(succeed(4), std::logic_error);
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterAsyncTest, ASuccessCallbackThatThrowsWhileTheFallbackRunsReachesTheFailureCallback) {
    // The report happens inside the fallback, which runs inside Execute. The callback's error thus
    // passes through the fallback and is treated like one of its own.
    auto fill = adapter
                    ->GetAsync<int32_t>("key", -1, [](const auto& onSuccess, const auto&) { onSuccess(4); })
                    .OnSuccess([](int32_t) { throw std::logic_error("bad value"); })
                    .OnFailure([this](std::exception_ptr e) { failures.push_back(What(e)); });
    EXPECT_NO_THROW(fill.Execute());
    EXPECT_EQ(failures, std::vector<std::string>{"bad value"});
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterAsyncTest, AFailureCallbackThatThrowsStillRemovesTheKey) {
    adapter->GetAsync("key", -1, Deferred()).OnFailure([](std::exception_ptr) { throw std::logic_error("again"); }).Execute();
    adapter->Set("key", -1, 8);
    // A null error is enough, because this callback throws without looking at it. The key must go
    // even though the callback does not finish.
    EXPECT_THROW(fail(nullptr), std::logic_error);
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterAsyncTest, ABadExpiryIsAcceptedByGetAsyncButRefusedWhenStoringOrChaining) {
    // -2 is below the lowest accepted expiry of -1, but making the fill does not check it;
    // chaining a callback does.
    auto fill = adapter->GetAsync("key", -2, Deferred());
    EXPECT_THROW(fill.OnSuccess(nullptr), ArgumentException);
    EXPECT_THROW(fill.OnFailure(nullptr), ArgumentException);
    fill.Execute();
    // Storing checks the expiry too, so the refusal reaches whoever reports the value.
    EXPECT_THROW(succeed(1), ArgumentException);
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterAsyncTest, TheConstructorChecksCacheKeyAndFallbackAndTakesAnIdAnyway) {
    const int32_t before = adapter->GetAsync("key", Deferred()).Id();
    EXPECT_THROW(CacheAdapterAsync<int32_t>(nullptr, "key", -1, Deferred()), ArgumentNullException);
    EXPECT_THROW(CacheAdapterAsync<int32_t>(adapter, "", -1, Deferred()), ArgumentNullException);
    EXPECT_THROW(CacheAdapterAsync<int32_t>(adapter, "key", -1, nullptr), ArgumentNullException);
    // The three refused constructions use up before + 1 to before + 3, so the next fill gets
    // before + 4. Another fill made in between would shift the number.
    EXPECT_EQ(adapter->GetAsync("key", Deferred()).Id(), before + 4);
}

}  // namespace
