#pragma once
// A fixture with the account settings at their defaults, engine preferences in a fresh temporary
// file, an empty application cache and a recorder as the only log handler.

#include "engine/Preferences.h"
#include "sdk/accounts/Config.h"
#include "sdk/storage/ApplicationCache.h"
#include "sdk_core/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace sdk_accounts_test {

struct AccountsFixture : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        directory = std::filesystem::temp_directory_path() / ("sdk_accounts_" + TestName());
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        Tessera::Accounts::Config::Reset();
        Restart();
        Tessera::ApplicationCache::Reset();
    }
    void TearDown() override {
        Tessera::Accounts::Config::Reset();
        Tessera::ApplicationCache::Reset();
        preferences.reset();
        std::filesystem::remove_all(directory);
        RecordedLog::TearDown();
    }
    /// A fresh preferences object on the same file, as after a restart of the application.
    void Restart() {
        preferences = std::make_unique<engine::Preferences>(PreferencesFile());
        ASSERT_TRUE(preferences->Load());
        Tessera::Accounts::Config::UsePreferences(preferences.get());
    }
    /// The running test's full name, usable as one file name.
    static std::string TestName() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }
    std::filesystem::path PreferencesFile() const { return directory / "prefs"; }
    /// True when no log line contains the text.
    bool NeverLogged(const std::string& text) const {
        for (const auto& report : recorder->Reports())
            if (report.Message().find(text) != std::string::npos) return false;
        return true;
    }

    std::filesystem::path directory;
    std::unique_ptr<engine::Preferences> preferences;
};

}  // namespace sdk_accounts_test
