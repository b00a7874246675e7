// The challenge list popup against the development server's scripted challenges: the icons and first
// request of each form, category taps, the pager, receiving with its result popup and the beginner
// clear, equipping a title with its effect, and refused or lost receive answers.

#include "ChallengeListFixture.h"

#include "engine/KeyCode.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/challengelist/ChallengeListItems.h"
#include "events/challengelist/ChallengeListPages.h"
#include "events/challengelist/ListCategoryIcon.h"
#include "net/request/ServerNotices.h"
#include "shell/CommonPopup.h"
#include "state/SaveBadge.h"
#include "state/SaveChallenge.h"
#include "state/SaveNotify.h"
#include "state/progress/QuestProgressClock.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using challenge_list_test::ChallengeListFixture;
using net::wire::ListCategory;
using nlohmann::json;

// Adds ways to read the popup's icons, rows and texts and to tap through it. The server's scripted
// data is the starting point of the tests: five Buster challenges from 501 on, of which the first
// three are cleared.
struct ChallengeListTest : ChallengeListFixture {
    /// The categories whose positions hold an icon, in category order.
    static std::vector<ListCategory> Icons(const ChallengeList& list) {
        std::vector<ListCategory> icons;
        for (int32_t value = 1; value <= 6; ++value)
            if (list.Icon(static_cast<ListCategory>(value))) icons.push_back(static_cast<ListCategory>(value));
        return icons;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static bool Shown(const engine::Object* node) { return node && node->ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& node) {
        if constexpr (std::is_same_v<T, engine::Object>) return Shown(node.Get());
        else return node && Shown(&node->GetObject());
    }
    /// The rows the shown page made, by challenge id.
    template <typename Row>
    std::vector<Row*> Rows(const ChallengeList& list) {
        std::vector<Row*> rows;
        // The cast gives null when no page is shown or the view is of another type, and the result
        // is then empty.
        auto* page = dynamic_cast<ChallengeListPage*>(list.PageView());
        if (!page) return rows;
        for (engine::Object* item : page->ListItemInstances())
            if (auto* row = item->GetComponent<Row>()) rows.push_back(row);
        return rows;
    }
    /// Steps until the page has made a row for every challenge of the mirror's page.
    bool WaitRows(const ChallengeList& list) {
        // Rows are made one a frame and just for slots in view, so this fits short pages whose
        // challenges are all visible at once. With a longer list the two sizes would not meet and
        // the wait would run out.
        return StepUntil([&] {
            auto* page = dynamic_cast<ChallengeListPage*>(list.PageView());
            return page && page->ListItemInstances().size() == SaveData::ChallengeList().size();
        });
    }
    /// A badge end a year after the application time.
    static DateTime Later() { return GetQuestProgressClock().GetApplicationTime() + std::chrono::hours(24 * 365); }
    // Returns a copy, which stays valid after a later answer has replaced the list in SaveData.
    static std::optional<SaveChallenge> OnPage(int32_t id) {
        for (const auto& challenge : SaveData::ChallengeList())
            if (challenge->id == id) return *challenge;
        return std::nullopt;
    }
    void TapIcon(ChallengeList& list, ListCategory category) {
        ListCategoryIcon* icon = list.Icon(category);
        ASSERT_TRUE(icon);
        // An icon gets its listener when it has appeared. Asserting it here separates a tap that
        // came too early from one that had no effect.
        ASSERT_TRUE(icon->GetInputListener()) << "the icon has appeared";
        Click(icon->NodeGroup().ButtonArea);
    }
    /// OK on the result popup, stepped until the list has settled on its page again.
    void CloseResult(ChallengeList& list) {
        // The order matters: the popup must be ready before OK is clicked, and it must be gone
        // before the list is expected to settle.
        ReceiveResultMulti* result = WaitResult();
        ASSERT_TRUE(result);
        Click(result->NodeGroup().OkButton);
        ASSERT_TRUE(StepUntil([&] { return !runtime.runtime.FindObjectOfType<ReceiveResultMulti>(); }));
        ASSERT_TRUE(WaitSettled(list));
    }
    /// The server's count of item 3.
    std::string ServerItem3() {
        auto data = Call("user/data");
        for (const auto& row : data->ReceivedData()->UserItemList)
            if (row.item_id == "3") return row.number.value_or("");
        return "";
    }
};

struct OpeningCase {
    ChallengeListForm form;
    bool beginner;
    std::vector<ListCategory> icons;
    int target;
};

struct ChallengeListOpens : ChallengeListTest, testing::WithParamInterface<OpeningCase> {};

TEST_P(ChallengeListOpens, WithTheIconsOfItsFormOnPageOneOfBuster) {
    const OpeningCase& c = GetParam();
    // The flag is set before the popup opens, because the choice between the Beginner and Daily
    // icons is made from it.
    SaveData::IsBeginner() = c.beginner;
    ChallengeList* list = Open(c.form);
    ASSERT_TRUE(list);
    EXPECT_EQ(Icons(*list), c.icons);
    const auto bodies = Bodies("challenge/list");
    // Opening must cost exactly one list request.
    ASSERT_EQ(bodies.size(), 1u);
    // Page one starts at offset 0 with 20 items a page; the target depends on the form, although
    // the category is Buster in both.
    EXPECT_EQ(bodies[0], (json{{"limit", 20}, {"offset", 0}, {"target", c.target}}));
    EXPECT_EQ(list->Category(), ListCategory::Buster);
    EXPECT_EQ(list->Page(), 1);
    EXPECT_TRUE(list->Icon(ListCategory::Buster)->LightAnimationActive());
    EXPECT_FALSE(list->Icon(ListCategory::Quest)->LightAnimationActive());
    EXPECT_EQ(Shown(list->NodeGroup().ListRoot), c.form == ChallengeListForm::List);
    EXPECT_EQ(Shown(list->NodeGroup().SelectRoot), c.form == ChallengeListForm::Select);
    EXPECT_FALSE(Shown(list->NodeGroup().Pager)) << "one page";
}

// A beginner sees the Beginner icon where others see Daily. The Select form shows neither to a
// beginner, so it has four icons instead of five.
INSTANTIATE_TEST_SUITE_P(
    Forms, ChallengeListOpens,
    testing::Values(OpeningCase{ChallengeListForm::List, true,
                                {ListCategory::Quest, ListCategory::Event, ListCategory::Favor, ListCategory::Buster,
                                 ListCategory::Beginner},
                                256},
                    OpeningCase{ChallengeListForm::List, false,
                                {ListCategory::Quest, ListCategory::Event, ListCategory::Favor, ListCategory::Daily,
                                 ListCategory::Buster},
                                256},
                    OpeningCase{ChallengeListForm::Select, true,
                                {ListCategory::Quest, ListCategory::Event, ListCategory::Favor, ListCategory::Buster},
                                512}));

TEST_F(ChallengeListTest, TheShownCategoryTappedAsksNothingAnotherAsksItsFirstPage) {
    ChallengeList* list = Open(ChallengeListForm::List);
    ASSERT_TRUE(list);
    // Buster is the category shown after opening, so this tap must not send a request.
    TapIcon(*list, ListCategory::Buster);
    // A few frames give a wrongly sent request the time to reach the server before the count is
    // read.
    StepFrames(3);
    EXPECT_EQ(Bodies("challenge/list").size(), 1u);
    TapIcon(*list, ListCategory::Quest);
    ASSERT_TRUE(WaitSettled(*list));
    const auto bodies = Bodies("challenge/list");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]["target"], 1);
    EXPECT_EQ(list->Category(), ListCategory::Quest);
    // The descriptions are indexed by category number minus one: Quest is 1 and uses index 0,
    // Buster is 5 and uses index 4.
    EXPECT_TRUE(Shown(list->NodeGroup().Descriptions[0]));
    EXPECT_FALSE(Shown(list->NodeGroup().Descriptions[4]));
}

