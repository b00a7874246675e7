/*
 * Runs the desktop implementation of the platform interface against a temporary home folder and a
 * controlled environment. Answers about folders, locale and time zone are read back directly,
 * while notifications, web view events and opening addresses arrive as messages once the test
 * runtime steps. Permission and billing answers instead reach listeners from another thread, so
 * those tests end the native object's scope, or wait for the store, before they look at what was
 * recorded. The environment has to be prepared before the native object is made, which the fixture
 * does ahead of each test.
 */
#include "platform/DesktopNative.h"

#include "MessageLog.h"
#include "ScopedEnvironment.h"
#include "StoreAnswers.h"
#include "TemporaryFolder.h"
#include "platform/BillingListener.h"
#include "platform/NativeError.h"
#include "platform/PermissionListener.h"
#include "platform/StandInStore.h"
#include "platform/WebViewAdapter.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <sys/statvfs.h>
#include <sys/wait.h>

namespace {

using platform::DesktopNative;
using platform::Native;
using platform_tests::MessageLog;
using platform_tests::ScopedEnvironment;
using platform_tests::TemporaryFolder;

// Names the program that OpenUrl starts, so a test can put a script or a missing file in place of
// the desktop's own opener.
platform::DesktopNativeOptions Opener(const std::string& program) {
    platform::DesktopNativeOptions options;
    options.urlOpener = program;
    return options;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the caller.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Members are destroyed in reverse order: the runtime goes first, then the folder, then the
// environment. A native object declared in a test body is gone before any of them, so it never
// outlives the runtime it refers to.
struct DesktopNativeTest : testing::Test {
    void SetUp() override {
        environment.Set("HOME", home.Path().string());
        // Clears what the machine running the tests may have set, so that the defaults apply until
        // a test sets a variable itself.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "LC_ALL", "LC_MESSAGES", "LANG", "TZ"})
            environment.Unset(name);
        environment.Set("SDL_VIDEODRIVER", "no-such-driver");  // never a display in tests
    }

    // Messages are addressed by object name and method name, so the name has to match the one the
    // sender uses, and each expected method has to be listened for before it is sent.
    MessageLog& Receiver(const std::string& name, std::initializer_list<const char*> methods) {
        auto& log = testRuntime.Create(name).AddComponent<MessageLog>();
        for (const char* method : methods) log.Listen(method);
        return log;
    }

    ScopedEnvironment environment;
    TemporaryFolder home;
    testing_support::TestRuntime testRuntime;
};

TEST_F(DesktopNativeTest, MakesItsFoldersUnderTheHomeFolder) {
    DesktopNative native(testRuntime.runtime);
    const auto persistent = std::filesystem::path(native.getPersistentDirectory());
    const auto cache = std::filesystem::path(native.getCacheDirectory());
    // With no XDG variables set, the defaults below HOME are used and the package name becomes the
    // last part of the path.
    EXPECT_EQ(persistent, home.Path() / ".local/share" / native.getPackageName());
    EXPECT_EQ(cache, home.Path() / ".cache" / native.getPackageName());
    EXPECT_TRUE(std::filesystem::is_directory(persistent));
    EXPECT_TRUE(std::filesystem::is_directory(cache));
}

TEST_F(DesktopNativeTest, FollowsAbsoluteXdgFoldersAndIgnoresRelativeOnes) {
    environment.Set("XDG_DATA_HOME", (home.Path() / "data").string());
    // The relative path is ignored, so the cache falls back to .cache under the home folder, while
    // the absolute data path is followed.
    environment.Set("XDG_CACHE_HOME", "relative/cache");
    platform::DesktopNativeOptions options;
    // Replaces the package name as the last part of both paths.
    options.appFolder = "game";
    DesktopNative native(testRuntime.runtime, options);
    EXPECT_EQ(native.getPersistentDirectory(), (home.Path() / "data/game").string());
    EXPECT_EQ(native.getCacheDirectory(), (home.Path() / ".cache/game").string());
}

TEST_F(DesktopNativeTest, FailsWhenItCannotMakeItsFolder) {
    home.Write("blocked", "a file where the folder would go");
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the user running the test has.
    environment.Set("XDG_DATA_HOME", (home.Path() / "blocked").string());
    DesktopNative native(testRuntime.runtime);
    // The failure is expected from the getter; constructing the object with an unusable folder
    // must not throw.
    EXPECT_THROW(native.getPersistentDirectory(), platform::NativeError);
}

TEST_F(DesktopNativeTest, GivesFreeSpaceInKilobytes) {
    DesktopNative native(testRuntime.runtime);
    // Asking for the folder first makes sure it exists, as statvfs fails on a missing path.
    const auto folder = native.getPersistentDirectory();
    struct statvfs before {};
    ASSERT_EQ(statvfs(folder.c_str(), &before), 0);
    const std::int64_t kilobytes = native.getDiskFreeSpace();
    // Available blocks times the fragment size gives bytes. With 1000000 blocks of 4096 bytes that
    // is 4096000000 bytes, or 4000000 kilobytes.
    const auto bytes = static_cast<double>(before.f_bavail) * static_cast<double>(before.f_frsize);
    EXPECT_GT(kilobytes, 0);
    // Other processes may write to the disk between the two readings, so one percent of difference
    // is allowed.
    EXPECT_NEAR(static_cast<double>(kilobytes), bytes / 1024, bytes / 1024 * 0.01);
}

// The first three fields are the environment to set, the last three the expected answers. An empty
// variable is left unset rather than set to an empty text.
struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* identifier;
    const char* country;
    const char* language;
};

// Takes the parameter from WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class DesktopNativeLocale : public DesktopNativeTest, public testing::WithParamInterface<LocaleCase> {};

TEST_P(DesktopNativeLocale, FollowsTheEnvironment) {
    const LocaleCase& c = GetParam();
    if (*c.lcAll) environment.Set("LC_ALL", c.lcAll);
    if (*c.lcMessages) environment.Set("LC_MESSAGES", c.lcMessages);
    if (*c.lang) environment.Set("LANG", c.lang);
    DesktopNative native(testRuntime.runtime);
    EXPECT_EQ(native.getDefaultLocaleString(), c.identifier);
    EXPECT_EQ(native.getDefaultLocaleCountry(), c.country);
    EXPECT_EQ(native.getDefaultLocaleLanguage(), c.language);
}

// LC_ALL wins over LC_MESSAGES, which wins over LANG, as the second and third cases show. The
// encoding suffix is dropped, so ja_JP.UTF-8 gives ja_JP. The C locale names no country and gives
// the same en_US as no variable at all.
INSTANTIATE_TEST_SUITE_P(Variables, DesktopNativeLocale,
                         testing::Values(LocaleCase{"", "", "ja_JP.UTF-8", "ja_JP", "JP", "ja"},
                                         LocaleCase{"fr_FR.UTF-8", "de_DE", "ja_JP.UTF-8", "fr_FR", "FR", "fr"},
                                         LocaleCase{"", "de_AT", "ja_JP.UTF-8", "de_AT", "AT", "de"},
                                         LocaleCase{"", "", "C.UTF-8", "en_US", "US", "en"},
                                         LocaleCase{"", "", "", "en_US", "US", "en"}));

struct ZoneCase {
    const char* tz;
    const char* zone;
};

class DesktopNativeTimeZone : public DesktopNativeTest, public testing::WithParamInterface<ZoneCase> {};

TEST_P(DesktopNativeTimeZone, FollowsTz) {
    environment.Set("TZ", GetParam().tz);
    DesktopNative native(testRuntime.runtime);
    EXPECT_EQ(native.getDeviceTimeZone(), GetParam().zone);
}

// A leading colon and the zoneinfo folder are stripped to leave the zone's name. A rule such as
// JST-9, which names no zone file, is passed through unchanged.
INSTANTIATE_TEST_SUITE_P(Forms, DesktopNativeTimeZone,
                         testing::Values(ZoneCase{"Asia/Tokyo", "Asia/Tokyo"}, ZoneCase{":Europe/Paris", "Europe/Paris"},
                                         ZoneCase{":/usr/share/zoneinfo/America/New_York", "America/New_York"},
                                         ZoneCase{"JST-9", "JST-9"}));

TEST_F(DesktopNativeTest, NamesAZoneWithoutTz) {
    DesktopNative native(testRuntime.runtime);
    // Without TZ the answer depends on the machine, so no particular name can be expected.
    EXPECT_FALSE(native.getDeviceTimeZone().empty());
}

TEST_F(DesktopNativeTest, AnswersTheDeviceFacts) {
    DesktopNative native(testRuntime.runtime);
    // The version has to be numbers joined by dots: 6.8.0 matches, but 6.8.0-generic does not.
    EXPECT_TRUE(std::regex_match(native.getOsVersion(), std::regex(R"(\d+(\.\d+)*)"))) << native.getOsVersion();
    EXPECT_EQ(native.GetDeviceModel().rfind("Linux ", 0), 0u) << native.GetDeviceModel();
    EXPECT_GT(native.getUsedMemory(), 0);
    const auto status = native.getBatteryStatus();
    EXPECT_GE(status, Native::BatteryUnknown);
    EXPECT_LE(status, Native::BatteryFull);
    const auto level = native.getBatteryLevel();
    // A level is either -1 or a percentage from 0 to 100, so the test does not depend on the
    // machine having a battery.
    EXPECT_TRUE(level == -1 || (level >= 0 && level <= 100)) << level;
    EXPECT_FALSE(native.getPackageName().empty());
    EXPECT_FALSE(native.getVersionName().empty());
    EXPECT_FALSE(native.LaunchApp("otherapp://", "com.example.other"));
}

TEST_F(DesktopNativeTest, KeepsTheClipboardInTheProcessWithoutADisplay) {
    DesktopNative native(testRuntime.runtime);
    native.SetClipboardText("12345678");
    // The second text replaces the first, and its non-ASCII characters have to come back
    // unchanged.
    native.SetClipboardText("検索ID 87654321");
    EXPECT_EQ(native.GetClipboardText(), "検索ID 87654321");
}

TEST_F(DesktopNativeTest, OpensAnAddressAsOneArgumentWithoutAShell) {
    // The script writes its argument count, a bar and its first argument to a file named opened
    // beside itself, which lets the test see exactly what it was started with.
    const auto opener = home.Write("opener", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/opened\"\n");
    // A freshly written file is not executable, and the opener could not be started without this.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    DesktopNative native(testRuntime.runtime, Opener(opener.string()));
    // Contains a space, an ampersand, a command substitution and a semicolon. A shell would split
    // or expand these, so the address arriving whole as argument 1 of 1 shows that none was
    // involved.
    const std::string url = "https://example.com/a b?x=1&y=$(touch pwned);z";

    ASSERT_TRUE(native.OpenUrl(url));
    int status = 0;
    // The result file may be read only once the script has ended; without the wait the check could
    // run before it was written.
    ASSERT_GT(waitpid(-1, &status, 0), 0);  // the opener is this test's only child

    EXPECT_EQ(Contents(home.Path() / "opened"), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "pwned"));
}

