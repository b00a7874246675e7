/*
 * Checks what the equipment detail popup shows and how it opens and closes, for a master row, an
 * owned piece and a display record. The table test lets each row make its own popup, then compares
 * the popup's nodes with the row's literals and with the master or record behind it. The single
 * tests cover the paths a table does not suit: a card handed in by the caller, input that opens
 * nothing, the picture viewer, and closing by the back key. Records have to be in place before a
 * popup is created, so every row and test makes them first.
 */
#include "roster/detail/EquipmentDetail.h"

#include "DetailPopupFixture.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "engine/Image.h"
#include "shell/ImageViewer.h"
#include "ui/Thum320x500.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using roster_testing::Active;
using roster_testing::FillOf;
using roster_testing::OwnPiece;
using roster_testing::ShownIcons;
using roster_testing::TextOf;

constexpr int32_t FlameRing = 30007;  // legendary finger ring of the magic type, max level 80, skill levels to 10
constexpr int32_t SkillOrb = 30010;   // hidden material, max level 1, without skill levels yet with a skill

std::shared_ptr<const MasterEquipment> EquipmentRow(int32_t id) { return MasterData::equipmentList().at(id); }

/// How the switch shows: none, On (locked) or Off.
enum class LockLook { None, On, Off };

// Reads the switch from its active nodes. A hidden root gives None, and so does a visible root
// with both or neither of its two faces active, so a half-set switch fails every row that expects
// On or Off.
LockLook LockOf(const EquipmentDetail& popup) {
    const auto& lock = popup.NodeGroup().LockButton;
    if (!Active(lock.Root)) return LockLook::None;
    const bool on = Active(lock.On), off = Active(lock.Off);
    if (on == off) return LockLook::None;
    return on ? LockLook::On : LockLook::Off;
}

