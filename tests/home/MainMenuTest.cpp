/*
 * Drives the main menu through real scene switches and checks its opening and closing, its header,
 * footer and side areas, its appeal icons and its badges. The fixture replaces the menu's outside
 * services with small recorders that register themselves, and fills the save and master data after
 * the title is reached. Tests therefore set the fixture's fields first and call Reach afterwards,
 * which logs nothing itself but returns the menu of the scene asked for. Later changes to the data
 * show once the menu refreshes or a frame is stepped.
 */
#include "home/MainMenu.h"

#include "content/MasterAppealIcon.h"
#include "content/MasterData.h"
#include "content/MasterRank.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/challenge/ChallengeRank.h"
#include "events/challenge/ChallengeViews.h"
#include "home/ExpApGauge.h"
#include "home/HomeViews.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuHeader.h"
#include "home/MainMenuLeftArea.h"
#include "home/MainMenuRightArea.h"
#include "home/MainMenuSceneOverlay.h"
#include "home/ShopPackQueries.h"
#include "shell/ApplicationTime.h"
#include "net/RewardRecords.h"
#include "shell/Badge.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneStandInView.h"
#include "shell_scenes/SceneTestSupport.h"
#include "state/GemBalance.h"
#include "state/SaveChallenge.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"
#include "state/SaveUser.h"
#include "state/session/TemporaryData.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

// Registers itself as the menu's destinations for its own lifetime and notes each call by name
// instead of opening anything. The order of calls is kept, so tests can compare the whole list.
class RecordedDestinations final : public MainMenuDestinations {
public:
    RecordedDestinations() { SetMainMenuDestinations(this); }
    ~RecordedDestinations() override { SetMainMenuDestinations(nullptr); }
    void OpenProfile() override { calls.push_back("Profile"); }
    void OpenOption() override { calls.push_back("Option"); }
    void OpenChallengeList(std::function<void()> afterDisappear) override {
        calls.push_back("ChallengeList");
        // Kept instead of called, so that a test decides when the challenge list has closed.
        challengeListGone = std::move(afterDisappear);
    }
    void OpenInformation() override { calls.push_back("Information"); }
    void OpenGemPurchase() override { calls.push_back("GemPurchase"); }
    void CreateBanner(engine::Object&) override { calls.push_back("Banner"); }
    std::vector<std::string> calls;
    std::function<void()> challengeListGone;
};

/// Each shop id's sale, relative to the application clock; -1 left (no limits) unless set.
class ScriptedShop final : public ShopPackQueries {
public:
    // The defaults describe a sale that began an hour ago and ends in an hour.
    struct Sale {
        int32_t remain = -1;
        std::chrono::hours startsIn{-1};
        std::chrono::hours endsIn{1};
    };
    ScriptedShop() { SetShopPackQueries(this); }
    ~ScriptedShop() override { SetShopPackQueries(nullptr); }
    int32_t GetPackRemainCount(const MasterVirtualMoneyShopPack& pack) const override { return Of(pack.shop_id()).remain; }
    DateTime GetShopPackStartAt(int32_t shopId) const override {
        // The offset is added to the clock on each question, so a sale keeps its distance from now
        // even when a test steps many frames.
        return Talvane::ApplicationTime::GetApplicationTime() + Of(shopId).startsIn;
    }
    DateTime GetShopPackEndAt(int32_t shopId) const override {
        return Talvane::ApplicationTime::GetApplicationTime() + Of(shopId).endsIn;
    }
    std::map<int32_t, Sale> sales;

private:
    // A shop id without an entry gets the default sale, so tests list only the shops that differ.
    Sale Of(int32_t shopId) const {
        const auto found = sales.find(shopId);
        return found == sales.end() ? Sale{} : found->second;
    }
};

// Stands for the gem balance with a total that a test can change between frames.
class FixedGems final : public GemBalance {
public:
    FixedGems() { SetGemBalance(this); }
    ~FixedGems() override { SetGemBalance(nullptr); }
    int32_t TotalGemAmount() const override { return total; }
    int32_t total = 0;
};

