// The exchange top scene on the packed sample bundles and master set, at a fixed application time: the
// shops a tab lists (open, in table order; not begun, ended or locked by an episode left out), the empty
// text, the shop's own picture, the "!" badge of new offers, and tab switches that build one page.

#include "roster/exchange/ExchangeTop.h"

#include "DetailPopupFixture.h"
#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "content/MasterQuestGroup.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "net/DateTime.h"
#include "net/request/MirrorNoticeTargets.h"
#include "net/request/ServerNotices.h"
#include "roster/exchange/ExchangeTopListItem.h"
#include "roster/exchange/ExchangeTopPage.h"
#include "shell/Badge.h"
#include "state/SaveBadge.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using roster_testing::DetailPopupTest;

// The period strings below are placed around this time to the second, so they have to be moved
// along with it.
constexpr const char* ExchangeTopNow = "2030-06-01 12:00:00";
/// Episodes the tests make: one cleared, one not.
constexpr int32_t ClearedEpisode = 9101;
constexpr int32_t UnclearedEpisode = 9102;

// Periods relative to the fixed time. BeginsNow and EndsNow put one bound exactly on it, to pin
// down which end of a period is included.
enum class ShopPeriod { Open, NotBegun, Ended, BeginsNow, EndsNow };

// One row of a test's shop table. The defaults make {3, ExchangeType::Quest} an open shop without
// a lock, since an unlockEpisode of 0 asks for no cleared episode.
struct ShopRow {
    int32_t id;
    ExchangeType type;
    ShopPeriod period = ShopPeriod::Open;
    int32_t unlockEpisode = 0;
};

std::shared_ptr<const MasterExchange> ExchangeTopShop(const ShopRow& row) {
    // The return type is spelled out because a lambda can't deduce one from the braced pairs it
    // returns.
    const auto [start, end] = [&]() -> std::pair<const char*, const char*> {
        switch (row.period) {
            case ShopPeriod::Open: return {"2001-01-01 00:00:00", "2199-12-31 23:59:59"};
            // One second after the fixed time, the nearest start that still lies ahead. Ended uses
            // one second before it in the same way.
            case ShopPeriod::NotBegun: return {"2030-06-01 12:00:01", "2199-12-31 23:59:59"};
            case ShopPeriod::Ended: return {"2001-01-01 00:00:00", "2030-06-01 11:59:59"};
            case ShopPeriod::BeginsNow: return {ExchangeTopNow, "2199-12-31 23:59:59"};
            case ShopPeriod::EndsNow: return {"2001-01-01 00:00:00", ExchangeTopNow};
        }
        // Each enumerator returns above, so this is reached only by a value outside the enum.
        return {"", ""};
    }();
    return std::make_shared<const MasterExchange>(row.id, start, end, row.type, row.unlockEpisode);
}

// Opens the scene on a shop table made by the test. The order matters: SetUp fixes the time and
// the episodes, the test calls UseShops and adds any badge entries, and only then OpenTop builds
// the first page from them. After a tab press, Settle has to return true before the page is read.
class ExchangeTopTest : public DetailPopupTest {
protected:
    void SetUp() override {
        DetailPopupTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Set before any view is built, so that shop periods and the ends of badge entries are
        // measured against the fixed time from the first page on.
        SaveData::ServerTime() = ParseDateTimeLeniently(std::string(ExchangeTopNow));
        SetNoticeTargets(&notices);
        ASSERT_NO_FATAL_FAILURE(MakeEpisodes());
    }
    void TearDown() override {
        // The notices member is destroyed only after TearDown, so the global pointer to it has to
        // go first.
        SetNoticeTargets(nullptr);
        DetailPopupTest::TearDown();
    }

