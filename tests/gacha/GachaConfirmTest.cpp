// The draw confirmation over the gacha scene after a login against the development server: its layout
// by payment and balance, its texts, the draw it sends, the way to the gem shop and its closing.
#include "gacha/GachaConfirm.h"

#include "GachaSceneFixture.h"
#include "content/TableCsvReader.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Asset.h"
#include "engine/Text.h"
#include "gacha/GachaPopupProbability.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/net/HTTPRequest.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "shop/GemPurchase.h"
#include "shop/ShopViews.h"
#include "state/SaveData.h"
#include "state/GemBalance.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryGacha.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

// The cases fill this by position: {3, 2, 4, 1, 1} is gacha 3, paid type 2, item 4, price 1 and
// one draw, with the default title. An empty {} is ten draws for 500 gems. A new field in the
// middle would shift the values of these cases.
struct ConfirmGacha {
    int32_t id = 2;
    int32_t paidType = 0;
    int32_t itemId = 1;
    int32_t price = 500;
    int32_t number = 10;
    std::string title = "ノーマルガチャ";
};

// Goes through the CSV reader and FromRow, so the gacha is built from a table row and not by
// setting its fields. The title is written without quotes, so a comma in it would shift the
// columns after it.
std::shared_ptr<const TemporaryGacha> MakeGacha(const ConfirmGacha& row) {
    const std::string csv = "id,gacha_group_id,type,gacha_odds_group_id,last_gacha_odds_group_id,number,paid_type,item_id,"
                            "price,button_no,reference_gacha_name,title,sub_title,daily_draw_limit\n" +
                            std::to_string(row.id) + ",1,1,1,0," + std::to_string(row.number) + "," +
                            std::to_string(row.paidType) + "," + std::to_string(row.itemId) + "," +
                            std::to_string(row.price) + ",2,," + row.title + ",,0\n";
    auto reader = TableCsvReader::Load("gacha.csv", csv);
    EXPECT_TRUE(reader.Ok());
    EXPECT_TRUE(reader->Step());
    return TemporaryGacha::FromRow(*reader);
}

/// The balances the store would hold.
class HeldGems final : public GemBalance {
public:
    int32_t FreeGems() const override { return free; }
    int32_t PaidGems() const override { return paid; }
    // Derived from the two parts, so 300 free and 200 paid gems are 500 for a price that takes
    // both kinds.
    int32_t TotalGemAmount() const override { return free + paid; }
    void SetFreeGems(int32_t amount) override { free = amount; }
    void SetPaidGems(int32_t amount) override { paid = amount; }
    int32_t free = 0;
    int32_t paid = 0;
};