// The recorders are members, so they are registered before SetUp runs and withdraw after TearDown.
// The fields rank, experience, appealRows and mirror take effect only in the first Reach of a
// test.
class MainMenuTest : public scenes_testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        if (IsSkipped()) return;
        RegisterHomeViews(test.runtime.Registry());
        // The menu is tested over home and party scenes that are ready at once (the party scene's view
        // lives in a library above the menu).
        test.runtime.Registry().Add<SceneStandInView>("MyPage");
        test.runtime.Registry().Add<SceneStandInView>("Party");
        RegisterChallengeViews(test.runtime.Registry());
        // The overlay is registered before any scene is reached, as the menu comes up with the
        // scenes. TearDown clears the registration because the overlay is a member of the fixture.
        overlay.Register();
        pointer = std::make_unique<testing_support::PointerScript>(test);
    }
    void TearDown() override {
        // The pointer script works on the test runtime, so it is released before the base class
        // tears that down. The static stores are reset so that no rows leak into the next test.
        pointer.reset();
        SetMainMenuOverlay(nullptr);
        MasterData::Reset();
        TemporaryData::Reset();
        SaveData::Reset();
        SceneTest::TearDown();
    }

    /// The mirror and the master rows a test sets go in once the title, which starts them afresh, is reached.
    void ReachTitleWithTheMirror() {
        ReachTitle();
        auto user = std::make_shared<SaveUser>();
        user->Name = "テスト";
        user->Rank = rank;
        user->Experience = experience;
        SaveData::User() = user;
        // Cleared first so that rank 3 is surely the top rank; the gauge tests depend on this.
        MasterData::rank().clear();
        for (int32_t row = 1; row <= 3; ++row)
            MasterData::rank()[row] = std::make_shared<MasterRank>(row, row * 100, 20, 10, 10);
        if (appealRows) SetAppealRows();
        // Runs last, so a test's own changes come on top of the common data and are not
        // overwritten by it.
        for (const auto& prepare : mirror) prepare();
    }
    // The title is passed only on the first call of a test; a further call just switches from the
    // current scene. The menu is looked up after each switch, so use the returned reference and
    // not one from an earlier scene.
    MainMenu& Reach(Scene scene) {
        if (!manager) ReachTitleWithTheMirror();
        SwitchTo(scene);
        EXPECT_EQ(manager->ActiveScene(), scene);
        MainMenu* menu = manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    /// Steps until every area view of the last close is gone.
    void FinishClose(const MainMenu& menu) {
        // The close plays over several frames, so the views are awaited for up to 60 of them
        // instead of being checked at once.
        ASSERT_TRUE(StepUntil([&] { return !menu.Header() && !menu.Footer() && !menu.RightArea(); }, 60));
    }
    // Raises the click directly and does not look at whether the button is active or interactable.
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->OnClick().Raise();
    }
    static engine::Button* ButtonOf(const engine::Ref<engine::Object>& node) {
        return node ? node->GetComponent<engine::Button>() : nullptr;
    }
    static void SetAppealRows() {
        // Rows 1 and 3 share the display id 7 and compete by priority, where 1 comes before 2. Row
        // 3 covers the shop ids 11 and 12, row 1 the shop id 13.
        MasterData::appealIcon() = {
            std::make_shared<MasterAppealIcon>(1, 7, 2, "おトク<br>パック", "13", "", ""),
            std::make_shared<MasterAppealIcon>(2, 3, 0, "ログインボーナス", "13", "", ""),
            std::make_shared<MasterAppealIcon>(3, 7, 1, "限定パック", "11_x_12", "", ""),
        };
        // One pack for each of the shop ids 11, 12 and 13, which are also the keys a test uses in
        // shop.sales.
        MasterData::virtualMoneyShopPack() = {
            std::make_shared<MasterVirtualMoneyShopPack>(1, 2, 11, 1, 0, "", "", 0),
            std::make_shared<MasterVirtualMoneyShopPack>(2, 2, 12, 3, 0, "", "", 0),
            std::make_shared<MasterVirtualMoneyShopPack>(3, 2, 13, 0, 0, "", "", 0),
        };
    }

    // The top one of the three rank rows, so the gauge is full unless a test lowers it.
    int32_t rank = 3;
    int32_t experience = 0;
    bool appealRows = false;
    /// Further mirror changes, made with the others.
    std::vector<std::function<void()>> mirror;
    MainMenuSceneOverlay overlay;
    RecordedDestinations destinations;
    ScriptedShop shop;
    FixedGems gems;
    std::unique_ptr<testing_support::PointerScript> pointer;
};

