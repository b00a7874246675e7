/*
 * Plays short scenes into a message and compares the stock of entries they leave with a written
 * table. A row's steps become fixture calls in order, with two frames run after each, and the
 * stock is read once at the end. Speech enters as a coloured name followed by its lines, narration
 * as a coloured line without a name, and a tap wait as an empty entry.
 */
#include "scenario/MessageAction.h"

#include "MessageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scenario_testing::MessageFixture;

/// One step of a scene: "name:X" shows the speaker X, "close" turns to narration, "tap" is a tap
/// wait, "clear" the tap that ends it, anything else a line typed to its end.
struct MessageStockCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> stock;
};

// gtest finds this by argument-dependent lookup and prints the row's name in its output instead of
// the raw bytes of the struct.
void PrintTo(const MessageStockCase& c, std::ostream* out) { *out << c.name; }

class MessageStock : public MessageFixture, public testing::WithParamInterface<MessageStockCase> {};

TEST_P(MessageStock, HoldsTheScenesEntries) {
    Build(9.0f);
    for (const std::string& step : GetParam().steps) {
        if (step.starts_with("name:")) Speaker(step.substr(5));
        else if (step == "close") Narration();
        else if (step == "tap") TapWait();
        else if (step == "clear") message->ClearMessage();
        else ASSERT_TRUE(TypeLine(step)) << step;
        test.Step(2);  // rubies placed from the last geometry
    }
    message->RubySet();
    EXPECT_EQ(message->StockMessages(), GetParam().stock);
}

const std::string MessageName = "<color=#ffa500>アリサ</color>";

// In TwoLinesOfSpeech the first line gains the opening bracket, the last the closing one, and the
// second an ideographic space in front; SecondLineAlreadyIndented shows that a space already there
// is not doubled. A ruby entry follows its line, and its third value equals the length of the base
// text: 3 for 魔導士, 1 for 魔.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageStock,
    testing::Values(
        MessageStockCase{"TwoLinesOfSpeech", {"name:アリサ", "こんにちは。", "元気？", "tap"},
                         {MessageName, "「こんにちは。", "\u3000元気？」", ""}},
        MessageStockCase{"OneLineOfSpeech", {"name:アリサ", "こんにちは。", "tap"}, {MessageName, "「こんにちは。」", ""}},
        MessageStockCase{"Narration", {"close", "風が吹く。", "tap"}, {"<color=#cdcd99ff>風が吹く。</color>", ""}},
        MessageStockCase{"Thought", {"name:アリサ", "（そうか…）", "tap"}, {MessageName, "（そうか…）", ""}},
        MessageStockCase{"SecondLineAlreadyIndented", {"name:アリサ", "一", "\u3000二", "tap"},
                         {MessageName, "「一", "\u3000二」", ""}},
        MessageStockCase{"NextPageOfTheSameSpeaker", {"name:アリサ", "一。", "tap", "clear", "二。", "tap"},
                         {MessageName, "「一。」", "", MessageName, "「二。」", ""}},
        MessageStockCase{"TapWaitAfterTapWait", {"name:アリサ", "一。", "tap", "tap"}, {MessageName, "「一。」", "", ""}},
        MessageStockCase{"RubyOnTheFirstLineOfSpeech", {"name:アリサ", "魔導士[魔導士=まどうし]だ", "tap"},
                         {MessageName, "「魔導士だ」", "*ruby(-448,まどうし,3,)", ""}},
        MessageStockCase{"RubyOnASpeechsSecondLine", {"name:アリサ", "一", "魔法[魔=ま]", "tap"},
                         {MessageName, "「一", "\u3000魔法」", "*ruby(-445,ま,1,)", ""}},
        MessageStockCase{"RubiesOfNarration", {"close", "a[a=x]ba[a=y]", "tap"},
                         {"<color=#cdcd99ff>aba</color>", "*ruby(-483,x,1,#cdcd99ff)*ruby(-455,y,1,#cdcd99ff)", ""}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MessageFixture, TapWaitWhileCompletingATappedPageWaitsForThePage) {
    Build(5.0f);
    Speaker("アリサ");
    message->DoAction("こんにちは");
    message->SkipMessage("");
    message->SetNextStep(true);
    // The typed line is not in the stock yet. Three frames later both it and the empty entry of
    // the tap wait have arrived, in that order.
    EXPECT_EQ(message->StockMessages(), (std::vector<std::string>{"<color=#ffa500>アリサ</color>"}));
    test.Step(3);
    EXPECT_EQ(message->StockMessages(), (std::vector<std::string>{"<color=#ffa500>アリサ</color>", "「こんにちは」", ""}));
}

}  // namespace
