/*
 * Drives the typewriter frame by frame and checks what the player sees, along with the pure
 * helpers behind it. A piece given to DoAction has its ruby marks stripped, is revealed into one
 * of two line labels, and gets its rubies placed as soon as their base is drawn. The hub's
 * IsMessageOn tells when the next piece may start, and NowLine counts the lines taken until
 * ClearMessage begins a new page. Tests on MessageFixture must call Build, then Speaker or
 * Narration, before a piece is sent. The helper suites call static functions and need no window.
 */
#include "scenario/MessageAction.h"

#include "MessageFixture.h"
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using scenario_testing::MessageFixture;

// ---- Typewriter frames at 30 fps

struct MessageTypingCase {
    const char* name;
    // An empty optional leaves the preference unstored, which is a different case from storing the
    // default value.
    std::optional<float> speed;
    bool narration;
    std::string piece;
    int framesPerReveal;
    std::vector<std::string> reveals;  ///< the label's text after each reveal
    // First frame on which IsMessageOn is false. It equals framesPerReveal times the number of
    // reveals, so the full text stands for one more interval before the line ends: こんにちは is whole
    // at frame 15 and done at 18.
    int completeFrame;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const MessageTypingCase& c, std::ostream* out) { *out << c.name; }

class MessageTyping : public MessageFixture, public testing::WithParamInterface<MessageTypingCase> {};

TEST_P(MessageTyping, RevealsOnTheFramesOfThePreference) {
    const MessageTypingCase& c = GetParam();
    Build(c.speed);
    if (c.narration) Narration();
    else Speaker("アリサ");
    message->DoAction(c.piece);
    // State is compared before the step, so frame 0 is what DoAction itself leaves behind. The two
    // extra frames show that text and flag stay settled after completion.
    for (int frame = 0; frame <= c.completeFrame + 2; ++frame) {
        // Integer division gives the reveal that is due, held at the last one: with 3 frames per
        // reveal, frames 0 to 2 show entry 0, frame 7 shows entry 2, and frame 17 still shows
        // entry 5.
        const std::size_t reveal = std::min<std::size_t>(static_cast<std::size_t>(frame / c.framesPerReveal), c.reveals.size() - 1);
        EXPECT_EQ(lines[0]->GetText(), c.reveals[reveal]) << "frame " << frame;
        EXPECT_EQ(Hub().IsMessageOn, frame < c.completeFrame) << "frame " << frame;
        test.Step();
    }
    EXPECT_EQ(message->NowLine(), 1);
}

// Entry 0 is the empty label before the first reveal. Each later entry adds a whole character,
// though each of these takes three bytes in UTF-8.
const std::vector<std::string> MessageHello{"", "こ", "こん", "こんに", "こんにち", "こんにちは"};

// Preference 5 waits 0.083 s, or 2.5 frames at 30 fps, and so reveals every 3 frames; preference 9
// waits 1.5 frames and takes 2. The leftover time is not carried over, or the second reveal at
// preference 5 would come at frame 5 instead of 6. Tags cost no step of their own: the opening and
// closing tag appear together, still empty, along with the character before them.
INSTANTIATE_TEST_SUITE_P(
    Frames, MessageTyping,
    testing::Values(
        MessageTypingCase{"Preference5", 5.0f, false, "こんにちは", 3, MessageHello, 18},
        MessageTypingCase{"Unset", std::nullopt, false, "こんにちは", 3, MessageHello, 18},
        MessageTypingCase{"Preference9", 9.0f, false, "こんにちは", 2, MessageHello, 12},
        MessageTypingCase{"MinusOneIsTheDefault", -1.0f, false, "こんにちは", 3, MessageHello, 18},
        MessageTypingCase{"BelowMinusOneIsTheDefault", -7.5f, false, "こんにちは", 3, MessageHello, 18},
        MessageTypingCase{"NotANumberIsTheDefault", std::numeric_limits<float>::quiet_NaN(), false, "こんにちは", 3,
                          MessageHello, 18},
        MessageTypingCase{"TagsStayWhole", 5.0f, false, "a<color=#ff0000>bc</color>d", 3,
                          {"", "a<color=#ff0000></color>", "a<color=#ff0000>b</color>", "a<color=#ff0000>bc</color>",
                           "a<color=#ff0000>bc</color>d"},
                          15},
        MessageTypingCase{"Narration", 5.0f, true, "abc", 3,
                          {"<color=#cdcd99ff></color>", "<color=#cdcd99ff>a</color>", "<color=#cdcd99ff>ab</color>",
                           "<color=#cdcd99ff>abc</color>"},
                          12},
        MessageTypingCase{"UnderASpeaker", 5.0f, false, "abc", 3, {"", "a", "ab", "abc"}, 12}),
    [](const auto& info) { return info.param.name; });