// On the home screen the menu needs no tap: it is open on arrival, has its left area and does not
// darken the scene behind it.
TEST_F(MainMenuTest, HomeArrivesWithTheMenuOpenAtOnceAndItsCharacterChangeBlock) {
    MainMenu& menu = Reach(Scene::MyPage);
    EXPECT_EQ(menu.GetObject().Name(), MainMenu::ObjectName);
    EXPECT_EQ(menu.GetObject().Parent(), &manager->GetObject());
    EXPECT_TRUE(menu.IsOpen());
    ASSERT_NE(menu.LeftArea(), nullptr);
    EXPECT_EQ(menu.LeftArea()->GetObject().Parent(), menu.NodeGroup().LeftAreaPosition.Get());
    EXPECT_TRUE(menu.NodeGroup().CharaChange->ActiveSelf());
    EXPECT_FALSE(menu.NodeGroup().BlackBoard->ActiveSelf());
    // The comparison covers the whole list, so arriving must ask for one banner and open nothing
    // else.
    EXPECT_EQ(destinations.calls, std::vector<std::string>{"Banner"});
}

TEST_F(MainMenuTest, OnOtherScenesTheMenuStartsClosedAndOpensWithoutTheLeftArea) {
    MainMenu& menu = Reach(Scene::QuestMap);
    EXPECT_FALSE(menu.IsOpen());
    Click(ButtonOf(menu.NodeGroup().MenuButton));
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.LeftArea(), nullptr) << "the left area is the home screen's";
    EXPECT_TRUE(menu.NodeGroup().BlackBoard->ActiveSelf());
    // A tap on the dark board starts the close. IsOpen stays true until the areas have gone, so
    // callers cannot take false as the answer right after a close begins.
    Click(ButtonOf(menu.NodeGroup().BlackBoard));
    EXPECT_TRUE(menu.IsOpen()) << "open while the areas play their out-animations";
    // During the close the menu button must not act as a toggle and open the menu again.
    Click(ButtonOf(menu.NodeGroup().MenuButton));
    EXPECT_TRUE(menu.IsOpen()) << "a tap during the close only repeats it";
    FinishClose(menu);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(menu.NodeGroup().BlackBoard->ActiveSelf());
}

TEST_F(MainMenuTest, OnTheHomeScreenAMenuWithoutItsLeftAreaIsClosed) {
    MainMenu& menu = Reach(Scene::MyPage);
    ASSERT_NE(menu.LeftArea(), nullptr);
    // Destroyed at once, so IsOpen can be checked without a frame in between; header and footer
    // are still there, and the missing left area alone makes it false.
    test.runtime.DestroyImmediate(menu.LeftArea()->GetObject());
    EXPECT_FALSE(menu.IsOpen());
}

// The three presses cover home, another scene with a popup, and the same scene without one. Only
// the last may close the menu.
TEST_F(MainMenuTest, TheBackKeyClosesTheMenuOnlyAwayFromHomeAndWithoutPopups) {
    MainMenu& home = Reach(Scene::MyPage);
    pointer->Source().KeyPress(engine::KeyCode::Escape);
    test.Step(3);
    EXPECT_TRUE(home.IsOpen()) << "the home screen's own listener handles the key";

    MainMenu& map = Reach(Scene::QuestMap);
    map.Open();
    test.Step(2);
    // A plain object under the popup parent is enough, which shows that the menu goes by the
    // children of that node and not by their type.
    engine::Object& popup = test.runtime.CreateObject("AnyPopup", PopupBase::ParentNode());
    pointer->Source().KeyPress(engine::KeyCode::Escape);
    test.Step(3);
    EXPECT_TRUE(map.IsOpen()) << "a popup is open";
    test.runtime.DestroyImmediate(popup);
    pointer->Source().KeyPress(engine::KeyCode::Escape);
    // One frame lets the key reach the menu, and the wait then covers the out-animations.
    test.Step();
    FinishClose(map);
    EXPECT_FALSE(map.IsOpen());
}