class GachaConfirmTest : public gacha_test::GachaSceneFixture {
protected:
    void SetUp() override {
        GachaSceneFixture::SetUp();
        // The base set-up may skip or fail, and a return there does not end this method, so the
        // registration has to be held back here.
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterShopViews(runtime.runtime.Registry());
    }
    void TearDown() override {
        // The global balance points at the member of this fixture and must be cleared before the
        // fixture is destroyed. This also runs after a skipped set-up, where it was never set.
        SetGemBalance(nullptr);
        GachaSceneFixture::TearDown();
    }
    /// The scene with the balances given (items: the count of the gacha's item, none: as held), then the
    /// confirmation of the gacha, shown with its listener.
    void OpenOn(const ConfirmGacha& row, int32_t freeGems, int32_t paidGems, int32_t items = -1) {
        // A fatal assertion leaves only this helper, not the test, which is why the callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(ReachGacha());
        gems.free = freeGems;
        gems.paid = paidGems;
        // Replaces the balance on the client alone, and only after the login and the way to the
        // scene. The server keeps its own count, which the draw test relies on.
        SetGemBalance(&gems);
        ASSERT_EQ(SaveData::GetBuyingGemValue(), paidGems);
        // Zero is a real count here and sets the stack to none; a negative number leaves the items
        // as they are.
        if (items >= 0) {
            bool held = false;
            for (const auto& item : SaveData::ItemList())
                if (item && item->ItemId == row.itemId) item->Number = items, held = true;
            // With no stack of the item in the list there is nothing to overwrite, so one is
            // added. The check on GetItemCount below holds for both ways.
            if (!held) {
                auto stack = std::make_shared<SaveItem>();
                stack->ItemId = row.itemId;
                stack->Number = items;
                SaveData::ItemList().push_back(stack);
            }
            ASSERT_EQ(SaveData::GetItemCount(row.itemId), items);
        }
        popup = GachaConfirm::Open(MakeGacha(row));
        ASSERT_TRUE(popup);
        // Waits for the listener because the popup takes input only from then on. The popup is
        // tested first in the condition, as the reference turns empty once the popup is gone.
        ASSERT_TRUE(StepFrames([&] { return popup && popup->GetInputListener(); })) << Describe();
    }
    // Looks at the node's own active flag, not at its parents. A path that finds nothing counts as
    // not shown, so a renamed node can't be told from a hidden one here.
    bool Shown(const std::string& path) const {
        const engine::Object* node = popup->GetObject().Find(path);
        return node && node->ActiveSelf();
    }
    std::string TextAt(const std::string& path) const {
        const auto* text = FindNodeComponent<engine::Text>(popup->GetObject(), path);
        // The marker keeps a missing text node apart from one whose text is empty.
        return text ? text->GetText() : "<none>";
    }
    void Press(const char* path) {
        auto* button = FindNodeComponent<engine::Button>(popup->GetObject(), path);
        ASSERT_NE(button, nullptr) << path;
        // Raises the click directly, without a touch or a hit test, so the scene's blocker or an
        // overlying popup does not stop it.
        button->OnClick().Raise();
    }
    static bool Blocked() { return Node(Gacha::RaycastName)->ActiveSelf(); }

    // Turns empty when the popup is destroyed, which the tests use to see that it has gone.
    engine::Ref<GachaConfirm> popup;
    HeldGems gems;
};

struct LayoutCase {
    // Becomes the name of the test, so it has to be unique in the table and made of letters and
    // digits.
    const char* what;
    ConfirmGacha gacha;
    int32_t freeGems;
    int32_t paidGems;
    int32_t items;
    bool isShort;
    bool cancel;
    bool redCancel;
    bool draw;
    bool buy;
    bool gemAlert;
    const char* before;
    const char* after;
    const char* icon;
};

class GachaConfirmLayouts : public GachaConfirmTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(GachaConfirmLayouts, FollowThePaymentAndTheBalance) {
    const LayoutCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenOn(row.gacha, row.freeGems, row.paidGems, row.items));
    EXPECT_EQ(popup->Short(), row.isShort);
    EXPECT_TRUE(Blocked()) << "the scene is blocked while the popup is open";
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim) << "the pages stand still";
    EXPECT_EQ(Shown(GachaConfirm::CancelButtonPath), row.cancel);
    EXPECT_EQ(Shown(GachaConfirm::RedCancelButtonPath), row.redCancel);
    EXPECT_EQ(Shown(GachaConfirm::GachaButtonPath), row.draw);
    EXPECT_EQ(Shown(GachaConfirm::BuyButtonPath), row.buy);
    // The node name contains a full-width underscore before "Text". With a plain one the path
    // would find nothing, and Shown would report false for every row.
    EXPECT_EQ(Shown("PopFrame/Ref_Content/Ref_Alert/Ref_Gem_Alert＿Text"), row.gemAlert);
    EXPECT_EQ(Shown("PopFrame/Ref_Content/Ref_Alert/Ref_NotItem_Alert_Text"), row.isShort);
    EXPECT_EQ(Shown("PopFrame/Ref_Content/Ref_ItemCount/Ref_Gacha_Confirm_Arrow"), !row.isShort);
    EXPECT_EQ(Shown("PopFrame/Ref_Content/Ref_ItemCount/Ref_After_ItemCount_Text"), !row.isShort);
    EXPECT_EQ(TextAt("PopFrame/Ref_Content/Ref_ItemCount/Ref_Brfore_ItemCount_Text"), row.before);
    // The text is filled in even when its node is hidden, so the cases that fall short still
    // expect a negative remainder such as "-50".
    EXPECT_EQ(TextAt("PopFrame/Ref_Content/Ref_ItemCount/Ref_After_ItemCount_Text"), row.after);
    const auto* icon = FindNodeComponent<engine::Image>(popup->GetObject(), "PopFrame/Ref_Content/Ref_ItemCount/Ref_Item_Icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetSprite(), nullptr);
    EXPECT_EQ(icon->GetSprite()->Name(), row.icon);
}