TEST_F(DesktopNativeTest, RefusesAddressesTheOpenerWouldTakeForOptions) {
    // This opener exists and succeeds with any arguments, so a false answer has to come from
    // OpenUrl refusing the address.
    DesktopNative native(testRuntime.runtime, Opener("/bin/true"));
    EXPECT_FALSE(native.OpenUrl("--help"));
    EXPECT_FALSE(native.OpenUrl(""));
}

TEST_F(DesktopNativeTest, ReportsAnOpenerThatIsNotThere) {
    // Starting the program fails here, and the caller must learn of it from the return value.
    DesktopNative native(testRuntime.runtime, Opener((home.Path() / "no-such-opener").string()));
    EXPECT_FALSE(native.OpenUrl("https://example.com/"));
}

TEST_F(DesktopNativeTest, DeliversANotificationByMessageAfterItsDelay) {
    auto& receiver = Receiver(Native::NotificationReceiverName, {Native::OnReceiveNotification});
    DesktopNative native(testRuntime.runtime);
    // The last two lists are keys and values paired by position, so page and ap become one entry
    // of user_info.
    ASSERT_TRUE(native.setLocalNotification(3000, "Quillhaven", "ＡＰが全回復しました！", 2, "", {"page"}, {"ap"}));

    // The delay of 2 must run out between step 55 and step 65, which makes about 30 steps for one
    // unit of delay.
    testRuntime.Step(55);
    EXPECT_TRUE(receiver.messages.empty());
    testRuntime.Step(10);
    ASSERT_EQ(receiver.messages.size(), 1u);
    EXPECT_EQ(receiver.messages[0].argument,
              R"({"id":3000,"title":"Quillhaven","message":"ＡＰが全回復しました！","sound":"","user_info":{"page":"ap"}})");
    // Waits well beyond the delay once more, to show that the notification is not repeated.
    testRuntime.Step(90);
    EXPECT_EQ(receiver.messages.size(), 1u);
}