// With all shops on sale, the row with priority 1 wins over the one with priority 2 for display id
// 7, so its text appears on the icon and in the stored appeal text.
TEST_F(MainMenuTest, AppealIconsShowTheFirstPackOnSaleByPriority) {
    appealRows = true;
    MainMenu& menu = Reach(Scene::QuestMap);
    menu.Open();
    ASSERT_EQ(menu.AppealIcons().size(), 1u) << "one icon per display id";
    engine::Object& icon = *menu.AppealIcons()[0];
    EXPECT_EQ(icon.Parent()->Name(), MainMenu::AppealAnchorName);
    EXPECT_EQ(icon.Find("Ref_Text")->GetComponent<engine::Text>()->GetText(), "限定パック");
    EXPECT_EQ(TemporaryData::ShopAppealText(), "限定パック");
}

TEST_F(MainMenuTest, ASoldOutRowLeavesItsPlaceToALowerPriorityOneWithLineBreaks) {
    appealRows = true;
    // Both shops of the priority 1 row have to be sold out before that row drops out. Shop 13
    // keeps its default sale, so the priority 2 row takes over.
    shop.sales[11].remain = 0;
    shop.sales[12].remain = 0;
    MainMenu& menu = Reach(Scene::QuestMap);
    menu.Open();
    ASSERT_EQ(menu.AppealIcons().size(), 1u);
    EXPECT_EQ(menu.AppealIcons()[0]->Find("Ref_Text")->GetComponent<engine::Text>()->GetText(), "おトク\nパック");
    // The stored text keeps the br tag as the master row has it; only the label turns it into a
    // line break.
    EXPECT_EQ(TemporaryData::ShopAppealText(), "おトク<br>パック");
}

TEST_F(MainMenuTest, PacksNotBegunOrEndedShowNoIconAndOnlyAnAnimatedOpenClearsTheAppealText) {
    appealRows = true;
    // Begins in one hour and ends in two, so the sale is still ahead. The remaining count of -1
    // sets no limit, which leaves the dates as the only reason to hide the icon.
    for (int32_t id : {11, 12}) shop.sales[id] = {-1, std::chrono::hours(1), std::chrono::hours(2)};
    // The end offset is zero, so the sale ends at the very moment of asking, and that already
    // counts as ended.
    shop.sales[13] = {-1, std::chrono::hours(-2), std::chrono::hours(0)};
    MainMenu& menu = Reach(Scene::QuestMap);
    // A marker value: it must survive OpenImmediately and be emptied by Open, although neither
    // finds an icon to show.
    TemporaryData::ShopAppealText() = "earlier";
    menu.OpenImmediately();
    EXPECT_TRUE(menu.AppealIcons().empty());
    EXPECT_EQ(TemporaryData::ShopAppealText(), "earlier");
    menu.Close();
    // The close has to be finished so that Open starts from a closed menu.
    FinishClose(menu);
    menu.Open();
    EXPECT_TRUE(menu.AppealIcons().empty());
    EXPECT_EQ(TemporaryData::ShopAppealText(), "");
}

TEST_F(MainMenuTest, WithoutTheStoreNoAppealIconShows) {
    appealRows = true;
    // Withdraws the fixture's shop before the menu exists. The master rows are still there, so
    // their icons must stay away for want of an answer about the sale.
    SetShopPackQueries(nullptr);
    MainMenu& menu = Reach(Scene::QuestMap);
    menu.Open();
    EXPECT_TRUE(menu.AppealIcons().empty());
}

// A number of rewards and presents and the text both badges must show for it.
struct CountCase {
    int32_t count;
    const char* shown;  ///< nullptr: no badge
};

class MainMenuBadgeCounts : public MainMenuTest, public testing::WithParamInterface<CountCase> {};

