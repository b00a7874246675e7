/*
 * Cuts script texts into typed pieces and reads them back through the analysis's cursor. The table
 * cases compare the type and text of the pieces that Analyze makes, and the tests after them walk
 * such a list with nextLine, ReadLine and ReadLineNoMove. Types come from the command table in the
 * shared ScenarioUtility instance, so that table has to be filled before Analyze is called.
 */
#include "scenario/ScriptAnalyze.h"

#include "ScenarioFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Type = ScenarioUtility::CommandType;
using AnalysedPieces = std::vector<std::pair<Type, std::string>>;

struct AnalyzeCase {
    const char* what;
    std::string script;
    // The expected pieces in script order, empty ones included.
    AnalysedPieces pieces;
};

class ScriptAnalyzeCases : public testing::TestWithParam<AnalyzeCase> {
protected:
    scenario_testing::HubReset reset_;
};

TEST_P(ScriptAnalyzeCases, CutsAndTypesThePieces) {
    scenario_testing::FillCommandTable(ScenarioUtility::Instance());
    ScriptAnalyze analysis;
    analysis.Analyze(GetParam().script);
    AnalysedPieces found;
    for (const auto& param : analysis.m_CommandParams) found.emplace_back(param->CommandType, param->Message);
    EXPECT_EQ(found, GetParam().pieces);
    EXPECT_TRUE(analysis.IsAnalyzeEnd);
    // Analyze only builds the list; the first read still gets piece 0.
    EXPECT_EQ(analysis.m_NowLoadLine, 0);
}

// Cutting comes first: a comma or a br splits the text even inside a tag, and an empty stretch is
// a piece too, so "a,,b," gives four. A piece is then a command if it holds a prefix anywhere, the
// earlier table row winning, and a message otherwise. The letter after the byte-order mark needs a
// literal of its own, because a hex escape would take the a as one more digit.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptAnalyzeCases,
    testing::Values(
        AnalyzeCase{"a br between two words gives two messages", "おはよう<br>ございます",
                    {{Type::Message, "おはよう"}, {Type::Message, "ございます"}}},
        AnalyzeCase{"empty pieces stay, also after a final comma", "a,,b,",
                    {{Type::Message, "a"}, {Type::Message, ""}, {Type::Message, "b"}, {Type::Message, ""}}},
        AnalyzeCase{"an empty text is one empty message", "", {{Type::Message, ""}}},
        AnalyzeCase{"the table order decides between two prefixes", "<se=x><bg=y>", {{Type::Bg, "<se=x><bg=y>"}}},
        AnalyzeCase{"nameLabel is not taken as name", "<nameLabel=A file=c00001>",
                    {{Type::nameLabel, "<nameLabel=A file=c00001>"}}},
        AnalyzeCase{"only the ASCII comma separates", "はい、そう，です", {{Type::Message, "はい、そう，です"}}},
        AnalyzeCase{"a spoken line holding a prefix is that command", "彼は<se=se_cmn_ok>と言った",
                    {{Type::Se, "彼は<se=se_cmn_ok>と言った"}}},
        AnalyzeCase{"a command after a line break keeps its piece whole", "リナ、こっち。,\r\n<bg=room01 type=fadein>",
                    {{Type::Message, "リナ、こっち。"}, {Type::Bg, "\r\n<bg=room01 type=fadein>"}}},
        AnalyzeCase{"a br inside a tag still cuts", "<b<br>r>", {{Type::Message, "<b"}, {Type::Message, "r>"}}},
        AnalyzeCase{"a byte-order mark before the first command is dropped", "\xEF\xBB\xBF<bg=room01>,Hi",
                    {{Type::Bg, "<bg=room01>"}, {Type::Message, "Hi"}}},
        AnalyzeCase{"only a leading byte-order mark is dropped", "\xEF\xBB\xBF\xEF\xBB\xBF" "a",
                    {{Type::Message, "\xEF\xBB\xBF" "a"}}},
        AnalyzeCase{"bg message key end", "<bg=room01 type=fadein>,Hello,<key=>,<end=>",
                    {{Type::Bg, "<bg=room01 type=fadein>"}, {Type::Message, "Hello"}, {Type::Key, "<key=>"},
                     {Type::End, "<end=>"}}}),
    testing_support::NameFromWhat{});