TEST_F(ChallengeListTest, APageBeyondTheCountIsShownAsTheLastAndStaysSoAfterAReceive) {
    ChallengeList* list = Open(ChallengeListForm::List);
    ASSERT_TRUE(list);
    // The challenge is copied now, since going to page 3 replaces the list with an empty one.
    const auto cleared = OnPage(501);
    ASSERT_TRUE(cleared);
    // Five challenges fill a single page, so page 3 lies beyond the data. The pager raises its
    // count to the shown page and reads 3 of 3, which also leaves no next page to go to.
    list->SwitchPage(3, ChallengeListTab::Detail, ListCategory::Buster);
    ASSERT_TRUE(WaitSettled(*list));
    EXPECT_TRUE(SaveData::ChallengeList().empty());
    EXPECT_TRUE(Shown(list->NodeGroup().ListNone));
    EXPECT_TRUE(Shown(list->NodeGroup().Pager));
    EXPECT_EQ(TextOf(list->NodeGroup().PageText), "3");
    EXPECT_EQ(TextOf(list->NodeGroup().PageCountText), "3");
    EXPECT_TRUE(Shown(list->NodeGroup().PrevButton));
    EXPECT_FALSE(Shown(list->NodeGroup().NextButton));

    list->StartChallengeReceiveRequest(*cleared);
    ASSERT_NO_FATAL_FAILURE(CloseResult(*list));
    const auto bodies = Bodies("challenge/receive");
    ASSERT_EQ(bodies.size(), 1u);
    // The receive request names the shown page as well, since its answer brings that page back: (3
    // - 1) * 20 gives offset 40.
    EXPECT_EQ(bodies[0], (json{{"ChallengeIds", {501}}, {"limit", 20}, {"offset", 40}, {"target", 256}}));
    // Receiving one of the five leaves 4, which still fit on one page, and the pager goes on
    // showing 3 of 3.
    EXPECT_EQ(list->ListItemCount(), 4);
    EXPECT_EQ(TextOf(list->NodeGroup().PageText), "3");
    EXPECT_EQ(TextOf(list->NodeGroup().PageCountText), "3");
}

