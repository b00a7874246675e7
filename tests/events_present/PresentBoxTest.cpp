// The present box scene view against the development server: its pager and receive-all button by tab,
// the rows of each tab (capped ones silent, received ones without a tap), the dates in two digits, the
// rows made one a frame and reused after a scroll, the page lowered after the last one is taken, a
// refused receive that changes nothing, and a receive answered while the page is switched again and
// again, which still loads the page without the received row.

#include "events/present/PresentBox.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/present/PresentBoxListPage.h"
#include "events/present/PresentListItem.h"
#include "events/present/ReceiveResultPopups.h"
#include "net_request/RequestRoadFixture.h"
#include "shell/BaseScene.h"
#include "shell/ButtonExtra.h"
#include "shell/PopupBase.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/SaveItem.h"
#include "state/possession/SavePresent.h"
#include "state/progress/QuestProgressClock.h"
#include "ui/Thum205x115.h"
#include "ui/UiViews.h"

#include <date/date.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

/// Rows that fit the sample page's viewport at once.
constexpr std::size_t BoxRowsInView = 3;
/// One row and the spacing below it in the sample page.
constexpr float BoxRowPitch = 132;

// Runs the view in an engine runtime while a local server answers its calls. A test puts presents
// on the server with Give, writes the badge counts by hand because Give leaves them alone, opens
// the box and steps frames until it settles. It then raises button clicks and checks the widgets,
// the saved state and the request bodies the server recorded. Badge and server contents are
// separate, so a test can make them differ on purpose.
struct PresentBoxTest : net_request_test::RequestRoadFixture {
    void SetUp() override {
        RequestRoadFixture::SetUp();
        // A fatal assertion in the base ends just that function, so its failure has to be checked
        // here before its runtime and server are used.
        if (HasFatalFailure()) return;
        PlayerCaches::Reset();
        GameConfig::SetPersistentDataPath(folder.string());
        std::filesystem::create_directories(folder / "data");
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(bundles) << "the test runs under CTest, which names the sample bundles";
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        auto& registry = runtime.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterShellControls(registry);
        RegisterShellViews(registry);
        RegisterUiViews(registry);
        RegisterEventsPresentViews(registry);
        runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime.runtime);
        ASSERT_NO_FATAL_FAILURE(SignIn());
        // The id is read after signing in, which stores it; Give needs it to name the account that
        // gets the presents.
        searchId = Tessera::Accounts::StoredPreferences::GetString(std::string("SearchId_") + Host);
    }
    // The views are destroyed while the runtime, caches and server they use still exist; the base
    // shuts its part down last.
    void TearDown() override {
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.DestroyImmediate(*root);
        AssetBundleCache::Reset();
        PlayerCaches::Reset();
        RequestRoadFixture::TearDown();
    }

    /// count presents of the item (one each) without expiry, or with one when limited.
    void Give(int count, bool limited = false, int32_t item = 4) {
        json presents = json::array();
        for (int i = 0; i < count; ++i) {
            json present{{"type", 1}, {"id", item}, {"number", 1}};
            // Far enough ahead that the present does not expire during a test; the limited tab's
            // test expects this very date in the row's text.
            if (limited) present["expire"] = "2099-01-01 00:00:00";
            presents.push_back(present);
        }
        // A failed assertion here ends this helper and not the test, which is why the callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(PostAndWait(GameConfig::GetBaseUrl() + "control/presents",
                              json{{"searchId", searchId}, {"presents", presents}}.dump()),
                  200);
    }
    // A page that stands is not enough: during a switch the old page may still be current, and a
    // call under way can still replace it. All three conditions must hold in the same frame.
    bool Settled(const PresentBox& box) {
        return box.CurrentPage() && !box.IsSwitching() && !NetworkIndicator::AnyShown();
    }
    /// The scene view as the scene manager makes it, once its first page stands.
    PresentBox* OpenBox() {
        PresentBox* box = ViewBase::CreateView<PresentBox>(PresentBox::BundlePath, "PresentBox.prefab",
                                                           runtime.runtime.Find("MainAdjustmentCanvas/MainCanvas"));
        // The function returns a pointer, so a fatal assertion cannot be used; a null result is
        // handed to the caller, who must assert on it.
        EXPECT_TRUE(box);
        if (!box) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return Settled(*box); }, 20));
        return box;
    }
    void Settle(const PresentBox& box) { ASSERT_TRUE(StepUntil([&] { return Settled(box); }, 20)); }
    /// The bodies of the calls of the path the server saw, in order.
    std::vector<json> Bodies(const std::string& path) {
        httplib::Client client(Host, server->Port());
        // Asks the server for its record of calls over a client of its own, apart from the game's
        // requests. Parsing runs with exceptions off, so a body that is not JSON becomes a
        // discarded value instead of throwing.
        const auto answer = client.Get("/control/requests");
        std::vector<json> bodies;
        if (!answer) return bodies;
        for (const auto& entry : json::parse(answer->body, nullptr, false))
            if (entry.value("path", "") == path) bodies.push_back(json::parse(entry.value("body", "{}"), nullptr, false));
        return bodies;
    }
    static std::shared_ptr<SavePresent> Received(int32_t id, DateTime when) {
        auto present = std::make_shared<SavePresent>();
        present->id = id;
        present->present_id = 4;
        present->present_type = net::wire::PresentType::Item;
        present->present_num = 1;
        present->created_time = when;
        present->received_time = when;
        return present;
    }
    static engine::Vector2 Size(const engine::Button& button) {
        return button.GetObject().GetComponent<engine::RectTransform>()->SizeDelta();
    }
    std::string searchId;
};

