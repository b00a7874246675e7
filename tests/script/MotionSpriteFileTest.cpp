/*
 * Feeds short motion texts to the parser and checks both what it returns and what it logs. The
 * fixture gathers log lines in one string, so a test can ask for silence on good input or for a
 * file name, line number and reason on bad input. A bad line costs only itself: the lines around
 * it are still expected in the result.
 */
#include "script/MotionSpriteFile.h"

#include "engine/Log.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct MotionSpriteFileTest : testing::Test {
    void SetUp() override {
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
    }
    // The sink holds a pointer to this fixture, so it must be taken out before the fixture is
    // destroyed.
    void TearDown() override { engine::SetLogSink({}); }
    std::string logged;
};

TEST_F(MotionSpriteFileTest, ReadsFramesAnchorsAndContinuedMotionsInFileOrder) {
    // One text mixes a byte order mark, both kinds of line end, a seventh field and an empty line.
    // Six lines go in and five come out, as the empty one yields nothing.
    const auto lines = MotionSpriteFile::Parse("\xEF\xBB\xBFwait,anchor,1,2,64,64\r\nwait,1,1,12,64,60,extra\n"
                                               ",2,3,4,5,6\n\natk,anchor,0,0,8,8\natk,12,0,0,8,8\n",
                                               "c1/Other/all_motion.bytes");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].motion, "wait");
    // An anchor line has number 0 and no sprite name, which keeps it apart from frames, whose
    // numbers start at 1.
    EXPECT_EQ(lines[0].no, 0);
    EXPECT_EQ(lines[0].spriteName, "");
    EXPECT_EQ(lines[0].rect, (engine::Rect{1, 2, 64, 64}));
    // The sprite's number is one below the frame's and has two digits: frame 1 gives "wait-00" and
    // frame 12 of "atk" gives "atk-11".
    EXPECT_EQ(lines[1].spriteName, "wait-00");
    EXPECT_EQ(lines[1].rect, (engine::Rect{1, 12, 64, 60}));
    EXPECT_EQ(lines[2].motion, "wait") << "an empty first field continues the motion of the line before";
    EXPECT_EQ(lines[2].spriteName, "01") << "and the sprite is named by the number alone";
    EXPECT_EQ(lines[4].spriteName, "atk-11");
    EXPECT_TRUE(logged.empty()) << logged;
}

struct SkippedCase {
    const char* what;
    const char* line;
    const char* reason;
    // Prints the label in place of the raw bytes that GoogleTest would show for this struct.
    friend void PrintTo(const SkippedCase& c, std::ostream* os) { *os << c.what; }
};

class MotionSpriteFileSkips : public MotionSpriteFileTest, public testing::WithParamInterface<SkippedCase> {};

TEST_P(MotionSpriteFileSkips, AMalformedLineIsLoggedWithItsNumberAndTheOthersStay) {
    const std::string text = std::string("wait,anchor,0,0,64,64\nwait,1,0,0,64,64\n") + GetParam().line + "\nwait,3,0,0,64,64\n";
    const auto lines = MotionSpriteFile::Parse(text, "c1/Other/all_motion.bytes");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].no, 3);
    EXPECT_NE(logged.find("c1/Other/all_motion.bytes line 3: "), std::string::npos) << logged;
    EXPECT_NE(logged.find(GetParam().reason), std::string::npos) << logged;
}

// 4294967297 is 2^32 + 1 and would turn into frame 1 if it were cut to 32 bits. The two "given
// twice" cases repeat the frame and the anchor of the text's first two lines.
INSTANTIATE_TEST_SUITE_P(
    Lines, MotionSpriteFileSkips,
    testing::Values(SkippedCase{"five fields", "wait,2,0,0,64", "fewer than six fields"},
                    SkippedCase{"a word for the frame", "wait,two,0,0,64,64", "frame number"},
                    SkippedCase{"frame zero", "wait,0,0,0,64,64", "frame number"},
                    SkippedCase{"a negative frame", "wait,-2,0,0,64,64", "frame number"},
                    SkippedCase{"a frame beyond 32 bits", "wait,4294967297,0,0,64,64", "frame number"},
                    SkippedCase{"a word for x", "wait,2,left,0,64,64", "not a number"},
                    SkippedCase{"an infinite height", "wait,2,0,0,64,inf", "not a number"},
                    SkippedCase{"an empty width", "wait,2,0,0,,64", "not a number"},
                    SkippedCase{"the same frame again", "wait,1,5,5,64,64", "given twice"},
                    SkippedCase{"a second anchor", "wait,anchor,5,5,64,64", "given twice"}),
    testing_support::NameFromWhat{});

TEST_F(MotionSpriteFileTest, ASkippedLineStillNamesTheMotionThatFollowingLinesContinue) {
    const auto lines = MotionSpriteFile::Parse("atk,anchor,0,0,8,8\natk,x,0,0,8,8\n,2,0,0,8,8\n", "f");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].motion, "atk");
}

TEST_F(MotionSpriteFileTest, AMotionWithoutAnchorIsLoggedAndKeepsItsFrames) {
    // The text has no line end after its last line, and that line must still count.
    const auto lines = MotionSpriteFile::Parse("jump,1,0,0,8,8\njump,2,0,0,8,8", "c1/Other/all_motion.bytes");
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_NE(logged.find("motion \"jump\" has no anchor line"), std::string::npos) << logged;
}

}  // namespace