TEST_F(ChallengeListTest, ReceivingAllOfThePageShowsTheRewardsAndTheNewPageAfterTheResult) {
    // One badge belongs to a challenge that gets received, 501, and one to a challenge that does
    // not, 504. Just the first may disappear.
    SaveData::Notify().Badge.RewardChallengeList = {{501, ListCategory::Buster, Later()}, {504, ListCategory::Buster, Later()}};
    SaveData::PresentBadge() = {1, 1, 0};
    ChallengeList* list = Open(ChallengeListForm::List);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->NodeGroup().GetButton->Interactable());
    Click(list->NodeGroup().GetButton);
    ReceiveResultMulti* result = WaitResult();
    ASSERT_TRUE(result);
    EXPECT_NE(TextOf(result->NodeGroup().ReceivedItemCountText).find('3'), std::string::npos);
    // Read while the result popup is still open: the equipped title is updated as soon as the
    // answer is applied, before OK.
    EXPECT_EQ(SaveData::EquippedChallenge() ? SaveData::EquippedChallenge()->id : 0, 503) << "503 equips on receipt";
    EXPECT_EQ(SaveData::PresentBadge().all, 1) << "counts are raised only on the home screen and the present box";
    ASSERT_NO_FATAL_FAILURE(CloseResult(*list));
    const auto bodies = Bodies("challenge/receive");
    ASSERT_EQ(bodies.size(), 1u);
    // The button takes the cleared challenges of the page and leaves the other two out, which
    // gives the count of 2 below.
    EXPECT_EQ(bodies[0]["ChallengeIds"], json({501, 502, 503}));
    EXPECT_EQ(list->ListItemCount(), 2);
    ASSERT_EQ(SaveData::ChallengeList().size(), 2u);
    // Nothing cleared remains on the page, so there is nothing left to receive.
    EXPECT_FALSE(list->NodeGroup().GetButton->Interactable());
    const auto& waiting = SaveData::Notify().Badge.RewardChallengeList;
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].id, 504);
    // The badge of 504 is still waiting, and therefore the Buster icon keeps its mark.
    EXPECT_EQ(list->Icon(ListCategory::Buster)->BadgeShown(), true);
    // The item starts at 10000 on the server, and the three rewards add 30 together.
    EXPECT_EQ(ServerItem3(), "10030");
    EXPECT_EQ(Bodies("challenge/list").size(), 1u) << "the receive answer carries the new page";
}