    /// A cleared episode (its first route's group has a cleared quest) and one without clears.
    void MakeEpisodes() {
        std::shared_ptr<const MasterQuestGroup> firstRoute;
        // Takes the first group with route number 0, skipping null rows. Both episodes share it as
        // their master, so they differ only in whether their quest is cleared.
        for (const auto& group : MasterData::questGroup())
            if (group && group->route_no() == 0) {
                firstRoute = group;
                break;
            }
        ASSERT_TRUE(firstRoute) << "the sample master has a first-route quest group";
        for (const auto& [id, cleared] : {std::pair{ClearedEpisode, true}, std::pair{UnclearedEpisode, false}}) {
            auto episode = std::make_shared<SaveQuestEpisode>();
            auto group = std::make_shared<SaveQuestGroup>();
            auto quest = std::make_shared<SaveQuest>();
            group->master = firstRoute;
            quest->cleared = cleared;
            group->children.push_back(quest);
            episode->children.push_back(group);
            SaveData::QuestEpisodeList().insert_or_assign(id, episode);
            // Keeps a shared owner of each object until the test ends, whatever the links between
            // episode, group and quest own themselves.
            progress.insert(progress.end(), {episode, group, quest});
        }
        // Checks the premise of the lock cases: the episode's state has to follow from the quest's
        // flag, or those cases would prove nothing.
        ASSERT_TRUE(SaveData::QuestEpisodeList().at(ClearedEpisode)->IsCleared());
        ASSERT_FALSE(SaveData::QuestEpisodeList().at(UnclearedEpisode)->IsCleared());
    }
    // Replaces the whole table, so the rows' order is the table order the listing is compared
    // with. It may also be called while the scene is shown, to change a shop under an entry
    // already built.
    static void UseShops(const std::vector<ShopRow>& rows) {
        auto& shops = MasterData::exchange();
        shops.clear();
        for (const ShopRow& row : rows) shops.push_back(ExchangeTopShop(row));
    }

    /// The scene's view under the main canvas, appeared, its first page built and its listener attached.
    void OpenTop() {
        top = ViewBase::CreateView<ExchangeTop>(ExchangePack, "ExchangeTop.prefab", &MainCanvas());
        ASSERT_TRUE(top);
        ASSERT_TRUE(Settle());
    }
    /// Steps until no switch runs and a shown page lies under the position.
    bool Settle(int frames = 120) {
        // The state is checked before each step, so a scene already settled costs no frame.
        // Running out of frames returns false and leaves the failure to the caller's assertion.
        for (int frame = 0; frame < frames; ++frame) {
            if (top && top->GetInputListener() && !top->IsSwitchingTab() && Page() && Page()->HasStartedAppear() &&
                !Page()->IsRunningAppearEnumeartor())
                return true;
            test.Step();
        }
        return false;
    }
    // Empty when the view is gone or has no page position, so callers can ask at any moment of a
    // switch.
    std::vector<ExchangeTopPage*> Pages() const {
        const engine::Object* position = top ? top->NodeGroup().PagePosition.Get() : nullptr;
        return position ? position->GetComponentsInChildren<ExchangeTopPage>(true) : std::vector<ExchangeTopPage*>{};
    }
    // Null for no page and also for more than one, so Settle can't take two overlapping pages for
    // a finished switch.
    ExchangeTopPage* Page() const {
        const auto pages = Pages();
        return pages.size() == 1 ? pages.front() : nullptr;
    }
    static std::vector<ExchangeTopListItem*> Entries(const ExchangeTopPage& page) {
        const engine::Object* content = page.NodeGroup().ScrollContent.Get();
        return content ? content->GetComponentsInChildren<ExchangeTopListItem>(true) : std::vector<ExchangeTopListItem*>{};
    }
    // Keeps the order in which the entries lie under the scroll content, which is what lets a test
    // compare it with the table order.
    static std::vector<int32_t> Listed(const ExchangeTopPage& page) {
        std::vector<int32_t> ids;
        for (const ExchangeTopListItem* entry : Entries(page)) ids.push_back(entry->MasterExchange().id());
        return ids;
    }
    // A missing badge position gives 99, a count no case expects, rather than a 0 that would look
    // like an entry without a badge.
    static std::size_t Badges(const ExchangeTopListItem& entry) {
        const engine::Object* position = entry.NodeGroup().BadgePosition.Get();
        return position ? position->GetComponentsInChildren<Badge>(true).size() : 99;
    }
    // Only starts the switch; the caller has to Settle before reading the new page. It fails for
    // the tab already on show, whose inactive look is hidden.
    void PressTab(ExchangeType type) {
        const auto tab = top->NodeGroup().InactiveTabs.at(type);
        ASSERT_TRUE(tab);
        ASSERT_TRUE(tab->ActiveSelf()) << "only the look of a tab not on show takes taps";
        ASSERT_NO_FATAL_FAILURE(Click(tab->GetComponent<engine::Button>()));
    }