// The rows sit on both sides of the price. 300 + 200 gems meet 500 exactly and leave 0, while 300
// + 199 fall short with -1. For the paid gacha 600 free gems don't count, so 50 - 100 gives -50.
// Falling short on gems swaps the draw for the shop and the plain cancel for the red one; falling
// short on items leaves the plain cancel alone. The gem note appears only for an affordable draw
// of paid type 0, whose icon is that of item 2 although the row names item 1.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaConfirmLayouts,
    testing::Values(
        LayoutCase{"AnItemGachaShortOfItemsOffersOneCentredCancelAndNoShop", {3, 2, 4, 1, 1}, 600, 0, 0, true, true,
                   false, false, false, false, "0", "-1", "icon_item00004"},
        LayoutCase{"AnItemGachaWithItemsDrawsWithoutTheGemNote", {3, 2, 4, 1, 1}, 0, 0, 3, false, true, false, true,
                   false, false, "3", "2", "icon_item00004"},
        LayoutCase{"PaidGemsCountAloneSoFreeGemsDoNotHelp", {5, 1, 1, 100, 1}, 600, 50, -1, true, false, true, false,
                   true, false, "50", "-50", "icon_item00001"},
        LayoutCase{"EnoughPaidGemsDrawWithoutTheGemNote", {5, 1, 1, 100, 1}, 0, 120, -1, false, true, false, true,
                   false, false, "120", "20", "icon_item00001"},
        LayoutCase{"ABalanceEqualToThePriceIsEnoughAndLeavesZero", {2, 0, 1, 500, 10}, 300, 200, -1, false, true,
                   false, true, false, true, "500", "0", "icon_item00002"},
        LayoutCase{"GemsShortOfThePriceOfferTheShop", {2, 0, 1, 500, 10}, 300, 199, -1, true, false, true, false, true,
                   false, "499", "-1", "icon_item00002"}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.what; });

TEST_F(GachaConfirmTest, TheCentredCancelKeepsItsHeight) {
    ASSERT_NO_FATAL_FAILURE(OpenOn({3, 2, 4, 1, 1}, 600, 0, 0));
    const engine::Object* cancel = popup->GetObject().Find(GachaConfirm::CancelButtonPath);
    const engine::Object* draw = popup->GetObject().Find(GachaConfirm::GachaButtonPath);
    EXPECT_EQ(cancel->LocalPosition().x, 0);
    // The draw button is hidden in this layout but still found, and its height serves as the
    // reference for the cancel that moved to the middle.
    EXPECT_EQ(cancel->LocalPosition().y, draw->LocalPosition().y);
}

