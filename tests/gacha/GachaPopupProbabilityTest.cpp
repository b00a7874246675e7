// The odds popup on the sample's gacha groups after a login against the development server: the shares
// as shown, the headings, summary rows and lists by kind and rarity, the about panel with its
// final-draw popup, the lazy list, the close button and the back key.
#include "gacha/GachaPopupProbability.h"

#include "GachaSceneFixture.h"
#include "content/TableCsvReader.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaOdds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The same share in its two written forms: two decimals for a rarity and three for a single
// reward. Neither form carries the percent sign.
struct ShareCase {
    int32_t weight;
    int32_t total;
    const char* rarity;
    const char* reward;
};

class GachaPopupProbabilityShares : public testing::TestWithParam<ShareCase> {};

TEST_P(GachaPopupProbabilityShares, TruncateTheShareToTheShownDecimals) {
    const ShareCase& row = GetParam();
    EXPECT_EQ(GachaPopupProbability::RarityText(row.weight, row.total), row.rarity);
    EXPECT_EQ(GachaPopupProbabilityDataLayout::OddsText(row.weight, row.total), row.reward);
}

// The thirds show the cut: 2 / 3 is 66.666…, which rounding would turn into 66.67. A weight of 1
// in 20000 is 0.005 percent and vanishes at two decimals but not at three. A total of 0 gives
// zeros, even with a weight of 5, instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Table, GachaPopupProbabilityShares,
                         testing::Values(ShareCase{1, 3, "33.33", "33.333"}, ShareCase{3, 3, "100.00", "100.000"},
                                         ShareCase{2, 3, "66.66", "66.666"}, ShareCase{1, 20000, "0.00", "0.005"},
                                         ShareCase{0, 0, "0.00", "0.000"}, ShareCase{5, 0, "0.00", "0.000"},
                                         ShareCase{900, 4100, "21.95", "21.951"}));

// Makes a gacha from a one-row CSV. The reference name goes into the line unquoted, so it must
// hold no comma, which would shift the columns after it.
std::shared_ptr<const TemporaryGacha> PopupGacha(int32_t id, int32_t group, int32_t type, int32_t odds,
                                                  int32_t lastOdds, const std::string& reference) {
    const std::string csv = "id,gacha_group_id,type,gacha_odds_group_id,last_gacha_odds_group_id,number,paid_type,"
                            "item_id,price,button_no,reference_gacha_name,title,sub_title,daily_draw_limit\n" +
                            std::to_string(id) + "," + std::to_string(group) + "," + std::to_string(type) + "," +
                            std::to_string(odds) + "," + std::to_string(lastOdds) + ",10,0,1,500,1," + reference +
                            ",t,s,0\n";
    auto reader = TableCsvReader::Load("gacha.csv", csv);
    EXPECT_TRUE(reader.Ok());
    EXPECT_TRUE(reader->Step());
    return TemporaryGacha::FromRow(*reader);
}

// Makes one odds row. In these tests reward type 3 is equipment, 4 a character and 5 an element
// stone. The sort number is 1 in every row, so the order seen in a list must come from the rewards
// and not from that column.
std::shared_ptr<const TemporaryGachaOdds> PopupOdds(int32_t id, int32_t group, int32_t weight, int32_t type,
                                                    int32_t reward, int32_t label = 0) {
    const std::string csv = "id,gacha_odds_group_id,weight,reward_type,reward_id,recommended,is_label,sort_no\n" +
                            std::to_string(id) + "," + std::to_string(group) + "," + std::to_string(weight) + "," +
                            std::to_string(type) + "," + std::to_string(reward) + ",0," + std::to_string(label) +
                            ",1\n";
    auto reader = TableCsvReader::Load("gacha_odds_9.csv", csv);
    EXPECT_TRUE(reader.Ok());
    EXPECT_TRUE(reader->Step());
    return TemporaryGachaOdds::FromRow(*reader);
}

