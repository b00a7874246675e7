// The continue, retire and game-over popups against the development server on loopback, through the
// real request road.
#include "BattleSceneFixture.h"
#include "net_request/RequestRoadFixture.h"

#include "battle/flow/GameOverConfirm.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "battle/flow/PopupBattleContinueConfirm.h"
#include "battle/flow/PopupBattleRetireConfirm.h"
#include "battle/flow/PopupCover.h"
#include "battle/flow/RetireConfirm.h"
#include "battle/flow/RetireConfirmInputListener.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/MasterQuestCondition.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestReward.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/KeyCode.h"
#include "engine/Text.h"
#include "net/ResponseData.h"
#include "shell/GemOffer.h"
#include "shell/PopupBase.h"
#include "state/GemBalance.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"
#include "support/PointerScript.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

/// The store's balance as the popup reads and sets it.
class BattlePopupsGems final : public GemBalance {
public:
    int32_t FreeGems() const override { return free; }
    int32_t PaidGems() const override { return paid; }
    int32_t TotalGemAmount() const override { return free + paid; }
    void SetFreeGems(int32_t amount) override { free = amount; }
    void SetPaidGems(int32_t amount) override { paid = amount; }
    int32_t free = 0;
    int32_t paid = 0;
};

// Adds nothing to PopupBase; it gives the shop a concrete component to attach to a new object.
class BattlePopupsShortage final : public PopupBase {};

/// A shop whose shortage popup is a plain popup; counts the offers.
class BattlePopupsShop final : public GemOffer {
public:
    explicit BattlePopupsShop(engine::Runtime& runtime) : runtime_(runtime) {}
    PopupBase* CreateContinueGemPurchaseConfirm() override {
        ++offers;
        shortage = &runtime_.CreateObject("Shortage").AddComponent<BattlePopupsShortage>();
        return shortage.Get();
    }
    int offers = 0;
    engine::Ref<PopupBase> shortage;

private:
    engine::Runtime& runtime_;
};

// Prepares the battle scene's stores and components, signs in and installs a gem balance that the
// tests set by hand. Animate and PausedBattle let time move and put the frame step back to 0 when
// they end, so animations do not run on while a test waits for the server.
class BattlePopupsTest : public net_request_test::RequestRoadFixture {
protected:
    static constexpr int32_t Price = 5;  // the development server's continue price

    void SetUp() override {
        // Checked before the base SetUp, so a run without the sample bundles neither signs in nor
        // prepares a scene.
        if (!std::getenv(battle_flow_testing::SampleBundlesVariable))
            GTEST_SKIP() << battle_flow_testing::SampleBundlesVariable << " is not set (run through ctest)";
        RequestRoadFixture::SetUp();
        battle_flow_testing::PrepareBattleScene(runtime.runtime, neighbours);
        SignIn();
        // Comes after the sign-in, so that the requests made for signing in are not among those
        // that Calls reads back.
        Control("control/requests/clear", "{}");
        SetGemBalance(&gems);
        // The price goes into the master data as text under the popup's own constant name, so the
        // popup and the tests work with the same 5.
        const std::string price = PopupBattleContinueConfirm::PriceConstant;
        MasterData::gameConstant()[price] = std::make_shared<const MasterGameConstant>(price, std::to_string(Price));
    }
    // The offer and the balance are global and point at short-lived objects: a shop local to a
    // test body and the gems member of this fixture. Both are unset here so that the next test
    // does not find an old address.
    void TearDown() override {
        SetGemOffer(nullptr);
        SetGemBalance(nullptr);
        PauseManager::ClearAll();
        MasterData::Reset();
        SetSceneNeighbours(nullptr);
        battle_flow_testing::ResetBattleSceneStores();
        RequestRoadFixture::TearDown();
    }

