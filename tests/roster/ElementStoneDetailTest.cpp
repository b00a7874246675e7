/*
 * Opens the element stone popup from a master row and from an owned stone, and compares its nodes
 * with the sample master set. Each table case carries a function that opens the popup and the
 * texts expected of it; one parameterised body reads the nodes before the popup has begun to
 * appear. The plain tests after it cover stones that open nothing, and the picture viewer on top
 * of the popup. Those that press buttons or the back key first bring the view through its
 * in-animation, because the listener is attached only then.
 */
#include "roster/detail/ElementStoneDetail.h"

#include "DetailPopupFixture.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterFormationPattern.h"
#include "engine/Image.h"
#include "shell/ImageViewer.h"
#include "ui/Thum320x500.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using roster_testing::Active;
using roster_testing::ShownIcons;
using roster_testing::TextOf;

constexpr int32_t WaterStone = 20002;  // main passive 2102, whose description holds "<br>"
constexpr int32_t IceOrb = 20010;      // passives 2110, 2101, 2102, 2103

// The popup is opened through a function because the case values are built when the tests are
// registered, before SetUp has loaded the master rows or the user's lists.
struct StoneDetailCase {
    const char* name;
    std::function<ElementStoneDetail*()> open;
    int32_t stoneId;
    const char* levelText;
    std::vector<int32_t> awakeningMarks;
    std::string bless;
    std::string subEffect1;
    std::string subEffect2;
};

// Without this, GoogleTest would print a failing case as raw bytes; it finds the overload by
// argument-dependent lookup.
void PrintTo(const StoneDetailCase& c, std::ostream* out) { *out << c.name; }

class ElementStoneDetailForm : public roster_testing::DetailPopupTest, public testing::WithParamInterface<StoneDetailCase> {};

TEST_P(ElementStoneDetailForm, ShowsTheStonesFormationBlessSubEffectsAndAwakenings) {
    const StoneDetailCase& c = GetParam();
    ElementStoneDetail& popup = Made(c.open());
    const ElementStoneDetail_NodeGroup nodes = popup.NodeGroup();
    const MasterElementStone& master = *MasterData::elementStoneList().at(c.stoneId);
    EXPECT_EQ(TextOf(nodes.NameText), master.name());
    EXPECT_EQ(TextOf(nodes.FormationLevelText), c.levelText);
    // The marks run from 1 to the grade less one: grade 1 gives none, grade 3 gives {1, 2} and
    // grade 4 gives {1, 2, 3}.
    EXPECT_EQ(ShownIcons(nodes.AwakeningIcons), c.awakeningMarks);
    EXPECT_EQ(TextOf(nodes.BlessText), c.bless);
    EXPECT_EQ(TextOf(nodes.SubEffect1Text), c.subEffect1);
    EXPECT_EQ(TextOf(nodes.SubEffect2Text), c.subEffect2);
    EXPECT_EQ(TextOf(nodes.FormationEffectText), master.ElementSkillActive().description()) << "as it comes";
    EXPECT_EQ(TextOf(nodes.ProfileText), master.description());
    EXPECT_EQ(ShownIcons(nodes.AttributeIcons), std::vector<Attribute>{master.attribute()});
    const engine::Image* icon = nodes.FormationIcon ? nodes.FormationIcon->GetComponent<engine::Image>() : nullptr;
    ASSERT_NE(icon, nullptr);
    const MasterFormationPattern& pattern = master.MasterFormationPattern();
    EXPECT_EQ(icon->GetSprite(), AssetBundleCache::GetFormationIcon(pattern.pattern1(), pattern.pattern2(), pattern.pattern3()));
    // The comparison above would also hold if both sprites were null, so the sprite itself is
    // checked too.
    EXPECT_NE(icon->GetSprite(), nullptr);
    ASSERT_TRUE(nodes.Thum320x500Position);
    EXPECT_NE(nodes.Thum320x500Position->GetComponentInChildren<Thum320x500>(), nullptr);
    EXPECT_FALSE(popup.HasStartedAppear());
}