class GachaPopupProbabilityTest : public gacha_test::GachaSceneFixture {
protected:
    void SetUp() override {
        GachaSceneFixture::SetUp();
        // Returning from the base SetUp does not stop this one, so a skip or failure there is
        // checked before going further.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(ReachGacha());
    }
    /// The held lists with the odds replaced, for a gacha of group 1 reading odds group 9.
    GachaPopupProbability* OpenOn(std::vector<std::shared_ptr<const TemporaryGachaOdds>> odds) {
        // Starts from the lists held after the login and replaces just the odds, so group titles
        // and the other gachas are still the sample's.
        GachaPopupProbability::Lists lists = GachaPopupProbability::Lists::Held();
        lists.odds = std::move(odds);
        GachaPopupProbability* popup = GachaPopupProbability::Open(PopupGacha(90, 1, 1, 9, 0, ""), false, lists);
        runtime.Step();
        return popup;
    }
    // The node that the paths given to the helpers below start from.
    static engine::Object* Content(const GachaPopupProbability& popup) {
        return popup.GetObject().Find(GachaPopupProbability::ContentPath);
    }
    // A missing text gives a marker instead of a crash, and unlike an empty string it cannot be
    // mistaken for a text that is there but blank.
    static std::string TextOf(const GachaPopupProbability& popup, const std::string& path) {
        const auto* text = FindNodeComponent<engine::Text>(*Content(popup), path);
        return text ? text->GetText() : "<none>";
    }
    // Looks at the node's own active flag only; a node that is not found counts as not shown.
    static bool Shown(const GachaPopupProbability& popup, const std::string& path) {
        const engine::Object* node = Content(popup)->Find(path);
        return node && node->ActiveSelf();
    }
    // Walks the slots and not the built rows. Every slot knows its odds before a row is made for
    // it, so this gives the whole order of the list, including what is out of view.
    static std::vector<int32_t> SlotRewards(const GachaPopupProbability& popup) {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < popup.Fill().SlotCount(); ++i) ids.push_back(popup.SlotOdds(i)->reward_id());
        return ids;
    }
    static int32_t ChildCount(const GachaPopupProbability& popup, const std::string& node) {
        return static_cast<int32_t>(Content(popup)->Find("layer_content/" + node)->ChildCount());
    }
    /// Every built row shows the odds row of the slot it sits in.
    static void ExpectRowsMatchTheirSlots(const GachaPopupProbability& popup) {
        for (GachaPopupProbabilityDataLayout* row : popup.ListItems()) {
            const engine::Object* slot = row->GetObject().Parent();
            // Finds the slot that the row hangs under by comparing parents. If the index stays at
            // -1 the row sits outside the list, and the assertion below leaves the helper before
            // the index is used.
            int32_t index = -1;
            for (int32_t i = 0; i < popup.Fill().SlotCount(); ++i)
                if (popup.Fill().Slot(i) == slot) index = i;
            ASSERT_GE(index, 0);
            EXPECT_EQ(row->Odds(), popup.SlotOdds(index)) << "slot " << index;
            const auto* text = FindNodeComponent<engine::Text>(row->GetObject(), "text_probability");
            // The text is compared as well as the odds pointer, because a row taken over from
            // another slot could hold the new odds and still show the old share.
            EXPECT_EQ(text->GetText(), GachaPopupProbabilityDataLayout::OddsText(row->Odds()->weight(), popup.Sum()));
        }
    }
};