class ScriptAnalyzeTest : public testing::Test {
protected:
    // The handlers write the pieces they are called with to ran_, which lets a test see what a
    // callback received.
    void SetUp() override { scenario_testing::FillCommandTable(ScenarioUtility::Instance(), &ran_); }

    scenario_testing::HubReset reset_;
    std::vector<std::string> ran_;
    ScriptAnalyze analysis_;
};

TEST_F(ScriptAnalyzeTest, CommandsCarryTheirRowsHandlerAndMessagesNoneWithoutTypewriter) {
    analysis_.Analyze("<bg=room01>,Hello");
    ASSERT_EQ(analysis_.m_CommandParams.size(), 2u);
    ASSERT_TRUE(analysis_.m_CommandParams[0]->callback);
    // The handler gets the whole piece with its tag, not just the value.
    analysis_.m_CommandParams[0]->callback(analysis_.m_CommandParams[0]->Message);
    EXPECT_EQ(ran_, std::vector<std::string>{"<bg=room01>"});
    EXPECT_FALSE(analysis_.m_CommandParams[1]->callback);
}

// nextLine returns null in front of a key or an end and does not move, however often it is called;
// only ReadLine gets past. Here the cursor stays at index 2 until ReadLine takes the key.
TEST_F(ScriptAnalyzeTest, NextLineStopsInFrontOfTheKeyAndReadLinePassesIt) {
    analysis_.Analyze("one,<bg=room01>,<key=>,two,<end=>");
    EXPECT_EQ(analysis_.nextLine()->Message, "one");
    EXPECT_EQ(analysis_.nextLine()->Message, "<bg=room01>");
    EXPECT_EQ(analysis_.nextLine(), nullptr);
    EXPECT_EQ(analysis_.nextLine(), nullptr);
    EXPECT_EQ(analysis_.m_NowLoadLine, 2);
    EXPECT_EQ(analysis_.ReadLine()->Message, "<key=>");
    // A look ahead without moving, so the ReadLine after it returns the same piece.
    EXPECT_EQ(analysis_.ReadLineNoMove()->Message, "two");
    EXPECT_EQ(analysis_.ReadLine()->Message, "two");
    EXPECT_EQ(analysis_.nextLine(), nullptr) << "in front of the end";
    EXPECT_EQ(analysis_.ReadLine()->CommandType, ScenarioUtility::CommandType::End);
}

// At the end of the list all three readers return null, and the cursor stays at the list's size,
// here 1, instead of running on.
TEST_F(ScriptAnalyzeTest, ReadingPastTheEndGivesNoneAndLeavesTheCursor) {
    analysis_.Analyze("only");
    EXPECT_EQ(analysis_.ReadLine()->Message, "only");
    EXPECT_EQ(analysis_.ReadLine(), nullptr);
    EXPECT_EQ(analysis_.ReadLineNoMove(), nullptr);
    EXPECT_EQ(analysis_.nextLine(), nullptr);
    EXPECT_EQ(analysis_.m_NowLoadLine, 1);
}

TEST_F(ScriptAnalyzeTest, AnAnalysisReplacesTheListAndRewinds) {
    analysis_.Analyze("a,b,c");
    (void)analysis_.ReadLine();
    // The cursor stood at 1. Without the rewind it would already be past the end of the new list
    // of one piece.
    analysis_.Analyze("<end=>");
    ASSERT_EQ(analysis_.m_CommandParams.size(), 1u);
    EXPECT_EQ(analysis_.m_NowLoadLine, 0);
    EXPECT_EQ(analysis_.ReadLine()->CommandType, ScenarioUtility::CommandType::End);
}

}  // namespace