TEST(MessageActionStepTime, FollowsThePreference) {
    // The expected values follow 0.05 / ((preference + 1) / 10): 5 gives 0.05 / 0.6, 0 gives 0.05
    // / 0.1 = 0.5 and -0.5 gives 0.05 / 0.05 = 1.
    EXPECT_NEAR(MessageAction::StepTimeFor(5), 0.05f / 0.6f, 1e-6);
    EXPECT_NEAR(MessageAction::StepTimeFor(9), 0.05f, 1e-6);
    EXPECT_NEAR(MessageAction::StepTimeFor(0), 0.5f, 1e-6);
    EXPECT_NEAR(MessageAction::StepTimeFor(-0.5f), 1.0f, 1e-6);
    // At -1 that divisor would be zero and below it negative, so these values use the time of
    // preference 5. NaN needs care of its own because it compares false with every bound.
    EXPECT_NEAR(MessageAction::StepTimeFor(-1), MessageAction::StepTimeFor(5), 1e-6);
    EXPECT_NEAR(MessageAction::StepTimeFor(-std::numeric_limits<float>::infinity()), MessageAction::StepTimeFor(5), 1e-6);
    EXPECT_NEAR(MessageAction::StepTimeFor(std::numeric_limits<float>::quiet_NaN()), MessageAction::StepTimeFor(5), 1e-6);
}

// ---- Ruby marks and blocks

struct MessageMarkCase {
    const char* name;
    std::string text;
    // Expected return value. When it is false, the text must come back unchanged and the list must
    // stay empty.
    bool read;
    std::string stripped;
    std::vector<std::array<std::string, 3>> rubies;  ///< base, reading, colour
};

void PrintTo(const MessageMarkCase& c, std::ostream* out) { *out << c.name; }

class MessageRubyMarks : public testing::TestWithParam<MessageMarkCase> {};

TEST_P(MessageRubyMarks, AreReadOutOfTheLine) {
    const MessageMarkCase& c = GetParam();
    // Copied because ReadRubyMarks edits the string in place, while the parameter is const.
    std::string text = c.text;
    std::vector<MessageAction::RubyCustom> rubies;
    EXPECT_EQ(MessageAction::ReadRubyMarks(text, 1, 7, rubies), c.read);
    EXPECT_EQ(text, c.stripped);
    ASSERT_EQ(rubies.size(), c.rubies.size());
    for (std::size_t i = 0; i < rubies.size(); ++i) {
        EXPECT_EQ(rubies[i].Key, c.rubies[i][0]) << i;
        EXPECT_EQ(rubies[i].rubyName, c.rubies[i][1]) << i;
        EXPECT_EQ(rubies[i].color, c.rubies[i][2]) << i;
        EXPECT_EQ(rubies[i].line, 1);
        EXPECT_EQ(rubies[i].totalLine, 7);
        // Reading a mark does not settle where it goes: the index stays -1 here and has a real
        // value only once the ruby is placed.
        EXPECT_EQ(rubies[i].index, -1);
    }
}