// With no limitless presents the badge sends the box to the limited tab, which asks the server for
// target 2; the limitless tab asks for target 1. Limited rows show when they were given and when
// they will be deleted, but no receive date.
TEST_F(PresentBoxTest, OpensOnTheLimitedTabWhenOnlyLimitedPresentsWait) {
    ASSERT_NO_FATAL_FAILURE(Give(3, true));
    SaveData::PresentBadge() = {3, 0, 3};
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Tab(), PresentBoxTab::LimitedList);
    ASSERT_FALSE(Bodies("present/list").empty());
    EXPECT_EQ(Bodies("present/list").back(), (json{{"limit", 20}, {"offset", 0}, {"target", 2}}));
    EXPECT_EQ(box->CurrentPage()->Presents().size(), 3u);
    EXPECT_TRUE(box->NodeGroup().LimitonText->ActiveSelf());
    EXPECT_FALSE(box->NodeGroup().LogNoteText->ActiveSelf());
    EXPECT_FALSE(box->NodeGroup().Pager->ActiveSelf()) << "one page";
    // A settled page may still have no rows, because they are made in later frames, so this waits
    // for the first one before reading it.
    ASSERT_TRUE(StepUntil([&] { return !box->CurrentPage()->ListItemInstances().empty(); }));
    const PresentListItem* row = box->CurrentPage()->ListItemInstances().at(0);
    EXPECT_TRUE(row->NodeGroup().DeleteDate.Root->ActiveSelf());
    EXPECT_TRUE(row->NodeGroup().AcquisitionDate.Root->ActiveSelf());
    EXPECT_FALSE(row->NodeGroup().ReceiveDate.Root->ActiveSelf());
    EXPECT_EQ(row->NodeGroup().DeleteDate.YearMonthDay->GetText(), "2099/01/01");
    EXPECT_EQ(row->NodeGroup().DeleteDate.HourMinute->GetText(), "00:00");
}

struct BoxPagerCase {
    int32_t count;
    bool pager;
    bool next;
};

struct PresentBoxPager : PresentBoxTest, testing::WithParamInterface<BoxPagerCase> {};

// The server holds a single present in each case, so the pager can follow just the badge: 21
// counted presents make two pages although one row arrives. On the first page there is nothing to
// go back to, so the previous button stays hidden.
TEST_P(PresentBoxPager, ShowsItsPagesByTheBadgeCount) {
    const BoxPagerCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Give(1));
    SaveData::PresentBadge() = {c.count, c.count, 0};
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    const PresentBox_NodeGroup& nodes = box->NodeGroup();
    EXPECT_EQ(nodes.Pager->ActiveSelf(), c.pager);
    EXPECT_EQ(nodes.PagerNext->GetObject().ActiveSelf(), c.next);
    EXPECT_FALSE(nodes.PagerPrev->GetObject().ActiveSelf());
    EXPECT_EQ(nodes.PageCountText->GetText(), c.count > 20 ? "2" : "1");
}

