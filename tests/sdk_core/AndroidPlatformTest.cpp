#include "sdk/core/AndroidPlatform.h"

#include "NativeFixture.h"
#include "platform/TemporaryFolder.h"
#include "sdk/core/LoggerReport.h"
#include "sdk/storage/PersistentDirectory.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>

namespace {

using Tessera::AndroidPlatform;
namespace fs = std::filesystem;

struct AndroidPlatformTest : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        native.answers.persistentDirectory = (folder.Path() / "data").string();
        native.answers.cacheDirectory = (folder.Path() / "cache").string();
        Tessera::MainThreadDispatcher::SetExceptionCallback(
            [this](const std::exception& e) { failures.push_back(e.what()); });
    }
    void TearDown() override {
        Tessera::PersistentDirectory::Install({});
        NativeFixture::TearDown();
    }
    std::string Base() const { return (folder.Path() / "data" / "files").string(); }

    platform_tests::TemporaryFolder folder;
    std::vector<std::string> failures;
};

struct CachedQuery {
    const char* name;
    const char* bridgeMethod;
    std::function<std::string()> query;
    const char* key;
    friend void PrintTo(const CachedQuery& c, std::ostream* os) { *os << c.name; }
};

struct CachedQueries : AndroidPlatformTest, testing::WithParamInterface<CachedQuery> {};

TEST_P(CachedQueries, AskTheBridgeOnceAndCacheTheAnswer) {
    const std::string first = GetParam().query();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(GetParam().query(), first);
    EXPECT_EQ(native.Calls(GetParam().bridgeMethod), 1);
    EXPECT_EQ(Tessera::ApplicationCache::Require()->Get<std::string>(GetParam().key), first);
}

