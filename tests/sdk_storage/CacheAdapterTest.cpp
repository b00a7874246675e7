// Expiring caches: expiries driven by a manual timer queue, the pool, and the checks.

#include "sdk/storage/CacheAdapter.h"

#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/LockRecursionException.h"
#include "sdk/storage/ManualTimerQueue.h"
#include "sdk_storage/FakeMainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace Tessera;
using std::chrono::seconds;

// Checks a cache whose entries expire, with a manual timer queue in place of real time, so a test
// can stop one second before an expiry and exactly on it. SetUp makes a pooled adapter in a new
// application cache; the tests store through Set, Get and GetAsync and then move the clock.
// Further tests cover what happens when values are replaced, when a fallback fails or calls back
// into its adapter, and how Create and Delete treat the pool and the default adapter. The queue
// and the default adapter are shared beyond one test, so TearDown restores them.
class CacheAdapterTest : public testing::Test {
protected:
    void SetUp() override {
        ApplicationCache::Reset();
        CacheAdapter::SetTimerQueue(timers);
        adapter = CacheAdapter::Create("test");
    }
    // The default adapter lives outside the pool, so its entries are removed and its 30 seconds
    // put back by hand.
    void TearDown() override {
        CacheAdapter::Delete(CacheAdapter::DefaultCacheAdapterId);
        CacheAdapter::Default()->ExpireSeconds(30);
        CacheAdapter::SetTimerQueue(nullptr);
        ApplicationCache::Reset();
    }

    /// Advances the clock to the given second since the test began.
    void At(int second) {
        // The queue moves by differences: At(29) followed by At(30) advances 29 seconds and then
        // one. The seconds passed within a test must therefore not decrease.
        timers->Advance(seconds(second) - elapsed);
        elapsed = seconds(second);
    }

    std::shared_ptr<ManualTimerQueue> timers = std::make_shared<ManualTimerQueue>();
    std::chrono::milliseconds elapsed{0};
    std::shared_ptr<ICacheAdapter> adapter;
};

// Returns a fixed text when nothing is thrown, so a missing exception shows up as a mismatch of
// messages.
std::string Message(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no exception";
}

TEST_F(CacheAdapterTest, SetAndGetWithoutAnExpiryStoreForThirtySecondsWhateverExpireSecondsSays) {
    // Must have no effect here: Set and Get without an expiry use 30 seconds, and both keys go at
    // second 30 instead of 60.
    adapter->ExpireSeconds(60);
    adapter->Set("set", 1);
    EXPECT_EQ(adapter->Get<int32_t>("get", [] { return 2; }), 2);
    At(29);
    EXPECT_TRUE(adapter->ContainsKey("set"));
    EXPECT_TRUE(adapter->ContainsKey("get"));
    At(30);
    EXPECT_FALSE(adapter->ContainsKey("set"));
    EXPECT_FALSE(adapter->ContainsKey("get"));
}

TEST_F(CacheAdapterTest, GetAsyncWithoutAnExpiryStoresForExpireSecondsAsItWasWhenCalled) {
    adapter->ExpireSeconds(60);
    auto fill = adapter->GetAsync<int32_t>("key", [](const auto& onSuccess, const auto&) { onSuccess(7); });
    // The fill took over 60 when GetAsync was called, so the change to 5 comes too late and the
    // key lasts until second 60.
    adapter->ExpireSeconds(5);
    fill.Execute();
    At(59);
    EXPECT_TRUE(adapter->ContainsKey("key"));
    At(60);
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterTest, GetAsyncWithExpireSecondsMinusOneStoresWithoutExpiry) {
    adapter->ExpireSeconds(-1);
    adapter->GetAsync<int32_t>("key", [](const auto& onSuccess, const auto&) { onSuccess(7); }).Execute();
    // Without an expiry no timer is started at all, so no amount of time can remove the key.
    EXPECT_EQ(timers->PendingCount(), 0u);
    At(100000);
    EXPECT_TRUE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterTest, ExpiryZeroStoresNothingAndLeavesAStoredValueAsItIs) {
    adapter->Set("absent", 0, 1);
    EXPECT_FALSE(adapter->ContainsKey("absent"));
    adapter->Set("present", 5, 1);
    // Expiry 0 neither replaces the 1 nor touches its timer: Get still finds 1 and ignores its
    // fallback, and the key goes at second 5 as first planned.
    adapter->Set("present", 0, 2);
    EXPECT_EQ(adapter->Get<int32_t>("present", [] { return 3; }), 1);
    At(5);
    EXPECT_FALSE(adapter->ContainsKey("present"));
}