    static constexpr const char* ExchangePack = "Download/UiScene/Pack_ExchangeTop";
    MirrorNoticeTargets notices;
    // Typed as void so that one vector can own episodes, groups and quests together; each
    // shared_ptr still deletes its object as the type it was made with.
    std::vector<std::shared_ptr<void>> progress;
    engine::Ref<ExchangeTop> top;
};

// A shop table, the tab to look at and the ids expected there, in order. An empty list also means
// that the empty text must show. The first field becomes part of the test's name, so it has to be
// unique and without spaces.
struct ExchangeTopListCase {
    const char* what;
    std::vector<ShopRow> shops;
    ExchangeType tab;
    std::vector<int32_t> listed;
};

class ExchangeTopListing : public ExchangeTopTest, public testing::WithParamInterface<ExchangeTopListCase> {};

TEST_P(ExchangeTopListing, ListsTheOpenShopsOfTheTabInTableOrderOrTheEmptyText) {
    const ExchangeTopListCase& row = GetParam();
    UseShops(row.shops);
    ASSERT_NO_FATAL_FAILURE(OpenTop());
    EXPECT_EQ(top->Type(), ExchangeType::Quest) << "the scene opens on the quest tab";
    // The quest tab is already on show after OpenTop, and PressTab would fail on it.
    if (row.tab != ExchangeType::Quest) {
        ASSERT_NO_FATAL_FAILURE(PressTab(row.tab));
        ASSERT_TRUE(Settle());
    }
    // Has to hold before the next line, because Page() is null unless exactly one page exists.
    ASSERT_EQ(Pages().size(), 1u);
    const ExchangeTopPage& page = *Page();
    EXPECT_EQ(page.Type(), row.tab);
    EXPECT_EQ(Listed(page), row.listed);
    ASSERT_TRUE(page.NodeGroup().EmptyText);
    // Checked both ways: the text shows for an empty list and is hidden as soon as one shop is
    // listed.
    EXPECT_EQ(page.NodeGroup().EmptyText->ActiveSelf(), row.listed.empty());
    for (const ExchangeTopListItem* entry : Entries(page)) EXPECT_TRUE(entry->HasStartedAppear());
}

