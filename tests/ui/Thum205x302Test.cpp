// The party-edit character card on its sample template: the rarity pictures, the icons, and the stats
// as they count in the team the card is made for.

#include "ui/Thum205x302.h"

#include "ThumbnailFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace thum_testing;

// Holds the rarity background and frame of this card; the attribute frame and the icons are looked
// up in CommonBundle instead.
constexpr std::string_view PartyCardImages = "Download/UiScene/Pack_Party/Thum205x302/Image/";
// The sample rows here: the R Fire swordsman (10001: Defense type, Long range), the R Water archer (10002: Magic
// type, All range), the R sword (30001, Attack type) and the R cloak (30003, Defense type).

struct Stats {
    // Kept as the drawn texts, not as numbers, so that a comparison also covers how the card
    // writes them.
    std::string hp, attack, defense;
    friend bool operator==(const Stats&, const Stats&) = default;
    // GoogleTest finds this by argument-dependent lookup and prints a mismatch as 1000/340/210
    // instead of raw bytes.
    friend void PrintTo(const Stats& s, std::ostream* os) { *os << s.hp << "/" << s.attack << "/" << s.defense; }
};

class Thum205x302Test : public ThumbnailTest {
protected:
    // Reads the values back from the text nodes. TextOf gives an empty string for a missing node
    // or text, which then shows up as a mismatch with the expected number.
    static Stats Shown(const Thum205x302& card) {
        const Thum205x302_NodeGroup& nodes = card.NodeGroup();
        return {TextOf(nodes.HitPointText), TextOf(nodes.AttackText), TextOf(nodes.DefenseText)};
    }
    // OwnPiece has already put the record in the saved list. The list shares the pointer, so the
    // stats written here count there too, provided they are set before a card is made.
    static std::shared_ptr<SaveEquipment> Piece(int32_t equipmentId, int32_t hp, int32_t attack, int32_t defense) {
        auto piece = OwnPiece(equipmentId);
        piece->hp = hp;
        piece->attack = attack;
        piece->defense = defense;
        return piece;
    }
};

TEST_F(Thum205x302Test, TheCardShowsTheCharactersRarityIconsNameAndLevel) {
    Thum205x302& card = Made(Thum205x302::Create(*OwnCharacter(Swordsman), PartyAttribute::Free_1));
    const Thum205x302_NodeGroup& nodes = card.NodeGroup();
    // No parent was passed to Create, so the card stands at the root.
    EXPECT_EQ(card.GetObject().Parent(), nullptr);
    EXPECT_TRUE(Shows(nodes.Background, Path(PartyCardImages, "Thum205x302_R_BG.png")));
    EXPECT_TRUE(Shows(nodes.Frame, Path(PartyCardImages, "Thum205x302_R_Frame.png")));
    EXPECT_TRUE(Shows(nodes.AttributeFrame, Path(CommonBundle, "Attribute_Frame/frame_attribute_L_R.png")));
    EXPECT_TRUE(Shows(nodes.AttributeIcon, Path(CommonBundle, "Attribute/icon_attribute_Fire.png")));
    EXPECT_TRUE(Shows(nodes.AttackIcon, Path(CommonBundle, "AttackType/icon_type_Defense.png")));
    EXPECT_TRUE(Shows(nodes.RarityIcon, Path(CommonBundle, "Icon/icon_rarity_R.png")));
    EXPECT_EQ(SpriteOf(nodes.ThumImage), Sprite("Download/Character/Pack_c10001/Image/thum_1024x1024.png"));
    EXPECT_TRUE(nodes.ThumImage->GetComponent<engine::Image>()->PreserveAspect());
    EXPECT_EQ(TextOf(nodes.NameText), "アルメ");
    EXPECT_EQ(TextOf(nodes.LevelText), "12");
    EXPECT_FALSE(Active(nodes.PartyRoleLabel));
    EXPECT_FALSE(Active(nodes.ProvisionalLabel));
    // The card has to hold on to two bundles, its own and that of the character's pictures.
    EXPECT_TRUE(Borrows(Thum205x302::BundlePath, card));
    EXPECT_TRUE(Borrows("Download/Character/Pack_c10001", card));

    // Goes through a numbered label, a named one and none, in that order, so that the last step
    // has a visible label to hide.
    card.SetRoleIconVisible(PartyRole::Sub);
    EXPECT_TRUE(Shows(nodes.PartyRoleLabel, Path(CommonBundle, "Label/icon_partymember_04.png")));
    card.SetRoleIconVisible(PartyRole::Guest);
    EXPECT_TRUE(Shows(nodes.PartyRoleLabel, Path(CommonBundle, "Label/icon_partymember_Guest.png")));
    card.SetRoleIconVisible(PartyRole::None);
    EXPECT_FALSE(Active(nodes.PartyRoleLabel));
    // The label depends on this call alone here: the record has no expire time set, and the fill
    // left it hidden.
    card.SetProvisionalLabelVisible(true);
    EXPECT_TRUE(Active(nodes.ProvisionalLabel));
}

