/*
 * Checks the device facts that DeviceManager reports: platform constants, app version, store
 * address and model name. The variable answers come from a FakeNative installed as the native
 * bridge, so a test sets native.answers first and then asks DeviceManager. Both the manager and
 * the bridge are global state, which the fixture resets around each test. The store address has
 * two sources, the loaded game settings and the package name.
 */
#include "shell/DeviceManager.h"

#include "engine/MessageRouter.h"
#include "platform/FakeNative.h"
#include "sdk/core/NativeBridge.h"
#include "shell/Message.h"
#include "state/GameConfig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

class DeviceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        DeviceManager::Reset();
        Tessera::NativeBridge::Install(&native);
    }
    void TearDown() override {
        // The bridge points at a fixture member, so it is detached before that member is
        // destroyed. GameConfig is reset because one test loads settings into it.
        Tessera::NativeBridge::Install(nullptr);
        DeviceManager::Reset();
        GameConfig::Reset();
    }

    // Declared before native, which is constructed from it; members are built in declaration
    // order.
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
    // The name was stored by SetAppVersionName, so a later change on the native side does not show
    // until that is called again.
    native.answers.versionName = "9.9.9";
    EXPECT_EQ(DeviceManager::GetAppVersionName(), "2.3.4");
}

TEST_F(DeviceManagerTest, TheStorePageIsThatOfThePackage) {
    native.answers.packageName = "com.example.game";
    EXPECT_EQ(DeviceManager::GetMarketUrl(), "market://details?id=com.example.game");
}

TEST_F(DeviceManagerTest, TheStorePageIsTheConfiguredLinkOfTheMessagesWhenThereIsOne) {
    native.answers.packageName = "com.example.game";
    // Starts from the development settings and overrides two keys, so that the other entries Load
    // may need are present.
    std::ifstream in(CLIENT_DEV_SETTINGS);
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["googleMarcket"] = "https://store.example.com/apps/details?id=com.example.game";
    settings["officialSite"] = "https://game.example.com/";
    TempFolder folder;
    // The temporary stream is closed at the end of this statement, so the file is completely
    // written before Load reads it.
    std::ofstream(folder.Path() / "settings.json") << settings.dump();
    ASSERT_TRUE(GameConfig::Load(folder.Path() / "settings.json"));
    EXPECT_EQ(Message::GoogleMarcket(), "https://store.example.com/apps/details?id=com.example.game");
    EXPECT_EQ(DeviceManager::GetMarketUrl(), Message::GoogleMarcket());
    EXPECT_EQ(Message::OfficialSite(), "https://game.example.com/");
    EXPECT_EQ(Message::AppleMarcket(), "");
}

TEST_F(DeviceManagerTest, TheDeviceNameIsTheModelTheNativePartReports) {
    native.answers.deviceModel = "Pixel Test";
    EXPECT_EQ(DeviceManager::GetDeviceName(), "Pixel Test");
}

TEST_F(DeviceManagerTest, WithoutANativePartTheAnswersAreEmptyAndNothingThrows) {
    // Undoes the installation made in SetUp.
    Tessera::NativeBridge::Install(nullptr);
    DeviceManager::SetAppVersionName();
    EXPECT_FALSE(DeviceManager::GetAppVersionName());
    EXPECT_EQ(DeviceManager::GetDeviceName(), "");
    // The address keeps its fixed prefix and simply has nothing after "id=".
    EXPECT_EQ(DeviceManager::GetMarketUrl(), "market://details?id=");
}

TEST_F(DeviceManagerTest, AFailingNativeCallLeavesTheVersionNameNone) {
    // The failure must stay inside SetAppVersionName: it does not reach the caller, and the name
    // remains none.
    native.FailCalls("getVersionName", "package manager gone");
    DeviceManager::SetAppVersionName();
    EXPECT_FALSE(DeviceManager::GetAppVersionName());
}

}  // namespace