INSTANTIATE_TEST_SUITE_P(Counts, PresentBoxPager,
                         testing::Values(BoxPagerCase{0, false, false}, BoxPagerCase{20, false, false},
                                         BoxPagerCase{21, true, true}, BoxPagerCase{40, true, true}));

// The button's size on the received tab is zero in both directions, and returning to a server tab
// must bring back the size remembered at the start. The check that this size is above zero keeps
// the comparison from passing on two zeros. The two empty texts exclude each other: the received
// tab has its own.
TEST_F(PresentBoxTest, TheReceiveAllButtonKeepsItsSizeOnTheServerTabsAndHasNoneOnTheReceivedTab) {
    ASSERT_NO_FATAL_FAILURE(Give(2));
    SaveData::PresentBadge() = {2, 2, 0};
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    engine::Button& get = *box->NodeGroup().GetButton;
    EXPECT_EQ(Size(get).x, box->OriginalGetButtonSize().x);
    EXPECT_GT(box->OriginalGetButtonSize().x, 0);
    EXPECT_TRUE(get.Interactable());
    box->SwitchPage(1, PresentBoxTab::ReceivedList);
    Settle(*box);
    EXPECT_EQ(Size(get).x, 0);
    EXPECT_EQ(Size(get).y, 0);
    EXPECT_FALSE(get.Interactable());
    EXPECT_TRUE(box->NodeGroup().LogNoteText->ActiveSelf());
    EXPECT_TRUE(box->CurrentPage()->NodeGroup().ReceivedNoDataText->ActiveSelf());
    EXPECT_FALSE(box->CurrentPage()->NodeGroup().NoDataText->ActiveSelf());
    box->GetPresentList(1, PresentBoxTab::LimitlessList);
    Settle(*box);
    EXPECT_EQ(Size(get).x, box->OriginalGetButtonSize().x);
}

// The player already holds ITEM_MAX of item 4, so even one more would pass the cap. With no other
// present on the page nothing can be selected, which turns receive-all off.
TEST_F(PresentBoxTest, ARowOverAHoldingCapShowsItsIconIgnoresTapsAndLeavesReceiveAllOff) {
    ASSERT_NO_FATAL_FAILURE(Give(1));
    SaveData::PresentBadge() = {1, 1, 0};
    auto held = std::make_shared<SaveItem>();
    held->ItemId = 4;
    held->Number = SaveItem::ITEM_MAX;
    SaveData::ItemList().push_back(held);
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    ASSERT_TRUE(StepUntil([&] { return !box->CurrentPage()->ListItemInstances().empty(); }));
    PresentListItem* row = box->CurrentPage()->ListItemInstances().front();
    EXPECT_TRUE(row->MaxIconShown());
    EXPECT_FALSE(box->NodeGroup().GetButton->Interactable());
    // Both tap areas of the row are tried, then three frames pass so that a call started by either
    // would show.
    row->NodeGroup().ButtonArea->OnClick().Raise();
    row->NodeGroup().ThumLongTouchArea->OnClick().Raise();
    runtime.Step(3);
    EXPECT_FALSE(NetworkIndicator::AnyShown());
    EXPECT_TRUE(box->ReceiveTargets().empty());
    EXPECT_TRUE(Bodies("present/receive").empty());
}

TEST_F(PresentBoxTest, ReceivedRowsShowTheirDateTakeNoTapAndStillAnswerALongPress) {
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    const DateTime now = GetQuestProgressClock().GetApplicationTime();
    SaveData::ReceivedPresentList() = {Received(7, now - std::chrono::hours(1))};
    box->SwitchPage(1, PresentBoxTab::ReceivedList);
    Settle(*box);
    ASSERT_TRUE(StepUntil([&] { return !box->CurrentPage()->ListItemInstances().empty(); }));
    PresentListItem* row = box->CurrentPage()->ListItemInstances().front();
    EXPECT_FALSE(row->NodeGroup().MaxIcon->ActiveSelf());
    EXPECT_TRUE(row->NodeGroup().ReceiveDate.Root->ActiveSelf());
    EXPECT_FALSE(row->NodeGroup().AcquisitionDate.Root->ActiveSelf());
    row->NodeGroup().ButtonArea->OnClick().Raise();
    runtime.Step(3);
    EXPECT_FALSE(NetworkIndicator::AnyShown());
    EXPECT_TRUE(Bodies("present/receive").empty());
    ASSERT_TRUE(row->Thum());
    bool pressed = false;
    // The thumbnail's own long press action is replaced by a flag, so the test sees the touch pass
    // from the row to the thumbnail without depending on what that action does.
    row->Thum()->OverwriteLongPressAction([&pressed] { pressed = true; });
    row->OnThumLongTouch();
    EXPECT_TRUE(pressed);
}