TEST_F(DesktopNativeTest, DeliversNoCancelledNotification) {
    auto& receiver = Receiver(Native::NotificationReceiverName, {Native::OnReceiveNotification});
    DesktopNative native(testRuntime.runtime);
    // The three share a delay of 1, so the 45 steps below are enough for those that were not
    // cancelled.
    ASSERT_TRUE(native.setLocalNotification(1, "a", "first", 1, "", {}, {}));
    ASSERT_TRUE(native.setLocalNotification(2, "b", "second", 1, "", {}, {}));
    ASSERT_TRUE(native.setLocalNotification(3, "c", "third", 1, "", {}, {}));
    native.cancelLocalNotification(1);
    testRuntime.Step(45);
    EXPECT_EQ(receiver.messages.size(), 2u);

    ASSERT_TRUE(native.setLocalNotification(4, "d", "fourth", 1, "", {}, {}));
    native.cancelAllLocalNotifications();
    testRuntime.Step(45);
    // The count stays at 2 from the first half, so the fourth notification was never delivered.
    EXPECT_EQ(receiver.messages.size(), 2u);
}

TEST_F(DesktopNativeTest, RefusesARepeatingNotificationOutsideTheWeek) {
    DesktopNative native(testRuntime.runtime);
    // After the message come the day of the week, the hour and the minute. Day 0 and hour 24 lie
    // outside their ranges and are refused, while day 7 at 21:30 is accepted.
    EXPECT_FALSE(native.setLocalNotificationRepeatable(1, "t", "m", 0, 21, 30, "", {}, {}));
    EXPECT_FALSE(native.setLocalNotificationRepeatable(1, "t", "m", 7, 24, 0, "", {}, {}));
    EXPECT_TRUE(native.setLocalNotificationRepeatable(1, "t", "m", 7, 21, 30, "", {}, {}));
    EXPECT_TRUE(native.isEnabledNotificationByUser());
}