struct RangeCase {
    // NameFromWhat builds the name of the test case from this text.
    const char* what;
    int32_t charaId;
    std::string sprite;  // empty: no range icon
};

class Thum205x302Range : public Thum205x302Test, public testing::WithParamInterface<RangeCase> {};

TEST_P(Thum205x302Range, NamesTheAttackRange) {
    // No sample row has a range outside the enum, so one is made for this case. It must be in the
    // table before OwnCharacter runs, because that looks the row up with at(), which throws for a
    // missing key. Resetting the stores in TearDown drops the row again.
    if (GetParam().charaId == 10098) {
        MasterChara::Columns columns;
        columns.id = 10098;
        // The value 7 has no range icon, so the card is expected to hide the node and not to show
        // a wrong or empty picture.
        columns.attack_range = static_cast<AttackRange>(7);
        MasterData::charaList().insert_or_assign(10098, std::make_shared<MasterChara>(columns));
    }
    Thum205x302& card = Made(Thum205x302::Create(*OwnCharacter(GetParam().charaId), PartyAttribute::Free_1));
    if (GetParam().sprite.empty())
        EXPECT_FALSE(Active(card.NodeGroup().RangeIcon));
    else
        EXPECT_TRUE(Shows(card.NodeGroup().RangeIcon, Path(CommonBundle, GetParam().sprite)));
}

INSTANTIATE_TEST_SUITE_P(Table, Thum205x302Range,
                         testing::Values(RangeCase{"long", Swordsman, "AttackRange/icon_range_far.png"},
                                         RangeCase{"all", Archer, "AttackRange/icon_range_all.png"},
                                         RangeCase{"outside the words", 10098, ""}),
                         testing_support::NameFromWhat{});

// The stats depend on the team passed to Create: the card takes the slot of that team that holds
// the character, and adds its equipment to the character's own 1000, 300 and 200.
TEST_F(Thum205x302Test, OneCharacterShowsTheStatsOfEachTeam) {
    const auto swordsman = OwnCharacter(Swordsman);
    // In the free team with the sword, which is not of the swordsman's type; in the Fire team with the
    // cloak, which is, and counts at 110 percent. The sample's passives are all below one and add nothing.
    Slot(PartyAttribute::Free_1, swordsman, Piece(Sword, 0, 40, 10));
    // Another member of the same team with a sword of its own. Its 40 attack must not reach the
    // swordsman's card.
    Slot(PartyAttribute::Free_1, OwnCharacter(Archer), Piece(Sword, 0, 40, 0));
    // The same character is now in two teams at once, so a lookup by character alone could return
    // the wrong slot.
    Slot(PartyAttribute::Fire, swordsman, Piece(Cloak, 120, 0, 20));
    Thum205x302& free = Made(Thum205x302::Create(*swordsman, PartyAttribute::Free_1));
    Thum205x302& fire = Made(Thum205x302::Create(*swordsman, PartyAttribute::Fire));
    // No slot exists for this team, so the bare stats are expected.
    Thum205x302& water = Made(Thum205x302::Create(*swordsman, PartyAttribute::Water));
    // The sword counts in full: 300 + 40 = 340 attack and 200 + 10 = 210 defense.
    EXPECT_EQ(Shown(free), (Stats{"1000", "340", "210"}));
    // The cloak counts at 110 percent: 120 becomes 132 and 20 becomes 22, giving 1132 hit points
    // and 222 defense. Its attack is 0, so 300 stays.
    EXPECT_EQ(Shown(fire), (Stats{"1132", "300", "222"}));
    EXPECT_EQ(Shown(water), (Stats{"1000", "300", "200"}));
}

TEST_F(Thum205x302Test, ACharacterTheTableLacksLeavesTheCardAsTheTemplateHasIt) {
    // Built by hand, because OwnCharacter would throw when it looks up the attribute of a missing
    // row.
    auto stranger = std::make_shared<SaveCharacter>();
    stranger->chara_id = 19999;
    Thum205x302& card = Made(Thum205x302::Create(*stranger, PartyAttribute::Free_1));
    EXPECT_EQ(TextOf(card.NodeGroup().NameText), "");
    EXPECT_EQ(SpriteOf(card.NodeGroup().ThumImage), nullptr);
    // Creation still returns a card, so the log line is what tells of the missing row. The log is
    // streamed to show what was written instead if the check fails.
    EXPECT_NE(Logged().find("no chara row 19999"), std::string::npos) << Logged();
}

}  // namespace