// The colour is that of the pair still open where the mark stands, so a mark behind the closing
// tag has none. Reading is all or nothing: in a[a=x]b[b the first mark is well formed, yet the
// broken second one leaves the whole text as it was. A stray closing bracket before the first
// opening one also rejects the piece.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageRubyMarks,
    testing::Values(
        MessageMarkCase{"Plain", "彼は魔導士[魔導士=まどうし]だ", true, "彼は魔導士だ", {{"魔導士", "まどうし", ""}}},
        MessageMarkCase{"InsideAColourPair", "<color=#ff0000>魔導士[魔導士=まどうし]</color>", true,
                        "<color=#ff0000>魔導士</color>", {{"魔導士", "まどうし", "#ff0000"}}},
        MessageMarkCase{"AfterTheColourPair", "<color=#ff0000>魔導士</color>[魔導士=まどうし]", true,
                        "<color=#ff0000>魔導士</color>", {{"魔導士", "まどうし", ""}}},
        MessageMarkCase{"SecondMarkAtItsOwnPlace", "<color=#ff0000>魔[魔=ま]</color><color=#00ff00>導[導=どう]</color>", true,
                        "<color=#ff0000>魔</color><color=#00ff00>導</color>",
                        {{"魔", "ま", "#ff0000"}, {"導", "どう", "#00ff00"}}},
        MessageMarkCase{"SameBaseTwice", "a[a=x]ba[a=y]", true, "aba", {{"a", "x", ""}, {"a", "y", ""}}},
        MessageMarkCase{"SecondEqualsIgnored", "a[a=x=z]", true, "a", {{"a", "x", ""}}},
        MessageMarkCase{"EmptyBase", "a[=x]", true, "a", {{"", "x", ""}}},
        MessageMarkCase{"NoClosingBracket", "a[a=x", false, "a[a=x", {}},
        MessageMarkCase{"ClosingBeforeOpening", "a]b[b=x]", false, "a]b[b=x]", {}},
        MessageMarkCase{"NoEquals", "a[ax]", false, "a[ax]", {}},
        MessageMarkCase{"BadSecondMarkKeepsAll", "a[a=x]b[b", false, "a[a=x]b[b", {}}),
    [](const auto& info) { return info.param.name; });

TEST(MessageActionStringBlock, SplitsFlatTagPairs) {
    const auto blocks = MessageAction::StringBlock::SplitStringBlock("a<color=#ff0000>bc</color>d");
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].Origin(), "a");
    EXPECT_EQ(blocks[1].TagStart, "<color=#ff0000>");
    EXPECT_EQ(blocks[1].Value, "bc");
    EXPECT_EQ(blocks[1].TagEnd, "</color>");
    EXPECT_EQ(blocks[2].Origin(), "d");
    EXPECT_TRUE(MessageAction::StringBlock::SplitStringBlock("").empty());
    // Nesting is not followed: two opening tags in a row form a block of their own, and the text
    // between the inner tags becomes a plain block.
    const auto nested = MessageAction::StringBlock::SplitStringBlock("<b><i>x</i></b>");
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_EQ(nested[0].Origin(), "<b><i>");  // tags that do not match, as the format allows
    EXPECT_EQ(nested[1].Origin(), "x");
}

// The result is the string form that LogControl::ReadRubyRecords takes apart again, so both must
// agree on field order and on a point as the decimal mark.
TEST(MessageActionRubyRecord, IsWrittenWithAPoint) {
    MessageAction::RubyCustom ruby;
    ruby.rubyPos = -12.5f;
    ruby.rubyName = "まどうし";
    ruby.wordSize = 3;
    ruby.color = "#ff0000";
    EXPECT_EQ(MessageAction::RubyRecord(ruby), "*ruby(-12.5,まどうし,3,#ff0000)");
    ruby.rubyPos = 140;
    // An empty colour still leaves its comma, because a record with fewer fields is not read back.
    // The whole number 140 is written without decimals.
    ruby.color.clear();
    EXPECT_EQ(MessageAction::RubyRecord(ruby), "*ruby(140,まどうし,3,)");
}

// ---- Pages

TEST_F(MessageFixture, RubyStandsOverItsBaseOnceTheBaseIsDrawn) {
    Build(5.0f);
    Speaker("アリサ");
    message->DoAction("彼は魔導士[魔導士=まどうし]だ");
    ASSERT_TRUE(StepUntil([&] { return !message->RubyObjects().empty(); }, 60));
    // だ is not on the label yet, which shows that placement follows the base's last character and
    // does not wait for the line to end.
    EXPECT_EQ(lines[0]->GetText(), "彼は魔導士") << "placed once the third base character is drawn";
    engine::Object& ruby = *message->RubyObjects()[0];
    EXPECT_EQ(ruby.Name(), "ruby");
    EXPECT_EQ(ruby.Parent(), window);
    EXPECT_EQ(ruby.GetComponent<engine::Text>()->GetText(), "まどうし");
    const engine::Vector2 size = ruby.GetComponent<engine::RectTransform>()->Size();
    EXPECT_FLOAT_EQ(size.x, 74);
    EXPECT_FLOAT_EQ(size.y, 32);
    const engine::Vector3 line = lines[0]->GetObject().LocalPosition();
    // Centres of 魔 (third character) and 士 (fifth) of 28-unit cells.
    const float centre = (LineLeft() + 2.5f * FontSize + LineLeft() + 4.5f * FontSize) / 2;
    // The centre is in the label's units, here -500 + 3.5 * 28 = -402. The ruby is a child of the
    // window, so the label's own position has to be added.
    EXPECT_NEAR(ruby.LocalPosition().x, centre + line.x, 1e-3);
    EXPECT_NEAR(ruby.LocalPosition().y, line.y + 52, 1e-3);
    // The stored position matches the one on screen, since it is the number later written into the
    // backlog record.
    EXPECT_NEAR(message->Rubies()[0].rubyPos, centre + line.x, 1e-3);
    EXPECT_EQ(message->Rubies()[0].wordSize, 3);
    EXPECT_EQ(message->Rubies()[0].index, 3);
}

