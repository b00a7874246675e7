// The recipe list of an exchange shop on the packed sample bundles and master set, its offers put into
// the user's state as an answer would: the order and what is left out, each row's seal, board, count
// lines and period, equipment counted by group, rows reused as the list scrolls, offers naming what
// the master lacks, the bonus character's face, the shop's badge entries, the back key under the
// alchemy reveals, and the open list as the equipment cells see it.

#include "roster/exchange/ExchangeList.h"

#include "DetailPopupFixture.h"
#include "content/ExchangeType.h"
#include "content/MasterExchange.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "net/DateTime.h"
#include "roster/alchemy/AlchemyCreation.h"
#include "roster/detail/CharacterDetail.h"
#include "roster/exchange/ExchangeConfirm.h"
#include "roster/exchange/ExchangeListItem.h"
#include "roster/exchange/ExchangeListItemLimitCount.h"
#include "state/SaveBadge.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"
#include "state/possession/SaveParty.h"
#include "state/session/SaveExchangeReward.h"
#include "state/session/TemporaryReward.h"
#include "ui/ExchangeListPresence.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using net::wire::PresentType;
using ExchangeLineKind = ExchangeListItemLimitCount::Kind;

// These ids have to exist in the packed sample master set, since names, thumbnails and equipment
// groups are looked up from them.
constexpr int32_t ExchangeQuestShop = 3;
constexpr int32_t ExchangeAlchemyShop = 1;
constexpr int32_t ExchangeTicket = 4;      // an item
constexpr int32_t ExchangeSmallStone = 1;  // a material
// Both swords share a group, so a recipe naming one can be paid with the other; the equipment
// cases below rest on this.
constexpr int32_t ExchangeSword = 30001;      // equipment group 1
constexpr int32_t ExchangeSwordPlus = 30002;  // equipment group 1

// The parse result is dereferenced unchecked, so the text has to be a valid date and time in this
// form.
DateTime ExchangeAt(const char* text) { return *TryParseDateTime(text); }
// The fixed present moment of these tests. Expected periods are worked out from it, so moving it
// changes the dates in the tables below.
DateTime ExchangeNow() { return ExchangeAt("2027-03-01 12:00:00"); }

/// An offer of two tickets for one small stone, without limits, ending 2027-04-05 06:07:08.
SaveExchangeReward QuestShopOffer(int32_t id) {
    SaveExchangeReward offer;
    offer.id = id;
    offer.exchange_id = ExchangeQuestShop;
    offer.reward_type = PresentType::Item;
    offer.reward_id = ExchangeTicket;
    offer.reward_num = 2;
    offer.end_at = ExchangeAt("2027-04-05 06:07:08");
    // The price is one stone against the ten that SetUp hands out, so an unedited offer can be
    // exchanged; raising the number to 11 makes it fall short.
    offer.recipe_type_1 = PresentType::Material;
    offer.recipe_id_1 = ExchangeSmallStone;
    offer.recipe_num_1 = 1;
    return offer;
}

// One count line of a row reduced to its kind and number. The defaulted comparison lets whole
// vectors of lines be compared in a single expectation.
struct ExchangeLine {
    ExchangeLineKind kind;
    int32_t count;
    bool operator==(const ExchangeLine&) const = default;
};

// Lets a failed expectation print the lines in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ExchangeLine& line) {
    return out << "{kind " << static_cast<int>(line.kind) << ", " << line.count << "}";
}

// Works without a server: Open creates the list, Show replaces the offers in the save data and
// refreshes it, and the static helpers read a row's nodes back as short strings or vectors for the
// tables. Open has to come before Show, RowOf and ScrollTo, which all go through list.
class ExchangeListTest : public roster_testing::DetailPopupTest {
protected:
    void SetUp() override {
        DetailPopupTest::SetUp();
        // Returning from the base SetUp does not stop this one, so a skipped or failed set-up has
        // to be noticed here before the save data is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // Time over and the limitless period are judged against the server time, so it is pinned
        // before any row is filled.
        SaveData::ServerTime() = ExchangeNow();
        thum_testing::HoldMaterial(ExchangeSmallStone, 10);
    }

