#include "events/loginbonus/LoginBonusManager.h"

#include "LoginBonusFixture.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "events/loginbonus/EventLoginBonusBoards.h"
#include "events/loginbonus/LoginBonus.h"
#include "state/SaveData.h"
#include "state/SaveLoginBonus.h"
#include "ui/SceneCanvases.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

/// Boards that record every call as "<event id>:<call>@<frame>" and are skipped when the test says.
struct LoginBonusManagerBoards : EventLoginBonusBoards {
    struct Board : LoginBonusEvent {
        Board(LoginBonusManagerBoards& owner, int32_t id) : owner(owner), id(id) {}
        std::string Name() const override { return "LoginBonusEvent" + std::to_string(id); }
        void Init() override { owner.Record(id, "Init"); }
        void LoginStart() override { owner.Record(id, "LoginStart"); }
        void Clean() override { owner.Record(id, "Clean"); }
        bool FlagSkip() const override { return owner.skipped.count(id) > 0; }
        LoginBonusManagerBoards& owner;
        int32_t id;
    };
    std::unique_ptr<LoginBonusEvent> Create(const SaveLoginBonusEvent& bonus) override {
        Record(bonus.login_bonus_event_id, "Create");
        if (unmade.count(bonus.login_bonus_event_id)) return nullptr;
        return std::make_unique<Board>(*this, bonus.login_bonus_event_id);
    }
    void Record(int32_t id, const char* call) {
        calls.push_back(std::to_string(id) + ":" + call + "@" + std::to_string(runtime->FrameCount()));
    }
    engine::Runtime* runtime = nullptr;
    std::vector<std::string> calls;
    std::set<int32_t> skipped;
    /// Boards that cannot be made.
    std::set<int32_t> unmade;
};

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
        boards.runtime = &test.runtime;
        SetEventLoginBonusBoards(&boards);
        sound = &test.runtime.CreateObject("SoundManager").AddComponent<SoundManager>();
        manager = &test.runtime.CreateObject("LoginBonusManager").AddComponent<LoginBonusManager>();
        test.runtime.Step();
        sound->PlayBgm("bgm003", 0, 0);
        SaveData::LoginBonus() = std::make_shared<SaveLoginBonus>();
        SaveData::LoginBonus()->login_bonus_sheet_id = 1;
        SaveData::LoginBonus()->loop_cnt = 1;
        SaveData::LoginBonus()->days = 2;
    }
    void TearDown() override {
        SetEventLoginBonusBoards(nullptr);
        LoginBonusManager::BGM().clear();
        SoundManager::UseAudio(nullptr);
        LoginBonusFixture::TearDown();
    }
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
        ASSERT_NE(Board(), nullptr);
        Board()->Find("Skip")->GetComponent<engine::Button>()->OnClick().Raise();
    }
    std::vector<std::string> CreatedOrder() const {
        std::vector<std::string> order;
        for (const std::string& call : boards.calls)
            if (call.find(":Create@") != std::string::npos) order.push_back(call.substr(0, call.find(':')));
        return order;
    }

    LoginBonusManagerBoards boards;
    SoundManager* sound = nullptr;
    LoginBonusManager* manager = nullptr;
    int closed = 0;
};

TEST_F(LoginBonusManagerTest, WithoutBonusClosesAtOnceAndLeavesTheMusic) {
    InstallSampleSet();
    Check();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    EXPECT_TRUE(boards.calls.empty());
}