TEST_F(CacheAdapterTest, GetWithExpiryZeroCallsTheFallbackEveryTime) {
    int calls = 0;
    // Counts its own calls, so results of 1 and then 2 prove that the second Get did not find a
    // stored value.
    const std::function<int32_t()> fallback = [&calls] { return ++calls; };
    EXPECT_EQ(adapter->Get("key", 0, fallback), 1);
    EXPECT_EQ(adapter->Get("key", 0, fallback), 2);
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterTest, StoringAgainRestartsTheExpiryForTheFullPeriod) {
    adapter->Set("key", 5, std::string("first"));
    At(3);
    // Stored at second 3 for ten seconds, so it ends at 13. The first timer would have ended it at
    // 5, and a period counted from the first store would have ended it at 10.
    adapter->Set("key", 10, std::string("second"));
    At(12);
    std::string value;
    ASSERT_TRUE(adapter->TryGet("key", value));
    EXPECT_EQ(value, "second");
    At(13);
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterTest, StoringWithoutExpiryCancelsTheEarlierTimer) {
    adapter->Set("key", 5, 1);
    adapter->Set("key", -1, 2);
    // The earlier timer is gone from the queue, not merely ignored when it fires.
    EXPECT_EQ(timers->PendingCount(), 0u);
    At(100);
    int32_t value = 0;
    EXPECT_TRUE(adapter->TryGet("key", value));
    EXPECT_EQ(value, 2);
}

TEST_F(CacheAdapterTest, ATimerWhoseActionRunsLateDoesNotRemoveTheKeyStoredSince) {
    // A queue that keeps actions even after disposal stands for an action already under way.
    class LateQueue final : public ITimerQueue {
    public:
        class Kept final : public ITimer {
        public:
            // Does nothing on purpose, so the action of a replaced timer can still be called.
            void Dispose() override {}
        };
        std::unique_ptr<ITimer> Start(std::chrono::milliseconds, std::function<void()> action) override {
            actions.push_back(std::move(action));
            return std::make_unique<Kept>();
        }
        // In the order the timers were started: front belongs to the first store, back to the
        // latest timer.
        std::vector<std::function<void()>> actions;
    };
    auto late = std::make_shared<LateQueue>();
    CacheAdapter::SetTimerQueue(late);
    adapter->Set("key", 5, 1);
    adapter->Set("key", 5, 2);
    // Runs the action of the first timer after the second store. It must notice that the key has
    // been stored again and leave the 2 alone.
    late->actions.front()();
    int32_t value = 0;
    ASSERT_TRUE(adapter->TryGet("key", value));
    EXPECT_EQ(value, 2);
    // This action belongs to the entry now stored, so it does remove the key.
    late->actions.back()();
    EXPECT_FALSE(adapter->ContainsKey("key"));

    adapter->Set("key", 5, 3);
    // Storing without expiry starts no timer, so back is still the action started for the 3, and
    // it must not remove the 4.
    adapter->Set("key", -1, 4);
    late->actions.back()();
    ASSERT_TRUE(adapter->TryGet("key", value));
    EXPECT_EQ(value, 4);
}

TEST_F(CacheAdapterTest, AKeyStoredWithoutExpiryStaysUntilRemoveClearOrDelete) {
    adapter->Set("a", -1, 1);
    adapter->Set("b", -1, 2);
    adapter->Set("c", -1, 3);
    At(1000000);
    adapter->Remove("a");
    EXPECT_FALSE(adapter->ContainsKey("a"));
    adapter->Clear();
    EXPECT_FALSE(adapter->ContainsKey("b"));
    // Clear took this key as well, so it is stored again for the check of Delete.
    adapter->Set("c", -1, 3);
    // Removes the entries too, which shows because the test still holds the adapter.
    CacheAdapter::Delete("test");
    EXPECT_FALSE(adapter->ContainsKey("c"));
}