TEST_F(ChallengeListTest, TakingTheLastBeginnerRewardsPutsTheDailyIconInItsPlace) {
    SaveData::IsBeginner() = true;
    ChallengeList* list = Open(ChallengeListForm::List);
    ASSERT_TRUE(list);
    TapIcon(*list, ListCategory::Beginner);
    ASSERT_TRUE(WaitSettled(*list));
    EXPECT_EQ(Bodies("challenge/list").back()["target"], 1024);
    ASSERT_EQ(SaveData::ChallengeList().size(), 2u);
    list->ReciveRewardsInPage();
    ReceiveResultMulti* result = WaitResult();
    ASSERT_TRUE(result);
    // CloseResult does not fit here, because a second popup follows the result and has to be
    // confirmed before the list settles.
    Click(result->NodeGroup().OkButton);
    CommonPopup* clear = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        clear = runtime.runtime.FindObjectOfType<CommonPopup>();
        return clear && clear->GetInputListener();
    }));
    EXPECT_TRUE(clear->GetObject().Find("Ref_BeginnerChallengeClear"));
    EXPECT_TRUE(SaveData::IsBeginner()) << "until OK";
    // This OK ends the beginner state; the icons, the category and the next request all change as
    // its consequence.
    clear->InvokeClickOkEvent();
    ASSERT_TRUE(WaitSettled(*list));
    EXPECT_FALSE(SaveData::IsBeginner());
    StepFrames(2);
    EXPECT_EQ(Icons(*list), (std::vector<ListCategory>{ListCategory::Quest, ListCategory::Event, ListCategory::Favor,
                                                        ListCategory::Daily, ListCategory::Buster}));
    EXPECT_EQ(list->Category(), ListCategory::Daily);
    // The list moves to Daily by itself and asks for that category's page without a tap.
    EXPECT_EQ(Bodies("challenge/list").back()["target"], 8);

    // Leaving for Quest and coming back shows that the icon added later can be tapped like the
    // ones present from the start.
    TapIcon(*list, ListCategory::Quest);
    ASSERT_TRUE(WaitSettled(*list));
    // TapIcon requires a listener, so the new icon must have finished appearing first.
    ASSERT_TRUE(StepUntil([&] { return list->Icon(ListCategory::Daily)->GetInputListener() != nullptr; }));
    TapIcon(*list, ListCategory::Daily);
    ASSERT_TRUE(WaitSettled(*list));
    EXPECT_EQ(list->Category(), ListCategory::Daily);
    EXPECT_EQ(Bodies("challenge/list").back()["target"], 8);
}