struct RowDateCase {
    int year;
    unsigned month, day;
    int hour, minute;
    const char* ymd;
    const char* hm;
};

struct PresentListItemDates : PresentBoxTest, testing::WithParamInterface<RowDateCase> {};

TEST_P(PresentListItemDates, FillTheTemplatesInTwoDigits) {
    const RowDateCase& c = GetParam();
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    const DateTime when = date::local_days{date::year{c.year} / c.month / c.day} + std::chrono::hours(c.hour) +
                          std::chrono::minutes(c.minute);
    PresentListItem* row = PresentListItem::Create(Received(9, when), PresentBoxTab::ReceivedList,
                                                   &box->NodeGroup().PagePosition->CreateChild("Slot"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->NodeGroup().ReceiveDate.YearMonthDay->GetText(), c.ymd);
    EXPECT_EQ(row->NodeGroup().ReceiveDate.HourMinute->GetText(), c.hm);
    // Reused for another present, the row shows that present's date from the same template.
    row->SetPresent(Received(10, date::local_days{date::year{2031} / 11 / 23} + std::chrono::hours(18) +
                                     std::chrono::minutes(45)),
                    PresentBoxTab::ReceivedList);
    EXPECT_EQ(row->NodeGroup().ReceiveDate.YearMonthDay->GetText(), "2031/11/23");
    EXPECT_EQ(row->NodeGroup().ReceiveDate.HourMinute->GetText(), "18:45");
}

INSTANTIATE_TEST_SUITE_P(Times, PresentListItemDates,
                         testing::Values(RowDateCase{2027, 1, 5, 7, 3, "2027/01/05", "07:03"},
                                         RowDateCase{2026, 12, 31, 23, 59, "2026/12/31", "23:59"},
                                         RowDateCase{2028, 2, 29, 0, 0, "2028/02/29", "00:00"}));

TEST_F(PresentBoxTest, ATimeThatCannotBeWrittenAsADateHidesItsGroup) {
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    // The largest tick count gives a time past what can be written as a date. The group is hidden
    // instead of showing broken text, and a missing received time, set below, is treated the same
    // way.
    auto present = Received(11, SavePresent::FromTicks(std::numeric_limits<int64_t>::max()));
    PresentListItem* row = PresentListItem::Create(present, PresentBoxTab::ReceivedList,
                                                   &box->NodeGroup().PagePosition->CreateChild("Slot"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->NodeGroup().ReceiveDate.Root->ActiveSelf());
    present->received_time.reset();
    row->SetPresent(present, PresentBoxTab::ReceivedList);
    EXPECT_FALSE(row->NodeGroup().ReceiveDate.Root->ActiveSelf());
}

TEST_F(PresentBoxTest, RowsComeOneAFrameWhileAllLieInViewAndAreReusedAfterAScroll) {
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    const DateTime now = GetQuestProgressClock().GetApplicationTime();
    // Present 100 was received 20 minutes ago and 119 one minute ago, so the last appended is the
    // newest and slot n shows id 119 - n.
    for (int32_t i = 0; i < 20; ++i) SaveData::ReceivedPresentList().push_back(Received(100 + i, now - std::chrono::minutes(20 - i)));
    box->SwitchPage(1, PresentBoxTab::ReceivedList);
    // Waiting for the page to settle could let frames pass in which rows are made, so this stops
    // as soon as the new page stands and the counting starts from there.
    ASSERT_TRUE(StepUntil([&] { return box->CurrentPage() && box->CurrentPage()->Tab() == PresentBoxTab::ReceivedList; }));
    PresentBoxListPage* page = box->CurrentPage();
    ASSERT_EQ(page->GetListItems().size(), 20u);
    std::vector<std::size_t> counts;
    for (int frame = 0; frame < 6; ++frame) {
        counts.push_back(page->ListItemInstances().size());
        runtime.Step();
    }
    // The counts are unsigned, so a fall would wrap to a huge number and fail this check too.
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 1], 1u) << "frame " << i;
    EXPECT_EQ(counts.back(), BoxRowsInView);
    const std::vector<PresentListItem*> made = page->ListItemInstances();
    // Newest first: slot 0 holds the last appended.
    EXPECT_EQ(made.front()->ReferencedSavePresent()->id, 119);

    auto* content = page->NodeGroup().ScrollContent->GetComponent<engine::RectTransform>();
    // Ten pitches of 132 move the content by 1320, which puts slot 10 at the top of the view;
    // slots 10 to 12 hold ids 109 down to 107.
    content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vector2{0, BoxRowPitch * 10});
    runtime.Step();
    const std::vector<PresentListItem*> after = page->ListItemInstances();
    EXPECT_EQ(after, made) << "the rows scrolled out were moved, none made";
    std::vector<int32_t> shown;
    for (const PresentListItem* row : after) shown.push_back(row->ReferencedSavePresent()->id);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int32_t>{107, 108, 109})) << "slots 10 to 12";
}