    /// Frames with time moving, for the popups' animations; a wait for the server keeps time still.
    void Animate(int frames) {
        // At a thirtieth of a second a frame, 6 frames give 0.2 seconds of animation and 60 give 2
        // seconds.
        runtime.clock.SetFrameStep(1.0 / 30);
        runtime.Step(frames);
        runtime.clock.SetFrameStep(0);
    }
    /// Steps until no request indicator is left waiting.
    void Settle() { ASSERT_TRUE(StepUntil([] { return !NetworkIndicator::AnyShown(); }, 20)); }

    /// The base scene alone, for the popups that need no battle.
    void BaseScene() { BuildStartSceneWithoutScenes(runtime.runtime); }
    /// The start scene, a home stand-in and the battle, paused so that it neither clears nor fails.
    Battle* PausedBattle() {
        Talvane::SceneManager& manager = BuildStartScene(runtime.runtime);
        manager.NextScene(SceneList::Scene::MyPage);
        // The scene switches run with time moving, unlike the waits for the server.
        runtime.clock.SetFrameStep(1.0 / 30);
        const bool home = StepUntil([&] { return !manager.Switching(); }, 60);
        manager.NextScene(SceneList::Scene::Battle);
        // When the home scene did not arrive, the second wait is skipped and the result is null.
        // The frame step is put back to 0 before that return, so both outcomes leave time still.
        const bool battle = home && StepUntil([] { return Battle::Instance() != nullptr; }, 60);
        runtime.clock.SetFrameStep(0);
        if (!battle) return nullptr;
        PauseManager::PauseForPauseMenuStart();
        return Battle::Instance();
    }

    // Counts the runs of the first callback in the caller's variable, or ignores them when yes is
    // null. The pointer is kept in the callback, so the variable has to live as long as the popup
    // can still call it. The one step gives the new popup a frame before the test looks at it.
    PopupBattleContinueConfirm* OpenContinue(int* yes = nullptr) {
        auto* popup = PopupBase::CreateView<PopupBattleContinueConfirm>(PopupBattleContinueConfirm::BundlePath,
                                                                        PopupBattleContinueConfirm::TemplatePath);
        if (!popup) return nullptr;
        popup->Setup([yes] { if (yes) ++*yes; }, [] {});
        runtime.Step();
        return popup;
    }
    // Appends without merging, so holding the same id twice gives two separate rows; the potion
    // tests rely on that.
    static void HoldItem(int32_t itemId, int32_t number) {
        auto item = std::make_shared<SaveItem>();
        item->ItemId = itemId;
        item->Number = number;
        SaveData::ItemList().push_back(item);
    }
    // Throws instead of returning null, so a node that the template lacks fails the test with its
    // name in the message rather than crashing on a dereference.
    static engine::Object& Node(const PopupBase& popup, const char* name) {
        engine::Object* node = popup.GetObject().FindDescendant(name);
        if (!node) throw std::runtime_error(std::string("no ") + name);
        return *node;
    }
    static std::string TextOf(const engine::Object& node) { return node.GetComponent<engine::Text>()->GetText(); }
    // The count text has the same node name under the potion node and the gem node, so the search
    // has to start from the node given, not from the popup.
    static std::string CountText(const PopupBase& popup, const char* nodeName) {
        return TextOf(*Node(popup, nodeName).FindDescendant(PopupBattleContinueConfirm::CountTextName));
    }
    // Raises the click event directly, with no pointer or hit test involved. Two calls in a row
    // therefore reach the popup within the same frame, which is how the tests make quick double
    // taps.
    static void Click(const PopupBase& popup, const char* name) {
        Node(popup, name).GetComponent<engine::Button>()->OnClick().Raise();
    }
    static void ClickPath(const PopupBase& popup, const char* path) {
        popup.GetObject().Find(path)->GetComponent<engine::Button>()->OnClick().Raise();
    }
    static float GroupAlpha(const PopupBase& popup) {
        return popup.GetObject().GetComponent<engine::CanvasGroup>()->Alpha();
    }
    void PressBack() {
        pointer.Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }

    /// The bodies of the calls to the path the server received since the set-up.
    std::vector<nlohmann::json> Calls(const std::string& path) {
        std::vector<nlohmann::json> bodies;
        const std::string answer = ControlAnswer("control/requests");
        for (const auto& entry : nlohmann::json::parse(answer, nullptr, false)) {
            if (entry.value("path", "") != path) continue;
            const std::string body = entry.value("body", "");
            bodies.push_back(body.empty() ? nlohmann::json() : nlohmann::json::parse(body, nullptr, false));
        }
        return bodies;
    }

    /// The confirmation of the continue path, shown.
    PopupBattleRetireConfirm* ContinueRetire(PopupBattleContinueConfirm& popup) {
        Click(popup, PopupBattleContinueConfirm::NoButtonName);
        auto* confirm = PopupBase::ParentNode()->GetComponentInChildren<PopupBattleRetireConfirm>();
        if (confirm) Animate(60);
        return confirm;
    }

    battle_flow_testing::BattlePreloadNeighbours neighbours;
    BattlePopupsGems gems;
    testing_support::PointerScript pointer{runtime};

private:
    std::string ControlAnswer(const std::string& path) {
        // Asks over its own blocking connection, apart from the client's request road, so the
        // question needs no frames. A failed connection is read as an empty list, which Calls
        // reports as no calls.
        const auto answer = httplib::Client(Host, GameConfig::Port()).Get("/" + path);
        return answer ? answer->body : std::string("[]");
    }
    void Control(const std::string& path, const std::string& body) {
        ASSERT_EQ(PostAndWait(GameConfig::GetBaseUrl() + path, body), 200) << path;
    }
};

TEST_F(BattlePopupsTest, ThePotionButtonCountsEveryPotionRowAndIsGreyAndOffWithoutOne) {
    BaseScene();
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> rows;
        std::string shown;
        bool on;
    };
    // Rows of item 5 count as potions and rows of item 6 do not: the last case adds 1 and 2 to
    // show 3 and leaves out the 4, while a lone row of item 6 shows 0.
    const std::vector<Case> cases = {
        {{}, "0", false},
        {{{6, 4}}, "0", false},
        {{{5, 1}, {6, 4}, {5, 2}}, "3", true},
    };
    for (const Case& c : cases) {
        SaveData::ItemList().clear();
        for (const auto& [id, number] : c.rows) HoldItem(id, number);
        PopupBattleContinueConfirm* popup = OpenContinue();
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(CountText(*popup, PopupBattleContinueConfirm::PotionNodeName).find(c.shown), std::string::npos);
        // The text may hold more than the number, which is why the check above searches for it; an
        // angle bracket would mean that a markup tag is shown as plain text.
        EXPECT_EQ(CountText(*popup, PopupBattleContinueConfirm::PotionNodeName).find('<'), std::string::npos);
        engine::Object& potion = Node(*popup, PopupBattleContinueConfirm::PotionButtonName);
        EXPECT_EQ(potion.GetComponent<engine::Button>()->Enabled(), c.on) << c.shown;
        // The tint multiplies the button's colours, so 0.5 is the greyed look and 1 leaves them as
        // they are.
        const engine::Color tint = SceneObjectExtentions::GetMultiplicativeColor(potion);
        EXPECT_EQ(tint.r, c.on ? 1.0f : 0.5f) << c.shown;
        popup->DisappearImmediately();
        runtime.Step();
    }
}