    /// The shop's list under the popup root, unshown (nothing is requested), with its listener.
    ExchangeList& Open(ExchangeType type = ExchangeType::Quest, int32_t shop = ExchangeQuestShop) {
        const MasterExchange row(shop, "2020-01-01 00:00:00", "2099-01-01 00:00:00", type, 0);
        list = ExchangeList::Create(row);
        // A function that returns a value cannot use the ASSERT macros, so a failed creation is
        // recorded here and the tests that need the list check for it themselves.
        EXPECT_NE(list.Get(), nullptr) << Logged();
        if (list) list->GetObject().AddComponent<ExchangeList_InputListener>();
        return *list;
    }
    /// The offers as the last answer left them, listed and filled in view.
    void Show(const std::vector<SaveExchangeReward>& offers) {
        auto& held = SaveData::ExchangeRewardList();
        // The previous offers are dropped, not added to, and each offer is copied into its own
        // shared object, so later changes to the caller's offer do not reach the list.
        held.clear();
        for (const SaveExchangeReward& offer : offers) held.push_back(std::make_shared<SaveExchangeReward>(offer));
        list->Refresh();
        // The frames give the list time to place and fill its rows after the refresh.
        test.Step(12);
    }
    // Null means that no row shows the offer at present, either because the list leaves it out or
    // because its slot is scrolled out of view.
    ExchangeListItem* RowOf(int32_t offerId) const {
        for (ExchangeListItem* row : list->GetListItems())
            if (row->ExchangeReward().id == offerId) return row;
        return nullptr;
    }
    /// One offer shown in one row; an offer the list leaves out in a row made for it.
    ExchangeListItem& OneRow(const SaveExchangeReward& offer) {
        Open();
        Show({offer});
        ExchangeListItem* row = RowOf(offer.id);
        // The list leaves out an offer whose total limit is used up, so its row is made directly
        // under the scroll content. For an offer that should have been listed the null stays and
        // is reported as a failure.
        if (!row && !offer.MeetsTotalExchangeCountCondition()) {
            row = ExchangeListItem::Create(offer, list->NodeGroup().ScrollContent.Get());
            test.Step();
        }
        // The failure is recorded but the function still returns, so callers assert that there is
        // no failure before reading the row.
        EXPECT_NE(row, nullptr) << Logged();
        return *row;
    }
    // Moves the content itself; a larger distance shows later slots. The rows follow on later
    // frames, so a test has to step before it looks at them.
    void ScrollTo(float distance) {
        list->NodeGroup().ScrollContent->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, distance});
    }

    // Lines come in the order of the objects under the group, so comparing the vectors also checks
    // their order from top to bottom.
    static std::vector<ExchangeLine> Lines(const ExchangeListItem& row) {
        std::vector<ExchangeLine> lines;
        const engine::Object* group = row.NodeGroup().ExchangeLimitCountGroup.Get();
        for (const ExchangeListItemLimitCount* line : group->GetComponentsInChildren<ExchangeListItemLimitCount>(true))
            lines.push_back({line->GetKind(), line->Count()});
        return lines;
    }
    /// Which of the button's three texts shows; "" for none, "several" for more than one.
    static std::string Reason(const ExchangeListItem& row) {
        const auto& nodes = row.NodeGroup();
        std::string shown;
        // The first active text sets the name and a further one turns it into "several": with
        // TimeOver and Lack both active the result goes from "TimeOver" to "several", which no
        // table row expects.
        for (const auto& [name, node] : {std::pair{"TimeOver", &nodes.TimeOverText},
                                         std::pair{"TotalOver", &nodes.TotalExchangeCountOverText},
                                         std::pair{"Lack", &nodes.LackOfBaseItemsText}})
            if (roster_testing::Active(*node)) shown = shown.empty() ? name : "several";
        return shown;
    }
    // Names the limit text on the black board. No table row expects "both", so a row showing the
    // two texts together fails.
    static std::string Over(const ExchangeListItem& row) {
        const auto& nodes = row.NodeGroup();
        const bool today = roster_testing::Active(nodes.TodayExchangeCountOverText);
        const bool monthly = roster_testing::Active(nodes.MonthlyExchangeCountOverText);
        return today && monthly ? "both" : today ? "Today" : monthly ? "Monthly" : "";
    }
    // A missing button reads as off, so a row that expects an enabled button also fails when the
    // node is gone.
    static bool ButtonOn(const ExchangeListItem& row) {
        const engine::Object* button = row.NodeGroup().ExchangeButton.Get();
        return button && button->GetComponent<engine::Button>()->Interactable();
    }

    engine::Ref<ExchangeList> list;
};

TEST_F(ExchangeListTest, AShopWithoutOffersShowsAnEmptyList) {
    Open();
    Show({});
    EXPECT_EQ(list->NodeGroup().ScrollContent->ChildCount(), 0u);
    EXPECT_TRUE(list->GetListItems().empty());
}