TEST_F(GachaPopupProbabilityTest, TheOddsButtonOpensTheMainGachasOrdinaryOdds) {
    auto* button = Node("button_probability");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->OnClick().Raise();
    runtime.Step();
    auto* popup = runtime.runtime.FindObjectOfType<GachaPopupProbability>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GachaData(), Buttons().MainGacha());
    EXPECT_FALSE(popup->lastOdds);
    // The sum of all weights is the divisor of every share in the popup. The LE line below follows
    // from it: 900 / 4100 = 21.951…, cut to 21.95%.
    EXPECT_EQ(popup->Sum(), 4100);
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim) << "the pages stop while the popup is open";
    const std::string title = Gacha::Instance() ? GachaCatalogue::Held().GroupById(1)->title : "";
    EXPECT_EQ(TextOf(*popup, "Ref_GachaTitle/Ref_Gacha_Title"), title);
    // The count covers more than the list: the 15 slots checked at the end plus the four
    // characters of rarity R, which are counted but get no slot, make 19.
    EXPECT_NE(TextOf(*popup, "Ref_Probability_Base/Ref_AppearRatio_Title/Ref_AppearRatio_Title").find("19"),
              std::string::npos);
    EXPECT_EQ(TextOf(*popup, "Ref_Probability_Base/Ref_Layout_Rarity/Ref_Base_Layout_LE/text_probability"), "21.95%");
    EXPECT_EQ(TextOf(*popup, "layer_content/probability_base_title_R/Ref_Probability_Title_R/Ref_Text_Count_R"),
              "全7種") << "four characters, a stone and two pieces of equipment of rarity R";
    EXPECT_FALSE(Shown(*popup, "Ref_About_Body")) << "the group has a final draw but no guaranteed gacha";
    // Characters SR, UR, LE; stones R, SR; equipment R, each by attribute (category), then id downwards.
    EXPECT_EQ(SlotRewards(*popup), (std::vector<int32_t>{10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013,
                                                         10014, 10015, 20001, 20003, 30001, 30003}));
}

// The slots are reward ids in their expected order. The count is looked for as a part of the
// heading's text, and an empty R ratio means that the ratio is not checked in that case.
struct ListCase {
    const char* what;
    std::vector<std::shared_ptr<const TemporaryGachaOdds>> odds;
    std::vector<int32_t> slots;
    std::vector<std::string> shownHeadings;
    std::vector<std::string> hiddenHeadings;
    std::string allCount;
    std::string ratioR;
};

class GachaPopupProbabilityLists : public GachaPopupProbabilityTest, public testing::WithParamInterface<ListCase> {};

TEST_P(GachaPopupProbabilityLists, ListEachKindByRarityAndHideWhatIsEmpty) {
    const ListCase& row = GetParam();
    GachaPopupProbability* popup = OpenOn(row.odds);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SlotRewards(*popup), row.slots);
    for (const std::string& path : row.shownHeadings) EXPECT_TRUE(Shown(*popup, path)) << path;
    for (const std::string& path : row.hiddenHeadings) EXPECT_FALSE(Shown(*popup, path)) << path;
    EXPECT_NE(TextOf(*popup, "Ref_Probability_Base/Ref_AppearRatio_Title/Ref_AppearRatio_Title").find(row.allCount),
              std::string::npos);
    if (!row.ratioR.empty()) {
        EXPECT_EQ(TextOf(*popup, "Ref_Probability_Base/Ref_Layout_Rarity/Ref_Base_Layout_R/text_probability"),
                  row.ratioR);
    }
}