TEST_F(BattlePopupsTest, TheTextsShowThePriceTheGemsAndTheEpisodesContinueLimit) {
    BaseScene();
    gems.free = 12;
    gems.paid = 30;
    // The condition belongs to group 7 and allows 3 continues. Episode 2 is given group 7 and so
    // shows the limited text; episode 1 has group 0, finds no condition and shows the free text.
    MasterData::questCondition().push_back(
        std::make_shared<MasterQuestCondition>(1, 7, MasterQuestCondition::TYPE_CONTINUE, 3));
    for (const auto& [id, group] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 7}}) {
        auto episode = std::make_shared<SaveQuestEpisode>();
        episode->master = std::make_shared<MasterQuestEpisode>(id, 1, id, 1, group, "", 0);
        SaveData::QuestEpisodeList()[id] = episode;
    }
    struct Case {
        int32_t episode;
        bool limited;  // "Ref_Text_ContinueNumOn" shows
        bool free;     // "Ref_Text_ContinueNumFree" shows
    };
    // The template shows both; a quest without an episode leaves them.
    for (const Case& c : std::vector<Case>{{0, true, true}, {1, false, true}, {2, true, false}}) {
        TemporaryData::QuestData().episode_id = c.episode;
        PopupBattleContinueConfirm* popup = OpenContinue();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Node(*popup, PopupBattleContinueConfirm::ContinueNumOnName).ActiveSelf(), c.limited) << c.episode;
        EXPECT_EQ(Node(*popup, PopupBattleContinueConfirm::ContinueNumFreeName).ActiveSelf(), c.free) << c.episode;
        EXPECT_NE(TextOf(*popup->GetObject().Find(PopupBattleContinueConfirm::GemButtonTextPath)).find("5"),
                  std::string::npos);
        EXPECT_NE(CountText(*popup, PopupBattleContinueConfirm::GemNodeName).find("42"), std::string::npos);
        // The total first reads 12 + 30 = 42. Raising the free gems to 100 must show 130 after
        // Refresh, without the popup being opened again; the 12 is put back below for the next
        // case.
        gems.free = 100;
        popup->Refresh();
        EXPECT_NE(CountText(*popup, PopupBattleContinueConfirm::GemNodeName).find("130"), std::string::npos);
        gems.free = 12;
        popup->DisappearImmediately();
        runtime.Step();
    }
}

TEST_F(BattlePopupsTest, GemsEqualToThePriceContinueAndTheAnswerSetsTheCountAndTheBalances) {
    BaseScene();
    // Exactly the price is the lowest balance that may continue; the shortage test takes one gem
    // less.
    gems.free = Price;
    // A start value that the answer has to replace: counting up locally would end at 8, while the
    // server's count gives 1.
    TemporaryData::BattleData().UseContinueCount = 7;
    int yes = 0;
    PopupBattleContinueConfirm* popup = OpenContinue(&yes);
    ASSERT_NE(popup, nullptr);
    Click(*popup, PopupBattleContinueConfirm::GemButtonName);
    Click(*popup, PopupBattleContinueConfirm::GemButtonName);
    Settle();
    const auto calls = Calls("quest/continue");
    ASSERT_EQ(calls.size(), 1u) << "two quick taps, one request";
    // The way sent is 3 for gems; the potion test below expects 1.
    EXPECT_EQ(calls[0], nlohmann::json::parse(R"({"ContinueWay":3})"));
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor());
    EXPECT_EQ(TemporaryData::BattleData().UseContinueCount, 1) << "the server's count";
    // A local deduction would leave 5 - 5 = 0, so 295 can only come from the answer.
    EXPECT_EQ(gems.free, 295) << "the server's balance: 300 free gems less the price";
    EXPECT_EQ(gems.paid, 0);
}

TEST_F(BattlePopupsTest, APotionContinueTakesTheAnswersItemRow) {
    BaseScene();
    // Two rows of the same item show which one the answer changes: the first goes from 2 to 1 and
    // the second keeps its 9.
    HoldItem(5, 2);
    HoldItem(5, 9);
    int yes = 0;
    PopupBattleContinueConfirm* popup = OpenContinue(&yes);
    ASSERT_NE(popup, nullptr);
    Click(*popup, PopupBattleContinueConfirm::PotionButtonName);
    // A tap on the other button while the potion request is under way must not start a second
    // request or change the way already sent.
    Click(*popup, PopupBattleContinueConfirm::GemButtonName);
    Settle();
    const auto calls = Calls("quest/continue");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], nlohmann::json::parse(R"({"ContinueWay":1})"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(SaveData::ItemList()[0]->Number, 1) << "the server held 2 and took one";
    EXPECT_EQ(SaveData::ItemList()[1]->Number, 9);
    EXPECT_EQ(TemporaryData::BattleData().UseContinueCount, 1);
}