TEST_P(CachedQueries, AFailedCallCachesNothingAndTheNextCallAsksAgain) {
    native.FailCalls(GetParam().bridgeMethod, "bridge down", 1);
    std::string first = "unset";
    try {
        first = GetParam().query();
    } catch (const std::runtime_error&) {
        first.clear();  // the directories refuse to answer without a base
    }
    EXPECT_EQ(first, "");
    EXPECT_EQ(failures, std::vector<std::string>{"bridge down"});
    EXPECT_FALSE(Tessera::ApplicationCache::Require()->Contains(GetParam().key));
    EXPECT_FALSE(GetParam().query().empty());
    EXPECT_EQ(native.Calls(GetParam().bridgeMethod), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, CachedQueries,
    testing::Values(
        CachedQuery{"BundleIdentifier", "getPackageName", [] { return AndroidPlatform::GetBundleIdentifier(); },
                    AndroidPlatform::BundleIdentifierKey},
        CachedQuery{"BundleVersion", "getVersionName", [] { return AndroidPlatform::GetBundleVersion(); },
                    AndroidPlatform::BundleVersionKey},
        CachedQuery{"PersistentDirectory", "getPersistentDirectory",
                    [] { return AndroidPlatform::GetPersistentDirectoryPath(); },
                    AndroidPlatform::PersistentDirectoryPathKey},
        CachedQuery{"CacheDirectory", "getCacheDirectory", [] { return AndroidPlatform::GetCacheDirectoryPath(); },
                    AndroidPlatform::CacheDirectoryPathKey}),
    [](const auto& info) { return std::string(info.param.name); });

struct SuffixCase {
    const char* name;
    const char* suffix;
    const char* expected;  // below the base; empty: the base itself
    friend void PrintTo(const SuffixCase& c, std::ostream* os) { *os << '"' << c.suffix << '"'; }
};

struct DirectorySuffixes : AndroidPlatformTest, testing::WithParamInterface<SuffixCase> {};

TEST_P(DirectorySuffixes, AreTrimmedAndTheDirectoryExistsAfterwards) {
    const std::string path = AndroidPlatform::GetPersistentDirectoryPath(GetParam().suffix);
    const std::string expected = *GetParam().expected ? Base() + "/" + GetParam().expected : Base();
    EXPECT_EQ(path, expected);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(Tessera::ApplicationCache::Require()->Get<std::string>(AndroidPlatform::PersistentDirectoryPathKey), Base());
}

INSTANTIATE_TEST_SUITE_P(Platform, DirectorySuffixes,
                         testing::Values(SuffixCase{"Empty", "", ""}, SuffixCase{"Blank", "  ", ""},
                                         SuffixCase{"Slashes", " // ", ""}, SuffixCase{"Plain", "x", "x"},
                                         SuffixCase{"Padded", " /saves/ ", "saves"}, SuffixCase{"Leading", "/x", "x"},
                                         SuffixCase{"Nested", "a/b/", "a/b"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AndroidPlatformTest, TheCacheDirectoryEndsInFiles) {
    EXPECT_EQ(AndroidPlatform::GetCacheDirectoryPath("tmp"), (folder.Path() / "cache" / "files" / "tmp").string());
}

TEST_F(AndroidPlatformTest, AnEmptyBaseDirectoryFailsInsteadOfPointingAtTheRoot) {
    native.answers.persistentDirectory.clear();
    EXPECT_THROW(AndroidPlatform::GetPersistentDirectoryPath("saves"), std::runtime_error);
    EXPECT_FALSE(Tessera::ApplicationCache::Require()->Contains(AndroidPlatform::PersistentDirectoryPathKey));
    EXPECT_FALSE(fs::exists("/files/saves"));
}

TEST_F(AndroidPlatformTest, TheStoragePersistentDirectoryAsksThePlatform) {
    AndroidPlatform::InstallPersistentDirectory();
    EXPECT_EQ(Tessera::PersistentDirectory::GetPersistentDirectoryPath("journal"), Base() + "/journal");
    EXPECT_EQ(native.Calls("getPersistentDirectory"), 1);
}

TEST_F(AndroidPlatformTest, FreeSpaceIsInKilobytes) {
    native.answers.diskFreeSpace = 2097152;
    EXPECT_EQ(AndroidPlatform::GetDiskFreeSpace() / 1024, 2048);
}

TEST_F(AndroidPlatformTest, UncachedQueriesAskEveryTimeAndGiveTheirInitialValueOnFailure) {
    EXPECT_EQ(AndroidPlatform::GetDeviceTimeZone(), "Asia/Tokyo");
    native.answers.timeZone = "Europe/Berlin";
    EXPECT_EQ(AndroidPlatform::GetDeviceTimeZone(), "Europe/Berlin");
    native.FailCalls("getDeviceTimeZone", "down");
    native.FailCalls("getDiskFreeSpace", "down");
    native.FailCalls("getBatteryStatus", "down");
    native.FailCalls("LaunchApp", "down");
    EXPECT_EQ(AndroidPlatform::GetDeviceTimeZone(), "");
    EXPECT_EQ(AndroidPlatform::GetDiskFreeSpace(), 0);
    EXPECT_EQ(AndroidPlatform::GetBatteryStatus(), Tessera::BatteryStatusKind::Unknown);
    EXPECT_FALSE(AndroidPlatform::LaunchApp("app://", "com.example"));
    EXPECT_EQ(failures.size(), 4u);
}

TEST_F(AndroidPlatformTest, ConvertsMemoryBatteryAndOsVersion) {
    native.answers.usedMemory = 2048;
    EXPECT_FLOAT_EQ(AndroidPlatform::GetUsedMemory(), 2.0f);
    native.answers.usedMemory = (int64_t{1} << 32) + 2048;  // only the low 32 bits count
    EXPECT_FLOAT_EQ(AndroidPlatform::GetUsedMemory(), 2.0f);
    native.answers.batteryStatus = platform::Native::BatteryCharging;
    EXPECT_EQ(AndroidPlatform::GetBatteryStatus(), Tessera::BatteryStatusKind::Charging);
    native.answers.osVersion = "6.1.0";
    EXPECT_EQ(AndroidPlatform::GetOSVersion().ToString(), "6.1.0");
    native.answers.launchApp = true;
    EXPECT_TRUE(AndroidPlatform::LaunchApp("app://", "com.example"));
    EXPECT_EQ(native.LastArguments("LaunchApp"), (std::vector<std::string>{"app://", "com.example"}));
}

TEST_F(AndroidPlatformTest, AWorkerWaitsForTheMainThreadToAskTheBridge) {
    auto done = std::async(std::launch::async, [] { return AndroidPlatform::GetBundleIdentifier(); });
    EXPECT_EQ(StepUntil(done), "com.orvik.quillhaven");
    EXPECT_EQ(native.Calls("getPackageName"), 1);
}

TEST_F(AndroidPlatformTest, LogWithoutATagWritesUnderThePackageName) {
    AndroidPlatform::Log("hello", "");
    EXPECT_EQ(native.LastArguments("LogDebug"), (std::vector<std::string>{"com.orvik.quillhaven", "hello"}));
    const Tessera::LoggerReport report(Tessera::LogLevel::Info, "Caller", "text");
    AndroidPlatform::Log(&report);
    EXPECT_EQ(native.LastArguments("LogDebug"), (std::vector<std::string>{"Caller", report.ToString()}));
    AndroidPlatform::Log(nullptr);
    EXPECT_EQ(native.Calls("LogDebug"), 2);
}

}  // namespace