// Offers 4 and 5 are free and come first by id although 5 was given first. Offers 1 and 3 have
// reached their daily and monthly limits and follow, while 2 has used 4 of 4 in total and gets no
// slot.
TEST_F(ExchangeListTest, ListsTheExchangeableOffersFirstByIdAndLeavesOutTheUsedUpOnes) {
    Open();
    SaveExchangeReward daily = QuestShopOffer(1), usedUp = QuestShopOffer(2), monthly = QuestShopOffer(3);
    daily.limit_cnt_day = 1, daily.exchange_cnt_day = 1;
    usedUp.limit_cnt_total = 4, usedUp.exchange_cnt_total = 4;
    monthly.limit_cnt_month = 2, monthly.exchange_cnt_month = 2;
    Show({QuestShopOffer(5), daily, usedUp, monthly, QuestShopOffer(4)});
    std::vector<int32_t> ids;
    for (const auto& offer : list->ExchangeRewards()) ids.push_back(offer->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 5, 1, 3}));
    EXPECT_EQ(list->NodeGroup().ScrollContent->ChildCount(), 4u) << "one slot an offer";
    EXPECT_EQ(RowOf(2), nullptr);
}

// One offer edit with everything its row should show. The edit is a plain function pointer, so its
// lambdas cannot capture; reason and over hold what Reason and Over return.
struct ExchangeRowCase {
    const char* what;
    void (*edit)(SaveExchangeReward&);
    const char* reason;
    const char* over;
    bool buttonOn;
    std::vector<ExchangeLine> lines;
    const char* date;  // "": the limitless period text
    const char* time;
};

class ExchangeListRow : public ExchangeListTest, public testing::WithParamInterface<ExchangeRowCase> {};

TEST_P(ExchangeListRow, ShowsTheSealTheBoardTheCountLinesAndThePeriodOfItsOffer) {
    const ExchangeRowCase& row = GetParam();
    SaveExchangeReward offer = QuestShopOffer(7);
    row.edit(offer);
    const ExchangeListItem& shown = OneRow(offer);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Reason(shown), row.reason);
    EXPECT_EQ(Over(shown), row.over);
    // The board and the row's own answer must both agree with the limit texts: covered exactly
    // when a daily or monthly text is expected.
    EXPECT_EQ(roster_testing::Active(shown.NodeGroup().BlackBoard), std::string(row.over) != "");
    EXPECT_EQ(shown.CoveredByBlackBoardBecouseOfExchangeCountOver(), std::string(row.over) != "");
    EXPECT_EQ(ButtonOn(shown), row.buttonOn);
    EXPECT_EQ(Lines(shown), row.lines);
    for (const ExchangeListItemLimitCount* line :
         shown.NodeGroup().ExchangeLimitCountGroup->GetComponentsInChildren<ExchangeListItemLimitCount>(true)) {
        // A limitless line carries no count to show, so the zero sign and the number are checked
        // for the other kinds alone.
        if (line->GetKind() == ExchangeLineKind::Limitless) continue;
        // At zero a separate sign takes the number's place. The number's text is still set to "0"
        // while hidden, which the last check of the loop reads.
        EXPECT_EQ(roster_testing::Active(line->NodeGroup().LimitCountZero), line->Count() < 1);
        EXPECT_EQ(roster_testing::Active(line->NodeGroup().LimitCountText), line->Count() > 0);
        EXPECT_EQ(roster_testing::TextOf(line->NodeGroup().LimitCountText), std::to_string(line->Count()));
    }
    // An empty date in the table stands for the limitless text, in which case the date and time
    // nodes are hidden and their contents are not compared.
    const bool limitless = std::string(row.date).empty();
    EXPECT_EQ(roster_testing::Active(shown.NodeGroup().LimitlessTimeText), limitless);
    EXPECT_EQ(roster_testing::Active(shown.NodeGroup().TimeLimit), !limitless);
    if (!limitless) {
        EXPECT_EQ(roster_testing::TextOf(shown.NodeGroup().TimeLimitDate), row.date);
        EXPECT_EQ(roster_testing::TextOf(shown.NodeGroup().TimeLimitTime), row.time);
    }
}

