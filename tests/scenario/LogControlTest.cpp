/*
 * Checks the backlog popup by passing lists of strings to Init and reading back the objects it
 * builds, then tests the ruby record parser separately. The fixture opens the popup through the
 * builder and keeps its content, its LogControl and the parent of the rows. Plain entries become
 * rows, and a *ruby(...) entry puts its readings over the row before it. The parameterised suite
 * at the end calls the static parser directly and opens no window. Popup and tests share the
 * ScenarioUtility singleton, so the fixture resets it on both sides of a test.
 */
#include "scenario/LogControl.h"

#include "BuilderFixture.h"
#include "engine/Canvas.h"
#include "engine/Text.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/SystemCanvasOrder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using scenario_testing::ScenarioBuilderTest;

class LogControlTest : public ScenarioBuilderTest {
protected:
    void SetUp() override {
        ScenarioBuilderTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this override has to
        // stop by itself before it uses the builder.
        if (IsSkipped()) return;
        ScenarioUtility::Reset();
        content = builder->OpenPopupWindow(LogControl::PopupName, std::string(ScenarioUtility::PrefabPath) + "LogWindow",
                                           "LogWindow");
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // these pointers without null checks.
        ASSERT_NE(content, nullptr);
        control = content->GetComponent<LogControl>();
        ASSERT_NE(control, nullptr);
        scroll = content->FindDescendant("ScrollContent");
        ASSERT_NE(scroll, nullptr);
    }
    void TearDown() override { ScenarioUtility::Reset(); }

    // Looks at direct children only and keeps their order, so an index here is the position of the
    // entry among those that became rows.
    std::vector<const engine::Object*> Rows() const {
        std::vector<const engine::Object*> rows;
        for (const engine::Object* child : scroll->Children())
            if (child->Name() == "Message") rows.push_back(child);
        return rows;
    }
    static std::string RowText(const engine::Object& row) {
        return row.FindDescendant("MessageText")->GetComponent<engine::Text>()->GetText();
    }
    static std::vector<const engine::Object*> Rubies(const engine::Object& row) {
        std::vector<const engine::Object*> rubies;
        for (const engine::Object* child : row.Children())
            if (child->Name() == "ruby") rubies.push_back(child);
        return rubies;
    }

    engine::Object* content = nullptr;
    LogControl* control = nullptr;
    engine::Object* scroll = nullptr;
};

TEST_F(LogControlTest, BuildsOneRowPerEntryWithRubiesOverTheirRows) {
    control->Init({"<color=#ffa500>アリサ</color>", "「魔導士だ", "*ruby(-448,まどうし,3,)", "\u3000二行目」",
                   "*ruby(-445,に,1,#ff0000)*ruby(-417,め,1,)", "", "<color=#cdcd99ff>風</color>", "*ruby(-483,かぜ,1,#cdcd99ff)"});
    EXPECT_TRUE(ScenarioUtility::Instance().IsLog);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(RowText(*rows[0]), "<color=#ffa500>アリサ</color>");
    EXPECT_EQ(RowText(*rows[1]), "「魔導士だ");
    EXPECT_EQ(RowText(*rows[3]), "");
    struct Expected {
        std::size_t row;
        float x;
        std::string text;
    };
    // Eight entries give five rows: the three ruby entries add none, the empty string does.
    // Expected x is the recorded position minus an offset that depends on the reading: 81.5 for
    // the four characters of まどうし, 50.5 for one or two. So -448 becomes -529.5.
    const std::vector<Expected> expected{{1, -448 - 81.5f, "まどうし"},
                                         {2, -445 - 50.5f, "<color=#ff0000>に</color>"},
                                         {2, -417 - 50.5f, "め"},
                                         {4, -483 - 50.5f, "<color=#cdcd99ff>かぜ</color>"}};
    // One cursor per row: the two records of row 2 are compared with its first and second ruby, in
    // the order they were written.
    std::vector<std::size_t> seen(rows.size(), 0);
    for (const Expected& e : expected) {
        const auto rubies = Rubies(*rows[e.row]);
        ASSERT_LT(seen[e.row], rubies.size()) << e.text;
        const engine::Object& ruby = *rubies[seen[e.row]++];
        EXPECT_FLOAT_EQ(ruby.LocalPosition().x, e.x) << e.text;
        EXPECT_FLOAT_EQ(ruby.LocalPosition().y, rows[e.row]->LocalPosition().y + 67) << e.text;
        EXPECT_EQ(ruby.GetComponent<engine::Text>()->GetText(), e.text);
    }
}