// Called from the native thread. The counters are atomic but the thread id is not, so read the id
// only after that thread has ended.
struct RecordingPermissionListener : platform::PermissionListener {
    void requestPermissionGranted() override {
        ++granted;
        thread = std::this_thread::get_id();
    }
    void requestPermissionDenied() override { ++denied; }
    void requestPermissionNeedExplain(std::int32_t, const std::string&) override { ++explained; }
    std::atomic<int> granted = 0, denied = 0, explained = 0;
    std::thread::id thread;
};

TEST_F(DesktopNativeTest, GrantsPermissionsOnANativeThread) {
    auto listener = std::make_shared<RecordingPermissionListener>();
    {
        DesktopNative native(testRuntime.runtime);
        // The listener is handed over here. The second request names none and is answered through
        // this one, which makes two grants.
        native.startRequestPermission("android.permission.WRITE_EXTERNAL_STORAGE", listener);
        native.requestPermission("android.permission.WRITE_EXTERNAL_STORAGE");
    }  // its native thread has run everything it was given
    EXPECT_EQ(listener->granted, 2);
    EXPECT_EQ(listener->denied + listener->explained, 0);
    // The id was taken inside the callback, so it tells which thread made the call, not which one
    // asked.
    EXPECT_NE(listener->thread, std::this_thread::get_id());
}