// The limitless text has its border at 999 days: an end exactly 999 days after 2027-03-01 12:00
// still shows 2029/11/24, while one hour more shows no date. The what strings become test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeListRow,
    testing::Values(
        ExchangeRowCase{"Exchangeable", [](SaveExchangeReward&) {}, "", "", true, {{ExchangeLineKind::Limitless, 0}}, "2027/4/5",
                        "6:7:8"},
        ExchangeRowCase{"DailyLimitReached",
                        [](SaveExchangeReward& o) {
                            // 10 - 3 leaves 7 for the month and 2 - 2 leaves 0 for the day. The
                            // button stays enabled here, because a reached daily limit is shown by
                            // the board and not by the button.
                            o.limit_cnt_day = 2, o.exchange_cnt_day = 2, o.limit_cnt_month = 10, o.exchange_cnt_month = 3;
                        },
                        "", "Today", true, {{ExchangeLineKind::Monthly, 7}, {ExchangeLineKind::Today, 0}}, "2027/4/5", "6:7:8"},
        ExchangeRowCase{"MonthlyTextWinsOverTheDailyOne",
                        [](SaveExchangeReward& o) {
                            // Both limits are reached, 2 of 2 and 5 of 5, yet just the monthly
                            // text may show.
                            o.limit_cnt_day = 2, o.exchange_cnt_day = 2, o.limit_cnt_month = 5, o.exchange_cnt_month = 5;
                        },
                        "", "Monthly", true, {{ExchangeLineKind::Monthly, 0}, {ExchangeLineKind::Today, 0}}, "2027/4/5", "6:7:8"},
        ExchangeRowCase{"MonthlyReachedWithDailyRoomShowsTodayZero",
                        [](SaveExchangeReward& o) {
                            // The day alone would leave 3 - 1 = 2, but with the month at 4 of 4
                            // nothing more can be exchanged, so the daily line shows 0.
                            o.limit_cnt_day = 3, o.exchange_cnt_day = 1, o.limit_cnt_month = 4, o.exchange_cnt_month = 4;
                        },
                        "", "Monthly", true, {{ExchangeLineKind::Monthly, 0}, {ExchangeLineKind::Today, 0}}, "2027/4/5", "6:7:8"},
        ExchangeRowCase{"OneLinePerLimitTotalFirst",
                        [](SaveExchangeReward& o) {
                            // Each line shows limit minus exchanged: 10 - 3 = 7, 5 - 1 = 4 and 3 -
                            // 1 = 2.
                            o.limit_cnt_total = 10, o.exchange_cnt_total = 3, o.limit_cnt_month = 5, o.exchange_cnt_month = 1,
                            o.limit_cnt_day = 3, o.exchange_cnt_day = 1;
                        },
                        "", "", true, {{ExchangeLineKind::Total, 7}, {ExchangeLineKind::Monthly, 4}, {ExchangeLineKind::Today, 2}}, "2027/4/5",
                        "6:7:8"},
        ExchangeRowCase{"TotalUsedUpZeroesTheOtherLines",
                        [](SaveExchangeReward& o) {
                            // With 3 of 3 used in total, the 5 of the month and the 2 of the day
                            // no longer count and show 0. The list leaves this offer out, so
                            // OneRow builds its row by hand.
                            o.limit_cnt_total = 3, o.exchange_cnt_total = 3, o.limit_cnt_month = 5, o.limit_cnt_day = 2;
                        },
                        "TotalOver", "", false, {{ExchangeLineKind::Total, 0}, {ExchangeLineKind::Monthly, 0}, {ExchangeLineKind::Today, 0}},
                        "2027/4/5", "6:7:8"},
        ExchangeRowCase{"EndingBeyondNineHundredNinetyNineDays",
                        [](SaveExchangeReward& o) { o.end_at = ExchangeNow() + std::chrono::hours(24 * 999 + 1); }, "", "",
                        true, {{ExchangeLineKind::Limitless, 0}}, "", ""},
        ExchangeRowCase{"EndingInNineHundredNinetyNineDays",
                        [](SaveExchangeReward& o) { o.end_at = ExchangeNow() + std::chrono::hours(24 * 999); }, "", "",
                        true, {{ExchangeLineKind::Limitless, 0}}, "2029/11/24", "12:0:0"},
        ExchangeRowCase{"PastItsEnd", [](SaveExchangeReward& o) { o.end_at = ExchangeNow() - std::chrono::seconds(1); },
                        "TimeOver", "", false, {{ExchangeLineKind::Limitless, 0}}, "2027/3/1", "11:59:59"},
        ExchangeRowCase{"PastItsEndWithShortItems",
                        [](SaveExchangeReward& o) {
                            // Two reasons apply, the end passed an hour ago and 99 stones are
                            // asked with 10 held; the passed end takes precedence.
                            o.end_at = ExchangeNow() - std::chrono::hours(1);
                            o.recipe_num_1 = 99;
                        },
                        "TimeOver", "", false, {{ExchangeLineKind::Limitless, 0}}, "2027/3/1", "11:0:0"},
        ExchangeRowCase{"ShortItems", [](SaveExchangeReward& o) { o.recipe_num_1 = 11; }, "Lack", "", false,
                        {{ExchangeLineKind::Limitless, 0}}, "2027/4/5", "6:7:8"},
        ExchangeRowCase{"ShortItemsAtTheDailyLimit",
                        [](SaveExchangeReward& o) {
                            // The button's reason and the board are decided apart: 11 stones
                            // against 10 held gives Lack, and 1 of 1 for the day still brings up
                            // the board.
                            o.recipe_num_1 = 11;
                            o.limit_cnt_day = 1, o.exchange_cnt_day = 1;
                        },
                        "Lack", "Today", false, {{ExchangeLineKind::Today, 0}}, "2027/4/5", "6:7:8"}),
    [](const testing::TestParamInfo<ExchangeRowCase>& info) { return info.param.what; });