TEST_F(BattlePopupsTest, AFailedContinueIsNotSentAgainFromItsPopupWhileRetiringStillWorks) {
    BaseScene();
    HoldItem(5, 1);
    // The fault makes the server answer this path with result 700 until ClearFaults is called.
    SetFault({{"path", "quest/continue"}, {"result", 700}});
    int yes = 0;
    PopupBattleContinueConfirm* popup = OpenContinue(&yes);
    ASSERT_NE(popup, nullptr);
    Click(*popup, PopupBattleContinueConfirm::PotionButtonName);
    Settle();
    // The fault is lifted before the second tap, so a repeated request would succeed and show up
    // as a second call and a yes. The count staying at 1 shows that the popup itself holds the
    // request back.
    ClearFaults();
    Click(*popup, PopupBattleContinueConfirm::PotionButtonName);
    Settle();
    EXPECT_EQ(Calls("quest/continue").size(), 1u);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(popup->IsRunningDisappearEnumeartor());
    EXPECT_EQ(TemporaryData::BattleData().UseContinueCount, 0);
    EXPECT_NE(ContinueRetire(*popup), nullptr);
}

TEST_F(BattlePopupsTest, FewerGemsOfferTheShopsShortagePopupOverTheFadedContinuePopup) {
    BaseScene();
    // 4 gems against a price of 5, one below the balance that still continues.
    gems.free = Price - 1;
    PopupBattleContinueConfirm* popup = OpenContinue();
    ASSERT_NE(popup, nullptr);
    Click(*popup, PopupBattleContinueConfirm::GemButtonName);
    EXPECT_EQ(GroupAlpha(*popup), 1) << "without a shop the button only logs";

    // The shop is installed after the popup was opened, so this also shows that the offer is
    // looked up at the tap and not when the popup is set up.
    BattlePopupsShop shop(runtime.runtime);
    SetGemOffer(&shop);
    Click(*popup, PopupBattleContinueConfirm::GemButtonName);
    ASSERT_EQ(shop.offers, 1);
    EXPECT_TRUE(shop.shortage->HasStartedAppear());
    Animate(6);
    EXPECT_EQ(GroupAlpha(*popup), 0);
    // No frame is stepped between this call and the check, so the continue popup has to be back at
    // full alpha as soon as the shortage popup starts to leave, not when its animation ends.
    shop.shortage->Disappear();
    EXPECT_EQ(GroupAlpha(*popup), 1);
    Settle();
    EXPECT_TRUE(Calls("quest/continue").empty());
}

