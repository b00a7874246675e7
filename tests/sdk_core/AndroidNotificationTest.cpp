#include "sdk/core/AndroidNotification.h"

#include "NativeFixture.h"

#include <gtest/gtest.h>

#include <future>

namespace {

using Tessera::Notification::AndroidNotification;

struct AndroidNotificationTest : sdk_core_test::NativeFixture {};

TEST_F(AndroidNotificationTest, IsEnabledByUserGivesTheNativeAnswer) {
    EXPECT_TRUE(AndroidNotification::IsEnabledByUser());
    native.answers.notificationsEnabled = false;
    EXPECT_FALSE(AndroidNotification::IsEnabledByUser());
}

TEST_F(AndroidNotificationTest, IsEnabledByUserIsFalseWhenTheCallFails) {
    std::vector<std::string> failures;
    Tessera::MainThreadDispatcher::SetExceptionCallback([&](const std::exception& e) { failures.push_back(e.what()); });
    native.FailCalls("isEnabledNotificationByUser", "no answer");
    EXPECT_FALSE(AndroidNotification::IsEnabledByUser());
    EXPECT_EQ(failures, std::vector<std::string>{"no answer"});
}

TEST_F(AndroidNotificationTest, IsEnabledByUserIsFalseOnceTheApplicationQuits) {
    runtime.runtime.NotifyApplicationQuit();
    EXPECT_FALSE(AndroidNotification::IsEnabledByUser());
    EXPECT_EQ(native.Calls("isEnabledNotificationByUser"), 0);
}

TEST_F(AndroidNotificationTest, AWorkerAsksThroughTheMainThread) {
    auto done = std::async(std::launch::async, [] { return AndroidNotification::IsEnabledByUser(); });
    EXPECT_TRUE(StepUntil(done));
}

}  // namespace