TEST_F(ExchangeListTest, AnOfferAtItsDailyLimitComesAfterTheExchangeableOnesUnderTheBoard) {
    Open();
    SaveExchangeReward daily = QuestShopOffer(1);
    // The day is used up while the month keeps all of its 3. A spent day does not zero the monthly
    // line, unlike the reverse case in the table above.
    daily.limit_cnt_day = 1, daily.exchange_cnt_day = 1, daily.limit_cnt_month = 3;
    Show({daily, QuestShopOffer(2)});
    ASSERT_EQ(list->ExchangeRewards().size(), 2u);
    EXPECT_EQ(list->ExchangeRewards()[1]->id, 1);
    const ExchangeListItem* row = RowOf(1);
    ASSERT_NE(row, nullptr);
    // The row must hang in the second slot, so the order is checked on screen as well as in the
    // list of offers.
    EXPECT_EQ(row->GetObject().Parent(), list->Slot(1));
    EXPECT_TRUE(row->CoveredByBlackBoardBecouseOfExchangeCountOver());
    EXPECT_EQ(Lines(*row), (std::vector<ExchangeLine>{{ExchangeLineKind::Monthly, 3}, {ExchangeLineKind::Today, 0}}));
}

// The pieces a player owns and what the recipe's thumbnail should then say; held is the text shown
// for the owned count.
struct ExchangeGroupCase {
    const char* what;
    std::vector<int32_t> owned;  // master ids; the first locked, the second worn, when asked
    bool lockFirst;
    bool wearSecond;
    const char* held;
    bool enough;
};

class ExchangeListEquipment : public ExchangeListTest, public testing::WithParamInterface<ExchangeGroupCase> {};

TEST_P(ExchangeListEquipment, CountsEveryOwnedPieceOfTheNamedPiecesGroup) {
    const ExchangeGroupCase& row = GetParam();
    for (std::size_t index = 0; index < row.owned.size(); ++index) {
        // Pieces get the ids 100, 101 and so on, since several may share one master id. Locking
        // applies to the first and wearing to the second, so one case can cover both states.
        auto piece = roster_testing::OwnPiece(100 + static_cast<int32_t>(index), row.owned[index], 1, 0,
                                              index == 0 && row.lockFirst);
        if (index == 1 && row.wearSecond)
            thum_testing::Slot(PartyAttribute::Free_1, roster_testing::OwnCharacter(1, roster_testing::Swordsman, 1), piece);
    }
    SaveExchangeReward offer = QuestShopOffer(9);
    // The sword is the second ingredient, shown by BaseThum(1) as the index starts at 0. The first
    // stays the affordable stone, so a Lack can come from the swords alone.
    offer.recipe_type_2 = PresentType::Equipment, offer.recipe_id_2 = ExchangeSword, offer.recipe_num_2 = 2;
    const ExchangeListItem& shown = OneRow(offer);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(GetExchangeListPresence().IsExchangeListActive()) << "registered at start-up";
    const Thum205x115Extend* thum = shown.BaseThum(1);
    ASSERT_NE(thum, nullptr);
    EXPECT_EQ(roster_testing::TextOf(thum->NodeGroup().RequiredCount.PossessionCountText), row.held);
    EXPECT_EQ(roster_testing::TextOf(thum->NodeGroup().RequiredCount.RequiredCountText), "2");
    EXPECT_EQ(Reason(shown), row.enough ? "" : "Lack");
    EXPECT_EQ(ButtonOn(shown), row.enough);
}

// OnePieceShort owns one 30002 while the recipe names 30001: it counts as 1 of 2, since the group
// decides and not the id. In the last case the cloak adds nothing to the sword, so that also stays
// at 1.
INSTANTIATE_TEST_SUITE_P(Table, ExchangeListEquipment,
                         testing::Values(ExchangeGroupCase{"TwoPiecesOfTheGroup", {ExchangeSword, ExchangeSwordPlus}, false, false, "2", true},
                                         ExchangeGroupCase{"LockedAndWornPiecesCount", {ExchangeSwordPlus, ExchangeSword}, true, true, "2", true},
                                         ExchangeGroupCase{"OnePieceShort", {ExchangeSwordPlus}, false, false, "1", false},
                                         ExchangeGroupCase{"OtherGroupsDoNotCount", {ExchangeSwordPlus, roster_testing::Cloak}, false,
                                                           false, "1", false}),
                         [](const testing::TestParamInfo<ExchangeGroupCase>& info) { return info.param.what; });