TEST_F(LogControlTest, ScrollsToTheEnd) {
    struct ScrollCase {
        int entries;
        float y;
    };
    // From 10 to 20 entries the offset grows by 530, or 53 an entry. Carried down to 9 entries
    // that would give -49, but the content stays at 0 while the list is short.
    for (const ScrollCase c : {ScrollCase{9, 0}, ScrollCase{10, 4}, ScrollCase{20, 534}}) {
        control->Init(std::vector<std::string>(static_cast<std::size_t>(c.entries), "x"));
        EXPECT_FLOAT_EQ(scroll->LocalPosition().y, c.y) << c.entries;
    }
    control->Init({"a", "*ruby(1,b,1,)"});
    EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 0) << "ruby entries count too";
}

TEST_F(LogControlTest, ARubyEntryBeforeAnyRowIsARow) {
    // With no earlier row to attach to, the record is shown as literal text instead of being
    // dropped, and the next entry still gets its own row.
    control->Init({"*ruby(1,b,1,)", "a"});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowText(*rows[0]), "*ruby(1,b,1,)");
    EXPECT_TRUE(Rubies(*rows[0]).empty());
}

TEST_F(LogControlTest, LiftsThePopupAboveTheSystemLayer) {
    control->Init({"a"});
    // The sorting canvas sits two levels above the content, so the override is looked up there and
    // not on the content itself.
    engine::Object& grandparent = *content->Parent()->Parent();
    const auto* canvas = grandparent.GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    const auto order = SystemCanvasOrder(*content);
    ASSERT_TRUE(order);
    EXPECT_EQ(canvas->SortingOrder(), *order + 25);
}

TEST_F(LogControlTest, CloseClearsTheLogFlag) {
    control->Init({"a"});
    control->OnCloseButton();
    EXPECT_FALSE(ScenarioUtility::Instance().IsLog);
    EXPECT_FALSE(builder->IsPopupWindow(LogControl::PopupName));
}

struct LogRecordCase {
    const char* name;
    const char* entry;
    std::vector<LogControl::RubyRecord> records;
};

void PrintTo(const LogRecordCase& c, std::ostream* out) { *out << c.name; }

class LogControlRecords : public testing::TestWithParam<LogRecordCase> {};

TEST_P(LogControlRecords, AreReadWhateverTheLocale) {
    // A locale that writes decimal commas, where the system has one.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The old name was copied into a string because a later setlocale call may overwrite the
    // buffer it returned. If this locale is not installed, the call changes nothing and the parser
    // runs under the current one.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const auto records = LogControl::ReadRubyRecords(GetParam().entry);
    // Restored before the assertions, since a failing ASSERT_EQ returns at once and would leave
    // the locale changed for later tests.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_EQ(records.size(), GetParam().records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_FLOAT_EQ(records[i].position, GetParam().records[i].position) << i;
        EXPECT_EQ(records[i].rubyText, GetParam().records[i].rubyText) << i;
        EXPECT_EQ(records[i].color, GetParam().records[i].color) << i;
    }
}

// A bad record is dropped alone and reading goes on behind it: of 1;5, an empty position and 3,
// only the last survives. A closing parenthesis ends the record, so one inside a reading leaves
// too few fields.
INSTANTIATE_TEST_SUITE_P(
    Table, LogControlRecords,
    testing::Values(LogRecordCase{"One", "*ruby(-12.5,まどうし,3,)", {{-12.5f, "まどうし", ""}}},
                    LogRecordCase{"Two", "*ruby(1,a,1,#ff0000)*ruby(2.25,b,1,)", {{1, "a", "#ff0000"}, {2.25f, "b", ""}}},
                    LogRecordCase{"ParenthesisInTheRuby", "*ruby(1,a)b,1,)*ruby(2,c,1,)", {{2, "c", ""}}},
                    LogRecordCase{"TooFewFields", "*ruby(1,a)", {}},
                    LogRecordCase{"BadPosition", "*ruby(1;5,a,1,)*ruby(,b,1,)*ruby(3,c,1,)", {{3, "c", ""}}},
                    LogRecordCase{"Nothing", "", {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
