// The side banners over group lists a test sets after the gacha scene is up: their order, the chosen
// group by an in-app link, a link to a hidden group, and a tap on the banner already shown.
#include "gacha/GachaSideButton.h"

#include "GachaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/Text.h"
#include "gacha/GachaSideButtonGroup.h"
#include "state/session/TemporaryData.h"
#include "shell/ViewNodeLookup.h"
#include "state/session/TemporaryGachaGroup.h"

#include <vector>

namespace {

// Runs on the live gacha view, so each test has to go through ReachHome and then ReachGacha before
// it calls Rebuild.
class GachaSideButtonTest : public gacha_test::GachaSceneFixture {
protected:
    /// The banners built again over these groups; the ids in their column's order.
    std::vector<int32_t> Rebuild(std::vector<TemporaryGachaGroup> groups) {
        // Each group's bundle is borrowed in the name of the Gacha view before Setup builds the
        // banners. The result is dropped on purpose.
        for (const auto& group : groups)
            static_cast<void>(AssetBundleCache::LendAssetBundle(Gacha::GroupBundle(group.id), *Gacha::Instance()));
        TemporaryData::SetGachaGroupList(std::move(groups));
        auto* sides = Gacha::Instance()->GetObject().GetComponentInChildren<GachaSideButtonGroup>(true);
        engine::Object* content = sides->GetObject().FindDescendant(GachaSideButtonGroup::ContentName);
        for (engine::Object* banner : content->Children()) {
            // The old banners are taken out of the column and destroyed at once; any left behind
            // would be counted among the new ids below.
            banner->SetParent(nullptr, false);
            runtime.runtime.DestroyImmediate(*banner);
        }
        sides->Setup();
        runtime.Step();
        std::vector<int32_t> ids;
        // Read from the column's children, so the ids show the order on screen and not the order
        // of the list passed in.
        for (engine::Object* banner : content->Children())
            ids.push_back(banner->GetComponent<GachaSideButton>()->GachaGroupNo);
        return ids;
    }
    static TemporaryGachaGroup Group(int32_t id, int32_t sortNo, int32_t bannerType = 0) {
        TemporaryGachaGroup group;
        group.id = id;
        group.sort_no = sortNo;
        group.banner_type = bannerType;
        return group;
    }
    // Collects every cursor that is switched on, so a test can tell one lit cursor from none or
    // several.
    static std::vector<engine::Object*> LitCursors() {
        std::vector<engine::Object*> lit;
        for (GachaSideButton* side : Gacha::Instance()->GetObject().GetComponentsInChildren<GachaSideButton>())
            if (engine::Object* cursor = side->GetObject().Find(GachaSideButton::CursorName); cursor->ActiveSelf())
                lit.push_back(cursor);
        return lit;
    }
};

TEST_F(GachaSideButtonTest, BannersStandBySortNumberAndALinkChoosesItsGroup) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    // Set before Rebuild, because the choice of banner is made while the banners are built.
    TemporaryData::GachaBannerLinkNumber() = 2;
    EXPECT_EQ(Rebuild({Group(1, 5), Group(2, 1), Group(3, 3), Group(4, 2, 4)}), (std::vector<int32_t>{2, 3, 1}))
        << "by sort_no; banner type 4 never shows";
    EXPECT_EQ(Buttons().CurrentGroupId(), 2);
    ASSERT_EQ(LitCursors().size(), 1u);
    EXPECT_EQ(LitCursors()[0], GachaSideButton::CursorImage());
}

TEST_F(GachaSideButtonTest, ALinkToAHiddenGroupChoosesNoBannerAndAsksForNoGroup) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    // Taken before the rebuild, to show that a link to a hidden group leaves the page on the group
    // it had.
    const int32_t shown = Buttons().CurrentGroupId();
    TemporaryData::GachaBannerLinkNumber() = 9;
    // Group 9 has banner type 5, which never opens, so the link names a group without a banner.
    EXPECT_EQ(Rebuild({Group(1, 1), Group(9, 2, 5)}), (std::vector<int32_t>{1}));
    EXPECT_TRUE(LitCursors().empty());
    EXPECT_EQ(Buttons().CurrentGroupId(), shown);
}

TEST_F(GachaSideButtonTest, ATapOnTheShownBannerChangesNothingAndAnotherMovesTheCursor) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    // No link, so the first banner, group 1, is the one chosen.
    TemporaryData::GachaBannerLinkNumber() = 0;
    ASSERT_EQ(Rebuild({Group(1, 1), Group(3, 2)}), (std::vector<int32_t>{1, 3}));
    const auto sides = Gacha::Instance()->GetObject().GetComponentsInChildren<GachaSideButton>();
    // A Ref notices when its object is destroyed, which a plain pointer could not. It still holds
    // after the tap only if the page was left alone.
    const engine::Ref<engine::Object> pages(Find("GachaDetail"));
    sides[0]->OnTap();
    runtime.Step();
    EXPECT_TRUE(pages) << "the shown group is not built again";
    EXPECT_EQ(GachaSideButton::CursorImage(), sides[0]->GetObject().Find(GachaSideButton::CursorName));
    sides[1]->OnTap();
    runtime.Step();
    EXPECT_EQ(Buttons().CurrentGroupId(), 3);
    // Comparing the whole list also proves that the first banner's cursor went out.
    EXPECT_EQ(LitCursors(), (std::vector<engine::Object*>{sides[1]->GetObject().Find(GachaSideButton::CursorName)}));
}

TEST_F(GachaSideButtonTest, TheLimitLabelCountsTheGroupsDrawsLeft) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    TemporaryGachaGroup free = Group(3, 1);
    free.draw_limit = 5;
    ASSERT_EQ(Rebuild({free}), (std::vector<int32_t>{3}));
    // Set after the banners are built, so the label has to pick up the new history on the next
    // frame. With a limit of 5 and 2 draws in the first row it shows 5 - 2 = 3; adding both rows,
    // as CheckOpen does, would give 2.
    TemporaryData::SetGachaGroupHistoryList({{1, 3, 2}, {2, 3, 1}});
    runtime.Step();
    const auto* label = FindNodeComponent<engine::Text>(
        Gacha::Instance()->GetObject().GetComponentInChildren<GachaSideButton>()->GetObject(),
        GachaSideButton::LimitTextPath);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "残り3回") << "the first history row counts";
}

}  // namespace