TEST_F(ExchangeListTest, TheEquipmentCellsSeeTheListOnlyWhileItIsInTheScene) {
    EXPECT_FALSE(GetExchangeListPresence().IsExchangeListActive());
    Open();
    EXPECT_TRUE(GetExchangeListPresence().IsExchangeListActive());
    // Disappear starts the closing, and the list stays in the scene for some frames after it, so
    // the presence is checked once the object is really gone.
    list->Disappear();
    EXPECT_TRUE(StepUntilGone(list, 90));
    EXPECT_FALSE(GetExchangeListPresence().IsExchangeListActive());
}

TEST_F(ExchangeListTest, ReusedRowsShowEveryPartOfTheirNewOffer) {
    Open();
    std::vector<SaveExchangeReward> offers;
    // Each part changes at its own interval so that neighbouring rows differ and a part kept from
    // the former offer shows up. Offer 15, for instance, lacks stones (50 asked, 10 held), has no
    // second ingredient, has no limit and gives a material.
    for (int32_t id = 1; id <= 30; ++id) {
        SaveExchangeReward offer = QuestShopOffer(id);
        offer.reward_num = id;
        // The end moves by an hour for each id, so every offer has its own: id 25 ends on 2027/4/2
        // at 1:0:0.
        offer.end_at = ExchangeAt("2027-04-01 00:00:00") + std::chrono::hours(id);
        offer.recipe_num_1 = id % 3 == 0 ? 50 : 1;
        // Asking for 0 tickets makes the second thumbnail appear without ever causing a lack,
        // which keeps the reason dependent on the stones alone.
        if (id % 2 == 0) offer.recipe_type_2 = PresentType::Item, offer.recipe_id_2 = ExchangeTicket, offer.recipe_num_2 = 0;
        if (id % 4 == 1) offer.limit_cnt_total = id + 1;
        offer.reward_type = id % 5 == 0 ? PresentType::Material : PresentType::Item;
        offer.reward_id = id % 5 == 0 ? ExchangeSmallStone : ExchangeTicket;
        offers.push_back(offer);
    }
    Show(offers);
    // Scrolls, waits and compares all present rows with the offers of their slots. An ASSERT in a
    // lambda leaves only the lambda, so the loops below wrap each call to stop the test.
    const auto check = [&](float distance) {
        ScrollTo(distance);
        test.Step(8);
        int shown = 0;
        for (ExchangeListItem* row : list->ListItemInstances()) {
            int32_t index = -1;
            // The slot is found from the row's parent, not from its offer, so a row moved to a new
            // slot but still filled with the old offer is caught. An index left at -1 means the
            // row hangs in no slot.
            for (int32_t slot = 0; slot < 30; ++slot)
                if (row->GetObject().Parent() == list->Slot(slot)) index = slot;
            ASSERT_GE(index, 0);
            const SaveExchangeReward& offer = *list->ExchangeRewards()[static_cast<std::size_t>(index)];
            ASSERT_EQ(row->ExchangeReward().id, offer.id) << "at " << distance;
            ++shown;
            const auto& nodes = row->NodeGroup();
            EXPECT_EQ(roster_testing::TextOf(nodes.NameText), offer.GetName());
            EXPECT_EQ(roster_testing::TextOf(nodes.CountText), "×" + std::to_string(offer.id));
            EXPECT_EQ(roster_testing::TextOf(nodes.TimeLimitTime), std::to_string(offer.id % 24) + ":0:0");
            EXPECT_EQ(roster_testing::TextOf(nodes.TimeLimitDate), "2027/4/" + std::to_string(1 + offer.id / 24));
            EXPECT_EQ(Reason(*row), offer.id % 3 == 0 ? "Lack" : "");
            EXPECT_EQ(Lines(*row).size(), 1u);
            EXPECT_EQ(Lines(*row)[0].kind, offer.id % 4 == 1 ? ExchangeLineKind::Total : ExchangeLineKind::Limitless);
            const Thum205x115Extend* second = row->BaseThum(1);
            // A reused row may still own a second thumbnail from an earlier offer, so a hidden one
            // counts the same as none.
            EXPECT_EQ(second != nullptr && second->GetObject().ActiveSelf(), offer.id % 2 == 0);
            const Thum205x115* reward = row->RewardThum();
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->ReferenceMasterMaterialData() != nullptr, offer.id % 5 == 0);
        }
        // Without this the loop would pass with no rows at all, having compared nothing.
        EXPECT_GT(shown, 0);
    };
    // The way down moves 300 at a time and the way back 450, both more than the 248 reckoned for
    // each offer, so rows are taken over in both directions and at differing positions.
    for (float distance = 0; distance <= 30 * 248; distance += 300) ASSERT_NO_FATAL_FAILURE(check(distance));
    for (float distance = 30 * 248; distance >= 0; distance -= 450) ASSERT_NO_FATAL_FAILURE(check(distance));
    EXPECT_LE(list->ListItemInstances().size(), 5u) << "rows are taken over, not built anew";
}