// Page 2 starts at offset (2 - 1) * 20 = 20 and holds the 21st present alone. Receiving it brings
// the count down to 20, which is one page, so page 2 no longer exists: the box must go to page 1
// and load from offset 0.
TEST_F(PresentBoxTest, ReceivingTheLastPageLowersThePageAndLoadsTheNewLastOne) {
    ASSERT_NO_FATAL_FAILURE(Give(21));
    SaveData::PresentBadge() = {21, 21, 0};
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    box->NodeGroup().PagerNext->OnClick().Raise();
    Settle(*box);
    ASSERT_EQ(box->Page(), 2);
    EXPECT_EQ(Bodies("present/list").back(), (json{{"limit", 20}, {"offset", 20}, {"target", 1}}));
    ASSERT_EQ(box->CurrentPage()->Presents().size(), 1u);
    box->NodeGroup().GetButton->OnClick().Raise();
    // The result popup tells that the answer has been taken; settling after it then covers the
    // reload that follows.
    ASSERT_TRUE(StepUntil([&] { return PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>() != nullptr; }, 20));
    Settle(*box);
    EXPECT_EQ(box->ReceiveTargets().size(), 1u);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 20);
    EXPECT_EQ(box->Page(), 1);
    EXPECT_EQ(Bodies("present/list").back(), (json{{"limit", 20}, {"offset", 0}, {"target", 1}}));
    EXPECT_FALSE(box->NodeGroup().Pager->ActiveSelf());
    EXPECT_EQ(box->CurrentPage()->Presents().size(), 20u);
    EXPECT_EQ(SaveData::ReceivedPresentList().size(), 1u);
}

TEST_F(PresentBoxTest, AReceiveTheServerRefusesLeavesThePageAndTheCountsAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(Give(2));
    SaveData::PresentBadge() = {2, 2, 0};
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    PresentBoxListPage* page = box->CurrentPage();
    // The fault makes the server answer this one path with a failing result. The box must keep the
    // very same page object, so not even a reload with equal contents is allowed.
    SetFault({{"path", "present/receive"}, {"result", 302}});
    box->NodeGroup().GetButton->OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20)) << "the request popup";
    runtime.Step(3);
    EXPECT_EQ(box->CurrentPage(), page);
    EXPECT_EQ(page->Presents().size(), 2u);
    EXPECT_EQ(SaveData::PresentBadge().all, 2);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 2);
    EXPECT_TRUE(SaveData::ReceivedPresentList().empty());
    EXPECT_EQ(PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>(), nullptr);
}