TEST_F(ChallengeListTest, EquippingATitleShowsTheEffectAndTheDecideButtonsFollowIt) {
    ChallengeList* list = Open(ChallengeListForm::Select);
    ASSERT_TRUE(list);
    // The rows come in one a frame, so they have to be complete before they are counted and
    // indexed.
    ASSERT_TRUE(WaitRows(*list));
    auto rows = Rows<ChallengeListDetailItem>(*list);
    ASSERT_EQ(rows.size(), 3u) << "the cleared Buster challenges";
    for (auto* row : rows) EXPECT_TRUE(row->NodeGroup().DecideButton->Interactable()) << "no title worn";
    Click(rows[0]->NodeGroup().DecideButton);
    // The title changes when the answer has been applied, not at the click. No title was worn
    // before, so a non-null pointer is enough to see it.
    ASSERT_TRUE(StepUntil([&] { return SaveData::EquippedChallenge() != nullptr; }));
    EXPECT_EQ(Bodies("challenge/equip").at(0), (json{{"ChallengeId", 501}}));
    EXPECT_EQ(SaveData::EquippedChallenge()->id, 501);
    engine::Object* position = list->NodeGroup().EffectPosition.Get();
    ASSERT_TRUE(position);
    // A single child means that one effect was placed for the change.
    ASSERT_EQ(position->Children().size(), 1u);
    const engine::Vector3 scale = position->Children()[0]->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 2);
    EXPECT_FLOAT_EQ(scale.y, 2);
    EXPECT_FLOAT_EQ(scale.z, 2);
    EXPECT_EQ(TextOf(list->NodeGroup().EquippedName), OnPage(501)->name.value_or(""));
    EXPECT_TRUE(list->EquippedRank());
    ASSERT_TRUE(WaitSettled(*list));
    ASSERT_TRUE(WaitRows(*list));
    // The rows are collected again, because the earlier pointers may belong to a page that the
    // list has since replaced.
    rows = Rows<ChallengeListDetailItem>(*list);
    ASSERT_EQ(rows.size(), 3u);
    for (auto* row : rows)
        EXPECT_EQ(row->NodeGroup().DecideButton->Interactable(), row->Challenge().id != 501) << row->Challenge().id;

    ASSERT_TRUE(StepUntil([&] { return rows[1]->GetInputListener() != nullptr; }));
    Click(rows[1]->NodeGroup().DecideButton);
    // A title is worn by now, so the pointer can be followed and the id has to be compared:
    // non-null would already hold from the first change.
    ASSERT_TRUE(StepUntil([&] { return SaveData::EquippedChallenge()->id == 502; }));
    ASSERT_TRUE(WaitSettled(*list));
    ASSERT_TRUE(WaitRows(*list));
    // The mark has to move on: 502 becomes disabled and 501 can be chosen again.
    for (auto* row : Rows<ChallengeListDetailItem>(*list))
        EXPECT_EQ(row->NodeGroup().DecideButton->Interactable(), row->Challenge().id != 502) << row->Challenge().id;
}

TEST_F(ChallengeListTest, TheSimpleTabShowsSimpleRowsAndItsTabTappedAgainAsksNothing) {
    ChallengeList* list = Open(ChallengeListForm::Select);
    ASSERT_TRUE(list);
    // Each tab has an On and an Off node, and tapping the Off one selects the tab. Afterwards the
    // On node takes its place.
    Click(list->NodeGroup().SimpleOff);
    ASSERT_TRUE(WaitSettled(*list));
    EXPECT_EQ(list->Tab(), ChallengeListTab::Simple);
    EXPECT_TRUE(dynamic_cast<ChallengeListSimplePage*>(list->PageView()));
    EXPECT_TRUE(Shown(list->NodeGroup().SimpleOn));
    EXPECT_FALSE(Shown(list->NodeGroup().SimpleOff));
    EXPECT_TRUE(Shown(list->NodeGroup().DetailOff));
    ASSERT_TRUE(WaitRows(*list));
    EXPECT_EQ(Rows<ChallengeListSimpleItem>(*list).size(), 3u);
    const auto asked = Bodies("challenge/list").size();
    // The event is raised although the button is hidden now, so it is the handler itself that must
    // ignore a tap on the current tab.
    list->NodeGroup().SimpleOff->OnClick().Raise();
    StepFrames(3);
    EXPECT_EQ(Bodies("challenge/list").size(), asked);
}

