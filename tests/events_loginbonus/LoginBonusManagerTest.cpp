/*
 * Drives the login-bonus sequence from the check to the close action: the regular board first,
 * then one event board per granted event bonus, then the return of the home music. Tests put the
 * granted state into the static save data, call Check and step the runtime frame by frame, tapping
 * the boards' Skip buttons. Results are read from the scene, the current music, the log and a
 * counter of close actions, which has to stand at one after each sequence. Further cases cover
 * tables read ahead of the board and tables that cannot be read.
 */
#include "events/loginbonus/LoginBonusManager.h"

#include "LoginBonusFixture.h"
#include "content/AssetBundleCache.h"
#include "content/DownloadedFile.h"
#include "content/SaveMasterMetadata.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/AsyncLoad.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/loginbonus/LoginBonus.h"
#include "events/loginbonus/LoginBonusEvent.h"
#include "events/loginbonus/LoginBonusTables.h"
#include "state/SaveData.h"
#include "state/SaveLoginBonus.h"
#include "ui/SceneCanvases.h"
#include "ui/Thum205x115.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::shared_ptr<SaveLoginBonusEvent> LoginBonusManagerGranted(int32_t id) {
    auto bonus = std::make_shared<SaveLoginBonusEvent>();
    bonus->login_bonus_event_id = id;
    bonus->days = 1;
    return bonus;
}

class LoginBonusManagerTest : public LoginBonusFixture {
protected:
    void SetUp() override {
        LoginBonusFixture::SetUp();
        if (IsSkipped()) return;
        // Only the pieces the sequence needs are made here; one frame runs before a test uses
        // them.
        sound = &test.runtime.CreateObject("SoundManager").AddComponent<SoundManager>();
        manager = &test.runtime.CreateObject("LoginBonusManager").AddComponent<LoginBonusManager>();
        test.runtime.Step();
        // The home music plays before any check, so a test can tell whether the sequence left it
        // alone, replaced it or brought it back.
        sound->PlayBgm("bgm003", 0, 0);
        SaveData::LoginBonus() = std::make_shared<SaveLoginBonus>();
        // The user stands at day 2 of sheet 1 in loop 1: an ordinary day, on which the board needs
        // no following sheet.
        SaveData::LoginBonus()->login_bonus_sheet_id = 1;
        SaveData::LoginBonus()->loop_cnt = 1;
        SaveData::LoginBonus()->days = 2;
    }
    void TearDown() override {
        // The remembered music name is static and outlives the manager, so it would leak into the
        // next test.
        LoginBonusManager::BGM().clear();
        SoundManager::UseAudio(nullptr);
        LoginBonusFixture::TearDown();
    }
    // An empty list still grants the regular board; only the flag decides whether anything opens.
    void Grant(std::vector<std::shared_ptr<SaveLoginBonusEvent>> events) {
        SaveData::IsLoginBonus() = true;
        SaveData::LoginBonusEventList() = std::move(events);
    }
    /// Checks with an action that counts its runs.
    void Check() {
        manager->Check([this] { ++closed; });
    }
    engine::Object* Board() const { return test.runtime.Find("SceneManager/LoginBonus"); }
    void TapSkip() {
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_NE(Board(), nullptr);
        Board()->Find("Skip")->GetComponent<engine::Button>()->OnClick().Raise();
    }
    /// The event board of the id under "SceneManager"; nullptr when none stands.
    LoginBonusEvent* EventBoard(int32_t id) const {
        const engine::Object* board = test.runtime.Find(fmt::format("SceneManager/LoginBonusEvent{:05}", id));
        return board ? board->GetComponent<LoginBonusEvent>() : nullptr;
    }
    /// The event board's Skip, once the board has shown long enough for it to count.
    void SkipEventBoard(int32_t id) {
        LoginBonusEvent* board = EventBoard(id);
        ASSERT_NE(board, nullptr) << "board " << id;
        while (board->Time() <= LoginBonusEvent::MinimumShowTime) test.runtime.Step();
        board->GetObject().Find("Skip")->GetComponent<engine::Button>()->OnClick().Raise();
        // The tap only raises the board's flag. The manager acts on it in the next frame, so
        // callers step once before they look for the next board or the close.
        ASSERT_TRUE(board->FlagSkip());
    }
    /// The ids of the event boards made, in order, from the names the sequence logs.
    std::vector<std::string> CreatedOrder() const {
        std::vector<std::string> order;
        std::istringstream lines(logged);
        // The name must end the line and carry exactly five digits, so "LoginBonusEventCover" does
        // not match. "LoginBonusEvent00002" gives "00002", which the number conversion turns into
        // "2", the form the expected lists use.
        const std::regex name("LoginBonusEvent(\\d{5})$");
        std::smatch found;
        for (std::string line; std::getline(lines, line);)
            if (std::regex_search(line, found, name)) order.push_back(std::to_string(std::stoi(found[1].str())));
        return order;
    }

