// The keystroke log: its frames, its trim, the key queries on it and the keys injected into a frame.
#include "battle/party/FormationPanelKeyInput.h"
#include "battle/party/FormationPanelKeystrokeLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Key = FormationPanelKey;

// The log is static and shared by all tests in the process, so it is emptied on both sides of each
// test. Leftover entries would shift the offsets and counts checked here.
class FormationPanelKeystrokeLogTest : public testing::Test {
protected:
    void SetUp() override { FormationPanelKeystrokeLog::Clear(); }
    void TearDown() override { FormationPanelKeystrokeLog::Clear(); }
};

TEST_F(FormationPanelKeystrokeLogTest, TenThousandEntriesLeaveTheNewestHundred) {
    // The last of these entries, i = 9998, is Panel2 and the others are None, so it can be
    // recognised after the trim.
    for (int i = 0; i < 9999; ++i) FormationPanelKeystrokeLog::Add({i == 9998 ? Key::Panel2 : Key::None}, true);
    EXPECT_EQ(FormationPanelKeystrokeLog::List().size(), 9999u);
    FormationPanelKeystrokeLog::Add({Key::Panel7}, true);
    // The ten-thousandth entry triggers the trim, and the 100 that remain include it. Until then
    // nothing is dropped, as the size of 9999 above shows.
    ASSERT_EQ(FormationPanelKeystrokeLog::List().size(), 100u);
    EXPECT_EQ(FormationPanelKeyInput::GetKeystroke(0), Key::Panel7);
    // Offsets count back from the newest entry, so Panel2 at offset 1 shows that the trim kept the
    // newest entries in their order.
    EXPECT_EQ(FormationPanelKeyInput::GetKeystroke(1), Key::Panel2);
}

TEST_F(FormationPanelKeystrokeLogTest, AFrameRunsFromItsFlaggedEntryAndOffsetsBeyondTheOldestReadNone) {
    EXPECT_EQ(FormationPanelKeyInput::GetKeystrokeCount(), 0);
    EXPECT_EQ(FormationPanelKeyInput::GetKeystroke(0), Key::None);
    // A call adds one entry per key. With the flag false neither entry starts a frame.
    FormationPanelKeystrokeLog::Add({Key::Panel1, Key::Panel2}, false);
    EXPECT_EQ(FormationPanelKeyInput::GetKeystrokeCount(), 2) << "no flagged entry: the whole log";
    // The flag goes to the first key of the call alone: index 2 is flagged and index 3 is not.
    // Counting back from the end to the flagged entry therefore gives 3.
    FormationPanelKeystrokeLog::Add({Key::Panel3, Key::Panel6, Key::Panel9}, true);
    EXPECT_EQ(FormationPanelKeyInput::GetKeystrokeCount(), 3);
    EXPECT_TRUE(FormationPanelKeystrokeLog::List()[2].differantFrameFromPreviousOne);
    EXPECT_FALSE(FormationPanelKeystrokeLog::List()[3].differantFrameFromPreviousOne);
    // The log now holds 1, 2, 3, 6, 9, so offset 4 reaches the oldest entry. Offset 5 and the
    // negative offset are out of range and read None.
    EXPECT_EQ(FormationPanelKeyInput::GetKeystroke(4), Key::Panel1);
    EXPECT_EQ(FormationPanelKeyInput::GetKeystroke(5), Key::None);
    EXPECT_EQ(FormationPanelKeyInput::GetKeystroke(-1), Key::None);
}

// Two successive entries and the key asked about, with the three answers expected for it.
struct KeystrokePairCase {
    Key older;
    Key newer;
    Key asked;
    bool held;
    bool down;
    bool up;
};

class FormationPanelKeystrokePairs : public testing::TestWithParam<KeystrokePairCase> {
protected:
    void TearDown() override { FormationPanelKeystrokeLog::Clear(); }
};