TEST_P(MainMenuBadgeCounts, ShowTheCountUpTo99AndNothingForNone) {
    const CountCase param = GetParam();
    // The count goes in through mirror because the save data is filled afresh at the title. Each
    // reward entry ends an hour from now, so it is still running when the footer counts it.
    mirror.push_back([param] {
        for (int32_t i = 0; i < param.count; ++i)
            SaveData::Notify().Badge.RewardChallengeList.push_back(
                {i + 1, {}, Talvane::ApplicationTime::GetApplicationTime() + std::chrono::hours(1)});
        SaveData::PresentBadge().all = param.count;
    });
    MainMenu& menu = Reach(Scene::MyPage);
    ASSERT_NE(menu.Footer(), nullptr);
    ASSERT_NE(menu.LeftArea(), nullptr);
    const MainMenuFooter_NodeGroup footer = menu.Footer()->NodeGroup();
    EXPECT_EQ(footer.ChallengeButtonBadgePosition->ActiveSelf(), param.shown != nullptr);
    Badge* present = menu.LeftArea()->PresentBadge();
    EXPECT_EQ(present != nullptr, param.shown != nullptr);
    // Without a badge there is no text to read, so the case for zero ends here.
    if (!param.shown) return;
    EXPECT_EQ(menu.Footer()->ChallengeBadge()->NodeGroup().Text->GetText(), param.shown);
    EXPECT_EQ(present->NodeGroup().Text->GetText(), param.shown);
    EXPECT_EQ(present->GetObject().Parent(), menu.LeftArea()->NodeGroup().PresentBadgePosition.Get());
}

// 99 is the last count shown as it is, 100 the first one shortened, and 0 removes the badge.
INSTANTIATE_TEST_SUITE_P(Counts, MainMenuBadgeCounts,
                         testing::Values(CountCase{99, "99"}, CountCase{100, "99+"}, CountCase{0, nullptr}));

// The badge for 5 exists on arrival. Setting 2 must replace it and setting 0 must remove it
// without putting a new one in its place.
TEST_F(MainMenuTest, ASecondPresentCountLeavesOnlyTheNewBadge) {
    mirror.push_back([] { SaveData::PresentBadge().all = 5; });
    MainMenu& menu = Reach(Scene::MyPage);
    MainMenuLeftArea& area = *menu.LeftArea();
    engine::Object& position = *area.NodeGroup().PresentBadgePosition;
    area.SetPresentCount(2);
    // A frame passes before the children are counted, so that the replaced badge has left the
    // position.
    test.Step();
    ASSERT_EQ(position.ChildCount(), 1u);
    EXPECT_EQ(area.PresentBadge()->NodeGroup().Text->GetText(), "2");
    area.SetPresentCount(0);
    test.Step();
    EXPECT_EQ(position.ChildCount(), 0u);
    EXPECT_EQ(area.PresentBadge(), nullptr);
}

TEST_F(MainMenuTest, TheHeaderShowsNoTitleLineWithoutAChallengeAndTheRankRowWithOne) {
    MainMenu& menu = Reach(Scene::MyPage);
    MainMenuHeader& header = *menu.Header();
    EXPECT_EQ(header.NodeGroup().PlayerNameText->GetText(), "テスト");
    EXPECT_EQ(header.NodeGroup().RankText->GetText(), "3");
    EXPECT_FALSE(header.NodeGroup().ChallengeNameText->GetObject().ActiveSelf());
    EXPECT_EQ(header.NodeGroup().ChallengeRankPosition->ChildCount(), 0u);

    auto challenge = std::make_shared<SaveChallenge>();
    challenge->name = "はじまりの冒険者";
    challenge->rarity = net::wire::ChallengeRankIconType::Silver;
    challenge->star_cnt = 2;
    challenge->star_max = 4;
    SaveData::EquippedChallenge() = challenge;
    header.Refresh();
    // The second refresh is deliberate: each one builds a rank row, and only the latest may remain
    // under the position.
    header.Refresh();
    test.Step();
    EXPECT_TRUE(header.NodeGroup().ChallengeNameText->GetObject().ActiveSelf());
    EXPECT_EQ(header.NodeGroup().ChallengeNameText->GetText(), "はじまりの冒険者");
    ASSERT_EQ(header.NodeGroup().ChallengeRankPosition->ChildCount(), 1u) << "the earlier row is replaced";
    EXPECT_NE(header.NodeGroup().ChallengeRankPosition->Child(0).GetComponent<ChallengeRank>(), nullptr);
}

// Nothing calls Refresh here; stepping a frame is enough to bring a new balance to the header.
// 123456789 exceeds the limit, so 99999999 is shown.
TEST_F(MainMenuTest, TheGemsFollowTheBalanceEveryFrameCappedAtTheMaximum) {
    MainMenu& menu = Reach(Scene::MyPage);
    engine::Text* shown = menu.Header()->GetObject().Find(MainMenuHeader::GemTextPath)->GetComponent<engine::Text>();
    gems.total = 300;
    test.Step();
    EXPECT_EQ(shown->GetText(), "300");
    gems.total = 123456789;
    test.Step();
    EXPECT_EQ(shown->GetText(), "99999999");
}