// In the second case the reward of type 1 has weight 2 of 3, so R shows 66.66%, yet only 10005
// gets a slot. In the third the table is given out of order: characters come first, then stones,
// then equipment. 20010 stands before 20006 because the attribute outranks the id. "Downwards"
// means down the list, where ids rise, as in 10013, 10014, 10015.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaPopupProbabilityLists,
    testing::Values(
        ListCase{"ThreeEqualRewardsOfOneRarity",
                 {PopupOdds(1, 9, 1, 4, 10013), PopupOdds(2, 9, 1, 4, 10014), PopupOdds(3, 9, 1, 4, 10015)},
                 {10013, 10014, 10015},
                 {"layer_content/probability_base_title_LE", "layer_content/text_LE_character"},
                 {"layer_content/probability_base_title_UR", "layer_content/probability_base_title_SR",
                  "layer_content/probability_base_title_R", "Ref_Probability_Base/Ref_Layout_Rarity/Ref_Base_Layout_R",
                  "layer_content/text_SR_character", "layer_content/text_LE_elementstone",
                  "layer_content/text_R_equipment"},
                 "全3種",
                 ""},
        ListCase{"OtherRewardTypesCountAsRAndAreListedNowhere",
                 {PopupOdds(1, 9, 2, 1, 100), PopupOdds(2, 9, 1, 4, 10005)},
                 {10005},
                 {"layer_content/probability_base_title_R", "Ref_Probability_Base/Ref_Layout_Rarity/Ref_Base_Layout_R",
                  "layer_content/probability_base_title_SR"},
                 {"layer_content/text_R_elementstone", "layer_content/text_R_equipment"},
                 "全2種",
                 "66.66%"},
        ListCase{"KindsSortByAttributeOrCategoryThenIdDownwards",
                 {PopupOdds(1, 9, 1, 3, 30006), PopupOdds(2, 9, 1, 3, 30005), PopupOdds(3, 9, 1, 5, 20006),
                  PopupOdds(4, 9, 1, 5, 20005), PopupOdds(5, 9, 1, 5, 20010), PopupOdds(6, 9, 1, 4, 10012),
                  PopupOdds(7, 9, 1, 4, 10009)},
                 {10009, 10012, 20005, 20010, 20006, 30005, 30006},
                 {"layer_content/text_UR_character", "layer_content/text_UR_elementstone",
                  "layer_content/text_UR_equipment"},
                 {"layer_content/probability_base_title_LE", "layer_content/text_SR_equipment"},
                 "全7種",
                 ""}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.what); });

TEST_F(GachaPopupProbabilityTest, TheAboutPanelOpensTheFinalDrawOddsAndTheBackKeyClosesOnlyTheTopPopup) {
    GachaPopupProbability::Lists lists = GachaPopupProbability::Lists::Held();
    // The sample has no guaranteed gacha in group 1, so one is added to the popup's own copy of
    // the lists. Its ordinary odds group is 1 and its final-draw group is 2, and its reference
    // name supplies the button text and the second popup's title.
    lists.gachas.push_back(PopupGacha(91, 1, 2, 1, 2, "SR以上確定"));
    GachaPopupProbability* popup = GachaPopupProbability::Open(Buttons().MainGacha(), false, lists);
    ASSERT_NE(popup, nullptr);
    runtime.Step();
    ASSERT_TRUE(Shown(*popup, "Ref_About_Body"));
    engine::Object* jump = Content(*popup)->Find("Ref_About_Body")->FindDescendant("Ref_Jump_GachaOdds_Base");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(FindNodeComponent<engine::Text>(*jump, "Jump_GachaOdds_Text")->GetText(), "SR以上確定の提供割合");
    jump->GetComponent<engine::Button>()->OnClick().Raise();
    runtime.Step();
    // The first popup keeps hold of the one it opened, so the two can be told apart although they
    // are of the same class.
    GachaPopupProbability* last = popup->LastOddsPopup();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->lastOdds);
    EXPECT_EQ(last->GachaData()->id(), 91);
    EXPECT_EQ(TextOf(*last, "Ref_GachaTitle/Ref_Gacha_Title"), "SR以上確定");
    EXPECT_FALSE(Shown(*last, "Ref_About_Body")) << "the final-draw popup shows no about panel";
    // The sum differs from the 4100 of the ordinary odds, which shows that the second popup read
    // the final-draw group and not the first one.
    EXPECT_EQ(last->Sum(), 900) << "odds group 2";
    // Both appear animations must be over before the back key is pressed, so that the key meets
    // popups that are ready to close.
    ASSERT_TRUE(StepFrames([&] { return !last->IsRunningAppearEnumeartor() && !popup->IsRunningAppearEnumeartor(); }));

    // Each popup gets its own reference, so the test can see which one a key press destroyed and
    // never touches a dead one.
    const engine::Ref<GachaPopupProbability> first(popup);
    const engine::Ref<GachaPopupProbability> top(last);
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    ASSERT_TRUE(StepFrames([&] { return !top; }));
    EXPECT_TRUE(first) << "the ordinary popup stays";
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim) << "the final-draw popup leaves the pages stopped";
    // The second press reaches the ordinary popup, now on top. Only its closing lets the pages
    // turn again.
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    ASSERT_TRUE(StepFrames([&] { return !first; }));
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
}