// Skill level 4 is what the level text shows, whatever the grade. A firstPassive of -1 leaves the
// stone's own passive alone, since 0 is a meaningful value: no first passive. The user's list
// keeps the stone alive after this returns.
ElementStoneDetail* OwnedStoneDetail(int32_t stoneId, int32_t grade, int32_t firstPassive = -1) {
    auto stone = roster_testing::OwnStone(5, stoneId, grade, 4);
    if (firstPassive >= 0) stone->skill_passive1 = firstPassive;
    return ElementStoneDetail::Create(*stone);
}

// The water stone's bless loses its "<br>", while the same passive as the second sub effect of the
// ice orb keeps it. Sub effects are blank at grade 1 and filled at grades 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Table, ElementStoneDetailForm,
    testing::Values(
        StoneDetailCase{"TheMasterFormAtLevelOneWithoutMarksOrSubEffects",
                        [] { return ElementStoneDetail::Create(MasterData::elementStoneList().at(WaterStone)); },
                        WaterStone, "1", {}, "攻撃力が少し上がる。(石の力)", "", ""},
        StoneDetailCase{"OwnedWithoutAwakeningsTheBlessOnlyWithoutItsBreak",
                        [] { return OwnedStoneDetail(WaterStone, 1); }, WaterStone, "4", {}, "攻撃力が少し上がる。(石の力)", "", ""},
        StoneDetailCase{"OwnedAfterTwoAwakeningsTheSubEffectsAsTheyCome", [] { return OwnedStoneDetail(IceOrb, 3); },
                        IceOrb, "4", {1, 2}, "HPと攻撃力が上がる。", "HPが少し上がる。", "攻撃力が少し上がる。<br>(石の力)"},
        StoneDetailCase{"WithoutAFirstPassiveTheMastersMainPassiveStays",
                        [] { return OwnedStoneDetail(roster_testing::FlameStone, 4, 0); }, roster_testing::FlameStone,
                        "4", {1, 2, 3}, "HPが少し上がる。", "攻撃力が少し上がる。<br>(石の力)", "防御力が少し上がる。"}),
    [](const testing::TestParamInfo<StoneDetailCase>& info) { return std::string(info.param.name); });

class ElementStoneDetailTest : public roster_testing::DetailPopupTest {};

// The typed empty pointer picks the master overload. The last check makes sure a refused stone
// leaves no popup behind under the root.
TEST_F(ElementStoneDetailTest, AStoneTheTableLacksOpensNothingAndIsLogged) {
    SaveElementStone stranger;
    stranger.id = 8;
    stranger.element_stone_id = 29999;
    EXPECT_EQ(ElementStoneDetail::Create(stranger), nullptr);
    EXPECT_EQ(ElementStoneDetail::Create(std::shared_ptr<const MasterElementStone>()), nullptr);
    EXPECT_NE(Logged().find("no stone row 29999"), std::string::npos) << Logged();
    EXPECT_TRUE(PopupsOf<ElementStoneDetail>().empty());
}

TEST_F(ElementStoneDetailTest, TheMagnifierOpensTheStonesPictureAndCloseAndTheTopmostBackKeyCloseIt) {
    ElementStoneDetail& popup = Shown(ElementStoneDetail::Create(MasterData::elementStoneList().at(WaterStone)));
    // The reference dangles once the popup is destroyed; the Ref turns false instead, so it can be
    // tested afterwards.
    const engine::Ref<ElementStoneDetail> ref = &popup;
    Click(popup.NodeGroup().ImageButton);
    ASSERT_EQ(PopupsOf<ImageViewer>().size(), 1u);
    // The viewer also has to finish appearing, or the back key would not yet find its listener.
    ImageViewer& viewer = Shown(PopupsOf<ImageViewer>().front());
    EXPECT_EQ(viewer.NodeGroup().Image->GetSprite(),
              AssetBundleCache::GetSprite("Download/ElementStone/Pack_el20002/Image/standing.png"));
    const engine::Ref<ImageViewer> viewerRef = &viewer;
    PressBack();
    EXPECT_TRUE(StepUntilGone(viewerRef));
    EXPECT_TRUE(ref) << "not the topmost popup";
    Click(popup.NodeGroup().CloseButton);
    EXPECT_TRUE(StepUntilGone(ref));
}

}  // namespace