TEST_F(ChallengeListTest, TheBackKeyClosesItOnlyWhileTopmostAndNoLoadingShows) {
    testing_support::PointerScript keys(runtime);
    ChallengeList* list = Open(ChallengeListForm::List);
    ASSERT_TRUE(list);
    // The list is gone at the end of the test, so its life is followed through a reference and not
    // through the raw pointer.
    const engine::Ref<ChallengeList> held(list);
    ReceiveResultMulti* above = ReceiveResultMulti::Create({});
    ASSERT_TRUE(above);
    // The second popup appears at once, without frames of animation, and is topmost when the key
    // is pressed.
    above->AppearImmediately();
    keys.Source().KeyPress(engine::KeyCode::Escape);
    runtime.Step();
    EXPECT_TRUE(held && !held->IsRunningDisappearEnumeartor()) << "another popup lies above";
    above->DisappearImmediately();
    // The popup above gets two frames to leave before the next condition is tested by itself.
    StepFrames(2);
    // An object named Loading is enough to make the list take a scene as loading; it is destroyed
    // again before the last key press.
    engine::Object& loading = runtime.Create("Loading");
    keys.Source().KeyPress(engine::KeyCode::Escape);
    runtime.Step();
    EXPECT_TRUE(held && !held->IsRunningDisappearEnumeartor()) << "a scene loads";
    runtime.runtime.Destroy(loading);
    StepFrames(2);
    keys.Source().KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return !held; })) << "topmost, it closes";
}

TEST_F(ChallengeListTest, ARefusedReceiveAppliesNothing) {
    SaveData::Notify().Badge.RewardChallengeList = {{501, ListCategory::Buster, Later()}};
    ChallengeList* list = Open(ChallengeListForm::List);
    ASSERT_TRUE(list);
    // The server answers the receive with result code 302 instead of carrying it out.
    SetFault({{"path", "challenge/receive"}, {"result", 302}});
    list->ReciveRewardsInPage();
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }));
    // The extra frames would let a wrongly created result popup show up before its absence is
    // checked.
    StepFrames(3);
    EXPECT_FALSE(runtime.runtime.FindObjectOfType<ReceiveResultMulti>());
    EXPECT_EQ(SaveData::ChallengeList().size(), 5u);
    EXPECT_EQ(SaveData::Notify().Badge.RewardChallengeList.size(), 1u);
    EXPECT_FALSE(SaveData::EquippedChallenge());
    // The fault is removed before the server is asked for the item count, which must still be the
    // starting 10000.
    ClearFaults();
    EXPECT_EQ(ServerItem3(), "10000");
}

TEST_F(ChallengeListTest, AnAnswerLostAfterTheGrantIsRetriedWithTheSameIdsAndGrantsOnce) {
    ChallengeList* list = Open(ChallengeListForm::List);
    ASSERT_TRUE(list);
    // The server carries out the receive and then drops the answer, so the client cannot tell
    // whether the rewards were granted.
    SetFault({{"path", "challenge/receive"}, {"applyThenDrop", true}});
    list->ReciveRewardsInPage();
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20));
    EXPECT_FALSE(runtime.runtime.FindObjectOfType<ReceiveResultMulti>());
    // The fault must be gone before OK is pressed, so that the retry can get its answer.
    ClearFaults();
    seams.popups.PressOk();
    ASSERT_NO_FATAL_FAILURE(CloseResult(*list));
    const auto bodies = Bodies("challenge/receive");
    ASSERT_GE(bodies.size(), 2u);
    // The retry must repeat the first request's ids. The list on the client has not changed, and
    // the ids are how both requests name the same rewards.
    for (const json& body : bodies) EXPECT_EQ(body["ChallengeIds"], bodies.front()["ChallengeIds"]);
    // 10000 plus 30 shows a single grant; a second one would have given 10060.
    EXPECT_EQ(ServerItem3(), "10030");
    EXPECT_EQ(list->ListItemCount(), 2);
}

}  // namespace