// In the case with locks, shop 3 has none and 7 asks for the cleared episode, so both are listed.
// Shop 6 asks for the uncleared one and 8 for episode 424242, which MakeEpisodes doesn't make, so
// an unknown episode locks as well. The boundary case shows that a period includes its start and
// excludes its end: with both bounds tried at 12:00:00, shop 3 is listed and 4 is not.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeTopListing,
    testing::Values(
        ExchangeTopListCase{"NoShopOfTheKind",
                            {{1, ExchangeType::Alchemy}, {2, ExchangeType::Event}},
                            ExchangeType::Quest,
                            {}},
        ExchangeTopListCase{"NoShopOpen",
                            {{3, ExchangeType::Quest, ShopPeriod::Ended}, {4, ExchangeType::Quest, ShopPeriod::NotBegun}},
                            ExchangeType::Quest,
                            {}},
        ExchangeTopListCase{"OpenShopsInTableOrder",
                            {{5, ExchangeType::Quest}, {2, ExchangeType::Event}, {3, ExchangeType::Quest}},
                            ExchangeType::Quest,
                            {5, 3}},
        ExchangeTopListCase{"NotBegunEndedAndLockedShopsLeftOut",
                            {{3, ExchangeType::Quest},
                             {4, ExchangeType::Quest, ShopPeriod::NotBegun},
                             {5, ExchangeType::Quest, ShopPeriod::Ended},
                             {6, ExchangeType::Quest, ShopPeriod::Open, UnclearedEpisode},
                             {7, ExchangeType::Quest, ShopPeriod::Open, ClearedEpisode},
                             {8, ExchangeType::Quest, ShopPeriod::Open, 424242}},
                            ExchangeType::Quest,
                            {3, 7}},
        ExchangeTopListCase{"APeriodBeginningNowIsOpenOneEndingNowIsNot",
                            {{3, ExchangeType::Quest, ShopPeriod::BeginsNow}, {4, ExchangeType::Quest, ShopPeriod::EndsNow}},
                            ExchangeType::Quest,
                            {3}},
        ExchangeTopListCase{"TheEventTab",
                            {{3, ExchangeType::Quest},
                             {2, ExchangeType::Event},
                             {9, ExchangeType::Event, ShopPeriod::Ended},
                             {1, ExchangeType::Alchemy}},
                            ExchangeType::Event,
                            {2}},
        ExchangeTopListCase{"NoEventShop", {{3, ExchangeType::Quest}}, ExchangeType::Event, {}}),
    [](const testing::TestParamInfo<ExchangeTopListCase>& info) { return info.param.what; });

// The shown ids are those of the pictures expected to be visible on the entry; an empty list
// stands for a shop that has no picture.
struct ExchangeTopPictureCase {
    const char* what;
    int32_t shop;
    std::vector<int32_t> shown;
};

class ExchangeTopPictures : public ExchangeTopTest, public testing::WithParamInterface<ExchangeTopPictureCase> {};

TEST_P(ExchangeTopPictures, AnEntryShowsOnlyItsOwnShopsPictureAndNoneWithoutOne) {
    const ExchangeTopPictureCase& row = GetParam();
    // Only the row's shop is of the quest kind, so the page has a single entry, while the other
    // two put further pictures on it that must stay hidden.
    UseShops({{1, ExchangeType::Alchemy}, {2, ExchangeType::Event}, {row.shop, ExchangeType::Quest}});
    ASSERT_NO_FATAL_FAILURE(OpenTop());
    const auto entries = Entries(*Page());
    ASSERT_EQ(entries.size(), 1u);
    const ExchangeTopListItem& entry = *entries.front();
    EXPECT_EQ(roster_testing::ShownIcons(entry.NodeGroup().Images), row.shown);
    // Images is keyed by shop id. For shop 3 it holds 1, 2 and 3, with only 3 shown. For shop 8
    // there is no key 8, leaving the two pictures of shops 1 and 2, both hidden.
    EXPECT_EQ(entry.NodeGroup().Images.count(row.shop), row.shown.empty() ? 0u : 1u);
    EXPECT_EQ(entry.NodeGroup().Images.size(), row.shown.empty() ? 2u : 3u) << "one picture a shop of the table";
}

INSTANTIATE_TEST_SUITE_P(Table, ExchangeTopPictures,
                         testing::Values(ExchangeTopPictureCase{"AShopWithAPicture", 3, {3}},
                                         ExchangeTopPictureCase{"AShopWithoutAPicture", 8, {}}),
                         [](const testing::TestParamInfo<ExchangeTopPictureCase>& info) { return info.param.what; });

// Badges is the count expected on the entry of shop 3, whichever shop the new offers belong to.
struct ExchangeTopBadgeCase {
    const char* what;
    int32_t entryFor;  // 0: no entry
    const char* endAt;
    bool closesAfterwards;  // the shop's period ends while the scene is shown
    std::size_t badges;
};

class ExchangeTopBadge : public ExchangeTopTest, public testing::WithParamInterface<ExchangeTopBadgeCase> {};