// The badge has one limitless present, so the box opens there and the limited tab has to be chosen
// by its button. Of the two limited rows the last is tapped, which shows that the tapped row's id
// is sent and not simply the first one.
TEST_F(PresentBoxTest, TheLimitedTabThenATapOnARowReceivesThatPresentAlone) {
    ASSERT_NO_FATAL_FAILURE(Give(1));
    ASSERT_NO_FATAL_FAILURE(Give(2, true));
    SaveData::PresentBadge() = {3, 1, 2};
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->Tab(), PresentBoxTab::LimitlessList);
    box->NodeGroup().InactiveTabs[static_cast<std::size_t>(PresentBoxTab::LimitedList)]->OnClick().Raise();
    Settle(*box);
    ASSERT_EQ(box->Tab(), PresentBoxTab::LimitedList);
    EXPECT_EQ(Bodies("present/list").back(), (json{{"limit", 20}, {"offset", 0}, {"target", 2}}));
    EXPECT_TRUE(box->NodeGroup().ActiveTabs[1]->ActiveSelf());
    EXPECT_FALSE(box->NodeGroup().InactiveTabs[1]->GetObject().ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return box->CurrentPage()->ListItemInstances().size() == 2; }));
    PresentListItem* row = box->CurrentPage()->ListItemInstances().back();
    // Read before the tap, because the reload replaces the page and the row may be gone or show
    // another present afterwards.
    const int32_t id = row->ReferencedSavePresent()->id;
    row->NodeGroup().ButtonArea->OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>() != nullptr; }, 20));
    Settle(*box);
    ASSERT_EQ(Bodies("present/receive").size(), 1u);
    EXPECT_EQ(Bodies("present/receive").front()["Ids"], json::array({id}));
    EXPECT_EQ(SaveData::PresentBadge().limited, 1);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 1);
    EXPECT_EQ(box->CurrentPage()->Presents().size(), 1u);
}

// Item 4 is held at its cap and item 5 is not, so one of the two presents can be selected. The
// button stays on because of it, the request names that id alone, and the reloaded page still has
// the other.
TEST_F(PresentBoxTest, ReceiveAllLeavesOutThePresentsThatWouldPassAHoldingCap) {
    ASSERT_NO_FATAL_FAILURE(Give(1));
    ASSERT_NO_FATAL_FAILURE(Give(1, false, 5));
    SaveData::PresentBadge() = {2, 2, 0};
    auto held = std::make_shared<SaveItem>();
    held->ItemId = 4;
    held->Number = SaveItem::ITEM_MAX;
    SaveData::ItemList().push_back(held);
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->CurrentPage()->Presents().size(), 2u);
    const auto selectable = box->CurrentPage()->GetSelectableItems();
    ASSERT_EQ(selectable.size(), 1u);
    EXPECT_EQ(selectable.front()->present_id, 5);
    EXPECT_TRUE(box->NodeGroup().GetButton->Interactable());
    box->NodeGroup().GetButton->OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>() != nullptr; }, 20));
    Settle(*box);
    ASSERT_EQ(Bodies("present/receive").size(), 1u);
    EXPECT_EQ(Bodies("present/receive").front()["Ids"], json::array({selectable.front()->id}));
    ASSERT_EQ(box->CurrentPage()->Presents().size(), 1u);
    EXPECT_EQ(box->CurrentPage()->Presents().front()->present_id, 4) << "the capped one waits";
}

// A list asked for before the receive was handled may still contain the taken present. Switching
// without pause makes such a load likely to overlap the answer, and the page that stands in the
// end must still be one without that row.
TEST_F(PresentBoxTest, AReceiveAnsweredWhileThePageIsSwitchedAgainAndAgainLeavesNoReceivedRowOnIt) {
    ASSERT_NO_FATAL_FAILURE(Give(2));
    SaveData::PresentBadge() = {2, 2, 0};
    PresentBox* box = OpenBox();
    ASSERT_TRUE(box);
    ASSERT_TRUE(StepUntil([&] { return box->CurrentPage()->ListItemInstances().size() == 2; }));
    PresentListItem* row = box->CurrentPage()->ListItemInstances().front();
    const int32_t taken = row->ReferencedSavePresent()->id;
    row->NodeGroup().ButtonArea->OnClick().Raise();
    // The player switches to the page again and again until the answer has been taken.
    ASSERT_TRUE(StepUntil(
        [&] {
            // The popup is looked for first, so the switching stops once the answer is taken. A
            // new switch starts just when none is running, and it goes to the same page and tab.
            if (PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>()) return true;
            if (!box->IsSwitching()) box->SwitchPage(box->Page(), box->Tab());
            return false;
        },
        20));
    Settle(*box);
    ASSERT_EQ(box->CurrentPage()->Presents().size(), 1u);
    EXPECT_NE(box->CurrentPage()->Presents().front()->id, taken) << "the received row has left the page";
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 1);
}

}  // namespace