// AdoptBalances is static and works on the stores alone, so no scene or popup is built here.
TEST_F(BattlePopupsTest, UnreadableBalancesInAContinueAnswerAreLeftAsTheyWere) {
    HoldItem(5, 3);
    gems.free = 10;
    gems.paid = 20;
    struct Case {
        net::wire::UserItem item;
        net::wire::UserVirtualMoneySummary money;
        int32_t potions;
        int32_t free;
        int32_t paid;
    };
    // The cases run in order on the same stores, starting from 3 potions, 10 free and 20 paid
    // gems. In the fourth, the paid balance is 4 + 3 = 7 and the free one 9. In the second,
    // 2147483647 + 1 does not fit an int32, so both balances stay, although the free amount of 0
    // is readable: the money record is taken whole or not at all. In the third, the item id is
    // unreadable, so its number 1 is not used. The last case keeps what the fourth has set.
    const std::vector<Case> cases = {
        {{"4", "5", "x"}, {"1", "1", "0", "0", "-"}, 3, 10, 20},
        {{"4", "5", std::nullopt}, {"1", "1", "2147483647", "1", "0"}, 3, 10, 20},
        {{"4", "five", "1"}, {"1", "1", std::nullopt, "0", "0"}, 3, 10, 20},
        {{"4", "5", "2"}, {"1", "1", "4", "3", "9"}, 2, 9, 7},
        {{}, {}, 2, 9, 7},  // neither record
    };
    for (const Case& c : cases) {
        net::wire::ResponseData answer;
        answer.UserItem = c.item;
        answer.UserVirtualMoneySummary = c.money;
        PopupBattleContinueConfirm::AdoptBalances(answer);
        EXPECT_EQ(SaveData::ItemList()[0]->Number, c.potions) << c.item.number.value_or("none");
        EXPECT_EQ(gems.free, c.free) << c.money.free_amount.value_or("none");
        EXPECT_EQ(gems.paid, c.paid) << c.money.apple_amount.value_or("none");
    }
}

TEST_F(BattlePopupsTest, BothConfirmationsShowTheSameCountsTheContinuePathsWithTheBackCover) {
    Battle* battle = PausedBattle();
    ASSERT_NE(battle, nullptr);
    // Reward 11 drops as a bag, 12 as a box; bags 1 and boxes 2 are taken, one of each left lying.
    TemporaryData::QuestData().StageReward = {
        std::make_shared<MasterQuestReward>(11, 1, 0, net::wire::PresentType::Material, 1, 1, 0, 1),
        std::make_shared<MasterQuestReward>(12, 1, 0, net::wire::PresentType::Item, 5, 1, 0, 2)};
    const std::vector<std::pair<int32_t, bool>> drops = {{11, true}, {12, true}, {12, true}, {11, false}, {12, false}};
    for (const auto& [reward, taken] : drops) {
        auto drop = std::make_shared<TemporaryDropItem>(reward);
        drop->SetIsGet(taken);
        TemporaryData::BattleData().DropItemList.push_back(drop);
    }
    PopupBattleContinueConfirm* popup = OpenContinue();
    ASSERT_NE(popup, nullptr);
    PopupBattleRetireConfirm* fromContinue = ContinueRetire(*popup);
    ASSERT_NE(fromContinue, nullptr);
    EXPECT_EQ(TextOf(Node(*fromContinue, RetireConfirm::BagNumName)), "1");
    EXPECT_EQ(TextOf(Node(*fromContinue, RetireConfirm::BoxNumName)), "2");
    EXPECT_TRUE(fromContinue->BackCoverVisible());
    // Opening the confirmation fades the continue popup out but leaves it alive, so that closing
    // the confirmation can bring it back.
    EXPECT_EQ(GroupAlpha(*popup), 0);

    RetireConfirm* fromMenu = RetireConfirm::Create();
    ASSERT_NE(fromMenu, nullptr);
    EXPECT_EQ(TextOf(*fromMenu->GetObject().Find(RetireConfirm::BagNumPath)), "1");
    EXPECT_EQ(TextOf(*fromMenu->GetObject().Find(RetireConfirm::BoxNumPath)), "2");
    EXPECT_FALSE(fromMenu->BackCoverVisible());
    // Create fills in the counts but does not show the popup; its appearance still has to be
    // started by the caller.
    EXPECT_FALSE(fromMenu->HasStartedAppear());
}

// The fixture already brings in the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class BattlePopupsClose : public BattlePopupsTest, public testing::WithParamInterface<const char*> {};