TEST_P(ExchangeTopBadge, AnEntryCarriesOneBadgeWhileItsShopHasUnexpiredNewOffersAndIsOpen) {
    const ExchangeTopBadgeCase& row = GetParam();
    UseShops({{3, ExchangeType::Quest}, {5, ExchangeType::Quest}});
    // With entryFor at 0 nothing is added, and endAt isn't read.
    if (row.entryFor != 0)
        SaveData::Notify().Badge.NewExchangeList.push_back({row.entryFor, ParseDateTimeLeniently(std::string(row.endAt))});
    ASSERT_NO_FATAL_FAILURE(OpenTop());
    const auto entries = Entries(*Page());
    ASSERT_EQ(entries.size(), 2u);
    ExchangeTopListItem& entry = *entries.front();
    ASSERT_EQ(entry.MasterExchange().id(), 3);
    // Swapped after the entries were built, so only the Refresh calls below can notice that shop 3
    // has closed. Shop 5 stays open.
    if (row.closesAfterwards) UseShops({{3, ExchangeType::Quest, ShopPeriod::Ended}, {5, ExchangeType::Quest}});
    // Three calls without a frame between them, so a Refresh that added a badge without taking the
    // old one away would end with more than one.
    for (int call = 0; call < 3; ++call) entry.Refresh();
    EXPECT_EQ(Badges(entry), row.badges) << "rebuilt, never doubled";
    // Counted again after two frames, so that the result holds once work put off to a later frame
    // has run.
    test.Step(2);
    EXPECT_EQ(Badges(entry), row.badges);
    EXPECT_EQ(Badges(*entries.back()), row.entryFor == 5 ? 1u : 0u) << "the other shop's own entries";
    if (row.badges == 1) {
        const Badge* badge = entry.NodeGroup().BadgePosition->GetComponentInChildren<Badge>(true);
        ASSERT_TRUE(badge->NodeGroup().Text);
        EXPECT_EQ(badge->NodeGroup().Text->GetText(), "!");
    }
    // What opening the shop's list does before the entry refreshes after it.
    ServerNotices::RemoveExchangeFromBadgeTargets(3);
    // With its entries removed, shop 3 has to lose the badge at this Refresh. The cases that
    // started without one must stay at 0.
    entry.Refresh();
    EXPECT_EQ(Badges(entry), 0u);
}

// An offer entry ending exactly now still counts and gives 1, while one that ended a second
// earlier gives 0. This differs from a shop's period, which is already over at its end time. In
// the last case the offers run until 2199, but the shop itself has ended, so the count is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeTopBadge,
    testing::Values(ExchangeTopBadgeCase{"NoNewOffers", 0, "", false, 0},
                    ExchangeTopBadgeCase{"NewOffers", 3, "2199-01-01 00:00:00", false, 1},
                    ExchangeTopBadgeCase{"NewOffersEndingNow", 3, ExchangeTopNow, false, 1},
                    ExchangeTopBadgeCase{"AnExpiredEntry", 3, "2030-06-01 11:59:59", false, 0},
                    ExchangeTopBadgeCase{"AnotherShopsNewOffers", 5, "2199-01-01 00:00:00", false, 0},
                    ExchangeTopBadgeCase{"NewOffersOfAShopThatHasClosed", 3, "2199-01-01 00:00:00", true, 0}),
    [](const testing::TestParamInfo<ExchangeTopBadgeCase>& info) { return info.param.what; });

// With 0 frames, both taps fall in the same frame; larger values let the switch get under way
// before the second one.
struct ExchangeTopTapsCase {
    const char* what;
    int framesBetween;  // between the two taps on the event tab
};

class ExchangeTopTaps : public ExchangeTopTest, public testing::WithParamInterface<ExchangeTopTapsCase> {};