TEST_F(GachaConfirmTest, TheTextsNameTheGachaThePriceTheDrawsAndTheItem) {
    ConfirmGacha gacha;
    // The line breaks must vanish from the title without leaving a space.
    gacha.title = "星降る<br>夜の<br>ガチャ";
    ASSERT_NO_FATAL_FAILURE(OpenOn(gacha, 600, 0));
    EXPECT_EQ(TextAt("PopFrame/Ref_Title/Ref_Text_Title_Label"), "星降る夜のガチャ");
    EXPECT_EQ(TextAt("PopFrame/Ref_Content/Gacha_Confirm_Text"), "無償ジェムを500個使って\n10回ガチャを引きますか？");
    EXPECT_EQ(TextAt("PopFrame/Ref_Content/Ref_ItemCount/Ref_Item_Text"), "無償ジェム");
    EXPECT_EQ(TextAt("PopFrame/Ref_Content/Ref_Alert/Ref_NotItem_Alert_Text"), "{item}が足りません")
        << "hidden, and left as the template has it";
}

// Tickets are counted with 枚 where gems use 個, and the item's name replaces {item} in the alert
// now that it is shown.
TEST_F(GachaConfirmTest, AShortItemGachaNamesTheMissingItem) {
    ASSERT_NO_FATAL_FAILURE(OpenOn({3, 2, 4, 1, 1}, 600, 0, 0));
    EXPECT_EQ(TextAt("PopFrame/Ref_Content/Ref_Alert/Ref_NotItem_Alert_Text"), "ガチャチケットが足りません");
    EXPECT_EQ(TextAt("PopFrame/Ref_Content/Gacha_Confirm_Text"), "ガチャチケットを1枚使って\n1回ガチャを引きますか？");
}

// PaymentOf is static, so no scene or popup is needed. Paid type 7 is none of the known kinds, and
// the item 1 that the row names must not show through.
TEST_F(GachaConfirmTest, AnUnknownPaymentShowsItemZeroAndNoBalance) {
    EXPECT_EQ(GachaConfirm::PaymentOf(*MakeGacha({2, 7, 1, 500, 10})).itemId, 0);
    EXPECT_EQ(GachaConfirm::PaymentOf(*MakeGacha({2, 7, 1, 500, 10})).balance, 0);
    EXPECT_EQ(GachaConfirm::PaymentOf(*MakeGacha({2, 7, 1, 500, 10})).counterSuffix, "");
}

TEST_F(GachaConfirmTest, TheDrawSendsOneRequestGoesAtOnceAndTheRefusalGivesTheSceneBack) {
    // The starter holds 300 gems: the server refuses the draw of 500 that the client believes paid.
    ASSERT_NO_FATAL_FAILURE(OpenOn({}, 500, 0));
    // Forgets the requests of the login and the scene, so that the count below covers the draw
    // alone.
    ClearRequests();
    const auto sent = popup->Draw();
    EXPECT_EQ(popup->Draw(), nullptr) << "a second press in the frame";
    // A press on the button goes the same way as the two calls above and must not send a second
    // request either; the count of 1 below proves it.
    Press(GachaConfirm::GachaButtonPath);
    ASSERT_NE(sent, nullptr);
    const auto& raw = sent->Request()->GetRawBody();
    ASSERT_TRUE(raw.has_value());
    // The id travels as a JSON string, not a number. Parsing both sides keeps spacing out of the
    // comparison.
    EXPECT_EQ(nlohmann::json::parse(raw->begin(), raw->end()), nlohmann::json::parse(R"({"GachaId": "2"})"));
    EXPECT_TRUE(Blocked());
    // One frame is enough because a draw skips the disappearance that the cancel buttons and the
    // back key go through.
    runtime.Step();
    EXPECT_FALSE(popup) << "gone at once";
    EXPECT_TRUE(Blocked()) << "the blocker stays while the draw is under way";
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim) << "no after-disappear step ran";
    ASSERT_TRUE(StepFrames([&] { return sent->Finished(); })) << Describe();
    EXPECT_EQ(Count("gacha/start"), 1);
    EXPECT_NE(sent->ErrorCode(), NetworkErrorCode::None);
    EXPECT_FALSE(Blocked()) << "the refusal releases the scene behind its reaction";
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
}