TEST_F(ExchangeListTest, AnOfferNamingWhatTheMasterLacksShowsAnEmptyThumbnailAndNoFaceLogged) {
    // The row first shows an offer whose reward and bonus character are known, so that anything
    // left over from it would be seen once the unknown ids are set.
    SaveExchangeReward known = QuestShopOffer(1);
    known.reward_type = PresentType::Equipment, known.reward_id = ExchangeSword;
    known.bonus_reward_chara_id = roster_testing::Swordsman;
    ExchangeListItem& row = OneRow(known);
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(row.RewardThum(), nullptr);
    EXPECT_NE(row.RewardThum()->ReferenceMasterEquipmentData(), nullptr);
    EXPECT_TRUE(roster_testing::Active(row.NodeGroup().CharaFace));

    SaveExchangeReward unknown = known;
    unknown.reward_id = 39999;
    unknown.bonus_reward_chara_id = 19999;
    unknown.recipe_type_2 = PresentType::Equipment, unknown.recipe_id_2 = 39998, unknown.recipe_num_2 = 1;
    // The offer is set on the same row directly, as when a row is reused, instead of being listed
    // again.
    row.SetExchangeReward(unknown);
    ASSERT_NE(row.RewardThum(), nullptr);
    EXPECT_EQ(row.RewardThum()->ReferenceMasterEquipmentData(), nullptr) << "not the reward shown before";
    EXPECT_FALSE(roster_testing::Active(row.NodeGroup().CharaFace));
    // Each missing id has to appear in the log: the bonus character, the reward and the second
    // ingredient.
    EXPECT_NE(Logged().find("bonus character 19999"), std::string::npos) << Logged();
    EXPECT_NE(Logged().find("39999"), std::string::npos) << Logged();
    EXPECT_NE(Logged().find("39998"), std::string::npos) << Logged();
    // The handler is called directly even though the face is hidden; with no character found it
    // must open nothing.
    row.OnCharaFaceClick();
    test.Step();
    EXPECT_TRUE(PopupsOf<CharacterDetail>().empty());
}

TEST_F(ExchangeListTest, TheBonusCharactersFaceOpensItsDetail) {
    SaveExchangeReward offer = QuestShopOffer(1);
    offer.bonus_reward_chara_id = roster_testing::Swordsman;
    ExchangeListItem& row = OneRow(offer);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(roster_testing::Active(row.NodeGroup().CharaFace));
    row.OnCharaFaceClick();
    test.Step();
    ASSERT_EQ(PopupsOf<CharacterDetail>().size(), 1u) << Logged();

    // The same row then takes an offer without a bonus character, so the face must be hidden again
    // and not stay from the first offer.
    row.SetExchangeReward(QuestShopOffer(2));
    EXPECT_FALSE(roster_testing::Active(row.NodeGroup().CharaFace)) << "no bonus character";
}

TEST_F(ExchangeListTest, TheRowsExchangeButtonOpensTheConfirmationOfItsOffer) {
    ExchangeListItem& row = OneRow(QuestShopOffer(6));
    ASSERT_FALSE(HasFailure());
    // The click reaches the row through its listener, so it is checked first; otherwise a missing
    // listener would look like a missing confirmation.
    ASSERT_NE(row.GetInputListener(), nullptr);
    row.NodeGroup().ExchangeButton->GetComponent<engine::Button>()->OnClick().Raise();
    test.Step();
    ASSERT_EQ(PopupsOf<ExchangeConfirm>().size(), 1u) << Logged();
    EXPECT_EQ(PopupsOf<ExchangeConfirm>()[0]->ExchangeReward().id, 6);
}

struct ExchangeTitleCase {
    const char* what;
    ExchangeType type;
    bool alchemyTitle;
};

class ExchangeListTitles : public ExchangeListTest, public testing::WithParamInterface<ExchangeTitleCase> {};