// Keeps the answers in order as text, with the response code added for failures, so that a whole
// exchange can be compared as one list.
struct RecordingBillingListener : platform::BillingListener {
    void setupSucceeded() override { answers.push_back("setupSucceeded"); }
    void setupFailed(std::int32_t response, const std::string&) override { Failed("setupFailed", response); }
    void queryInventorySucceeded(const std::string&) override { answers.push_back("queryInventorySucceeded"); }
    void queryInventoryFailed(std::int32_t response, const std::string&) override { Failed("queryInventoryFailed", response); }
    void purchaseSucceeded(const std::string&) override { answers.push_back("purchaseSucceeded"); }
    void purchaseFailed(std::int32_t response, const std::string&) override { Failed("purchaseFailed", response); }
    void consumeSucceeded(const std::string&) override { answers.push_back("consumeSucceeded"); }
    void consumeFailed(std::int32_t response, const std::string&) override { Failed("consumeFailed", response); }
    void Failed(const std::string& what, std::int32_t response) { answers.push_back(what + " " + std::to_string(response)); }
    std::vector<std::string> answers;  // written by the native thread only, read after it ended
};

TEST_F(DesktopNativeTest, AnswersThatThereIsNoStore) {
    auto listener = std::make_shared<RecordingBillingListener>();
    {
        DesktopNative native(testRuntime.runtime);
        // There is no listener yet, so this query leaves no trace: the list below has four answers
        // for five requests.
        native.queryInventory({"gem_100"});  // before setup: nobody to answer
        native.startSetup("key", listener);
        native.queryInventory({"gem_100"});
        native.purchase("gem_100", "payload");
        native.consume("gem_100");
        // With no store no purchase can be pending, and the call answers false at once instead of
        // through the listener.
        EXPECT_FALSE(native.ensureFinishPausedPurchase());
    }
    EXPECT_EQ(listener->answers, (std::vector<std::string>{"setupFailed 3", "queryInventoryFailed 3", "purchaseFailed 3",
                                                            "consumeFailed 3"}));
}

TEST_F(DesktopNativeTest, WithAStandInStoreSellsAndARestartFindsTheOwnedPurchases) {
    platform::StandInStoreOptions options;
    // This file carries purchases from one store object to the next. Both stores get the same
    // options, which is what makes the second half behave like a restart.
    options.ownedFile = home.Path() / "owned.json";
    auto listener = std::make_shared<platform_tests::StoreAnswers>();
    {
        DesktopNative native(testRuntime.runtime);
        auto store = std::make_shared<platform::StandInStore>(options);
        // The store has to be in place before startSetup, or setup would be answered as if there
        // were none.
        native.UseStore(store);
        native.enableVerifyPurchase(true);
        native.startSetup("key", listener);
        native.purchase("gem_100", "payload");
        // Answers arrive later than the calls, so wait for them before ending the first half.
        store->WaitForAnswers();
        EXPECT_TRUE(store->VerifiesPurchases());
        EXPECT_FALSE(native.ensureFinishPausedPurchase());
        native.dispose();
    }
    DesktopNative restarted(testRuntime.runtime);
    // A new store object remembers nothing itself, so it can know of gem_100 only through the
    // file.
    auto store = std::make_shared<platform::StandInStore>(options);
    restarted.UseStore(store);
    restarted.startSetup("key", listener);
    restarted.queryInventory({});
    restarted.consume("gem_100");
    store->WaitForAnswers();
    // One listener serves both halves: the first two answers come from before the restart, the
    // other three from after it.
    EXPECT_EQ(listener->Callbacks(), (std::vector<std::string>{"setupSucceeded", "purchaseSucceeded", "setupSucceeded",
                                                               "queryInventorySucceeded", "consumeSucceeded"}));
    // Consuming gives up ownership, so the purchase must be gone after the consume succeeded.
    EXPECT_TRUE(store->Owned().empty());
}

