// The regular login bonus board on the packed sample bundles: the filled sheets, the resting stamps,
// the presentation frame by frame, the next sheet, the two ways to close and the draw order.

#include "events/loginbonus/LoginBonus.h"

#include "LoginBonusFixture.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/loginbonus/LoginBonusTables.h"
#include "state/SaveData.h"
#include "state/SaveLoginBonus.h"
#include "ui/Thum205x115.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// The length of one test frame in seconds; the timelines below are measured in it.
constexpr float LoginBonusFrame = 1.0f / 30;

/// A reward table of item rows for the sheets, in the order given: "sheet:item" each, so many of each.
std::string LoginBonusRewardTable(const std::vector<std::pair<int, int>>& rows, int count = 1) {
    std::string csv = "id,login_bonus_sheet_id,days,reward_type,reward_id,reward_num\n";
    int id = 1;
    // The rows {1, 5} and {2, 1} give "1,1,1,1,5,1" and "2,2,1,1,1,1": a running id, the sheet,
    // day 1, reward type 1, the item and the count.
    for (const auto& [sheet, item] : rows)
        csv += std::to_string(id++) + "," + std::to_string(sheet) + ",1,1," + std::to_string(item) + "," +
               std::to_string(count) + "\n";
    return csv;
}

/// What the presentation did, with the second it happened.
struct LoginBonusMoment {
    float at;
    std::string what;
};