/// A base text after characters of two 16-bit units each, which the label draws as one quad each.
struct MessageRubyAfterPairsCase {
    const char* name;
    std::string before;
    /// Cells the text before the base takes: one a character.
    int cells;
    std::string after;
};

void PrintTo(const MessageRubyAfterPairsCase& c, std::ostream* out) { *out << c.name; }

class MessageRubyAfterPairs : public MessageFixture, public testing::WithParamInterface<MessageRubyAfterPairsCase> {};

// Character counts must match the quads drawn. Counting 16-bit units would look for the base one
// place too far for each pair, so the ruby would come late, or not at all when the base ends the
// line.
TEST_P(MessageRubyAfterPairs, StandsOverItsBaseAsSoonAsItIsDrawn) {
    Build(5.0f);
    Speaker("アリサ");
    message->DoAction(GetParam().before + "魔導士[魔導士=まどうし]" + GetParam().after);
    ASSERT_TRUE(StepUntil([&] { return !message->RubyObjects().empty(); }, 90)) << "the ruby shows";
    EXPECT_EQ(lines[0]->GetText(), GetParam().before + "魔導士") << "placed once the base's last character is drawn";
    const engine::Vector3 line = lines[0]->GetObject().LocalPosition();
    // The middle of a three-character base lies 1.5 cells behind its start: with one cell before
    // it, -500 + 2.5 * 28 = -430.
    const float centre = LineLeft() + (static_cast<float>(GetParam().cells) + 1.5f) * FontSize;
    EXPECT_NEAR(message->RubyObjects()[0]->LocalPosition().x, centre + line.x, 1e-3);
    EXPECT_EQ(message->Rubies()[0].wordSize, 3);
}

// The last case has two emoji and nothing after the base: 5 quads but 7 units, so an index counted
// in units would point past the end of the drawn text.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageRubyAfterPairs,
    testing::Values(MessageRubyAfterPairsCase{"AfterPlainText", "彼は", 2, "だ"},
                    MessageRubyAfterPairsCase{"AfterAnEmoji", "\xF0\x9F\x98\x80", 1, "だ"},
                    MessageRubyAfterPairsCase{"AfterAKanjiOfTwoUnits", "\xF0\xA0\xAE\xB7", 1, "だ"},
                    MessageRubyAfterPairsCase{"AtTheLineEndAfterTwoEmoji", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2, ""}),
    [](const auto& info) { return info.param.name; });

struct MessageRubyColourCase {
    const char* name;
    bool narration;
    std::string piece;
    std::string shown;
    std::string record;
};

void PrintTo(const MessageRubyColourCase& c, std::ostream* out) { *out << c.name; }

class MessageRubyColour : public MessageFixture, public testing::WithParamInterface<MessageRubyColourCase> {};

// The colour has to arrive twice: as a tag around the reading on screen and as a bare value in the
// record kept for the backlog.
TEST_P(MessageRubyColour, ComesFromThePairAroundTheMark) {
    Build(9.0f);
    if (GetParam().narration) Narration();
    else Speaker("アリサ");
    ASSERT_TRUE(TypeLine(GetParam().piece));
    // Typing can end before the placement, hence a few more frames. It also guarantees that the
    // lists are not empty when back() is called.
    ASSERT_TRUE(StepUntil([&] { return !message->RubyObjects().empty(); }, 5));
    std::vector<std::string> shown;
    for (engine::Object* ruby : message->RubyObjects()) shown.push_back(ruby->GetComponent<engine::Text>()->GetText());
    EXPECT_EQ(shown.back(), GetParam().shown);
    EXPECT_EQ(message->Rubies().back().color, GetParam().record);
}