TEST_F(LoginBonusManagerTest, ShowsTheRegularBoardAloneAndReturnsTheMusicOnceItCloses) {
    InstallSampleSet();
    Grant({});
    Check();
    EXPECT_TRUE(LoginBonusManager::IsOpen());
    EXPECT_FALSE(SaveData::IsLoginBonus());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm035");
    EXPECT_FLOAT_EQ(sound->BgmPlayer(sound->CurrentBgmPlayerIndex()).FadeVolume(), 1) << "at once, no fade";
    EXPECT_EQ(LoginBonusManager::BGM(), "bgm003");
    test.runtime.Step(3);
    TapSkip();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    // The home music comes back over 0.3 seconds.
    const SoundPlayer& home = sound->BgmPlayer(sound->CurrentBgmPlayerIndex());
    EXPECT_LT(home.FadeVolume(), 0.01f);
    test.runtime.Step(5);
    EXPECT_GT(home.FadeVolume(), 0.2f);
    EXPECT_LT(home.FadeVolume(), 0.9f);
    test.runtime.Step(25);
    EXPECT_FLOAT_EQ(home.FadeVolume(), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_TRUE(boards.calls.empty());

    // No new answer in between: nothing shows again.
    Check();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(Board(), nullptr);
}

TEST_F(LoginBonusManagerTest, ASheetWithoutRewardsGoesOnToTheEventBoardsDuringTheBoardsInit) {
    InstallSampleSet({{"login_bonus_reward.csv", "id,login_bonus_sheet_id,days,reward_type,reward_id,reward_num\n"
                                                 "1,2,1,1,2,50\n"}});
    Grant({LoginBonusManagerGranted(1)});
    boards.skipped = {1};
    Check();
    test.runtime.Step(2);
    EXPECT_EQ(CreatedOrder(), std::vector<std::string>{"1"});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(Board(), nullptr);
    EXPECT_FALSE(SaveData::LoginBonusEventList().has_value());
}

struct LoginBonusOrderCase {
    const char* name;
    const char* eventTable;
    std::vector<int32_t> granted;
    std::vector<std::string> shown;
};

void PrintTo(const LoginBonusOrderCase& param, std::ostream* out) { *out << param.name; }

class LoginBonusManagerOrder : public LoginBonusManagerTest, public testing::WithParamInterface<LoginBonusOrderCase> {};

TEST_P(LoginBonusManagerOrder, ShowsTheEventBoardsBySortNumberThenHigherIdFirst) {
    InstallSampleSet({{"login_bonus_event.csv", GetParam().eventTable}});
    std::vector<std::shared_ptr<SaveLoginBonusEvent>> granted;
    for (int32_t id : GetParam().granted) granted.push_back(LoginBonusManagerGranted(id));
    Grant(granted);
    for (int32_t id : GetParam().granted) boards.skipped.insert(id);
    Check();
    manager->LoginBonusClose();
    test.runtime.Step(GetParam().granted.size() + 2);
    EXPECT_EQ(CreatedOrder(), GetParam().shown);
    std::vector<std::string> played;
    for (const auto& bonus : manager->PlayEventBonus()) played.push_back(std::to_string(bonus->login_bonus_event_id));
    EXPECT_EQ(played, GetParam().shown);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBonusManagerOrder,
    testing::Values(
        LoginBonusOrderCase{"SortNumberOneBeforeTwo", "id,start_at,end_at,sort_no\n5,,,2\n9,,,1\n", {5, 9}, {"9", "5"}},
        LoginBonusOrderCase{"LowerSortNumberFirstWhateverTheId", "id,start_at,end_at,sort_no\n5,,,1\n9,,,2\n", {9, 5}, {"5", "9"}},
        LoginBonusOrderCase{"EqualSortNumberHigherIdFirst", "id,start_at,end_at,sort_no\n5,,,1\n9,,,1\n", {5, 9}, {"9", "5"}},
        LoginBonusOrderCase{"WithoutRowSortNumberZero", "id,start_at,end_at,sort_no\n5,,,1\n", {5, 7}, {"7", "5"}},
        LoginBonusOrderCase{"FirstOfSeveralRowsCounts", "id,start_at,end_at,sort_no\n5,,,3\n9,,,2\n5,,,1\n", {5, 9}, {"9", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginBonusManagerTest, AGrantedBonusWithoutRowIsLogged) {
    InstallSampleSet();
    Grant({LoginBonusManagerGranted(42)});
    boards.skipped = {42};
    Check();
    manager->LoginBonusClose();
    EXPECT_NE(logged.find("login_bonus_event.csv for event bonus 42"), std::string::npos) << logged;
    EXPECT_EQ(manager->PlayEventBonus().at(0)->sort_no, 0);
}

TEST_F(LoginBonusManagerTest, EventBoardsStandOverABlackCoverWithoutAFrameOfHomeBetweenThem) {
    InstallSampleSet();
    Grant({LoginBonusManagerGranted(1), LoginBonusManagerGranted(2)});
    Check();
    const int64_t start = test.runtime.FrameCount();
    manager->LoginBonusClose();
    const engine::Object* cover = test.runtime.Find("SceneManager/LoginBonusEventCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(cover->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(cover->GetComponent<engine::RectTransform>()->Size().x,
              SceneCanvases::MainCanvas()->GetComponent<engine::RectTransform>()->Size().x);
    EXPECT_EQ(boards.calls, (std::vector<std::string>{"1:Create@" + std::to_string(start), "1:Init@" + std::to_string(start),
                                                      "1:LoginStart@" + std::to_string(start)}));
    test.runtime.Step(3);
    EXPECT_EQ(boards.calls.size(), 3u) << "board 1 waits for its skip flag";
    boards.skipped = {1};
    test.runtime.Step();
    const std::string frame = std::to_string(test.runtime.FrameCount());
    // Board 2 starts before board 1 leaves, in the same frame.
    EXPECT_EQ(std::vector<std::string>(boards.calls.begin() + 3, boards.calls.end()),
              (std::vector<std::string>{"2:Create@" + frame, "2:Init@" + frame, "2:LoginStart@" + frame, "1:Clean@" + frame}));
    EXPECT_TRUE(LoginBonusManager::IsOpen());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm035");
    EXPECT_NE(logged.find("LoginBonusEvent2"), std::string::npos);
    boards.skipped = {1, 2};
    test.runtime.Step();
    EXPECT_EQ(boards.calls.back(), "2:Clean@" + std::to_string(test.runtime.FrameCount()));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    test.runtime.Step();
    EXPECT_EQ(test.runtime.Find("SceneManager/LoginBonusEventCover"), nullptr);
}

TEST_F(LoginBonusManagerTest, TheDefaultEventBoardIsSkippedAtOnce) {
    SetEventLoginBonusBoards(nullptr);
    InstallSampleSet();
    Grant({LoginBonusManagerGranted(1), LoginBonusManagerGranted(2)});
    Check();
    manager->LoginBonusClose();
    test.runtime.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
}

TEST_F(LoginBonusManagerTest, ABoardThatCannotBeMadeIsLoggedAndTheNextOneShows) {
    InstallSampleSet();
    Grant({LoginBonusManagerGranted(1), LoginBonusManagerGranted(2)});
    boards.unmade = {1};
    Check();
    const std::string start = std::to_string(test.runtime.FrameCount());
    manager->LoginBonusClose();
    EXPECT_EQ(boards.calls, (std::vector<std::string>{"1:Create@" + start, "2:Create@" + start, "2:Init@" + start,
                                                      "2:LoginStart@" + start}));
    EXPECT_NE(logged.find("an event board could not be made"), std::string::npos) << logged;
    boards.skipped = {2};
    test.runtime.Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
}

struct LoginBonusFaultCase {
    const char* name;
    const char* file;
    const char* text;
    int32_t days = 2;
};

void PrintTo(const LoginBonusFaultCase& param, std::ostream* out) { *out << param.name; }

class LoginBonusManagerFault : public LoginBonusManagerTest, public testing::WithParamInterface<LoginBonusFaultCase> {};

TEST_P(LoginBonusManagerFault, EndsTheSequenceWithoutEventBoardsAndClosesOnce) {
    InstallSampleSet({{GetParam().file, GetParam().text}});
    SaveData::LoginBonus()->days = GetParam().days;
    Grant({LoginBonusManagerGranted(1)});
    boards.skipped = {1};
    Check();
    if (Board()) {
        test.runtime.Step(3);
        TapSkip();
    }
    test.runtime.Step(30);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm003");
    EXPECT_TRUE(boards.calls.empty());
    EXPECT_NE(logged.find("the sequence ends without event boards"), std::string::npos) << logged;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBonusManagerFault,
    testing::Values(LoginBonusFaultCase{"MissingRewardColumn", "login_bonus_reward.csv", "id,days\n1,1\n"},
                    LoginBonusFaultCase{"BadEventSortNumber", "login_bonus_event.csv", "id,start_at,end_at,sort_no\n1,,,x\n"},
                    LoginBonusFaultCase{"MissingEventColumn", "login_bonus_event.csv", "id,start_at\n1,\n"},
                    LoginBonusFaultCase{"UnreadablePeriodDateOnDaySeven", "login_bonus.csv",
                                        "id,start_at,end_at\n1,soon,2036-01-01 00:00:00\n", 7}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