// One popup and the texts and states expected of it. The popup is given as a function rather than
// a pointer because the table is built before any fixture has run, when there are neither master
// rows nor a runtime to create it with.
struct EquipmentFormCase {
    const char* name;
    /// Places the records it needs and makes the popup.
    std::function<EquipmentDetail*()> open;
    int32_t equipmentId;
    const char* nameText;
    const char* levelText;
    float fill;
    const char* expLeft;
    const char* skillLevel;
    std::string skillText;
    LockLook lock;
    bool attention;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of the struct. Without
// it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const EquipmentFormCase& c, std::ostream* out) { *out << c.name; }

class EquipmentDetailForm : public roster_testing::DetailPopupTest, public testing::WithParamInterface<EquipmentFormCase> {};

TEST_P(EquipmentDetailForm, ShowsLevelStatsExperienceSkillAndSwitch) {
    const EquipmentFormCase& c = GetParam();
    EquipmentDetail& popup = Made(c.open());
    const EquipmentDetail_NodeGroup& nodes = popup.NodeGroup();
    const MasterEquipment& master = *EquipmentRow(c.equipmentId);
    const auto record = popup.ShownSaveEquipment();
    EXPECT_EQ(TextOf(nodes.NameText), c.nameText);
    EXPECT_EQ(TextOf(nodes.LevelText), c.levelText);
    // A null record marks the master form, whose stats come from the master row. With a record,
    // its own values are expected, so the popup must not fall back to the master's figures for a
    // piece.
    EXPECT_EQ(TextOf(nodes.HpText), std::to_string(record ? record->hp : master.hp()));
    EXPECT_EQ(TextOf(nodes.AttackText), std::to_string(record ? record->attack : master.attack()));
    EXPECT_EQ(TextOf(nodes.DefenseText), std::to_string(record ? record->defense : master.defense()));
    // For an owned piece the fill is its experience over what its level asks. The ring at level 3
    // holds 1 of 4, so the gauge shows 0.25 and the text below says 3 are left. At the level cap
    // the gauge is full and 0 are left, even with 7 points of experience on the record. Display
    // records show a full gauge at any level, as the level 5 row does.
    EXPECT_FLOAT_EQ(FillOf(nodes.ExpGauge), c.fill);
    EXPECT_EQ(TextOf(nodes.ExpLeftText), c.expLeft);
    EXPECT_EQ(TextOf(nodes.SkillLevelText), c.skillLevel);
    EXPECT_EQ(TextOf(nodes.SkillNameText), c.skillText);
    EXPECT_EQ(TextOf(nodes.Profile.Text), master.description());
    EXPECT_EQ(LockOf(popup), c.lock);
    EXPECT_EQ(Active(nodes.Equipment_Attention), c.attention);
    // Comparing the whole list checks two things at once: that exactly one category icon is shown,
    // and that it is the right one.
    EXPECT_EQ(ShownIcons(nodes.CategoryIcons), std::vector<EquipmentCategory>{master.category_id()});
    const auto types = ShownIcons(nodes.AttackTypeIcons);
    // A piece without an attack type must show no type icon at all, so the expected list is then
    // empty rather than a list holding None.
    EXPECT_EQ(types, master.attack_type() == AttackType::None ? std::vector<AttackType>{}
                                                               : std::vector<AttackType>{master.attack_type()});
    ASSERT_TRUE(nodes.Thum320x500Position);
    const Thum320x500* card = nodes.Thum320x500Position->GetComponentInChildren<Thum320x500>();
    ASSERT_NE(card, nullptr);
    // This is pointer identity, not equal content: the card must refer to the same record as the
    // popup. In the master form both sides are null.
    EXPECT_EQ(card->ReferencedSaveEquipmentData(), record) << "the record's own card, the master's for the master form";
}

const std::string FlameRingSkill = "火属性の味方の攻撃力が上がる。";

// The ring's experience list begins 0, 1, 2, 4: level 3 asks 4.
INSTANTIATE_TEST_SUITE_P(
    Table, EquipmentDetailForm,
    testing::Values(
        EquipmentFormCase{"TheMasterFormAtLevelOneLacksEntryOne",
                          [] { return EquipmentDetail::Create(EquipmentRow(FlameRing), nullptr); }, FlameRing,
                          "炎の指輪", "1/80", 0, "あと1", "1", FlameRingSkill, LockLook::None, false},
        EquipmentFormCase{"AMasterWithoutSkillLevelsShowsADash",
                          [] { return EquipmentDetail::Create(EquipmentRow(roster_testing::ExperienceOrb), nullptr); },
                          roster_testing::ExperienceOrb, "経験の宝珠", "1/1", 0, "あと0", "-", "", LockLook::None, false},
        EquipmentFormCase{"OwnedUnlocked",
                          [] { return EquipmentDetail::Create(OwnPiece(3, FlameRing, 3, 1), false); }, FlameRing,
                          "炎の指輪", "3/80", 0.25f, "あと3", "2", FlameRingSkill, LockLook::Off, false},
        EquipmentFormCase{"OwnedLocked",
                          [] { return EquipmentDetail::Create(OwnPiece(3, FlameRing, 3, 1, true), false); }, FlameRing,
                          "炎の指輪", "3/80", 0.25f, "あと3", "2", FlameRingSkill, LockLook::On, false},
        EquipmentFormCase{"CombinedHasThePlus",
                          [] {
                              auto piece = OwnPiece(3, FlameRing, 3, 1);
                              // The piece matches the one in the OwnedUnlocked row except for this
                              // count, so the plus after the name can come from nothing else.
                              piece->combine_cnt = 1;
                              return EquipmentDetail::Create(piece, false);
                          },
                          FlameRing, "炎の指輪+", "3/80", 0.25f, "あと3", "2", FlameRingSkill, LockLook::Off, false},
        EquipmentFormCase{"AtMaxLevelWithExperienceLeftShowsNothingLeft",
                          [] { return EquipmentDetail::Create(OwnPiece(3, FlameRing, 80, 7), false); }, FlameRing,
                          "炎の指輪", "80/80", 1, "あと0", "2", FlameRingSkill, LockLook::Off, false},
        EquipmentFormCase{"OwnedWithoutSkillLevelsShowsADash",
                          [] { return EquipmentDetail::Create(OwnPiece(4, SkillOrb, 1), false); }, SkillOrb, "技の宝珠",
                          "1/1", 1, "あと0", "-", "スキルの効果が上がる。", LockLook::Off, false},
        EquipmentFormCase{"ADisplayRecordWithAttentionAtAFullGaugeWithoutSwitch",
                          [] { return EquipmentDetail::Create(std::make_shared<SaveEquipment>(FlameRing, 80, 0, 10), true); },
                          FlameRing, "炎の指輪", "80/80", 1, "あと0", "10", FlameRingSkill, LockLook::None, true},
        EquipmentFormCase{"ADisplayRecordBelowTheCapIsFullAsWell",
                          [] { return EquipmentDetail::Create(std::make_shared<SaveEquipment>(FlameRing, 5, 0, 1), true); },
                          FlameRing, "炎の指輪", "5/80", 1, "あと0", "1", FlameRingSkill, LockLook::None, true}),
    [](const testing::TestParamInfo<EquipmentFormCase>& info) { return std::string(info.param.name); });

// A parameterized fixture cannot serve TEST_F, so the single tests get a plain one of their own on
// the same base.
class EquipmentDetailTest : public roster_testing::DetailPopupTest {};

TEST_F(EquipmentDetailTest, TheMasterFormTakesTheCardItIsGiven) {
    Thum320x500* card = Thum320x500::Create(*EquipmentRow(FlameRing));
    ASSERT_NE(card, nullptr);
    EquipmentDetail& popup = Made(EquipmentDetail::Create(EquipmentRow(FlameRing), card));
    // The given card has to be moved under the popup's card position, and the count on the next
    // line shows that no second card was made beside it.
    EXPECT_EQ(card->GetObject().Parent(), popup.NodeGroup().Thum320x500Position.Get());
    EXPECT_EQ(popup.NodeGroup().Thum320x500Position->GetComponentsInChildren<Thum320x500>().size(), 1u);
}

TEST_F(EquipmentDetailTest, APieceTheTableLacksOpensNothingAndIsLogged) {
    auto stranger = std::make_shared<SaveEquipment>();
    stranger->id = 6;
    stranger->equipment_id = 39999;
    // Three inputs that must give null: a piece whose id has no master row, an empty piece and an
    // empty master. The typed empty pointers pick the overload under test. Of the three, the log
    // is asked only about the first, whose message names both the missing row and the piece.
    EXPECT_EQ(EquipmentDetail::Create(stranger, false), nullptr);
    EXPECT_EQ(EquipmentDetail::Create(std::shared_ptr<SaveEquipment>(), false), nullptr);
    EXPECT_EQ(EquipmentDetail::Create(std::shared_ptr<const MasterEquipment>(), nullptr), nullptr);
    EXPECT_NE(Logged().find("no equipment row 39999 for piece 6"), std::string::npos) << Logged();
    // Returning null is not enough: a popup created before the refusal would still be found here.
    EXPECT_TRUE(PopupsOf<EquipmentDetail>().empty());
}

TEST_F(EquipmentDetailTest, TheMagnifierOpensTheViewerOnTheGroupsPictureInTheEquipmentZoom) {
    EquipmentDetail& popup = Shown(EquipmentDetail::Create(OwnPiece(1, roster_testing::Sword, 5), false));
    Click(popup.NodeGroup().ImageButton);
    const auto viewers = PopupsOf<ImageViewer>();
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_TRUE(viewers.front()->Equipment()) << "an \"eq\" id";
    // Compares the sprite itself with the one the cache gives for the path, so a viewer showing
    // another picture of the same size would not pass.
    EXPECT_EQ(viewers.front()->NodeGroup().Image->GetSprite(),
              AssetBundleCache::GetSprite("Download/Equipment/Pack_eq00001/Image/standing.png"))
        << "the five-digit group id";
}

TEST_F(EquipmentDetailTest, CloseAndTheTopmostBackKeyCloseIt) {
    EquipmentDetail& popup = Shown(EquipmentDetail::Create(EquipmentRow(FlameRing), nullptr));
    // The plain reference is of no use once the popup is destroyed. The engine ref turns false at
    // that point, which is what lets the test wait for the end and ask whether the popup still
    // lives.
    const engine::Ref<EquipmentDetail> ref = &popup;
    Click(popup.NodeGroup().ImageButton);
    // The viewer now lies above the detail, so the first back key must close the viewer alone, and
    // the second reaches the detail.
    ImageViewer& viewer = Shown(PopupsOf<ImageViewer>().front());
    const engine::Ref<ImageViewer> viewerRef = &viewer;
    PressBack();
    EXPECT_TRUE(StepUntilGone(viewerRef));
    EXPECT_TRUE(ref) << "not the topmost popup";
    PressBack();
    EXPECT_TRUE(StepUntilGone(ref));
}

}  // namespace