TEST_F(GachaPopupProbabilityTest, TheCloseButtonClosesThePopupAndTheScenePagesAgain) {
    // Leaves out the flag and the lists, so the popup opens with its defaults.
    GachaPopupProbability* popup = GachaPopupProbability::Open(Buttons().MainGacha());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepFrames([&] { return !popup->IsRunningAppearEnumeartor(); }));
    const engine::Ref<GachaPopupProbability> held(popup);
    popup->GetObject().Find("button_common_close")->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(StepFrames([&] { return !held; }));
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
}

TEST_F(GachaPopupProbabilityTest, RowsExistOnlyForSlotsThatHaveBeenInViewAndScrolledRowsAreRefilled) {
    std::vector<std::shared_ptr<const TemporaryGachaOdds>> odds;
    // The weights run from 1 to 60, so no two rows have the same share and a row left with old
    // contents shows up in its text. The rewards go round the eleven characters 10005 to 10015,
    // and every seventh row is labelled.
    for (int32_t i = 0; i < 60; ++i) odds.push_back(PopupOdds(i + 1, 9, i + 1, 4, 10005 + i % 11, i % 7 == 0));
    GachaPopupProbability* popup = OpenOn(odds);
    ASSERT_NE(popup, nullptr);
    runtime.Step();
    const size_t first = popup->ListItems().size();
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, 30u) << "only the slots in view get rows";
    for (int32_t i = 0; i < popup->Fill().SlotCount(); ++i) {
        const engine::Object* slot = popup->Fill().Slot(i);
        // Before scrolling this holds both ways: a slot in view has a row, and one out of view has
        // none.
        EXPECT_EQ(slot->ChildCount() > 0, popup->Fill().InView(*slot)) << "slot " << i;
    }
    ExpectRowsMatchTheirSlots(*popup);

    auto* content = Content(*popup)->GetComponent<engine::RectTransform>();
    const engine::Vector2 start = content->AnchoredPosition();
    size_t most = first;
    for (int step = 1; step <= 40; ++step) {
        // Each position is counted from the start and not from the last step, so the fortieth lies
        // exactly 120 * 40 = 4800 beyond it.
        content->SetAnchoredPosition({start.x, start.y + 120.0f * static_cast<float>(step)});
        runtime.Step();
        most = std::max(most, popup->ListItems().size());
        ASSERT_NO_FATAL_FAILURE(ExpectRowsMatchTheirSlots(*popup));
    }
    // The largest number of rows seen may exceed the first view by five at the most. If rows were
    // not reused, the number would grow with every slot that passes.
    EXPECT_LT(most, first + 6) << "rows scrolled out are taken over";
    // Jumps back in one move. The top slots may have given up their rows on the way down, and a
    // single frame must fill them again.
    content->SetAnchoredPosition(start);
    runtime.Step();
    ASSERT_NO_FATAL_FAILURE(ExpectRowsMatchTheirSlots(*popup));
    for (int32_t i = 0; i < popup->Fill().SlotCount(); ++i) {
        const engine::Object* slot = popup->Fill().Slot(i);
        if (popup->Fill().InView(*slot)) {
            // Exactly one row: none would leave a gap, and two would mean that a new row was laid
            // over one still there. Slots out of view are not checked, since they may keep a row
            // until it is needed elsewhere.
            EXPECT_EQ(slot->ChildCount(), 1u) << "slot " << i << " refilled";
        }
    }
    const auto* label = popup->ListItems().front()->GetObject().Find("Ref_Name/Ref_Appear_Up_Icon");
    ASSERT_NE(label, nullptr);
}

}  // namespace