    SoundManager* sound = nullptr;
    LoginBonusManager* manager = nullptr;
    int closed = 0;
};

TEST_F(LoginBonusManagerTest, NamesTheBundlesOfTheBoardItWouldOpenOnlyWhileABonusIsGranted) {
    InstallSampleSet();
    EXPECT_TRUE(LoginBonusManager::BoardBundles().empty());
    Grant({});
    const std::vector<std::string> bundles = LoginBonusManager::BoardBundles();
    ASSERT_FALSE(bundles.empty());
    Check();
    // The bundles named beforehand must be among those loaded once the board is open; otherwise
    // loading them early would not help the board.
    for (const std::string& bundle : bundles) EXPECT_TRUE(AssetBundleCache::IsLoaded(bundle)) << bundle;
}

TEST_F(LoginBonusManagerTest, WithoutBonusClosesAtOnceAndLeavesTheMusic) {
    InstallSampleSet();
    Check();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    EXPECT_TRUE(CreatedOrder().empty());
}

// Follows one whole sequence without event boards, including the music's way out and back.
TEST_F(LoginBonusManagerTest, ShowsTheRegularBoardAloneAndReturnsTheMusicOnceItCloses) {
    InstallSampleSet();
    Grant({});
    Check();
    EXPECT_TRUE(LoginBonusManager::IsOpen());
    // Opening the board uses up the granted flag. That is why the second check at the end of this
    // test closes at once.
    EXPECT_FALSE(SaveData::IsLoginBonus());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm035");
    EXPECT_FLOAT_EQ(sound->BgmPlayer(sound->CurrentBgmPlayerIndex()).FadeVolume(), 1) << "at once, no fade";
    // The manager keeps the name of the music it replaced, to play it again at the end.
    EXPECT_EQ(LoginBonusManager::BGM(), "bgm003");
    test.runtime.Step(3);
    TapSkip();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    // The home music comes back over 0.3 seconds.
    const SoundPlayer& home = sound->BgmPlayer(sound->CurrentBgmPlayerIndex());
    EXPECT_LT(home.FadeVolume(), 0.01f);
    // At 1/30 second a frame, five frames are about 0.17 of the 0.3 seconds, a volume near 0.56 if
    // the fade is even. The bounds are wide so that only a missing or instant fade fails.
    test.runtime.Step(5);
    EXPECT_GT(home.FadeVolume(), 0.2f);
    EXPECT_LT(home.FadeVolume(), 0.9f);
    test.runtime.Step(25);
    EXPECT_FLOAT_EQ(home.FadeVolume(), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_TRUE(CreatedOrder().empty());

    // No new answer in between: nothing shows again.
    Check();
    // The action runs for each check, whether or not a board was shown, so callers can rely on it
    // to go on.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(Board(), nullptr);
}

TEST_F(LoginBonusManagerTest, WithoutEventBonusesTheRegularBoardsCloseNeverReadsTheEventTable) {
    // An event table that cannot be read would end the sequence as a failure, had it been read.
    InstallSampleSet({{"login_bonus_event.csv", "id,start_at\n1,\n"}});
    Grant({});
    Check();
    test.runtime.Step(3);
    TapSkip();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    EXPECT_EQ(logged.find("the sequence ends without event boards"), std::string::npos) << logged;
    // The cover belongs to the event boards, so it must not appear when there are none.
    EXPECT_EQ(test.runtime.Find("SceneManager/LoginBonusEventCover"), nullptr);
}

// The only reward row belongs to sheet 2 while the user is on sheet 1. The board therefore closes
// inside its own Init, while Check is still running, and the manager has to cope with being called
// back that early.
TEST_F(LoginBonusManagerTest, ASheetWithoutRewardsGoesOnToTheEventBoardsDuringTheBoardsInit) {
    InstallSampleSet({{"login_bonus_reward.csv", "id,login_bonus_sheet_id,days,reward_type,reward_id,reward_num\n"
                                                 "1,2,1,1,2,50\n"}});
    Grant({LoginBonusManagerGranted(1)});
    Check();
    test.runtime.Step(2);
    EXPECT_EQ(CreatedOrder(), std::vector<std::string>{"1"});
    ASSERT_NO_FATAL_FAILURE(SkipEventBoard(1));
    test.runtime.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(Board(), nullptr);
    // The list is emptied to "no value" rather than to an empty list, so the same event bonuses
    // cannot be shown twice.
    EXPECT_FALSE(SaveData::LoginBonusEventList().has_value());
}

// One ordering case: the event table's text, the ids in the order they were granted, and the ids
// in the order their boards must appear. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores and must be unique.
struct LoginBonusOrderCase {
    const char* name;
    const char* eventTable;
    std::vector<int32_t> granted;
    std::vector<std::string> shown;
};

// GoogleTest finds this overload through the parameter's type and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const LoginBonusOrderCase& param, std::ostream* out) { *out << param.name; }

class LoginBonusManagerOrder : public LoginBonusManagerTest, public testing::WithParamInterface<LoginBonusOrderCase> {};

TEST_P(LoginBonusManagerOrder, ShowsTheEventBoardsBySortNumberThenHigherIdFirst) {
    InstallSampleSet({{"login_bonus_event.csv", GetParam().eventTable}});
    std::vector<std::shared_ptr<SaveLoginBonusEvent>> granted;
    for (int32_t id : GetParam().granted) granted.push_back(LoginBonusManagerGranted(id));
    Grant(granted);
    Check();
    // Stands in for the regular board's close, which is what starts the event boards.
    manager->LoginBonusClose();
    // Each round skips the board that stands and steps once, which removes it and brings up the
    // next. A wrong order fails here already, because the expected board is not found.
    for (const std::string& id : GetParam().shown) {
        ASSERT_NO_FATAL_FAILURE(SkipEventBoard(std::stoi(id)));
        test.runtime.Step();
    }
    // The order is checked twice: as the boards were made, from the log, and as the manager keeps
    // its sorted list.
    EXPECT_EQ(CreatedOrder(), GetParam().shown);
    std::vector<std::string> played;
    for (const auto& bonus : manager->PlayEventBonus()) played.push_back(std::to_string(bonus->login_bonus_event_id));
    EXPECT_EQ(played, GetParam().shown);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
}

// Lower sort numbers come first, and the higher id wins a tie: ids 1 and 2 both at 1 give 2, 1. An
// id without a row counts as 0, so bonus 2 comes before bonus 1 at 1. When id 1 has two rows with
// 3 and 1, the first row's 3 counts, so bonus 2 at 2 goes ahead of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBonusManagerOrder,
    testing::Values(
        LoginBonusOrderCase{"SortNumberOneBeforeTwo", "id,start_at,end_at,sort_no\n1,,,2\n2,,,1\n", {1, 2}, {"2", "1"}},
        LoginBonusOrderCase{"LowerSortNumberFirstWhateverTheId", "id,start_at,end_at,sort_no\n1,,,1\n2,,,2\n", {2, 1}, {"1", "2"}},
        LoginBonusOrderCase{"EqualSortNumberHigherIdFirst", "id,start_at,end_at,sort_no\n1,,,1\n2,,,1\n", {1, 2}, {"2", "1"}},
        LoginBonusOrderCase{"WithoutRowSortNumberZero", "id,start_at,end_at,sort_no\n1,,,1\n", {1, 2}, {"2", "1"}},
        LoginBonusOrderCase{"FirstOfSeveralRowsCounts", "id,start_at,end_at,sort_no\n1,,,3\n2,,,2\n1,,,1\n", {1, 2}, {"2", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginBonusManagerTest, AGrantedBonusWithoutRowOrBundleIsLoggedAndLeftOut) {
    InstallSampleSet();
    Grant({LoginBonusManagerGranted(42), LoginBonusManagerGranted(2)});
    Check();
    manager->LoginBonusClose();
    EXPECT_NE(logged.find("login_bonus_event.csv for event bonus 42"), std::string::npos) << logged;
    // Bonus 42 has no table row, so its sort number is 0 and it is sorted to the front. It stays
    // in the list; only its board is missing.
    EXPECT_EQ(manager->PlayEventBonus().at(0)->sort_no, 0);
    EXPECT_NE(logged.find("the board of event bonus 42 could not be made"), std::string::npos) << logged;
    EXPECT_EQ(CreatedOrder(), std::vector<std::string>{"2"}) << "the sequence goes on with the next board";
    ASSERT_NO_FATAL_FAILURE(SkipEventBoard(2));
    test.runtime.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
}

TEST_F(LoginBonusManagerTest, AGrantedBonusWithoutItsRecordIsLoggedAndLeftOut) {
    InstallSampleSet();
    Grant({nullptr, LoginBonusManagerGranted(2)});
    Check();
    manager->LoginBonusClose();
    EXPECT_NE(logged.find("an event bonus without its record is left out"), std::string::npos) << logged;
    // Unlike a bonus without a row, a null record is dropped before sorting and never enters the
    // list.
    EXPECT_EQ(manager->PlayEventBonus().size(), 1U);
    EXPECT_EQ(CreatedOrder(), std::vector<std::string>{"2"});
    ASSERT_NO_FATAL_FAILURE(SkipEventBoard(2));
    test.runtime.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
}

// Two granted events are walked through frame by frame to show that the home scene stays hidden
// from the first event board to the last.
TEST_F(LoginBonusManagerTest, EventBoardsStandOverABlackCoverWithoutAFrameOfHomeBetweenThem) {
    InstallSampleSet();
    Grant({LoginBonusManagerGranted(1), LoginBonusManagerGranted(2)});
    Check();
    manager->LoginBonusClose();
    const engine::Object* cover = test.runtime.Find("SceneManager/LoginBonusEventCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(cover->GetComponent<engine::Image>(), nullptr);
    // The cover has to be as wide as the canvas, or home would show at its sides.
    EXPECT_EQ(cover->GetComponent<engine::RectTransform>()->Size().x,
              SceneCanvases::MainCanvas()->GetComponent<engine::RectTransform>()->Size().x);
    ASSERT_NE(EventBoard(1), nullptr) << "made, filled and started at once";
    // Later siblings are drawn on top, so the board needs the higher index.
    EXPECT_GT(EventBoard(1)->GetObject().SiblingIndex(), cover->SiblingIndex()) << "drawn over the cover";
    EXPECT_NE(logged.find("LoginStart:1"), std::string::npos);
    EXPECT_EQ(EventBoard(2), nullptr);
    test.runtime.Step(3);
    // Frames passing do not end a board; without a skip it stays and the next one is not even
    // made.
    EXPECT_EQ(EventBoard(2), nullptr) << "board 1 waits for its skip flag";
    ASSERT_NO_FATAL_FAILURE(SkipEventBoard(1));
    test.runtime.Step();
    // Board 2 stood before board 1 left, in the same frame: no frame is drawn without a board.
    ASSERT_NE(EventBoard(2), nullptr);
    EXPECT_EQ(EventBoard(1), nullptr);
    EXPECT_TRUE(LoginBonusManager::IsOpen());
    // The bonus music runs on across the change of boards and gives way only when the whole
    // sequence closes.
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm035");
    EXPECT_EQ(CreatedOrder(), (std::vector<std::string>{"1", "2"}));
    ASSERT_NO_FATAL_FAILURE(SkipEventBoard(2));
    test.runtime.Step();
    EXPECT_EQ(EventBoard(2), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    test.runtime.Step();
    EXPECT_EQ(test.runtime.Find("SceneManager/LoginBonusEventCover"), nullptr);
}

TEST_F(LoginBonusManagerTest, ABoardTakenAwayCountsAsSkipped) {
    InstallSampleSet();
    Grant({LoginBonusManagerGranted(1), LoginBonusManagerGranted(2)});
    Check();
    manager->LoginBonusClose();
    ASSERT_NE(EventBoard(1), nullptr);
    // The board vanishes without its skip flag ever being raised. The manager must notice the
    // missing board instead of waiting for the flag, or the sequence would never end.
    test.runtime.DestroyImmediate(EventBoard(1)->GetObject());
    test.runtime.Step();
    EXPECT_NE(EventBoard(2), nullptr) << "the sequence goes on";
}

// What happens to the downloaded files between the read ahead and the opening of the board.
enum class AfterTheRead { Nothing, RewardArchiveRemoved, RewardTableReplaced };

struct LoginBonusReadAheadCase {
    const char* name;
    AfterTheRead after;
    /// The count day 1's reward thumbnail shows.
    const char* count;
};

void PrintTo(const LoginBonusReadAheadCase& param, std::ostream* out) { *out << param.name; }

class LoginBonusManagerReadAhead : public LoginBonusManagerTest,
                                   public testing::WithParamInterface<LoginBonusReadAheadCase> {};

// Tables read ahead are used only while they match the current download. With the archive removed,
// day 1 still shows the 50 already in memory. With a new table installed, the earlier read is out
// of date and the board must show the new 77.
TEST_P(LoginBonusManagerReadAhead, TheBoardTakesItsTablesReadAheadWhileTheyAreStillTheCurrentOnes) {
    InstallSampleSet();
    Grant({});
    manager->ReadBoardTablesAhead();
    // The read runs in the background. Waiting here makes sure it has finished before the files
    // are changed, so the cases do not depend on timing.
    engine::AsyncLoads::WaitForAll();
    EXPECT_FALSE(manager->BoardTablesReading());
    const std::string rewards = TemporaryLoginBonusReward::FileName;
    switch (GetParam().after) {
    case AfterTheRead::Nothing: break;
    case AfterTheRead::RewardArchiveRemoved:
        // Only the tables read ahead can fill the board now.
        std::filesystem::remove(DownloadedFile::PathOf(SaveMasterMetadata::GetHashByName("login_bonus_reward")));
        break;
    case AfterTheRead::RewardTableReplaced:
        // One row is enough, because the first row of sheet 1 fills day 1, the slot looked at
        // below.
        Install(rewards, "id,login_bonus_sheet_id,days,reward_type,reward_id,reward_num\n1,1,1,1,2,77\n");
        break;
    }
    Check();
    ASSERT_NE(Board(), nullptr);
    const engine::Object* slot = Board()->Find("BoardAction/Board/board_day_01/reward_day_01");
    const Thum205x115* thumbnail = slot ? slot->GetComponentInChildren<Thum205x115>(true) : nullptr;
    ASSERT_NE(thumbnail, nullptr);
    const engine::Object* count = thumbnail->NodeGroup().CountText.Get();
    ASSERT_NE(count, nullptr);
    EXPECT_NE(count->GetComponent<engine::Text>()->GetText().find(GetParam().count), std::string::npos);
    // The board took the tables during Check and they are handed out only once, so a later board
    // cannot be filled from an old read.
    EXPECT_EQ(manager->TakeBoardTables(), nullptr) << "taken once";
    test.runtime.Step(3);
    TapSkip();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBonusManagerReadAhead,
    testing::Values(LoginBonusReadAheadCase{"Unchanged", AfterTheRead::Nothing, "50"},
                    LoginBonusReadAheadCase{"ArchiveGoneAfterTheRead", AfterTheRead::RewardArchiveRemoved, "50"},
                    LoginBonusReadAheadCase{"TableReplacedAfterTheRead", AfterTheRead::RewardTableReplaced, "77"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a grant no board will open, so no read may start and there is nothing to take.
TEST_F(LoginBonusManagerTest, ReadsNoTablesAheadWithoutAGrantedBonus) {
    InstallSampleSet();
    manager->ReadBoardTablesAhead();
    EXPECT_FALSE(manager->BoardTablesReading());
    EXPECT_EQ(manager->TakeBoardTables(), nullptr);
}

// One table replaced by a text that cannot be used. The day matters only for the period table,
// which the board needs on day 7 to find the following sheet; the other cases keep day 2.
struct LoginBonusFaultCase {
    const char* name;
    const char* file;
    const char* text;
    int32_t days = 2;
};

void PrintTo(const LoginBonusFaultCase& param, std::ostream* out) { *out << param.name; }

class LoginBonusManagerFault : public LoginBonusManagerTest, public testing::WithParamInterface<LoginBonusFaultCase> {};

// Whichever table fails, the user must not be stuck: the action runs once, the home music returns
// and the reason is logged.
TEST_P(LoginBonusManagerFault, EndsTheSequenceWithoutEventBoardsAndClosesOnce) {
    InstallSampleSet({{GetParam().file, GetParam().text}});
    SaveData::LoginBonus()->days = GetParam().days;
    Grant({LoginBonusManagerGranted(1)});
    // A read ahead that fails leaves the failure to the board's own read.
    manager->ReadBoardTablesAhead();
    engine::AsyncLoads::WaitForAll();
    Check();
    // A bad reward or period table ends the sequence while the board is being filled, so no board
    // is left to tap. A bad event table shows only after the regular board closes, so that board
    // must be skipped first.
    if (Board()) {
        test.runtime.Step(3);
        TapSkip();
    }
    // The extra frames give a second, late close the chance to show up in the counter.
    test.runtime.Step(30);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    EXPECT_TRUE(CreatedOrder().empty());
    EXPECT_NE(logged.find("the sequence ends without event boards"), std::string::npos) << logged;
}

// The reward table lacks its sheet column, the event table has "x" for a sort number or lacks the
// columns after start_at, and the period starts at "soon", which is no date.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBonusManagerFault,
    testing::Values(LoginBonusFaultCase{"MissingRewardColumn", "login_bonus_reward.csv", "id,days\n1,1\n"},
                    LoginBonusFaultCase{"BadEventSortNumber", "login_bonus_event.csv", "id,start_at,end_at,sort_no\n1,,,x\n"},
                    LoginBonusFaultCase{"MissingEventColumn", "login_bonus_event.csv", "id,start_at\n1,\n"},
                    LoginBonusFaultCase{"UnreadablePeriodDateOnDaySeven", "login_bonus.csv",
                                        "id,start_at,end_at\n1,soon,2036-01-01 00:00:00\n", 7}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
