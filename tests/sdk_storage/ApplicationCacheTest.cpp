// The process-wide cache: created once on the main thread, whoever asks first.

#include "sdk/storage/ApplicationCache.h"

#include "sdk/storage/SceneCache.h"
#include "sdk_storage/FakeMainThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace {

using namespace Tessera;

// The cache outlives a single test because it belongs to the process, so it is reset on both sides
// of each test.
class ApplicationCacheTest : public testing::Test {
protected:
    void SetUp() override { ApplicationCache::Reset(); }
    void TearDown() override {
        MainThreadSend::Install(nullptr);
        ApplicationCache::Reset();
    }
};

TEST_F(ApplicationCacheTest, IsCreatedAtOnceByTheFirstCallOnTheMainThread) {
    EXPECT_FALSE(ApplicationCache::IsAlive());
    const auto cache = ApplicationCache::Instance();
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(ApplicationCache::IsAlive());
    EXPECT_EQ(ApplicationCache::Instance(), cache);
}

TEST_F(ApplicationCacheTest, TwoWorkersMakingTheFirstCallGetOneInstance) {
    FakeMainThread mainThread;
    std::shared_ptr<ApplicationCache> first, second;
    std::thread a([&] { first = ApplicationCache::Instance(); });
    std::thread b([&] { second = ApplicationCache::Instance(); });
    // Both calls are queued before either runs, so both workers found no cache. The second queued
    // call has to notice the instance made by the first.
    mainThread.WaitUntilQueued(2);
    EXPECT_FALSE(ApplicationCache::IsAlive());
    // This has to come before the joins: the workers wait for the main thread, which would
    // otherwise be waiting for them.
    mainThread.RunQueued();
    a.join();
    b.join();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
}

TEST_F(ApplicationCacheTest, AMainThreadCallDoesNotWaitForAWorkerThatWaitsForTheMainThread) {
    FakeMainThread mainThread;
    std::shared_ptr<ApplicationCache> fromWorker;
    std::thread worker([&] { fromWorker = ApplicationCache::Instance(); });
    mainThread.WaitUntilQueued(1);
    // The worker is still waiting for its queued call. If it held a lock meanwhile, this call
    // would never return.
    const auto fromMain = ApplicationCache::Instance();
    ASSERT_NE(fromMain, nullptr);
    ApplicationCache::Reset();  // the destruction hook must not wait either
    const auto recreated = ApplicationCache::Instance();
    mainThread.RunQueued();
    worker.join();
    // The worker's call runs only after the reset, so it receives the instance that exists by then
    // and does not create another.
    EXPECT_EQ(fromWorker, recreated);
}

TEST_F(ApplicationCacheTest, GivesNoInstanceWhileTheDispatcherShutsDown) {
    // This dispatcher drops what it is given, so the creation never runs. Instance then answers
    // with null, while Require throws.
    MainThreadSend::Install([](const std::function<void()>&) {});
    EXPECT_EQ(ApplicationCache::Instance(), nullptr);
    EXPECT_FALSE(ApplicationCache::IsAlive());
    EXPECT_THROW(ApplicationCache::Require(), std::runtime_error);
}

TEST_F(ApplicationCacheTest, KeepsItsValuesAcrossASceneChange) {
    ApplicationCache::Instance()->Set("Tessera.Accounts.SessionKey", "secret");
    SceneCache::OnSceneChanged();
    EXPECT_EQ(ApplicationCache::Instance()->Get<std::string>("Tessera.Accounts.SessionKey"), "secret");
}

TEST_F(ApplicationCacheTest, ResetGivesANewEmptyCacheAndHoldersKeepTheOldStore) {
    const auto old = ApplicationCache::Instance();
    old->Set<int32_t>("key", 1);
    ApplicationCache::Reset();
    EXPECT_FALSE(ApplicationCache::IsAlive());
    // The new cache lacks the key and gives the default of -1, while the old pointer still reads
    // 1.
    EXPECT_EQ(ApplicationCache::Instance()->Get<int32_t>("key", -1), -1);
    EXPECT_EQ(old->Get<int32_t>("key"), 1);
}

}  // namespace