TEST_F(DesktopNativeTest, TrustsOnlyTheCertificatesItWasGiven) {
    DesktopNative native(testRuntime.runtime);
    const std::vector<std::uint8_t> devServer{0x30, 0x82, 0x01}, other{0x30, 0x82, 0x02};
    EXPECT_FALSE(native.validate({devServer}, "localhost"));
    native.TrustCertificate(devServer);
    EXPECT_TRUE(native.validate({devServer, other}, "localhost"));
    // The first certificate in the list decides. A trusted one further back does not help, though
    // an unknown one behind a trusted one does no harm, and an empty list is refused.
    EXPECT_FALSE(native.validate({other, devServer}, "localhost"));
    EXPECT_FALSE(native.validate({}, "localhost"));
}

TEST_F(DesktopNativeTest, WebViewReportsThatThePageCannotLoad) {
    auto& receiver = Receiver("WebViewObject", {"HandleStartLoad", "HandleSuccessLoad", "HandleFailureLoad"});
    DesktopNative native(testRuntime.runtime);
    auto webView = native.CreateWebViewAdapter();
    webView->initialize("WebViewObject", false);
    // Loading only queues its messages; the receiver sees none before the next step.
    webView->loadUrl("https://example.com/help");
    EXPECT_TRUE(receiver.messages.empty());

    testRuntime.Step();
    ASSERT_EQ(receiver.messages.size(), 2u);
    EXPECT_EQ(receiver.messages[0].method, "HandleStartLoad");
    EXPECT_EQ(receiver.messages[1].method, "HandleFailureLoad");
    // The failure message carries the address, so the receiver can tell which page did not load.
    EXPECT_EQ(receiver.messages[1].argument, "https://example.com/help");
    EXPECT_FALSE(webView->canGoBack());

    webView->destroy();
    // A destroyed adapter must tolerate further calls and send nothing more.
    webView->loadUrl("https://example.com/other");
    testRuntime.Step();
    EXPECT_EQ(receiver.messages.size(), 2u);
}

TEST_F(DesktopNativeTest, PassesAnOpeningUrlToThePlatformMessageReceiver) {
    auto& receiver = Receiver(Native::PlatformMessageReceiverName, {Native::OnLaunchWithUrlScheme});
    DesktopNative native(testRuntime.runtime);
    EXPECT_EQ(native.getLastOpenUrlString(), "");
    // The address can be read back at once, but the message about it waits for the next step.
    native.OpenWithUrl("quillhaven://orvik_id/callback?code=abc&state=1");
    EXPECT_EQ(native.getLastOpenUrlString(), "quillhaven://orvik_id/callback?code=abc&state=1");
    testRuntime.Step();
    ASSERT_EQ(receiver.messages.size(), 1u);
    EXPECT_EQ(receiver.messages[0].argument, "quillhaven://orvik_id/callback?code=abc&state=1");
}

TEST_F(DesktopNativeTest, KeepsTheSleepTimeout) {
    DesktopNative native(testRuntime.runtime);
    // Until the game sets a value, the system's own setting applies.
    EXPECT_EQ(native.GetSleepTimeout(), Native::SystemSetting);
    native.SetSleepTimeout(Native::NeverSleep);
    EXPECT_EQ(native.GetSleepTimeout(), Native::NeverSleep);
}

}  // namespace
