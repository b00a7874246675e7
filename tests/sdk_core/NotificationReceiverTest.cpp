/*
 * Follows a notification message from the native part to the application's event handlers. The
 * message is sent on a native thread, waits for the next frame and then raises one of two events
 * on the main thread, together with the user info parsed out of its JSON. The parser is also
 * tested alone through a table, and registration is tested with and without handlers. The receiver
 * is one shared object, so the fixture resets it around each test.
 */
#include "sdk/core/NotificationReceiver.h"

#include "NativeFixture.h"
#include "sdk/core/IosNotificationType.h"
#include "sdk/storage/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

using Tessera::Notification::IosNotificationType;
using Tessera::Notification::NotificationReceiver;
using Tessera::Notification::UserInfo;

struct NotificationReceiverTest : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        NotificationReceiver::Reset();
    }
    void TearDown() override {
        // Runs before the base teardown, so the receiver goes while the native part is still
        // installed, in the reverse order of SetUp.
        NotificationReceiver::Reset();
        NativeFixture::TearDown();
    }
};

struct UserInfoCase {
    const char* name;
    const char* message;
    UserInfo expected;
    // Lets gtest show the message of a failing case; without it the struct would be printed as raw
    // bytes.
    friend void PrintTo(const UserInfoCase& c, std::ostream* os) { *os << c.message; }
};

struct UserInfoParse : testing::TestWithParam<UserInfoCase> {};

TEST_P(UserInfoParse, ReadsTheUserInfoMember) {
    EXPECT_EQ(NotificationReceiver::GetUserInfoDic(GetParam().message), GetParam().expected);
}

// Input that isn't JSON, lacks the member or holds something other than an object there gives an
// empty map instead of an exception. Colons, commas and blanks inside quoted text don't split it,
// and a number is kept as text: 5 becomes "5".
INSTANTIATE_TEST_SUITE_P(
    NotificationReceiver, UserInfoParse,
    testing::Values(
        UserInfoCase{"Compact", R"({"id":3000,"user_info":{"page":"ap"}})", {{"page", "ap"}}},
        UserInfoCase{"Missing", R"({"id":3000,"title":"t"})", {}},
        UserInfoCase{"EmptyObject", R"({"id":3000,"user_info":{}})", {}},
        UserInfoCase{"ColonInValue", R"({"user_info":{"url":"https://example.com:8080/a"}})",
                     {{"url", "https://example.com:8080/a"}}},
        UserInfoCase{"CommaAndBlanks", R"({ "user_info" : { "a b" : "c, d" , "n" : 5 } })", {{"a b", "c, d"}, {"n", "5"}}},
        UserInfoCase{"NotAnObject", R"({"user_info":"page:ap"})", {}},
        UserInfoCase{"NotJson", "user_info:{page:ap}", {}},
        UserInfoCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationReceiverTest, InstanceIsOnePersistentObjectNamedForTheNativePart) {
    NotificationReceiver& receiver = NotificationReceiver::Instance();
    EXPECT_EQ(&NotificationReceiver::Instance(), &receiver);
    // Native messages are addressed to an object by this name, as in the SendFromNativeThread call
    // below, so renaming the object would cut the connection.
    EXPECT_EQ(receiver.GetObject().Name(), "NotificationReceiver");
    EXPECT_TRUE(receiver.GetObject().Persistent());
}

TEST_F(NotificationReceiverTest, AMessageFromTheNativePartRaisesItsEventOnTheMainThread) {
    NotificationReceiver& receiver = NotificationReceiver::Instance();
    std::vector<std::pair<std::string, UserInfo>> received, launched;
    receiver.ReceiveNotification().Add([&](const std::string& m, const UserInfo& info) { received.emplace_back(m, info); });
    receiver.LaunchedWithNotification().Add(
        [&](const std::string& m, const UserInfo& info) { launched.emplace_back(m, info); });
    const std::string message = R"({"id":3000,"user_info":{"page":"ap"}})";
    native.SendFromNativeThread("NotificationReceiver", "OnReceiveNotification", message);
    // Sending only queues the message. Handlers run within a frame step, so they needn't guard
    // against the native thread.
    EXPECT_TRUE(received.empty());
    runtime.Step();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, message);
    // Handlers get both forms: the raw message unchanged and the map parsed from it.
    EXPECT_EQ(received[0].second, (UserInfo{{"page", "ap"}}));
    // The method name in the native message selects the event, so OnReceiveNotification must not
    // raise the launch event as well.
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Debug), std::vector<std::string>{"OnReceiveNotification:" + message});
}

TEST_F(NotificationReceiverTest, RegisterNeedsAHandlerOnEitherEvent) {
    NotificationReceiver& receiver = NotificationReceiver::Instance();
    const auto all = IosNotificationType::Badge | IosNotificationType::Sound | IosNotificationType::Alert;
    // Combining the three flags ors their values into 7, which fills the lowest three bits.
    EXPECT_EQ(all.Value(), 7);
    EXPECT_EQ(all.Name(), "NotificationType");
    EXPECT_THROW(receiver.Register(all), Tessera::InvalidOperationException);
    // A handler on the launch event alone is enough, although nobody listens to the other event.
    receiver.LaunchedWithNotification().Add([](const std::string&, const UserInfo&) {});
    EXPECT_NO_THROW(receiver.Register(all));
}

}  // namespace
