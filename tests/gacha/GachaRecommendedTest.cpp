// The recommended reward pages of the sample's group 1 in the gacha scene: their pictures and stats,
// the sparkle effect by the page's place in the viewport, and the detail action's hold on the paging.
#include "gacha/GachaRecommended.h"

#include "GachaSceneFixture.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryGachaOdds.h"
#include "ui/DetailPopups.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each test reaches home and then the gacha scene before it asks for pages, because Pages goes
// through the scene's instance.
class GachaRecommendedTest : public gacha_test::GachaSceneFixture {
protected:
    static std::vector<GachaRecommended*> Pages() {
        return Gacha::Instance()->GetObject().GetComponentsInChildren<GachaRecommended>(true);
    }
    /// Puts the page at that distance from its viewport's middle and tells it the view moved.
    static void PlaceAt(GachaRecommended& page, float widths) {
        // The viewport is the page's grandparent. The distance counts in page widths: with a width
        // of 400, 1.5 puts the page 600 to the right of the viewport's position and -1.5 as far to
        // the left.
        const engine::Object* viewport = page.GetObject().Parent()->Parent();
        const float width = page.GetObject().GetComponent<engine::RectTransform>()->Size().x;
        engine::Vector3 at = page.GetObject().Position();
        at.x = viewport->Position().x + widths * width;
        page.GetObject().SetPosition(at);
        // Called directly, so the page judges its new place at once, without waiting for a frame
        // or a scroll event.
        page.OnScrolled({0, 0});
    }
};

TEST_F(GachaRecommendedTest, TheLastRewardOpensTheLoopAndEachShowsItsPickupOrTheDummy) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    const auto pages = Pages();
    // Two rewards give three pages: a copy of the last one stands in front, hence the ids 102,
    // 101, 102. The count is asserted first because the lines below index the pages.
    ASSERT_EQ(pages.size(), 3u) << "the last reward, then both in order";
    EXPECT_EQ(pages[0]->TemporaryGachaOdds->id(), 102);
    EXPECT_EQ(pages[1]->TemporaryGachaOdds->id(), 101);
    EXPECT_EQ(pages[2]->TemporaryGachaOdds->id(), 102);
    // The character c10001 has a pickup picture of its own; c10009 and the equipment and stone ids
    // below come out as the dummy of their kind.
    EXPECT_EQ(GachaRecommended::PictureOf(1, GachaRecommended::CharacterReward, "c10001"),
              GachaRecommended::PickupPath(1, "c10001"));
    EXPECT_EQ(GachaRecommended::PictureOf(1, GachaRecommended::CharacterReward, "c10009"),
              GachaRecommended::DummyCharacter);
    EXPECT_EQ(GachaRecommended::PictureOf(2, GachaRecommended::EquipmentReward, "eq00001"),
              GachaRecommended::DummyEquipment);
    EXPECT_EQ(GachaRecommended::PictureOf(2, GachaRecommended::ElementStoneReward, "el00001"),
              GachaRecommended::DummyElementStone);
    const auto* picture = FindNodeComponent<engine::Image>(pages[1]->GetObject(), "Ref_Bg");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetSprite(), nullptr);
    const auto* hp = FindNodeComponent<engine::Text>(pages[1]->GetObject(), "Ref_Status/Ref_MaxHP");
    ASSERT_NE(hp, nullptr);
    EXPECT_FALSE(hp->GetText().empty()) << "the character's stats at its maximum level";
}

// The flag is the state expected when the page arrives from outside; arriving from inside differs
// in the row of exactly one width.
struct ViewportCase {
    const char* what;
    float widths;
    bool effect;
};

class GachaRecommendedViewport : public GachaRecommendedTest, public testing::WithParamInterface<ViewportCase> {};

TEST_P(GachaRecommendedViewport, TheEffectFollowsWhetherThePageIsInView) {
    const ViewportCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    // The scene's own scrolling is stopped so that only the test moves the page.
    Gacha::Instance()->IsDetailAnim = false;
    GachaRecommended& page = *Pages().at(2);
    // Three widths away is the known start without an effect, so whatever appears after the next
    // move is due to that move.
    PlaceAt(page, 3);
    ASSERT_EQ(page.EffectObj(), nullptr);
    PlaceAt(page, row.widths);
    EXPECT_EQ(page.EffectObj() != nullptr, row.effect) << "from outside";
    PlaceAt(page, 0);
    ASSERT_NE(page.EffectObj(), nullptr);
    const engine::Object* effect = page.EffectObj();
    PlaceAt(page, 0.5f);
    // Compares the object and not just its presence, so an effect destroyed and made anew on a
    // scroll within the view would fail here.
    EXPECT_EQ(page.EffectObj(), effect) << "made once";
    PlaceAt(page, row.widths);
    // Exactly one width is the border where nothing changes. From outside there was no effect and
    // none is made; from inside the effect stays, so the row's false is overridden here. At 1.5
    // both sides are false and the effect must be gone.
    EXPECT_EQ(page.EffectObj() != nullptr, row.effect || row.widths == 1) << "from inside";
}

INSTANTIATE_TEST_SUITE_P(Table, GachaRecommendedViewport,
                         testing::Values(ViewportCase{"InsideMakesIt", 0.25f, true},
                                         ViewportCase{"ExactlyOneWidthLeavesItAsItIs", 1, false},
                                         ViewportCase{"OutsideTakesItAway", 1.5f, false},
                                         ViewportCase{"OutsideOnTheLeftToo", -1.5f, false}),
                         [](const testing::TestParamInfo<ViewportCase>& info) { return info.param.what; });

/// A character's detail that stays open until the test closes it.
class HeldCharacterDetail final : public DetailPopups {
public:
    // Installs itself for as long as it lives, so a test makes it before calling OnDetail and
    // keeps it in scope until the popup is closed.
    HeldCharacterDetail() { SetDetailPopups(this); }
    ~HeldCharacterDetail() override { SetDetailPopups(nullptr); }
    void CharacterDetail(const std::shared_ptr<SaveCharacter>& character, bool attention,
                         std::function<void()> afterDisappear) override {
        // The callback is stored and not called, which keeps the popup open as far as the page can
        // tell. The test plays the closing by calling it.
        shown = character;
        this->attention = attention;
        close = std::move(afterDisappear);
    }
    std::shared_ptr<SaveCharacter> shown;
    bool attention = false;
    std::function<void()> close;
};

TEST_F(GachaRecommendedTest, TheDetailHoldsThePagingUntilThePopupHasGone) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    HeldCharacterDetail details;
    // Page 1 shows reward 101, whose character is 10001.
    Pages().at(1)->OnDetail();
    ASSERT_NE(details.shown, nullptr);
    EXPECT_EQ(details.shown->chara_id, 10001);
    EXPECT_TRUE(details.shown->IsMaxLv()) << "shown at its maximum level";
    EXPECT_TRUE(details.attention);
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim);
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(details.close);
    details.close();
    // Paging comes back only through the callback; until then the flag stays false.
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
}

}  // namespace
