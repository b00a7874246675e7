/*
 * Exercises the static Language settings: the default code, the table of allowed codes and the
 * choice kept in an engine::Preferences store. Each test initialises the class afresh with ja_JP
 * as default and its own preferences folder, so a stored choice cannot leak into another test.
 */
#include "sdk/core/Language.h"

#include "engine/Preferences.h"
#include "sdk/storage/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using Tessera::Localization::Language;

struct LanguageTest : testing::Test {
    void SetUp() override {
        std::filesystem::create_directories(folder);
        Language::Reset();
        Language::UsePreferences(&preferences);
        Language::Initialize("ja_JP", {{"ja_JP", "ja_JP"}, {"en_US", "en_US"}});
    }
    void TearDown() override {
        // Runs while preferences is still alive, since members are destroyed after TearDown.
        Language::Reset();
        std::filesystem::remove_all(folder);
    }

    // The process id and test name keep parallel runs apart. Must be declared before preferences,
    // whose path is built from it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("sdk_core_language_" + std::to_string(getpid()) + "_" +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::Preferences preferences{folder / "prefs"};
};

TEST_F(LanguageTest, WithNothingStoredTheDefaultCodeIsCurrent) {
    EXPECT_EQ(Language::CurrentLanguage(), "ja_JP");
    // A stored empty string counts as nothing stored, so the default applies again.
    preferences.SetString(Language::CurrentLanguageKey, "");
    EXPECT_EQ(Language::CurrentLanguage(), "ja_JP");
}

TEST_F(LanguageTest, AnAllowedCodeIsStoredAndSavedAtOnce) {
    Language::SetCurrentLanguage("en_US");
    EXPECT_EQ(Language::CurrentLanguage(), "en_US");
    // A second object loads the file from disk, so the value is found only if it was really saved
    // and not just changed in memory.
    engine::Preferences reread(folder / "prefs");
    ASSERT_TRUE(reread.Load().Ok());
    EXPECT_EQ(reread.GetString(Language::CurrentLanguageKey), "en_US");
}

TEST_F(LanguageTest, ACodeOutsideTheTableIsRefusedAndNothingIsStored) {
    try {
        Language::SetCurrentLanguage("fr_FR");
        FAIL();
    } catch (const Tessera::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "invalid language code.");
    }
    EXPECT_FALSE(preferences.HasKey(Language::CurrentLanguageKey));
}

TEST_F(LanguageTest, TheCodeListHoldsEachValueOnceInTableOrder) {
    // The keys are out of alphabetical order: b, a, c gives en_US then ja_JP, and the repeated
    // en_US is dropped. Sorting by key would put ja_JP first.
    Language::Initialize({{"b", "en_US"}, {"a", "ja_JP"}, {"c", "en_US"}});
    EXPECT_EQ(Language::LanguageCodeList(), (std::vector<std::string>{"en_US", "ja_JP"}));
    EXPECT_EQ(Language::CurrentLanguage(), "ja_JP");
}

}  // namespace