TEST_P(ExchangeListTitles, NamesTheAlchemyShopsListApart) {
    const ExchangeTitleCase& row = GetParam();
    // The type alone is varied and the shop id stays that of the quest shop, so the title must
    // follow the type.
    Open(row.type);
    ASSERT_TRUE(list);
    EXPECT_EQ(roster_testing::Active(list->NodeGroup().AlchemyListTitle), row.alchemyTitle);
    EXPECT_EQ(roster_testing::Active(list->NodeGroup().ExchangeListTitle), !row.alchemyTitle);
    EXPECT_EQ(list->MasterExchange().type(), row.type);
    EXPECT_EQ(ExchangeList::Find(), list.Get());
}

INSTANTIATE_TEST_SUITE_P(Table, ExchangeListTitles,
                         testing::Values(ExchangeTitleCase{"Quest", ExchangeType::Quest, false},
                                         ExchangeTitleCase{"Event", ExchangeType::Event, false},
                                         ExchangeTitleCase{"Alchemy", ExchangeType::Alchemy, true}),
                         [](const testing::TestParamInfo<ExchangeTitleCase>& info) { return info.param.what; });

TEST_F(ExchangeListTest, OpeningTheListRemovesTheShopsBadgeEntriesBeforeAnyAnswer) {
    // A reference to the saved entries themselves, so the removal done by Open is visible through
    // it. The entries have to be added before Open, which is when they are removed.
    auto& entries = SaveData::Notify().Badge.NewExchangeList;
    entries.push_back({ExchangeQuestShop, ExchangeAt("2199-01-01 00:00:00")});
    entries.push_back({ExchangeAlchemyShop, ExchangeAt("2199-01-01 00:00:00")});
    // A second entry for the same shop with another date, placed behind the alchemy one: all
    // entries of the shop must go, not just the first match.
    entries.push_back({ExchangeQuestShop, ExchangeAt("2198-01-01 00:00:00")});
    Open();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, ExchangeAlchemyShop);
    EXPECT_TRUE(list->ExchangeRewards().empty()) << "nothing is listed before an answer";
}

// What lies above the list when the back key is pressed, and whether the list should then start to
// close.
struct ExchangeBackKeyCase {
    const char* what;
    int revealIngredients;  // 0: none
    bool popupAbove;
    bool closes;
};

class ExchangeListBackKey : public ExchangeListTest, public testing::WithParamInterface<ExchangeBackKeyCase> {};

TEST_P(ExchangeListBackKey, ClosesTheTopmostListUnlessTheThreeIngredientRevealPlays) {
    const ExchangeBackKeyCase& row = GetParam();
    Open();
    ASSERT_TRUE(list);
    if (row.revealIngredients > 0) {
        SaveExchangeReward offer = QuestShopOffer(1);
        // The offer already has its first ingredient, so the loop adds the ids from the second up
        // to the wanted number: for 3 it sets recipe_id_2 and recipe_id_3, and for 1 it does not
        // run.
        for (int number = 2; number <= row.revealIngredients; ++number) {
            int32_t* id = number == 2 ? &offer.recipe_id_2 : number == 3 ? &offer.recipe_id_3 : &offer.recipe_id_4;
            *id = ExchangeSmallStone;
        }
        ASSERT_NE(AlchemyCreation::Create(offer, {}), nullptr) << Logged();
    }
    if (row.popupAbove) {
        // An ordinary popup above the list takes the key, so the list beneath must stay open.
        ASSERT_NE(CharacterDetail::Create(MasterData::charaList().at(roster_testing::Swordsman), true), nullptr);
    }
    PressBack();
    // Checks that closing has begun, not that it is finished, so no frames are needed to wait for
    // the list to go.
    EXPECT_EQ(list->IsRunningDisappearEnumeartor(), row.closes) << Logged();
}

// Only the reveal with exactly three ingredients holds the list open; the cases with one and four
// stand on either side of it and let the key through.
INSTANTIATE_TEST_SUITE_P(Table, ExchangeListBackKey,
                         testing::Values(ExchangeBackKeyCase{"NothingAbove", 0, false, true},
                                         ExchangeBackKeyCase{"AThreeIngredientReveal", 3, false, false},
                                         ExchangeBackKeyCase{"AOneIngredientReveal", 1, false, true},
                                         ExchangeBackKeyCase{"AFourIngredientReveal", 4, false, true},
                                         ExchangeBackKeyCase{"APopupAbove", 0, true, false}),
                         [](const testing::TestParamInfo<ExchangeBackKeyCase>& info) { return info.param.what; });

}  // namespace