TEST_F(CacheAdapterTest, ClearDisposesTheTimersAndKeepsTheAdapterUsable) {
    adapter->Set("a", 5, 1);
    adapter->Set("b", 5, 2);
    adapter->Clear();
    // Timers left behind could later hit keys stored again under the same names.
    EXPECT_EQ(timers->PendingCount(), 0u);
    adapter->Set("a", 5, 3);
    EXPECT_TRUE(adapter->ContainsKey("a"));
}

TEST_F(CacheAdapterTest, TryGetOfAnotherTypeFailsAndGetReplacesTheValueWithTheFallbacks) {
    adapter->Set("key", std::string("text"));
    // Starts away from 0 to show that a failed TryGet overwrites the output with 0 instead of
    // leaving it.
    int32_t number = 9;
    EXPECT_FALSE(adapter->TryGet("key", number));
    EXPECT_EQ(number, 0);
    // The text counts as a miss for an integer, so the fallback's 4 is stored over it.
    EXPECT_EQ(adapter->Get<int32_t>("key", [] { return 4; }), 4);
    EXPECT_TRUE(adapter->TryGet("key", number));
    EXPECT_EQ(number, 4);
}

TEST_F(CacheAdapterTest, AStoredNullCountsAsPresent) {
    // Presence depends on the entry, not on what it holds.
    adapter->Set("key", nullptr);
    EXPECT_TRUE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterTest, AFallbackThatThrowsStoresNothing) {
    EXPECT_THROW(adapter->Get<int32_t>("key", []() -> int32_t { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_FALSE(adapter->ContainsKey("key"));
    EXPECT_EQ(adapter->Get<int32_t>("key", [] { return 1; }), 1);  // the lock was released
}

TEST_F(CacheAdapterTest, AFallbackThatCallsBackIntoItsAdapterIsRefusedInsteadOfDeadlocking) {
    const auto self = adapter;
    // The inner call asks for another key and is refused all the same, since the outer Get still
    // holds the adapter's lock while its fallback runs. The refusal leaves through both calls and
    // stores nothing.
    EXPECT_THROW(adapter->Get<int32_t>("key", [self] { return self->Get<int32_t>("other", [] { return 1; }); }),
                 LockRecursionException);
    // Shows that the lock was released on the way out.
    EXPECT_EQ(adapter->Get<int32_t>("key", [] { return 2; }), 2);
}

struct MessageCase {
    const char* name;
    std::function<void(ICacheAdapter&)> call;
    const char* message;
};

class CacheAdapterMessages : public CacheAdapterTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(CacheAdapterMessages, AreExact) {
    ICacheAdapter& target = *adapter;
    EXPECT_EQ(Message([&] { GetParam().call(target); }), GetParam().message);
}

// The message for writing ExpireSeconds names no argument, unlike the two for a bad expiry. GetKey
// passes an empty key together with an empty fallback and expects the key to be named, which fixes
// the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Checks, CacheAdapterMessages,
    testing::Values(
        MessageCase{"SetExpiry", [](ICacheAdapter& a) { a.Set("key", -2, 1); },
                    "Expected argument expireSeconds was greater than -1(-1 means Timeout.Infinite), but was -2"},
        MessageCase{"ExpireSecondsWrite", [](ICacheAdapter& a) { a.ExpireSeconds(-5); },
                    "Expected argument was greater than -1(-1 means Timeout.Infinite), but was -5"},
        MessageCase{"GetExpiry", [](ICacheAdapter& a) { a.Get<int32_t>("key", -3, [] { return 1; }); },
                    "Expected argument expireSeconds was greater than -1(-1 means Timeout.Infinite), but was -3"},
        MessageCase{"SetKey", [](ICacheAdapter& a) { a.Set("", 1); }, "Value cannot be null. (Parameter 'key')"},
        MessageCase{"GetKey", [](ICacheAdapter& a) { a.Get<int32_t>("", {}); }, "Value cannot be null. (Parameter 'key')"},
        MessageCase{"GetFallback", [](ICacheAdapter& a) { a.Get<int32_t>("key", {}); }, "Value cannot be null. (Parameter 'fallback')"},
        MessageCase{"TryGetKey", [](ICacheAdapter& a) { int32_t v; a.TryGet("", v); }, "Value cannot be null. (Parameter 'key')"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CacheAdapterTest, AGetWithABadExpiryRunsTheFallbackAndStoresNothing) {
    bool called = false;
    // The expiry is checked when the value is to be stored, so the fallback has already run by
    // then and its result is lost.
    EXPECT_THROW(adapter->Get<int32_t>("key", -2, [&called] { called = true; return 1; }), ArgumentException);
    EXPECT_TRUE(called);
    EXPECT_FALSE(adapter->ContainsKey("key"));
}

TEST_F(CacheAdapterTest, WritingExpireSecondsKeepsTheOldValueOnARefusal) {
    adapter->ExpireSeconds(12);
    // The check comes before the assignment, so a refused write leaves 12 in place. The limits -1
    // and 0 are accepted.
    EXPECT_THROW(adapter->ExpireSeconds(-2), ArgumentException);
    EXPECT_EQ(adapter->ExpireSeconds(), 12);
    adapter->ExpireSeconds(-1);
    EXPECT_EQ(adapter->ExpireSeconds(), -1);
    adapter->ExpireSeconds(0);
    EXPECT_EQ(adapter->ExpireSeconds(), 0);
}

TEST_F(CacheAdapterTest, CreateReturnsThePooledAdapterAndDeleteMakesTheNextOneNew) {
    EXPECT_EQ(CacheAdapter::Create("test"), adapter);
    EXPECT_EQ(adapter->Id(), "test");
    adapter->Set("key", -1, 1);
    // Drops the adapter from the pool, so the next Create with the same id makes another one that
    // shares no entries with it.
    CacheAdapter::Delete("test");
    const auto renewed = CacheAdapter::Create("test");
    EXPECT_NE(renewed, adapter);
    EXPECT_FALSE(renewed->ContainsKey("key"));
    adapter->Set("key", -1, 2);  // the old one still works, outside the pool
    EXPECT_TRUE(adapter->ContainsKey("key"));
    EXPECT_FALSE(renewed->ContainsKey("key"));
}

TEST_F(CacheAdapterTest, TheDefaultAdapterIsNeverPooledAndDeleteOnlyEmptiesIt) {
    const auto defaultAdapter = CacheAdapter::Default();
    EXPECT_EQ(defaultAdapter->Id(), "Tessera.CacheAdapter.Default");
    EXPECT_EQ(defaultAdapter->ExpireSeconds(), 30);
    // The reserved id leads to the default adapter instead of a new pooled one.
    EXPECT_EQ(CacheAdapter::Create("Tessera.CacheAdapter.Default"), defaultAdapter);
    defaultAdapter->Set("key", -1, 1);
    CacheAdapter::Delete("Tessera.CacheAdapter.Default");
    EXPECT_FALSE(defaultAdapter->ContainsKey("key"));
    // Still the same object after Delete, which took its entries and nothing else.
    EXPECT_EQ(CacheAdapter::Create("Tessera.CacheAdapter.Default"), defaultAdapter);
    // An unknown id is ignored and the other pooled adapters stay.
    CacheAdapter::Delete("never made");
    EXPECT_EQ(CacheAdapter::Create("test"), adapter);
}

TEST_F(CacheAdapterTest, ANewApplicationCacheStartsANewPool) {
    // The pool goes with the application cache, so the id is free again although the test still
    // holds the old adapter.
    ApplicationCache::Reset();
    EXPECT_NE(CacheAdapter::Create("test"), adapter);
}

TEST_F(CacheAdapterTest, AMainThreadCreateDoesNotWaitForAWorkerThatWaitsForTheMainThread) {
    // Without a cache in place, the worker's Create has to queue work for the main thread and wait
    // for it.
    ApplicationCache::Reset();
    FakeMainThread mainThread;
    std::shared_ptr<ICacheAdapter> fromWorker;
    std::thread worker([&] { fromWorker = CacheAdapter::Create("shared"); });
    // Makes sure the worker is already waiting before the main thread makes its own calls.
    mainThread.WaitUntilQueued(1);
    // Would hang if the waiting worker held a lock that Create needs, because the queued work runs
    // further down. The Delete after it checks the same.
    const auto fromMain = CacheAdapter::Create("shared");
    CacheAdapter::Delete("other");
    // Lets the worker go on; joining before this would wait for ever.
    mainThread.RunQueued();
    worker.join();
    // Both threads asked for the same id at nearly the same time and must share one adapter.
    EXPECT_EQ(fromWorker, fromMain);
}

}  // namespace