TEST_P(ExchangeTopTaps, TwoQuickTapsOnTheOtherTabBuildItsPageOnce) {
    const ExchangeTopTapsCase& row = GetParam();
    UseShops({{3, ExchangeType::Quest}, {2, ExchangeType::Event}});
    ASSERT_NO_FATAL_FAILURE(OpenTop());
    ExchangeTop& scene = *top;
    // Held as a Ref because the page is destroyed during the switch: the Ref turns false then,
    // where a plain pointer would dangle.
    const engine::Ref<ExchangeTopPage> questPage = Page();
    // The button is kept and raised directly for both taps. The first tap hides this tab's
    // inactive look, so PressTab would refuse the second.
    const engine::Ref<engine::Button> eventTab = scene.NodeGroup().InactiveTabs.at(ExchangeType::Event)->GetComponent<engine::Button>();
    ASSERT_TRUE(eventTab);
    eventTab->OnClick().Raise();
    // The type and the looks of both tabs have to change within the tap itself, before any frame
    // is stepped; the pages follow later.
    EXPECT_EQ(scene.Type(), ExchangeType::Event);
    EXPECT_FALSE(scene.NodeGroup().InactiveTabs.at(ExchangeType::Event)->ActiveSelf());
    EXPECT_TRUE(scene.NodeGroup().ActiveTabs.at(ExchangeType::Event)->ActiveSelf());
    EXPECT_TRUE(scene.NodeGroup().InactiveTabs.at(ExchangeType::Quest)->ActiveSelf());
    EXPECT_FALSE(scene.NodeGroup().ActiveTabs.at(ExchangeType::Quest)->ActiveSelf());
    // Every event page built, and at most one page below the position at any time.
    std::vector<engine::Ref<ExchangeTopPage>> built;
    // Runs after each tap and each frame, so a page that exists only for a moment between two
    // settled states is still caught. A page is recorded once, by comparing its address with those
    // already held.
    const auto look = [&] {
        EXPECT_LE(Pages().size(), 1u) << "the old page is out before the new one comes";
        for (ExchangeTopPage* page : Pages())
            if (page->Type() == ExchangeType::Event &&
                std::none_of(built.begin(), built.end(), [&](const auto& seen) { return seen.Get() == page; }))
                built.emplace_back(page);
    };
    look();
    for (int frame = 0; frame < row.framesBetween; ++frame) {
        test.Step();
        look();
    }
    // The tap must have no effect wherever the switch stands by now, and the look right after it
    // would catch a page built on the spot.
    eventTab->OnClick().Raise();
    look();
    // A fixed run of frames, because Settle could return as soon as the first event page stands
    // and miss a second one built later.
    for (int frame = 0; frame < 60; ++frame) {
        test.Step();
        look();
    }
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(questPage) << "the quest page was destroyed";
    // Has to be exactly one: none would mean that the switch never built the page, two that the
    // second tap built it again.
    ASSERT_EQ(built.size(), 1u) << "one event page built";
    EXPECT_EQ(Page(), built.front().Get());
    EXPECT_EQ(Listed(*Page()), std::vector<int32_t>{2});
    // And back to the quest tab: a fresh quest page.
    ASSERT_NO_FATAL_FAILURE(PressTab(ExchangeType::Quest));
    ASSERT_TRUE(Settle());
    // Gives the old page one more frame to go before its Ref is read, since Settle waits only for
    // the new page.
    test.Step();
    EXPECT_FALSE(built.front()) << "the event page was destroyed";
    EXPECT_EQ(Page()->Type(), ExchangeType::Quest);
    EXPECT_EQ(Listed(*Page()), std::vector<int32_t>{3});
}

// The gaps of 0, 1 and 4 frames put the second tap at different points after the first; the
// outcome expected is the same for each.
INSTANTIATE_TEST_SUITE_P(Table, ExchangeTopTaps,
                         testing::Values(ExchangeTopTapsCase{"InOneFrame", 0}, ExchangeTopTapsCase{"AFrameApart", 1},
                                         ExchangeTopTapsCase{"AFewFramesApart", 4}),
                         [](const testing::TestParamInfo<ExchangeTopTapsCase>& info) { return info.param.what; });

}  // namespace