// Runs the board on its own, without a manager, through Create and Init. The helpers read the
// scene by node path, and Watch turns a running presentation into a list of timed events that can
// be compared.
class LoginBonusTest : public LoginBonusFixture {
protected:
    void SetUp() override {
        LoginBonusFixture::SetUp();
        if (IsSkipped()) return;
        MasterData::Reset();
        // A default of sheet 1, loop 1, day 1; a test that needs another day grants again before
        // it opens the board.
        Grant(1, 1, 1);
    }
    void TearDown() override {
        MasterData::Reset();
        LoginBonusFixture::TearDown();
    }
    // The record is replaced as a whole, so nothing of an earlier grant remains.
    static void Grant(int32_t sheet, int32_t loop, int32_t days) {
        SaveData::IsLoginBonus() = true;
        SaveData::LoginBonus() = std::make_shared<SaveLoginBonus>();
        SaveData::LoginBonus()->login_bonus_sheet_id = sheet;
        SaveData::LoginBonus()->loop_cnt = loop;
        SaveData::LoginBonus()->days = days;
    }
    /// The sample tables with these in place, and the master rows read for the names.
    void Install(const std::map<std::string, std::string>& overrides = {}) {
        InstallSampleSet(overrides);
        // The expected names come from the item table in MasterData, so it has to be read after
        // the sample set is installed.
        const auto read = MasterData::ReadMasterData();
        ASSERT_TRUE(read.Ok()) << read.Error();
    }
    /// Create and Init with a close action that counts its runs.
    LoginBonus* Open() {
        board = LoginBonus::Create();
        EXPECT_NE(board, nullptr);
        // Init can close the board before it returns, so tests of that path look for the board in
        // the scene and do not use the returned pointer.
        if (board) board->Init([this] { ++closed; });
        return board;
    }
    engine::Object* Board() const { return test.runtime.Find("SceneManager/LoginBonus"); }
    engine::Object* Node(const std::string& path) const { return Board() ? Board()->Find(path) : nullptr; }
    std::string TextAt(const std::string& path) const {
        const engine::Object* node = Node(path);
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    void Click(const std::string& path) { Node(path)->GetComponent<engine::Button>()->OnClick().Raise(); }
    /// The named children of a node.
    static bool HoldsThumbnail(const engine::Object* slot) {
        return slot && slot->GetComponentInChildren<Thum205x115>(true) != nullptr;
    }
    // Counts direct children only; a null node counts as zero.
    static int Count(const engine::Object* node, const std::string& name) {
        int count = 0;
        if (node)
            for (const engine::Object* child : node->Children()) count += child->Name() == name;
        return count;
    }
    /// The day slots (1 to 6, then "7_1", "7_2") of a sheet that hold a stamp of the name.
    std::vector<std::string> Stamped(const std::string& name, const std::string& sheet = "BoardAction") const {
        std::vector<std::string> days;
        for (int day = 1; day <= 6; ++day) {
            const auto d = std::to_string(day);
            if (Count(Node(sheet + "/Board/board_day_0" + d + "/reward_day_0" + d), name)) days.push_back(d);
        }
        // Day 7 has two reward slots inside one cell, so they need their own paths and names.
        for (const char* slot : {"7_1", "7_2"})
            if (Count(Node(sheet + "/Board/board_day_07/reward_day_0" + std::string(slot)), name)) days.push_back(slot);
        return days;
    }
    /// The day names of a sheet in slot order.
    std::vector<std::string> Names(const std::string& sheet) const {
        std::vector<std::string> names;
        for (int day = 1; day <= 6; ++day)
            names.push_back(TextAt(sheet + "/Board/board_day_0" + std::to_string(day) + "/Text"));
        for (const char* text : {"Text1", "Text2"}) names.push_back(TextAt(sheet + "/Board/board_day_07/" + text));
        return names;
    }
    static std::string ItemName(int32_t item) { return MasterData::itemList().at(item)->name(); }
    /// The day whose cell of the current sheet the spotlight lights (0 when none matches).
    int LitDay(const engine::Object& spotlight) const {
        for (int day = 1; day <= 7; ++day) {
            const engine::Object* cell = Node("BoardAction/Board/board_day_0" + std::to_string(day));
            const auto at = cell->LocalPosition();
            const auto lit = spotlight.LocalPosition();
            // A spotlight does not carry its day. It is recognised by standing at the cell's
            // position plus the fixed offset, within a small tolerance for rounding.
            if (std::abs(lit.x - at.x - LoginBonus::SpotlightOffsetX) < 0.01f &&
                std::abs(lit.y - at.y - LoginBonus::SpotlightOffsetY) < 0.01f)
                return day;
        }
        return 0;
    }
    /// Steps the frames, noting each change of the message, spotlights, stamps and sheet flags.
    std::vector<LoginBonusMoment> Watch(int frames) {
        std::vector<LoginBonusMoment> moments;
        std::string message = "<none>";
        bool shown = false, toOut = false, ended = false;
        std::map<const engine::Object*, bool> lights;
        std::size_t stamps = 0;
        // Each frame is examined before it is stepped, so frame 0 is the state right after Init.
        // The loop ends early if the board goes away. Events of the same frame are noted in the
        // order of the checks below: message, visibility, spotlights, stamp, swap, end. Expected
        // lists must follow that order.
        for (int frame = 0; frame <= frames && Board(); ++frame) {
            const float at = frame * LoginBonusFrame;
            const auto note = [&](std::string what) { moments.push_back({at, std::move(what)}); };
            if (TextAt("message_window/Text") != message) note("say " + (message = TextAt("message_window/Text")));
            if (Node("message_window/Text")->ActiveSelf() != shown) note((shown = !shown) ? "shown" : "hidden");
            for (const engine::Object* child : Board()->Children()) {
                if (child->Name() != "Spotlight") continue;
                // A spotlight is noted as "light" when first seen and as "dark" when it turns
                // inactive. The map remembers each one's last state, so a dark one left in the
                // scene is not reported again.
                auto [seen, added] = lights.emplace(child, child->ActiveSelf());
                if (added) note("light " + std::to_string(LitDay(*child)));
                else if (seen->second && !child->ActiveSelf()) note("dark " + std::to_string(LitDay(*child)));
                seen->second = child->ActiveSelf();
            }
            const auto stamped = Stamped("Stamp");
            // The last slot in day order is taken as the new stamp. On day 7 that gives "7_1"
            // first and "7_2" once the second one lands.
            if (stamped.size() > stamps) note("stamp " + stamped.back()), stamps = stamped.size();
            // The swap counts only when both sheets have been told to move out; one alone would
            // leave the other in place.
            const bool out = Node("BoardAction")->GetComponent<engine::Animator>()->GetBool("ToOut") &&
                             Node("BoardActionNext")->GetComponent<engine::Animator>()->GetBool("ToOut");
            if (out != toOut) note((toOut = out) ? "swap" : "unswap");
            if (board->IsEnd() != ended) note((ended = true, "end"));
            test.Step();
        }
        return moments;
    }

    LoginBonus* board = nullptr;
    int closed = 0;
};

/// The moments expected, each within a frame of its second.
void ExpectLoginBonusTimeline(const std::vector<LoginBonusMoment>& seen, const std::vector<LoginBonusMoment>& expected) {
    std::string got;
    for (const auto& moment : seen) got += std::to_string(moment.at) + " " + moment.what + "\n";
    // The sizes must agree before the loop indexes both lists; the whole timeline is printed to
    // show which entry is missing or extra.
    ASSERT_EQ(seen.size(), expected.size()) << got;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].what, expected[i].what) << got;
        // The tolerance is a hair over one frame, so that rounding of the summed times does not
        // fail an event that is exactly one frame off.
        EXPECT_NEAR(seen[i].at, expected[i].at, 1.01f * LoginBonusFrame) << seen[i].what << "\n" << got;
    }
}