TEST_P(BattlePopupsClose, ClosesOnlyTheTopmostConfirmationAndBringsTheContinuePopupBack) {
    BaseScene();
    PopupBattleContinueConfirm* popup = OpenContinue();
    ASSERT_NE(popup, nullptr);
    PopupBattleRetireConfirm* confirm = ContinueRetire(*popup);
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->GetComponent<RetireConfirmInputListener>(), nullptr);
    const std::string input = GetParam();
    // The parameter is either the word for the back key or the path of a button in the
    // confirmation, so the three inputs go through the same steps.
    const auto close = [&] {
        if (input == "back") PressBack();
        else ClickPath(*confirm, input.c_str());
    };

    // A second confirmation laid over the first. While it exists, neither the key nor the covered
    // popup's own buttons may close the first one.
    auto* above =
        PopupBase::CreateView<PopupBattleRetireConfirm>(RetireConfirm::BundlePath, RetireConfirm::TemplatePath);
    ASSERT_NE(above, nullptr);
    close();
    EXPECT_FALSE(confirm->IsRunningDisappearEnumeartor()) << "another popup lies above";
    above->DisappearImmediately();
    runtime.Step();

    // The same input as before, now with nothing above, has to start the closing. The continue
    // popup returns to full alpha at that moment, before another frame is stepped.
    close();
    EXPECT_TRUE(confirm->IsRunningDisappearEnumeartor());
    EXPECT_EQ(GroupAlpha(*popup), 1);
    Settle();
    EXPECT_TRUE(Calls("quest/giveup").empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, BattlePopupsClose,
                         testing::Values(RetireConfirm::CloseButtonPath, RetireConfirm::NoButtonPath, "back"));

TEST_F(BattlePopupsTest, ThePauseMenusRetireFadesTheMenuAndYesGivesTheBattleUp) {
    ASSERT_NE(PausedBattle(), nullptr);
    PauseMenu* menu = PauseMenu::Create();
    ASSERT_NE(menu, nullptr);
    menu->Appear();
    // Lets the menu finish appearing, so that the alpha of 0 checked further down comes from the
    // retire confirmation fading it.
    Animate(60);
    menu->OpenRetireConfirm();
    auto* confirm = PopupBase::ParentNode()->GetComponentInChildren<RetireConfirm>();
    ASSERT_NE(confirm, nullptr);
    // The back cover belongs to the continue path; opened from the pause menu, the confirmation
    // does without it.
    EXPECT_FALSE(confirm->BackCoverVisible());
    Animate(60);
    EXPECT_EQ(GroupAlpha(*menu), 0);
    ASSERT_NE(confirm->GetComponent<RetireConfirmInputListener>(), nullptr);
    ClickPath(*confirm, RetireConfirm::YesButtonPath);
    Settle();
    EXPECT_EQ(Calls("quest/giveup").size(), 1u);
}

TEST_F(BattlePopupsTest, TheGameOverPopupShowsTheTextOfItsTypeAndOkRunsTheEndAction) {
    BaseScene();
    for (const auto type : {GameOverConfirm::Type::Continue_Zero, GameOverConfirm::Type::Continue_CanNot}) {
        auto* popup =
            PopupBase::CreateView<GameOverConfirm>(GameOverConfirm::BundlePath, GameOverConfirm::TemplatePath);
        ASSERT_NE(popup, nullptr);
        // Declared anew in each pass and captured by reference, so the popup has to be gone before
        // the pass ends; the immediate close at the bottom sees to that.
        int ended = 0;
        popup->Setup(type, [&] { ++ended; });
        runtime.Step();
        const bool zero = type == GameOverConfirm::Type::Continue_Zero;
        EXPECT_EQ(Node(*popup, GameOverConfirm::ContinueZeroTextName).ActiveSelf(), zero);
        EXPECT_EQ(Node(*popup, GameOverConfirm::ContinueCanNotTextName).ActiveSelf(), !zero);
        Click(*popup, GameOverConfirm::OkButtonName);
        EXPECT_EQ(ended, 1);
        popup->DisappearImmediately();
        runtime.Step();
    }
}

}  // namespace