// Held looks at the newest entry alone. Down also needs the entry before to be a different key,
// and up needs the asked key to be in the older entry and not in the newer one.
TEST_P(FormationPanelKeystrokePairs, AnswerForTheNewestEntryAgainstTheOneBefore) {
    const KeystrokePairCase& pair = GetParam();
    // This fixture clears in TearDown only, so the log is emptied here to make the pair its whole
    // content.
    FormationPanelKeystrokeLog::Clear();
    FormationPanelKeystrokeLog::Add({pair.older}, true);
    FormationPanelKeystrokeLog::Add({pair.newer}, true);
    EXPECT_EQ(FormationPanelKeyInput::GetKey(pair.asked), pair.held);
    EXPECT_EQ(FormationPanelKeyInput::GetKeyDown(pair.asked), pair.down);
    EXPECT_EQ(FormationPanelKeyInput::GetKeyUp(pair.asked), pair.up);
}

// Sliding straight from one key to another counts as a press of the new key and a release of the
// old one, with no None in between. The repeated Panel4 is held but not down, and a key found in
// neither entry answers false throughout.
INSTANTIATE_TEST_SUITE_P(
    Table, FormationPanelKeystrokePairs,
    testing::Values(KeystrokePairCase{Key::Panel1, Key::Panel4, Key::Panel4, true, true, false},
                    KeystrokePairCase{Key::None, Key::Panel4, Key::Panel4, true, true, false},
                    KeystrokePairCase{Key::Panel4, Key::Panel4, Key::Panel4, true, false, false},
                    KeystrokePairCase{Key::Panel4, Key::None, Key::Panel4, false, false, true},
                    KeystrokePairCase{Key::Panel4, Key::Panel5, Key::Panel4, false, false, true},
                    KeystrokePairCase{Key::Panel1, Key::Panel2, Key::Panel9, false, false, false},
                    KeystrokePairCase{Key::None, Key::None, Key::Panel1, false, false, false}));

TEST_F(FormationPanelKeystrokeLogTest, AnInjectedKeyTakesThePlaceOfTheFramesNoneEntry) {
    FormationPanelKeystrokeLog::Add({Key::Panel1}, true);
    FormationPanelKeystrokeLog::Add({Key::None}, true);
    // The None entry is overwritten and keeps its frame flag, so the log stays at 2 entries.
    // Appending instead would leave the None inside the frame and make its count 2.
    FormationPanelKeyInput::AddKeystrokes({Key::Panel4});
    ASSERT_EQ(FormationPanelKeystrokeLog::List().size(), 2u);
    EXPECT_TRUE(FormationPanelKeystrokeLog::List().back().differantFrameFromPreviousOne);
    EXPECT_EQ(FormationPanelKeyInput::GetKeystrokeCount(), 1);
    // With None gone, the entry before Panel4 is Panel1 from the previous frame, so the injected
    // key reads as newly pressed.
    EXPECT_TRUE(FormationPanelKeyInput::GetKeyDown(Key::Panel4));
}

TEST_F(FormationPanelKeystrokeLogTest, AnInjectedKeyAfterAKeyOrIntoAnEmptyLogJoinsTheNewestFrame) {
    // With no entry to replace, the key is appended without a frame flag, even as the very first
    // entry.
    FormationPanelKeyInput::AddKeystrokes({Key::Panel5});
    ASSERT_EQ(FormationPanelKeystrokeLog::List().size(), 1u);
    EXPECT_FALSE(FormationPanelKeystrokeLog::List().back().differantFrameFromPreviousOne);
    FormationPanelKeystrokeLog::Add({Key::Panel2}, true);
    // The newest entry is a real key, so nothing is replaced. The log becomes 5, 2, 3 with the
    // flag on 2, and the newest frame holds two entries.
    FormationPanelKeyInput::AddKeystrokes({Key::Panel3});
    ASSERT_EQ(FormationPanelKeystrokeLog::List().size(), 3u);
    EXPECT_FALSE(FormationPanelKeystrokeLog::List().back().differantFrameFromPreviousOne);
    EXPECT_EQ(FormationPanelKeyInput::GetKeystrokeCount(), 2);
    EXPECT_TRUE(FormationPanelKeyInput::GetKeyDown(Key::Panel3));
}

}  // namespace
