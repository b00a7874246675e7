// The record a caller fills before a story scene: its defaults and its five properties.

#include "state/session/TemporaryScriptData.h"

#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Mode = TemporaryScriptData::ScenarioStartMode;

// Covers the plain record that carries a script name, a callback, a start mode and two button
// flags into a story scene. The tests set properties on a record of their own and check that the
// others keep their values; the last one goes through the shared record in TemporaryData and its
// Reset.
TEST(TemporaryScriptDataTest, StartsWithNoScriptNoCallbackTheDebugModeAndNoHiddenButtons) {
    const TemporaryScriptData data;
    EXPECT_EQ(data.ScriptName(), "");
    EXPECT_FALSE(data.CallbackFunc());
    EXPECT_EQ(data.ScenarioMode(), Mode::Debug);
    EXPECT_FALSE(data.OverButtonHideFlag());
    EXPECT_FALSE(data.AutoButtonHideFlag());
}

TEST(TemporaryScriptDataTest, EachPropertyReadsBackWhatWasSetAndLeavesTheOthers) {
    TemporaryScriptData data;
    data.SetScriptName("sample");
    int calls = 0;
    data.SetCallbackFunc([&calls] { ++calls; });
    data.SetScenarioMode(Mode::Terminal);
    data.SetOverButtonHideFlag(true);
    EXPECT_EQ(data.ScriptName(), "sample");
    // Ends the test if the callback is empty, because the next line calls it.
    ASSERT_TRUE(data.CallbackFunc());
    data.CallbackFunc()();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data.ScenarioMode(), Mode::Terminal);
    EXPECT_TRUE(data.OverButtonHideFlag());
    EXPECT_FALSE(data.AutoButtonHideFlag());

    data.SetAutoButtonHideFlag(true);
    data.SetOverButtonHideFlag(false);
    // Setting an empty callback removes the earlier one; the script name set at the start stays.
    data.SetCallbackFunc({});
    EXPECT_TRUE(data.AutoButtonHideFlag());
    EXPECT_FALSE(data.OverButtonHideFlag());
    EXPECT_FALSE(data.CallbackFunc());
    EXPECT_EQ(data.ScriptName(), "sample");
}

TEST(TemporaryScriptDataTest, TheModesKeepTheirNumbers) {
    // Pins each number, so that reordering the modes or inserting one in between fails here.
    EXPECT_EQ(static_cast<int>(Mode::Normal), 0);
    EXPECT_EQ(static_cast<int>(Mode::InCombat), 1);
    EXPECT_EQ(static_cast<int>(Mode::Debug), 2);
    EXPECT_EQ(static_cast<int>(Mode::Terminal), 3);
}

TEST(TemporaryScriptDataTest, TheProcessRecordIsFreshAfterAReset) {
    // Normal is 0 and the default is Debug, so the check after Reset tells a restored default from
    // a zeroed field.
    TemporaryData::ScriptData().SetScenarioMode(Mode::Normal);
    TemporaryData::ScriptData().SetScriptName("sample");
    TemporaryData::Reset();
    EXPECT_EQ(TemporaryData::ScriptData().ScenarioMode(), Mode::Debug);
    EXPECT_EQ(TemporaryData::ScriptData().ScriptName(), "");
}

}  // namespace