// A day, the slots that must already carry a resting stamp, and the presentation expected for it.
struct LoginBonusDayCase {
    int32_t days;
    std::vector<std::string> resting;
    std::vector<LoginBonusMoment> timeline;
};

class LoginBonusDays : public LoginBonusTest, public testing::WithParamInterface<LoginBonusDayCase> {};

// Frame 0 is the one in which the board is made; the presentation starts in the next.
TEST_P(LoginBonusDays, RestsEarlierStampsAndPresentsTodayOnTime) {
    Install();
    Grant(1, 1, GetParam().days);
    ASSERT_NE(Open(), nullptr);
    // Only the days before today rest. Today's own stamp must be missing here, because the
    // presentation sets it later.
    EXPECT_EQ(Stamped("Stay"), GetParam().resting);
    EXPECT_FALSE(SaveData::IsLoginBonus());
    // Ten seconds go well past the longest presentation, which ends at about 8.7 seconds.
    const auto moments = Watch(30 * 10);
    ExpectLoginBonusTimeline(moments, GetParam().timeline);
    // The end of the presentation does not close the board; that takes a tap.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Stamped("Stamp", "BoardActionNext").empty());
    // The sample board holds every path and both sheets' flag.
    EXPECT_EQ(logged.find("the board has no"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("no parameter"), std::string::npos) << logged;
}

// The times are offset by 1/30 because the presentation starts in frame 1. On an ordinary day
// today's cell is lit at 2.5 seconds, stamped at 4, and tomorrow's cell is lit at 4.7. Day 7
// stamps twice, at 4 and 4.3, swaps the sheets at 5 and lights day 1 at 7, so its closing messages
// come 2.3 seconds later: 7.7 instead of 5.4 and 8.7 instead of 6.4.
const LoginBonusDayCase LoginBonusDayCases[] = {
    {1, {}, {{0, "say "}, {1 / 30.f, "say おかえりなさい！"}, {1 + 1 / 30.f, "shown"},
             {2.5f + 1 / 30.f, "light 1"}, {4 + 1 / 30.f, "say 今日のボーナスをどうぞ！"}, {4 + 1 / 30.f, "stamp 1"},
             {4.7f + 1 / 30.f, "dark 1"}, {4.7f + 1 / 30.f, "light 2"}, {5.4f + 1 / 30.f, "say 明日もきっと来てくださいね。"},
             {6.4f + 1 / 30.f, "say 画面をタッチして進みましょう。"}, {6.4f + 1 / 30.f, "dark 2"}, {6.4f + 1 / 30.f, "end"}}},
    {6, {"1", "2", "3", "4", "5"},
     {{0, "say "}, {1 / 30.f, "say おかえりなさい！"}, {1 + 1 / 30.f, "shown"},
      {2.5f + 1 / 30.f, "light 6"}, {4 + 1 / 30.f, "say 今日のボーナスをどうぞ！"}, {4 + 1 / 30.f, "stamp 6"},
      {4.7f + 1 / 30.f, "dark 6"}, {4.7f + 1 / 30.f, "light 7"}, {5.4f + 1 / 30.f, "say 明日もきっと来てくださいね。"},
      {6.4f + 1 / 30.f, "say 画面をタッチして進みましょう。"}, {6.4f + 1 / 30.f, "dark 7"}, {6.4f + 1 / 30.f, "end"}}},
    {7, {"1", "2", "3", "4", "5", "6"},
     {{0, "say "}, {1 / 30.f, "say おかえりなさい！"}, {1 + 1 / 30.f, "shown"},
      {2.5f + 1 / 30.f, "light 7"}, {4 + 1 / 30.f, "say 今日のボーナスをどうぞ！"}, {4 + 1 / 30.f, "stamp 7_1"},
      {4.3f + 1 / 30.f, "stamp 7_2"}, {5 + 1 / 30.f, "dark 7"}, {5 + 1 / 30.f, "swap"}, {7 + 1 / 30.f, "light 1"},
      {7.7f + 1 / 30.f, "say 明日もきっと来てくださいね。"}, {8.7f + 1 / 30.f, "say 画面をタッチして進みましょう。"},
      {8.7f + 1 / 30.f, "dark 1"}, {8.7f + 1 / 30.f, "end"}}},
    // A day the sheet does not have: the messages alone.
    {0, {}, {{0, "say "}, {1 / 30.f, "say おかえりなさい！"}, {1 + 1 / 30.f, "shown"},
             {4 + 1 / 30.f, "say 今日のボーナスをどうぞ！"}, {5.4f + 1 / 30.f, "say 明日もきっと来てくださいね。"},
             {6.4f + 1 / 30.f, "say 画面をタッチして進みましょう。"}, {6.4f + 1 / 30.f, "end"}}},
    {9, {}, {{0, "say "}, {1 / 30.f, "say おかえりなさい！"}, {1 + 1 / 30.f, "shown"},
             {4 + 1 / 30.f, "say 今日のボーナスをどうぞ！"}, {5.4f + 1 / 30.f, "say 明日もきっと来てくださいね。"},
             {6.4f + 1 / 30.f, "say 画面をタッチして進みましょう。"}, {6.4f + 1 / 30.f, "end"}}},
};
INSTANTIATE_TEST_SUITE_P(Days, LoginBonusDays, testing::ValuesIn(LoginBonusDayCases),
                         [](const testing::TestParamInfo<LoginBonusDayCase>& info) {
                             return "Day" + std::to_string(info.param.days);
                         });

TEST_F(LoginBonusTest, TheDaySevenSpotlightsTakeTheirOwnPictures) {
    Install();
    Grant(1, 1, 6);
    ASSERT_NE(Open(), nullptr);
    // The spotlights are started directly, without waiting for the presentation, so both kinds can
    // be compared side by side.
    engine::Object* six = board->StartSpotlight(6);
    engine::Object* seven = board->StartSpotlight(7);
    ASSERT_TRUE(six && seven);
    const auto sprite = [](engine::Object* light, const char* child) {
        return light->Find(child)->GetComponent<engine::Image>()->GetSprite();
    };
    EXPECT_EQ(sprite(seven, "spotlight_1"), AssetBundleCache::GetSprite(LoginBonus::Spotlight1Day7Path));
    EXPECT_EQ(sprite(seven, "spotlight_2"), AssetBundleCache::GetSprite(LoginBonus::Spotlight2Day7Path));
    EXPECT_NE(sprite(six, "spotlight_1"), sprite(seven, "spotlight_1"));
    // The size is checked as well as the sprite, because a new picture in a box of the old size
    // would be distorted.
    const auto size = seven->Find("spotlight_1")->GetComponent<engine::RectTransform>()->SizeDelta();
    EXPECT_EQ(size.x, 1992);
    EXPECT_EQ(size.y, 986);
    EXPECT_EQ(seven->Find("spotlight_2")->GetComponent<engine::RectTransform>()->SizeDelta().x, 512);
    EXPECT_EQ(LitDay(*seven), 7);
}

TEST_F(LoginBonusTest, RewardsArePlacedByRowOrderWithTheirNamesAndThumbnails) {
    // The days column says 1 for every row; the row order places them.
    Install({{"login_bonus_reward.csv",
              LoginBonusRewardTable({{1, 5}, {2, 1}, {1, 4}, {1, 3}, {1, 2}, {1, 6}, {1, 7}, {1, 8}, {1, 1}})}});
    ASSERT_NE(Open(), nullptr);
    // Of the nine rows, the second belongs to sheet 2 and is passed over. The other eight fill the
    // slots in file order: items 5, 4, 3, 2, 6 and 7 on days 1 to 6, then 8 and 1 on day 7.
    EXPECT_EQ(Names("BoardAction"), (std::vector<std::string>{ItemName(5), ItemName(4), ItemName(3), ItemName(2),
                                                              ItemName(6), ItemName(7), ItemName(8), ItemName(1)}));
    EXPECT_TRUE(HoldsThumbnail(Node("BoardAction/Board/board_day_01/reward_day_01")));
    EXPECT_TRUE(HoldsThumbnail(Node("BoardAction/Board/board_day_07/reward_day_07_2")));
    EXPECT_NE(logged.find("RewardId:5 RewardType:1"), std::string::npos);
    EXPECT_EQ(logged.find("RewardId:8 RewardType:1"), std::string::npos) << "day 7 is not logged";
    // Not day 7: the next sheet stays empty.
    EXPECT_EQ(Names("BoardActionNext")[0], "");
}

class LoginBonusCounts : public LoginBonusTest, public testing::WithParamInterface<int> {};

TEST_P(LoginBonusCounts, StayInsideThePicturesOfTheirThumbnails) {
    Install({{"login_bonus_reward.csv",
              LoginBonusRewardTable({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}, GetParam())}});
    ASSERT_NE(Open(), nullptr);
    const std::string shown = "×" + std::to_string(GetParam());
    int checked = 0;
    // Each thumbnail's count text is measured against its picture's frame in world coordinates,
    // since the two boxes lie under different parents.
    for (const Thum205x115* thumbnail : Node("BoardAction")->GetComponentsInChildren<Thum205x115>(true)) {
        const engine::Object* count = thumbnail->NodeGroup().CountText.Get();
        const engine::Object* picture = thumbnail->NodeGroup().ThumImage->Parent();
        ASSERT_TRUE(count && picture);
        const auto* text = count->GetComponent<engine::Text>();
        ASSERT_TRUE(count->ActiveSelf() && text);
        EXPECT_EQ(text->GetText(), shown);
        // The count is right-aligned on one line: it runs left from its box's right edge.
        const auto box = count->GetComponent<engine::RectTransform>()->WorldCorners();
        const auto inside = picture->GetComponent<engine::RectTransform>()->WorldCorners();
        // The preferred text size is in local units, so it has to be scaled to world units first.
        // For example, a box 100 units wide that spans 50 in the world gives 0.5, and a text 60
        // wide then covers 30.
        const float scale = (box[2].x - box[1].x) / count->GetComponent<engine::RectTransform>()->LocalRect().width;
        EXPECT_LE(box[2].x, inside[2].x) << shown;
        EXPECT_GE(box[2].x - text->PreferredWidth() * scale, inside[0].x) << shown;
        EXPECT_GE(box[0].y, inside[0].y) << shown;
        EXPECT_LE(box[0].y + text->PreferredHeight() * scale, inside[1].y) << shown;
        ++checked;
    }
    // Without this count the test would pass if no thumbnail were found at all.
    EXPECT_EQ(checked, 8) << "a thumbnail a day, two on the seventh";
}

// One to five digits; the longest number is the one most likely to run out of the picture on the
// left.
INSTANTIATE_TEST_SUITE_P(Numbers, LoginBonusCounts, testing::Values(2, 50, 1000, 99999));

TEST_F(LoginBonusTest, ASheetOfOtherThanEightRowsFillsTheSlotsItHas) {
    Install({{"login_bonus_reward.csv", LoginBonusRewardTable({{1, 5}, {1, 4}, {1, 3}})}});
    ASSERT_NE(Open(), nullptr);
    // Slots without a row keep an empty text and get no thumbnail; a short sheet is not treated as
    // an error.
    EXPECT_EQ(Names("BoardAction"),
              (std::vector<std::string>{ItemName(5), ItemName(4), ItemName(3), "", "", "", "", ""}));
    EXPECT_FALSE(HoldsThumbnail(Node("BoardAction/Board/board_day_04/reward_day_04")));
}

TEST_F(LoginBonusTest, ASheetWithoutRewardsClosesAtOnce) {
    Install({{"login_bonus_reward.csv", LoginBonusRewardTable({{2, 5}})}});
    Open();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Board(), nullptr);
    // The frames after the close make sure that nothing left over runs the action a second time.
    test.Step(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(LoginBonusTest, ATableThatCannotBeReadClosesWithoutAManagerAndIsLogged) {
    // The "x" stands in the numeric reward type column, so the whole table fails to read.
    Install({{"login_bonus_reward.csv", "id,login_bonus_sheet_id,days,reward_type,reward_id,reward_num\n1,1,1,x,2,1\n"}});
    Open();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_NE(logged.find("Invalid column value"), std::string::npos) << logged;
}

TEST_F(LoginBonusTest, APathTheTemplateLacksIsSkippedAndLogged) {
    Install();
    Grant(1, 1, 4);
    board = LoginBonus::Create();
    ASSERT_NE(board, nullptr);
    // The nodes are removed between Create and Init, so Init meets a template that lacks them.
    test.runtime.DestroyImmediate(*Node("BoardAction/Board/board_day_02"));
    test.runtime.DestroyImmediate(*Node("chara"));
    board->Init([this] { ++closed; });
    EXPECT_NE(logged.find("BoardAction/Board/board_day_02/reward_day_02"), std::string::npos) << logged;
    // Day 4 should rest stamps on days 1 to 3. The missing cell costs only its own stamp, and day
    // 3 is still reached.
    EXPECT_EQ(Stamped("Stay"), (std::vector<std::string>{"1", "3"}));
    test.Step(30 * 8);
    // Eight seconds cover the whole presentation, which must run to its end in spite of the
    // missing nodes.
    EXPECT_TRUE(board->IsEnd());
    EXPECT_EQ(Board()->Children().back()->Name(), "message_window");
}

TEST_F(LoginBonusTest, DaySevenShowsTheNextSheetBesideTheCurrentOne) {
    Install();
    Grant(1, 1, 7);
    ASSERT_NE(Open(), nullptr);
    // Sheet 2 (loop 2) follows for a user at loop 1: its first row is item 2, 100 of them.
    const auto next = Names("BoardActionNext");
    EXPECT_EQ(next[0], ItemName(2));
    EXPECT_TRUE(HoldsThumbnail(Node("BoardActionNext/Board/board_day_01/reward_day_01")));
    // The next sheet belongs to days still to come, so it starts without stamps.
    EXPECT_TRUE(Stamped("Stay", "BoardActionNext").empty());
}

TEST_F(LoginBonusTest, TheBackgroundClosesOnlyOnceThePresentationHasEnded) {
    Install();
    ASSERT_NE(Open(), nullptr);
    // Three seconds are well before the end at about 6.4, so the tap on the background must do
    // nothing. Four more seconds pass that end, and the same tap then closes.
    test.Step(30 * 3);
    Click("login_bonus_bg");
    test.Step();
    EXPECT_EQ(closed, 0);
    ASSERT_NE(Board(), nullptr);
    test.Step(30 * 4);
    ASSERT_TRUE(board->IsEnd());
    Click("login_bonus_bg");
    // Both buttons are tapped in the same frame, while the closing board is still in the scene.
    // Only the first tap may run the action.
    Click("Skip");
    EXPECT_EQ(closed, 1);
    test.Step(2);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(LoginBonusTest, SkipClosesAtOnceEvenInTheFirstSecond) {
    Install();
    ASSERT_NE(Open(), nullptr);
    // Ten frames are a third of a second, before the message is even shown. Unlike the background,
    // Skip does not wait for the presentation.
    test.Step(10);
    Click("Skip");
    EXPECT_EQ(closed, 1);
    test.Step(2);
    EXPECT_EQ(Board(), nullptr);
    // The time runs past the point where the presentation would have ended, to show that it does
    // not go on and close again after the board is gone.
    test.Step(30 * 8);
    EXPECT_EQ(closed, 1);
}

TEST_F(LoginBonusTest, TheCharacterAndMessageWindowStayDrawnLast) {
    Install();
    Grant(1, 1, 3);
    ASSERT_NE(Open(), nullptr);
    // The order is checked once a second over the whole presentation, because spotlights are added
    // as children while it runs and would otherwise end up in front of the character and the
    // message.
    for (int second = 0; second < 8; ++second) {
        test.Step(30);
        const auto& children = Board()->Children();
        ASSERT_GE(children.size(), 2u);
        EXPECT_EQ(children[children.size() - 2]->Name(), "chara") << second;
        EXPECT_EQ(children.back()->Name(), "message_window") << second;
    }
    // Proves that spotlights really were added, today's and tomorrow's, so the order above was put
    // to the test.
    EXPECT_GE(Count(Board(), "Spotlight"), 2);
}

}  // namespace