// A mark without a colour of its own takes the narration colour in narration, but stays uncoloured
// under a speaker.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageRubyColour,
    testing::Values(
        MessageRubyColourCase{"InsideThePair", false, "<color=#ff0000>魔導士[魔導士=まどうし]</color>",
                              "<color=#ff0000>まどうし</color>", "#ff0000"},
        MessageRubyColourCase{"AfterThePair", false, "<color=#ff0000>魔導士</color>[魔導士=まどうし]", "まどうし", ""},
        MessageRubyColourCase{"NarrationWithoutColour", true, "魔導士[魔導士=まどうし]",
                              "<color=#cdcd99ff>まどうし</color>", "#cdcd99ff"},
        MessageRubyColourCase{"SecondMarkOfTheLine", false,
                              "<color=#ff0000>魔[魔=ま]</color><color=#00ff00>導[導=どう]</color>",
                              "<color=#00ff00>どう</color>", "#00ff00"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MessageFixture, LinesStandHigherOnAPageWithoutRubyOnLineZero) {
    Build(9.0f);
    Speaker("アリサ");
    // Both positions are taken before any text is typed, as the baseline for the offsets below.
    const engine::Vector3 first = lines[0]->GetObject().LocalPosition();
    const engine::Vector3 second = lines[1]->GetObject().LocalPosition();
    ASSERT_TRUE(TypeLine("ルビのない行"));
    EXPECT_FLOAT_EQ(lines[0]->GetObject().LocalPosition().y, first.y + 6);
    EXPECT_FLOAT_EQ(lines[1]->GetObject().LocalPosition().y, second.y + 6);
    ASSERT_TRUE(TypeLine("二行目[二=に]"));
    EXPECT_FLOAT_EQ(lines[1]->GetObject().LocalPosition().y, second.y + 6) << "line 1's ruby does not count";
    // The next page decides anew. Both labels return exactly to their first positions, so the 6
    // units do not add up from page to page.
    message->ClearMessage();
    ASSERT_TRUE(TypeLine("魔導士[魔導士=まどうし]"));
    EXPECT_FLOAT_EQ(lines[0]->GetObject().LocalPosition().y, first.y);
    EXPECT_FLOAT_EQ(lines[1]->GetObject().LocalPosition().y, second.y);
}

// Searching for the base from the start of the line each time would put both readings over the
// first a. The second mark has to match the second a in aba.
TEST_F(MessageFixture, TwoMarksOfOneBaseGoOverItsFirstAndSecondPlace) {
    Build(9.0f);
    Speaker("アリサ");
    ASSERT_TRUE(TypeLine("a[a=x]ba[a=y]"));
    EXPECT_EQ(lines[0]->GetText(), "aba");
    ASSERT_TRUE(StepUntil([&] { return message->RubyObjects().size() == 2; }, 5));
    const float lineX = lines[0]->GetObject().LocalPosition().x;
    const auto rubies = message->RubyObjects();
    EXPECT_EQ(rubies[0]->GetComponent<engine::Text>()->GetText(), "x");
    // Latin letters are half a cell wide, 14 units, so the first a is centred at 28 / 4 = 7 from
    // the left edge and the third letter at 35.
    EXPECT_NEAR(rubies[0]->LocalPosition().x, LineLeft() + FontSize / 4 + lineX, 1e-3);
    EXPECT_EQ(rubies[1]->GetComponent<engine::Text>()->GetText(), "y");
    EXPECT_NEAR(rubies[1]->LocalPosition().x, LineLeft() + 5 * FontSize / 4 + lineX, 1e-3);
    // Placement is tried while frames pass, so a few more steps show that a placed ruby is not
    // created again.
    test.Step(3);
    EXPECT_EQ(message->RubyObjects().size(), 2u) << "placed once";
}

TEST_F(MessageFixture, DropsAMalformedPieceAndAPagesThirdPiece) {
    Build(9.0f);
    Speaker("アリサ");
    message->DoAction("壊れた[印");
    EXPECT_FALSE(Hub().IsMessageOn);
    EXPECT_EQ(message->NowLine(), 0);
    ASSERT_TRUE(TypeLine("一行目"));
    ASSERT_TRUE(TypeLine("二行目"));
    EXPECT_EQ(message->NowLine(), 2);
    // A page holds two lines until ClearMessage. A third piece is dropped, not queued, and the
    // typed text stays.
    message->DoAction("三行目");
    EXPECT_FALSE(Hub().IsMessageOn);
    test.Step(10);
    EXPECT_EQ(lines[0]->GetText(), "一行目");
    EXPECT_EQ(lines[1]->GetText(), "二行目");
}

TEST_F(MessageFixture, IgnoresPiecesWithoutANameHandler) {
    Build(9.0f);
    // Taken away after Build, so that the typewriter finds the rest of its set-up in place and
    // only this handler gone.
    Hub().NameLabelAction = nullptr;
    message->DoAction("こんにちは");
    EXPECT_FALSE(Hub().IsMessageOn);
    EXPECT_EQ(lines[0]->GetText(), "");
}

TEST_F(MessageFixture, EmptyPieceTakesALineWithoutTouchingItsLabel) {
    Build(9.0f);
    Speaker("アリサ");
    // Any text will do here: it shows that an empty piece does not even clear the label, although
    // the line counts as used.
    lines[0]->SetText("before");
    ASSERT_TRUE(TypeLine(""));
    EXPECT_EQ(message->NowLine(), 1);
    EXPECT_EQ(lines[0]->GetText(), "before");
    // Only the speaker's name is stocked; the empty line adds no entry and opens no quotation
    // bracket.
    EXPECT_EQ(message->StockMessages(), (std::vector<std::string>{"<color=#ffa500>アリサ</color>"}));
}

TEST_F(MessageFixture, TapDuringLineZeroShowsBothLinesWhole) {
    Build(5.0f);
    Speaker("アリサ");
    message->DoAction("こんにちは");
    // A character takes 3 frames at this speed, so after 4 the line is surely still being typed.
    test.Step(4);
    message->SkipMessage("二行目[二=に]です");
    test.Step();
    EXPECT_EQ(lines[0]->GetText(), "こんにちは");
    EXPECT_EQ(lines[1]->GetText(), "");
    EXPECT_TRUE(Hub().IsMessageOn);
    test.Step();
    EXPECT_EQ(lines[1]->GetText(), "二行目です");
    EXPECT_FALSE(Hub().IsMessageOn);
    EXPECT_FALSE(message->IsSkip());
    EXPECT_EQ(message->NowLine(), 2);
    // Within a speaker's page the bracket opens on the first line and closes on the last, and the
    // second line is indented by one full-width space.
    EXPECT_EQ(message->StockMessages(),
              (std::vector<std::string>{"<color=#ffa500>アリサ</color>", "「こんにちは", "\u3000二行目です」", ""}));
}

TEST_F(MessageFixture, TapDuringLineOneCompletesItThenTheTapWaitClearsThePage) {
    Build(5.0f);
    Speaker("アリサ");
    ASSERT_TRUE(TypeLine("一行目"));
    message->DoAction("二行目の長い文");
    test.Step(3);
    message->SkipMessage("");
    test.Step();
    EXPECT_EQ(lines[1]->GetText(), "二行目の長い文");
    EXPECT_FALSE(Hub().IsMessageOn);
    // Clearing also resets the line count and drops the rubies, without which the next page would
    // find no free line.
    message->ClearMessage();
    EXPECT_EQ(lines[0]->GetText(), "");
    EXPECT_EQ(lines[1]->GetText(), "");
    EXPECT_EQ(message->NowLine(), 0);
    EXPECT_TRUE(message->Rubies().empty());
}

TEST_F(MessageFixture, RefreshesCentresUntilALabelDrawsMoreThanAHundred) {
    Build(9.0f);
    auto* positions = lines[0]->GetComponent<TextRubyPositions>();
    // 101 half-width letters need 101 * 14 = 1414 units, more than the label's usual 1000, so it
    // is widened to draw them all on one line.
    lines[0]->GetObject().GetComponent<engine::RectTransform>()->SetSizeDelta({5000, 44});
    lines[0]->SetText(std::string(101, 'x'));
    test.Step();
    EXPECT_EQ(positions->Centers().size(), 101u);
    // Indices start at 0, so 100 is the last of the 101 characters. An index past the end or below
    // zero counts as not drawn instead of failing.
    EXPECT_TRUE(positions->IsDraw(100));
    EXPECT_FALSE(positions->IsDraw(101));
    EXPECT_FALSE(positions->IsDraw(-1));
    test.Step(2);
    // The refresh has ended: a rebuild now comes only from a change.
    lines[0]->GetObject().GetComponent<engine::RectTransform>()->SetSizeDelta({5000, 44});
    lines[0]->SetText("ab");
    test.Step();
    EXPECT_EQ(positions->Centers().size(), 2u) << "a change still rebuilds";
}

}  // namespace
