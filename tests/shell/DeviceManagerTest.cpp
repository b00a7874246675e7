#include "shell/DeviceManager.h"

#include "engine/MessageRouter.h"
#include "platform/FakeNative.h"
#include "sdk/core/NativeBridge.h"

#include <gtest/gtest.h>

namespace {

class DeviceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        DeviceManager::Reset();
        Tessera::NativeBridge::Install(&native);
    }
    void TearDown() override {
        Tessera::NativeBridge::Install(nullptr);
        DeviceManager::Reset();
    }

    engine::MessageRouter router;
    platform::FakeNative native{router};
};

TEST_F(DeviceManagerTest, TheDeviceIsAnAndroidOneWithItsBuiltInFolder) {
    EXPECT_EQ(DeviceManager::GetOsType(), 2);
    EXPECT_EQ(DeviceManager::GetDeviceToken(), "android");
    EXPECT_EQ(DeviceManager::GetBuildInPath(), "BuildInAndroid");
}

TEST_F(DeviceManagerTest, TheVersionNameIsNoneUntilAskedOfTheNativePart) {
    native.answers.versionName = "2.3.4";
    EXPECT_FALSE(DeviceManager::GetAppVersionName());
    DeviceManager::SetAppVersionName();
    EXPECT_EQ(DeviceManager::GetAppVersionName(), "2.3.4");
    native.answers.versionName = "9.9.9";
    EXPECT_EQ(DeviceManager::GetAppVersionName(), "2.3.4");
}

TEST_F(DeviceManagerTest, TheStorePageIsThatOfThePackage) {
    native.answers.packageName = "com.example.game";
    EXPECT_EQ(DeviceManager::GetMarketUrl(), "market://details?id=com.example.game");
}

TEST_F(DeviceManagerTest, TheDeviceNameIsTheModelTheNativePartReports) {
    native.answers.deviceModel = "Pixel Test";
    EXPECT_EQ(DeviceManager::GetDeviceName(), "Pixel Test");
}

TEST_F(DeviceManagerTest, WithoutANativePartTheAnswersAreEmptyAndNothingThrows) {
    Tessera::NativeBridge::Install(nullptr);
    DeviceManager::SetAppVersionName();
    EXPECT_FALSE(DeviceManager::GetAppVersionName());
    EXPECT_EQ(DeviceManager::GetDeviceName(), "");
    EXPECT_EQ(DeviceManager::GetMarketUrl(), "market://details?id=");
}

TEST_F(DeviceManagerTest, AFailingNativeCallLeavesTheVersionNameNone) {
    native.FailCalls("getVersionName", "package manager gone");
    DeviceManager::SetAppVersionName();
    EXPECT_FALSE(DeviceManager::GetAppVersionName());
}

}  // namespace