// Uses the fixture's default rank 3, the last rank row. There is no next rank to count towards, so
// the count text is empty.
TEST_F(MainMenuTest, TheGaugeIsFullAtTheTopRankWithItsMark) {
    MainMenu& menu = Reach(Scene::MyPage);
    engine::Object& exp = *menu.Header()->Gauge()->GetObject().Find("Exp");
    EXPECT_FLOAT_EQ(exp.Find("Ref_Gauge")->GetComponent<engine::Image>()->FillAmount(), 1);
    EXPECT_TRUE(exp.Find("Ref_RankMax")->ActiveSelf());
    EXPECT_EQ(exp.Find("Ref_Count")->GetComponent<engine::Text>()->GetText(), "");
}

TEST_F(MainMenuTest, BelowTheTopRankTheGaugeCountsTheExperienceLeft) {
    rank = 1;
    experience = 40;
    MainMenu& menu = Reach(Scene::MyPage);
    engine::Object& exp = *menu.Header()->Gauge()->GetObject().Find("Exp");
    EXPECT_FALSE(exp.Find("Ref_RankMax")->ActiveSelf());
    // The expected number is the requirement from the user's own data less the 40 gained, so the
    // test does not repeat the rank table's figures.
    EXPECT_EQ(exp.Find("Ref_Count")->GetComponent<engine::Text>()->GetText(),
              "あと" + std::to_string(SaveData::User()->NextRequireExp() - 40));
}

// A button for the scene already shown must not start a switch to it.
TEST_F(MainMenuTest, TheHomeButtonOnHomeAndThePartyButtonOnThePartySceneSwitchNothing) {
    MainMenu& home = Reach(Scene::MyPage);
    Click(home.Footer()->NodeGroup().BaseButton.Get());
    EXPECT_FALSE(manager->Switching());
    MainMenu& party = Reach(Scene::Party);
    party.Open();
    test.Step(60);  // the menu's opening plays to its end, after which its footer answers its buttons
    Click(party.Footer()->NodeGroup().PartyButton.Get());
    EXPECT_FALSE(manager->Switching());
    // The counterpart: from the party scene the same footer does switch to home, so the quiet
    // results above do not come from buttons that never answer.
    Click(party.Footer()->NodeGroup().BaseButton.Get());
    EXPECT_TRUE(manager->Switching());
}

TEST_F(MainMenuTest, TheAreaButtonsOpenTheirDestinations) {
    MainMenu& menu = Reach(Scene::MyPage);
    // Arriving at home has already recorded the banner, which would otherwise head the list.
    destinations.calls.clear();
    Click(menu.Header()->NodeGroup().GlintPurchaseButton.Get());
    Click(menu.Header()->NodeGroup().TouchArea.Get());
    Click(menu.Footer()->NodeGroup().OptionButton.Get());
    Click(menu.LeftArea()->NodeGroup().InformationButton.Get());
    Click(menu.Footer()->NodeGroup().ChallengeButton.Get());
    EXPECT_EQ(destinations.calls,
              (std::vector<std::string>{"GemPurchase", "Profile", "Option", "Information", "ChallengeList"}));
    // The entry is added after the footer was drawn, so the mark can appear only if closing the
    // challenge list makes the footer redraw.
    SaveData::Notify().Badge.NewChallengeList.push_back({1, {}, Talvane::ApplicationTime::GetApplicationTime() + std::chrono::hours(1)});
    ASSERT_TRUE(destinations.challengeListGone);
    destinations.challengeListGone();
    EXPECT_TRUE(menu.Footer()->NodeGroup().ChallengeButtonNewPosition->ActiveSelf()) << "the footer redraws";
}

// The fixture adds no episode data, so the unlock check finds nothing and must answer locked; the
// locked button is then the one shown.
TEST_F(MainMenuTest, TheAlchemyStaysLockedWhileItsUnlockEpisodeIsMissing) {
    MainMenu& menu = Reach(Scene::MyPage);
    EXPECT_FALSE(MainMenuRightArea::IsAlchemyUnlocked());
    EXPECT_TRUE(menu.RightArea()->NodeGroup().LockedAlchemyButton->GetObject().ActiveSelf());
}

}  // namespace