TEST_F(GachaConfirmTest, TheShopButtonOpensTheGemShopAndGivesTheSceneItsInputWithoutTurningPages) {
    ASSERT_NO_FATAL_FAILURE(OpenOn({}, 100, 0));
    ClearRequests();
    Press(GachaConfirm::BuyButtonPath);
    // The second press comes before the frame that removes the popup, so the handler has to cope
    // with being called twice.
    Press(GachaConfirm::BuyButtonPath);
    // The input is given back by the press itself, before the popup is gone; the turning of pages
    // is not.
    EXPECT_FALSE(Blocked());
    runtime.Step();
    EXPECT_FALSE(popup) << "gone at once";
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim);
    // No store runs beside this scene: the gem shop's opening answers with its notice.
    EXPECT_TRUE(StepFrames([&] {
        // Either outcome passes: the notice that billing is not supported, or a gem shop that did
        // open.
        for (const CommonPopup* shown : Popups())
            if (shown->ActiveNode() && shown->ActiveNode()->Name() == "Ref_BillingNotSupported") return true;
        return GemPurchase::Instance() != nullptr;
    })) << Describe();
    EXPECT_EQ(Count("gacha/start"), 0);
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim) << "the shop opened over the scene holds the pages";
}

// OpenOn gets no item count from these cases, so the ticket gacha opens with whatever the account
// holds.
struct CloseCase {
    const char* what;
    const char* button;  ///< none: the back key
    ConfirmGacha gacha;
    int32_t freeGems;
};

class GachaConfirmCloses : public GachaConfirmTest, public testing::WithParamInterface<CloseCase> {};

// Closing differs from drawing and shopping: the popup stays for its disappearance, and only after
// that are the blocker lifted and the pages set turning again.
TEST_P(GachaConfirmCloses, GiveTheSceneItsInputAndTurningPagesBackAfterTheDisappearance) {
    const CloseCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenOn(row.gacha, row.freeGems, 0));
    ClearRequests();
    if (row.button)
        Press(row.button);
    else
        PressBackKey();
    // Still there right after the press, so the next two checks can look at it while it is
    // closing.
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor());
    EXPECT_EQ(popup->Draw(), nullptr) << "a draw once it is closing sends nothing";
    ASSERT_TRUE(StepFrames([&] { return !popup; })) << Describe();
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
    EXPECT_EQ(Count("gacha/start"), 0);
}

// The balance picks the button on show: 600 gems cover the price of 500 and give the plain cancel,
// 100 do not and give the red one.
INSTANTIATE_TEST_SUITE_P(Table, GachaConfirmCloses,
                         testing::Values(CloseCase{"TheCancel", GachaConfirm::CancelButtonPath, {}, 600},
                                         CloseCase{"TheRedCancel", GachaConfirm::RedCancelButtonPath, {}, 100},
                                         CloseCase{"TheCentredCancel", GachaConfirm::CancelButtonPath, {3, 2, 4, 1, 1}, 0},
                                         CloseCase{"TheBackKeyWhileTopmost", nullptr, {}, 600}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return info.param.what; });

TEST_F(GachaConfirmTest, TheBackKeyLeavesThePopupUnderAnother) {
    ASSERT_NO_FATAL_FAILURE(OpenOn({}, 600, 0));
    // Opened from the same gacha and placed over the confirmation, which makes it the one to
    // receive the back key.
    const engine::Ref<GachaPopupProbability> above(GachaPopupProbability::Open(popup->GachaData()));
    ASSERT_TRUE(above);
    ASSERT_TRUE(StepFrames([&] { return above && above->GetInputListener(); })) << Describe();
    PressBackKey();
    EXPECT_FALSE(popup->IsRunningDisappearEnumeartor()) << "the odds above it close";
    ASSERT_TRUE(StepFrames([&] { return !above; })) << Describe();
    // Closing the upper popup must not free the scene while the confirmation below is still open.
    EXPECT_TRUE(Blocked());
    PressBackKey();
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor()) << "now it is the topmost";
}

}  // namespace
