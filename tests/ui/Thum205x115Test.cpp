// The small thumbnail on its sample template: the display rules of each kind, the count, the reward and
// login-bonus fills, the labels, the blink, and the detail popup a long press opens.

#include "ui/Thum205x115.h"

#include "RewardRows.h"
#include "ThumbnailFixture.h"
#include "engine/Runtime.h"
#include "shell/ButtonExtra.h"
#include "shell/NewLabel.h"
#include "shell/ViewActionScripts.h"
#include "state/session/TemporaryReward.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace thum_testing;
using net::wire::PresentType;
using Result = RewardReceiveResult;

// Folder of the sprites that belong to this thumbnail. The trailing slash is part of it, as the
// tests add a bare file name.
constexpr std::string_view ThumBundle = "Download/UiParts/Pack_Thum205x115/";
// The sample rows here: the potion (item 5), the free gems (item 2), a small R stone material (1), the R sword
// (30001, group 1, Attack type), the SR sword (30002, group 1), the UR Fire witch (10009, Defense type),
// the R Fire swordsman (10001, own awakening item 7), the UR Fire stone (20005).

class Thum205x115Test : public ThumbnailTest {
protected:
    /// What the thumbnail refers to, as "Kind id".
    static std::string Shown(const Thum205x115& thum) {
        // The kinds are asked in a fixed order and the first row found wins, so a thumbnail that
        // referred to two rows would be named after the earlier kind. Finding none gives "none".
        if (const auto row = thum.ReferenceMasterCharaData()) return "Chara " + std::to_string(row->id());
        if (const auto row = thum.ReferenceMasterElementStoneData()) return "Stone " + std::to_string(row->id());
        if (const auto row = thum.ReferenceMasterEquipmentData()) return "Equipment " + std::to_string(row->id());
        if (const auto row = thum.ReferenceMasterItemData()) return "Item " + std::to_string(row->item_id());
        if (const auto row = thum.ReferenceMasterMaterialData())
            return "Material " + std::to_string(row->material_id());
        return "none";
    }
    static TemporaryReward Reward(net::wire::Reward row) { return TemporaryReward(row); }
    /// The thumbnail's blink players under the players' root.
    std::size_t BlinkPlayers() {
        // Looks at the direct children of the players' root by name. The root must already exist,
        // because the result of Find is used without a check; the callers start a blink first.
        std::size_t count = 0;
        for (const engine::Object* player : test.runtime.Find(ViewActionScripts::PlayersRootName)->Children())
            if (player->Name() == "Thum205x115_BLINK") ++count;
        return count;
    }
};

TEST_F(Thum205x115Test, TheTemplateHoldsEveryNodeOfTheGroup) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::itemList().at(Potion)));
    const Thum205x115_NodeGroup& n = thum.NodeGroup();
    for (const auto& node : {n.Background,       n.OtherBackground,   n.ThumImage,      n.Frame,
                             n.OtherFrame,       n.AttributeFrame,    n.RarityIcon,     n.AttributeIcon,
                             n.AttackTypeIcon,   n.ProvisionalLabel,  n.EquipmentLabel, n.SelectMask,
                             n.SelectNumberIcon, n.SelectNumberText,  n.LockIcon,       n.NewLabelPosition,
                             n.AwakeningItem,    n.PresentIcon,       n.CountText,      n.EquipedIcon,
                             n.ButtonArea,       n.EpisodeClearShine, n.BlinkImage,     n.EpisodeParent})
        EXPECT_TRUE(node);
    // The four labels stand for the party roles that have one. Roles outside the map, such as
    // Friend or Guest, have no label to show.
    EXPECT_EQ(n.PartyRoleLabels.size(), 4u);
    for (const auto& [role, label] : n.PartyRoleLabels) EXPECT_TRUE(label) << static_cast<int>(role);
    // Fatal when it fails, because the extended cell's tests index these four icons directly.
    ASSERT_EQ(n.EpisodeState.size(), 4u);
    for (const auto& icon : n.EpisodeState) EXPECT_TRUE(icon);
    // Taps and long presses are aimed at this node, so it must carry the button component.
    EXPECT_NE(n.ButtonArea->GetComponent<ButtonExtra>(), nullptr);
}

TEST_F(Thum205x115Test, ACharacterShowsItsRarityFramesAttributeAndPicture) {
    const auto& chara = *MasterData::charaList().at(WitchUR);
    Thum205x115& thum = Made(Thum205x115::Create(chara));
    const Thum205x115_NodeGroup& nodes = thum.NodeGroup();
    EXPECT_TRUE(Shows(nodes.Background, Path(ThumBundle, "thum_S_base_UR.png")));
    EXPECT_TRUE(Shows(nodes.Frame, Path(ThumBundle, "thum_S_frame_UR.png")));
    EXPECT_TRUE(Shows(nodes.AttributeFrame, Path(CommonBundle, "Attribute_Frame/frame_attribute_S_UR.png")));
    EXPECT_TRUE(Shows(nodes.RarityIcon, Path(CommonBundle, "Icon/icon_rarity_UR.png")));
    EXPECT_TRUE(Shows(nodes.AttributeIcon, Path(CommonBundle, "Attribute/icon_attribute_Fire.png")));
    // Characters show their attribute, equipment its attack type. The two icons are never both on
    // for these kinds, and the second background and frame are for items.
    EXPECT_FALSE(Active(nodes.AttackTypeIcon));
    EXPECT_FALSE(Active(nodes.OtherBackground));
    EXPECT_FALSE(Active(nodes.OtherFrame));
    EXPECT_TRUE(Active(nodes.ThumImage));
    EXPECT_EQ(SpriteOf(nodes.ThumImage), AssetBundleCache::GetThumSprite256x256("c10009"));
    // Needed beside the comparison above: if the picture could not be loaded, both sides would be
    // null and still be equal.
    EXPECT_NE(SpriteOf(nodes.ThumImage), nullptr);
    EXPECT_EQ(Shown(thum), "Chara 10009");
    EXPECT_TRUE(Borrows(Thum205x115::BundlePath, thum));
}

// One thumbnail is refilled with three kinds in turn, so a node that the previous kind switched on
// and the next one forgets to switch off is caught. Three new thumbnails would not show that.
TEST_F(Thum205x115Test, EachKindSwitchesTheNodesOfItsRule) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::equipmentList().at(Sword), 0));
    const Thum205x115_NodeGroup& nodes = thum.NodeGroup();
    EXPECT_TRUE(Shows(nodes.AttackTypeIcon, Path(CommonBundle, "AttackType/icon_type_Attack.png")));
    EXPECT_FALSE(Active(nodes.AttributeIcon));
    // The attribute frame stays on for equipment although the attribute icon inside the same
    // corner is off.
    EXPECT_TRUE(Active(nodes.AttributeFrame));

    thum.SetMasterData(*MasterData::itemList().at(Potion));
    EXPECT_EQ(Shown(thum), "Item 5");
    // Items have no rarity look at all: the rarity background, frame and icons are off and the
    // plain background and frame take their place.
    for (const auto& node : {nodes.Background, nodes.Frame, nodes.AttributeFrame, nodes.RarityIcon, nodes.AttributeIcon,
                             nodes.AttackTypeIcon})
        EXPECT_FALSE(Active(node)) << node->Name();
    EXPECT_TRUE(Active(nodes.OtherBackground));
    EXPECT_TRUE(Active(nodes.OtherFrame));

    // A material sits between the two: it has a rarity background and icon like a character, but
    // no attribute frame, and the plain background of the item before it must be off again.
    thum.SetMasterData(*MasterData::materialList().at(SmallStone));
    EXPECT_EQ(Shown(thum), "Material 1");
    EXPECT_TRUE(Shows(nodes.Background, Path(ThumBundle, "thum_S_base_R.png")));
    EXPECT_TRUE(Shows(nodes.RarityIcon, Path(CommonBundle, "Icon/icon_rarity_R.png")));
    EXPECT_FALSE(Active(nodes.AttributeFrame));
    EXPECT_FALSE(Active(nodes.OtherBackground));
}

// The plus sign beside the rarity belongs to owned pieces. A master row with a combine count of 5
// keeps the plain SR icon, while an owned piece combined once gets SR+.
TEST_F(Thum205x115Test, AMasterEquipmentLooksTheSameWhateverTheCombineCount) {
    const auto& sword = *MasterData::equipmentList().at(SwordSR);
    Thum205x115& combined = Made(Thum205x115::Create(sword, 5));
    Thum205x115& plain = Made(Thum205x115::Create(sword, 0));
    EXPECT_EQ(SpriteOf(combined.NodeGroup().RarityIcon), SpriteOf(plain.NodeGroup().RarityIcon));
    EXPECT_TRUE(Shows(combined.NodeGroup().RarityIcon, Path(CommonBundle, "Icon/icon_rarity_SR.png")));
}

// One reward and how its count should look. The row is built by a function, so it is made while
// the test runs and not when the table is set up.
struct CountCase {
    const char* what;
    std::function<net::wire::Reward()> row;
    bool shown;
    std::string text;
    float shift;  // of the count text from its template place
};

class Thum205x115Count : public Thum205x115Test, public testing::WithParamInterface<CountCase> {};

// A count of 1 is not written: the text node is off and still holds the template's "×<count>".
// From 2 on the placeholder is replaced, and the text moves 50 to the left when the thumbnail also
// carries a badge.
TEST_P(Thum205x115Count, ReplacesThePlaceholderFromTwoOnAndClearsABadge) {
    using namespace reward_rows;
    Thum205x115& thum = Made(Thum205x115::Create(Reward(GetParam().row())));
    const auto& count = thum.NodeGroup().CountText;
    // A second thumbnail whose count was never touched supplies the template position, because the
    // first one may already have been moved.
    Thum205x115& untouched = Made(Thum205x115::Create(*MasterData::itemList().at(Potion)));
    const float templateX = untouched.NodeGroup().CountText->LocalPosition().x;
    EXPECT_EQ(Active(count), GetParam().shown);
    EXPECT_EQ(TextOf(count), GetParam().text);
    // For the present of 3 gems the difference is -50; for the 2 potions, which have no badge, it
    // is 0.
    EXPECT_FLOAT_EQ(count->LocalPosition().x - templateX, GetParam().shift);
}

// The rows pair counts of one and more with and without a badge. The single present shows that the
// badge alone does not move the text: with a count of 1 nothing is written and nothing is shifted.
INSTANTIATE_TEST_SUITE_P(Table, Thum205x115Count,
                         testing::Values(CountCase{"one leaves the template text",
                                                   [] {
                                                       auto row = reward_rows::Reward("1", Potion, 1);
                                                       // The reward names what was given; the filled User
                                                       // part tells how it was received. Here it went
                                                       // straight into the owned items.
                                                       row.UserItem = reward_rows::Item(1, Potion, 1);
                                                       return row;
                                                   },
                                                   false, "×<count>", 0},
                                         CountCase{"two replaces the placeholder and keeps the text around it",
                                                   [] {
                                                       auto row = reward_rows::Reward("1", Potion, 2);
                                                       row.UserItem = reward_rows::Item(1, Potion, 2);
                                                       return row;
                                                   },
                                                   true, "×2", 0},
                                         CountCase{"a present moves the count clear of its badge",
                                                   [] {
                                                       auto row = reward_rows::Reward("1", FreeGems, 3);
                                                       // Filling the present part instead of an owned one
                                                       // is what makes the present badge appear.
                                                       row.UserPresent = reward_rows::Present(7, "1", FreeGems, 3);
                                                       return row;
                                                   },
                                                   true, "×3", -50},
                                         CountCase{"a single present stays where it is",
                                                   [] {
                                                       auto row = reward_rows::Reward("1", FreeGems, 1);
                                                       row.UserPresent = reward_rows::Present(7, "1", FreeGems, 1);
                                                       return row;
                                                   },
                                                   false, "×<count>", 0},
                                         CountCase{"an awakening item moves the count too",
                                                   [] {
                                                       auto row = reward_rows::Reward("4", WitchUR, 2);
                                                       // The reward is a character, but it was received as
                                                       // an awakening item, so the thumbnail gets that
                                                       // item's badge and the count has to make room for
                                                       // it.
                                                       row.UserItem =
                                                           reward_rows::Item(1, MasterItem::ID_CHARA_AWAKE_UR, 2);
                                                       return row;
                                                   },
                                                   true, "×2", -50}),
                         testing_support::NameFromWhat{});

// The first count uses up the placeholder, so the second cannot be made by replacing it in the
// current text. Going from "×4" to "×12" requires the template's text to be remembered.
TEST_F(Thum205x115Test, ACountByPresentTypeIsNotMovedAndALaterCountReplacesTheFirst) {
    Thum205x115& thum = Made(Thum205x115::Create(PresentType::Item, Potion, 4));
    const auto& count = thum.NodeGroup().CountText;
    const float x = count->LocalPosition().x;
    EXPECT_EQ(TextOf(count), "×4");
    // Switched on by hand to show that a fill by present type leaves the count where it is even
    // beside a visible badge; the shift belongs to rewards.
    thum.NodeGroup().PresentIcon->SetActive(true);
    thum.SetMasterData(PresentType::Material, SmallStone, 12);
    EXPECT_EQ(Shown(thum), "Material 1");
    EXPECT_EQ(TextOf(count), "×12");
    EXPECT_FLOAT_EQ(count->LocalPosition().x, x);
}

TEST_F(Thum205x115Test, APresentTypeOutsideTheTablesShowsOnlyTheCount) {
    // A value the enumeration does not name, as could arrive from data. No row is chosen and
    // nothing is referred to, but the count of 3 is written all the same.
    Thum205x115& thum = Made(Thum205x115::Create(static_cast<PresentType>(9), Potion, 3));
    EXPECT_EQ(Shown(thum), "none");
    EXPECT_EQ(TextOf(thum.NodeGroup().CountText), "×3");
}

// One reward, the way it should be read as received, and what the thumbnail should then show.
struct ReceiveCase {
    const char* what;
    std::function<net::wire::Reward()> row;
    Result result;
    std::string shown;
    bool present;
    std::string awakening;  // the badge's sprite, empty when hidden
};

class Thum205x115Receive : public Thum205x115Test, public testing::WithParamInterface<ReceiveCase> {};

TEST_P(Thum205x115Receive, ShowsTheRowOfTheResultWithItsBadge) {
    const ReceiveCase& c = GetParam();
    const TemporaryReward reward = Reward(c.row());
    // Checked first and fatal, so a reward that is classified wrongly is reported as such and not
    // as a fault of the thumbnail.
    ASSERT_EQ(reward.ReceiveResult(), c.result);
    Thum205x115& thum = Made(Thum205x115::Create(reward));
    EXPECT_EQ(Shown(thum), c.shown);
    // The present badge is on for results received as a present, and off when the thing went
    // straight to the player.
    EXPECT_EQ(Active(thum.NodeGroup().PresentIcon), c.present);
    if (c.awakening.empty())
        EXPECT_FALSE(Active(thum.NodeGroup().AwakeningItem));
    else
        EXPECT_TRUE(Shows(thum.NodeGroup().AwakeningItem, Path(ThumBundle, c.awakening)));
}

// The type string picks the table: "1" item, "2" material, "3" equipment, "4" character, "5"
// element stone. The filled User part then decides the result, and with none filled the result is
// Nothing and the thumbnail stays empty even though the reward names a potion.
INSTANTIATE_TEST_SUITE_P(
    Table, Thum205x115Receive,
    testing::Values(ReceiveCase{"nothing shows nothing", [] { return reward_rows::Reward("1", Potion, 1); },
                                Result::Nothing, "none", false, ""},
                    ReceiveCase{"held gems",
                                [] {
                                    auto row = reward_rows::Reward("1", FreeGems, 50);
                                    // Gems are recognised by the money summary and not by an owned
                                    // item, although the thumbnail shows their item row.
                                    row.UserVirtualMoneySummary = reward_rows::Gems(50);
                                    return row;
                                },
                                Result::AddPossessionGem, "Item 2", false, ""},
                    ReceiveCase{"gems as a present",
                                [] {
                                    auto row = reward_rows::Reward("1", FreeGems, 50);
                                    // The same gems as in the row before, but delivered as a
                                    // present: the row shown is unchanged and the badge is added.
                                    row.UserPresent = reward_rows::Present(3, "1", FreeGems, 50);
                                    return row;
                                },
                                Result::AddGemAsPresent, "Item 2", true, ""},
                    ReceiveCase{"a held item",
                                [] {
                                    auto row = reward_rows::Reward("1", Potion, 1);
                                    row.UserItem = reward_rows::Item(1, Potion, 1);
                                    return row;
                                },
                                Result::AddPossessionItem, "Item 5", false, ""},
                    ReceiveCase{"a held material",
                                [] {
                                    auto row = reward_rows::Reward("2", SmallStone, 1);
                                    row.UserMaterial = reward_rows::Material(1, SmallStone, 1);
                                    return row;
                                },
                                Result::AddPossessionMaterial, "Material 1", false, ""},
                    ReceiveCase{"held equipment",
                                [] {
                                    auto row = reward_rows::Reward("3", Sword, 1);
                                    row.UserEquipment = reward_rows::Equipment(4, Sword);
                                    return row;
                                },
                                Result::AddPossessionEquipment, "Equipment 30001", false, ""},
                    ReceiveCase{"equipment as a present",
                                [] {
                                    auto row = reward_rows::Reward("3", Sword, 1);
                                    row.UserPresent = reward_rows::Present(4, "3", Sword, 1);
                                    return row;
                                },
                                Result::AddEquipmentAsPresent, "Equipment 30001", true, ""},
                    ReceiveCase{"a held character",
                                [] {
                                    auto row = reward_rows::Reward("4", WitchUR, 1);
                                    row.UserCharacter = reward_rows::Character(5, WitchUR);
                                    return row;
                                },
                                Result::AddPossessionCharacter, "Chara 10009", false, ""},
                    ReceiveCase{"a character as its awakening item",
                                [] {
                                    auto row = reward_rows::Reward("4", WitchUR, 1);
                                    // The character is still the one shown, with the item it
                                    // turned into as a badge on top. The badge's file name carries
                                    // the rarity, here UR.
                                    row.UserItem = reward_rows::Item(1, MasterItem::ID_CHARA_AWAKE_UR, 1);
                                    return row;
                                },
                                Result::AddPossessionAwakeningItemInsteadOfCharacter, "Chara 10009", false,
                                "Character_Kakusei_UR.png"},
                    ReceiveCase{"a held element stone",
                                [] {
                                    auto row = reward_rows::Reward("5", StoneUR, 1);
                                    row.UserElementStone = reward_rows::Stone(6, StoneUR);
                                    return row;
                                },
                                Result::AddPossessionElementStone, "Stone 20005", false, ""},
                    ReceiveCase{"an element stone as its awakening item",
                                [] {
                                    auto row = reward_rows::Reward("5", StoneUR, 1);
                                    // Works like the character case with its own item and badge:
                                    // the stone stays visible and the badge names element stones.
                                    row.UserItem = reward_rows::Item(1, MasterItem::ID_ELEMENTSTONE_AWAKE_UR, 1);
                                    return row;
                                },
                                Result::AddPossessionAwakeningItemInsteadOfElementStone, "Stone 20005", false,
                                "ElementStone_Kakusei_UR.png"}),
    testing_support::NameFromWhat{});

// The flag arrives as the text "True", not as a boolean. The label is added as a child of the
// position node, so the number of children tells how many labels there are.
TEST_F(Thum205x115Test, ANewRewardGetsOneNewLabelUnderItsPosition) {
    auto row = reward_rows::Reward("1", Potion, 1);
    row.UserItem = reward_rows::Item(1, Potion, 1);
    row.is_new = "True";
    Thum205x115& thum = Made(Thum205x115::Create(Reward(row)));
    const engine::Object& position = *thum.NodeGroup().NewLabelPosition;
    ASSERT_EQ(position.ChildCount(), 1u);
    EXPECT_NE(position.Child(0).GetComponent<NewLabel>(), nullptr);
    thum.RemoveNewLabel();
    // The removal is complete after the next frame, so the count is taken after a step.
    test.Step();
    EXPECT_EQ(position.ChildCount(), 0u);
    thum.RemoveNewLabel();  // none left: nothing happens
}

// The reward names character 19999, which the table lacks. The fill must cope with that: no row,
// no picture, and a log line that names the id so the gap in the data can be found.
TEST_F(Thum205x115Test, ARewardOfARowTheTableLacksLeavesTheThumbnailEmptyAndIsLogged) {
    auto row = reward_rows::Reward("4", 19999, 2);
    row.UserCharacter = reward_rows::Character(5, 19999);
    row.UserItem = reward_rows::Item(1, MasterItem::ID_CHARA_AWAKE_SR, 1);
    Thum205x115& thum = Made(Thum205x115::Create(Reward(row)));
    EXPECT_EQ(Shown(thum), "none");
    // An empty picture is expected here, so that a picture from the template is not mistaken for
    // the missing character.
    EXPECT_EQ(SpriteOf(thum.NodeGroup().ThumImage), nullptr);
    EXPECT_NE(Logged().find("no chara row 19999"), std::string::npos) << Logged();
}

// The reward holds type, id and count in that order; logged tells whether the fill should leave a
// message.
struct LoginBonusCase {
    const char* what;
    Thum205x115::LoginBonusReward reward;
    std::string shown;
    std::string count;  // the count text
    bool logged;
};

class Thum205x115LoginBonus : public Thum205x115Test, public testing::WithParamInterface<LoginBonusCase> {};

TEST_P(Thum205x115LoginBonus, ShowsTheRowOfTheRewardType) {
    const LoginBonusCase& c = GetParam();
    Thum205x115& thum = Made(Thum205x115::Create(c.reward));
    // No parent was passed, so the thumbnail stands at the top level until someone places it.
    EXPECT_EQ(thum.GetObject().Parent(), nullptr);
    EXPECT_EQ(Shown(thum), c.shown);
    EXPECT_EQ(TextOf(thum.NodeGroup().CountText), c.count);
    // Looks for the common start of the thumbnail's messages, in both directions: a fault must be
    // logged and a normal fill must stay silent.
    EXPECT_EQ(Logged().find("thumbnail:") != std::string::npos, c.logged) << Logged();
}

// The count is written for items alone: 3 potions give "×3", while 3 materials leave the
// template's text. An unknown type and a missing row both end in an empty thumbnail and a message.
INSTANTIATE_TEST_SUITE_P(
    Table, Thum205x115LoginBonus,
    testing::Values(LoginBonusCase{"an item with its count", {1, Potion, 3}, "Item 5", "×3", false},
                    LoginBonusCase{"a material without a count", {2, SmallStone, 3}, "Material 1", "×<count>", false},
                    LoginBonusCase{"equipment", {3, Sword, 1}, "Equipment 30001", "×<count>", false},
                    LoginBonusCase{"a character", {4, WitchUR, 1}, "Chara 10009", "×<count>", false},
                    LoginBonusCase{"an element stone", {5, StoneUR, 1}, "Stone 20005", "×<count>", false},
                    LoginBonusCase{"a type outside the five", {6, Potion, 3}, "none", "×<count>", true},
                    LoginBonusCase{"a row the table lacks", {4, 19999, 1}, "none", "×<count>", true}),
    testing_support::NameFromWhat{});

TEST_F(Thum205x115Test, AnItemOfTheLoginBonusIsShownAsGivenEvenWhenTheTableLacksIt) {
    // Item 777 is not in the table, yet the item look is applied and the count of 2 is written.
    // This differs from a missing character, which leaves the thumbnail empty and is logged.
    Thum205x115& thum = Made(Thum205x115::Create(Thum205x115::LoginBonusReward{1, 777, 2}));
    EXPECT_EQ(Shown(thum), "none");  // the lookups read the table
    EXPECT_TRUE(Active(thum.NodeGroup().OtherBackground));
    EXPECT_EQ(TextOf(thum.NodeGroup().CountText), "×2");
}

struct RaritySignCase {
    const char* what;
    int32_t combineCount;
    std::string sprite;
};

class Thum205x115RaritySign : public Thum205x115Test, public testing::WithParamInterface<RaritySignCase> {};

// The sign tells whether the piece was ever combined, not how often: 0 gives SR, while 1 and 2
// both give SR+.
TEST_P(Thum205x115RaritySign, FollowsTheCombineCountOfOwnedEquipment) {
    const auto piece = OwnPiece(SwordSR, GetParam().combineCount);
    Thum205x115& thum = Made(Thum205x115::Create(*piece));
    EXPECT_TRUE(Shows(thum.NodeGroup().RarityIcon, Path(CommonBundle, GetParam().sprite)));
}

// The third row guards against a sign that grows with the count.
INSTANTIATE_TEST_SUITE_P(Table, Thum205x115RaritySign,
                         testing::Values(RaritySignCase{"never combined", 0, "Icon/icon_rarity_SR.png"},
                                         RaritySignCase{"combined once", 1, "Icon/icon_rarity_SR+.png"},
                                         RaritySignCase{"combined twice", 2, "Icon/icon_rarity_SR+.png"}),
                         testing_support::NameFromWhat{});

TEST_F(Thum205x115Test, OwnedEquipmentShowsWhetherItIsWornAndLocked) {
    const auto worn = OwnPiece(Sword);
    // Both pieces come from the same master row. Being worn must therefore be decided by the owned
    // record, or the second piece would show the icon as well.
    const auto locked = OwnPiece(Sword);
    locked->locked = 1;
    // Done before the thumbnails are made, since the icon is set while they are filled.
    Slot(PartyAttribute::Free_1, OwnCharacter(Swordsman), worn);
    Thum205x115& wornThum = Made(Thum205x115::Create(*worn));
    Thum205x115& lockedThum = Made(Thum205x115::Create(*locked));
    EXPECT_TRUE(Active(wornThum.NodeGroup().EquipedIcon));
    EXPECT_FALSE(Active(wornThum.NodeGroup().LockIcon));
    EXPECT_FALSE(Active(lockedThum.NodeGroup().EquipedIcon));
    EXPECT_TRUE(Active(lockedThum.NodeGroup().LockIcon));
}

TEST_F(Thum205x115Test, AnOwnedCharacterShowsItsOwnAttribute) {
    const auto character = OwnCharacter(WitchUR);
    // The witch's master row is Fire, so the Wind icon can come from nowhere but the owned record.
    character->attribute = Attribute::Wind;
    Thum205x115& thum = Made(Thum205x115::Create(*character));
    EXPECT_TRUE(Shows(thum.NodeGroup().AttributeIcon, Path(CommonBundle, "Attribute/icon_attribute_Wind.png")));
}

struct EquipmentLabelCase {
    const char* what;
    PartyRole role;
    CharacterColumnType column;
    std::string sprite;  // empty: the template's
};

class Thum205x115EquipmentLabel : public Thum205x115Test, public testing::WithParamInterface<EquipmentLabelCase> {};

// The label's sprite name is built from the role and the column. A role without a sprite still
// switches the label on, with the picture it had before.
TEST_P(Thum205x115EquipmentLabel, NamesTheRoleAndTheColumn) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::equipmentList().at(Sword), 0));
    // Kept for the friend case, whose expected sprite is whatever was there before the call.
    const auto before = SpriteOf(thum.NodeGroup().EquipmentLabel);
    thum.SetRoleIconVisibleForEquipment(GetParam().role, GetParam().column);
    EXPECT_TRUE(Active(thum.NodeGroup().EquipmentLabel));
    if (GetParam().sprite.empty())
        EXPECT_EQ(SpriteOf(thum.NodeGroup().EquipmentLabel), before);
    else
        EXPECT_TRUE(Shows(thum.NodeGroup().EquipmentLabel, Path(CommonBundle, GetParam().sprite)));
    thum.ResetRoleIconVisibleForEquipment();
    EXPECT_FALSE(Active(thum.NodeGroup().EquipmentLabel));
}

// The role gives the number, 01 Leader, 02 Second, 03 Third and 04 Sub, and the column gives the
// letter, a to c for the three equipment slots. The character column shares the letter a with the
// first slot, so Third with Character gives 03a.
INSTANTIATE_TEST_SUITE_P(
    Table, Thum205x115EquipmentLabel,
    testing::Values(EquipmentLabelCase{"leader second slot", PartyRole::Leader, CharacterColumnType::Equipment_2,
                                       "Label/icon_partymember_01b.png"},
                    EquipmentLabelCase{"sub third slot", PartyRole::Sub, CharacterColumnType::Equipment_3,
                                       "Label/icon_partymember_04c.png"},
                    EquipmentLabelCase{"second first slot", PartyRole::Second, CharacterColumnType::Equipment_1,
                                       "Label/icon_partymember_02a.png"},
                    EquipmentLabelCase{"third character column", PartyRole::Third, CharacterColumnType::Character,
                                       "Label/icon_partymember_03a.png"},
                    EquipmentLabelCase{"friend keeps the sprite", PartyRole::Friend, CharacterColumnType::Equipment_2,
                                       ""}),
    testing_support::NameFromWhat{});

TEST_F(Thum205x115Test, RoleLabelsShowTheMembersRolesOnly) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::charaList().at(WitchUR)));
    // Collects the roles whose label is on, in map order, so one comparison shows both that the
    // right label is on and that the others are off.
    const auto shownRoles = [&] {
        std::vector<PartyRole> roles;
        for (const auto& [role, label] : thum.NodeGroup().PartyRoleLabels)
            if (Active(label)) roles.push_back(role);
        return roles;
    };
    thum.SetRoleIconVisible(PartyRole::Third);
    EXPECT_EQ(shownRoles(), std::vector<PartyRole>{PartyRole::Third});
    EXPECT_TRUE(Shows(thum.NodeGroup().PartyRoleLabels.at(PartyRole::Third),
                      Path(CommonBundle, "Label/icon_partymember_03.png")));
    // Set without a reset in between: showing a role must hide the one shown before, since a
    // member has one role at a time.
    thum.SetRoleIconVisible(PartyRole::Leader);
    EXPECT_EQ(shownRoles(), std::vector<PartyRole>{PartyRole::Leader});
    EXPECT_TRUE(Shows(thum.NodeGroup().PartyRoleLabels.at(PartyRole::Leader),
                      Path(CommonBundle, "Label/icon_partymember_01.png")));
    for (const PartyRole role : {PartyRole::Guest, PartyRole::Support, PartyRole::Friend, PartyRole::None}) {
        // Puts a label on first. Without it the check below would pass even if the call for a role
        // without a label did nothing.
        thum.SetRoleIconVisible(PartyRole::Sub);
        thum.SetRoleIconVisible(role);
        EXPECT_TRUE(shownRoles().empty()) << static_cast<int>(role);
    }
    thum.SetRoleIconVisible(PartyRole::Second);
    thum.SetEventLableActive(true);
    // A refill starts clean: the role label and the event label belong to the former content and
    // must not carry over to the new character. Code that refills a thumbnail has to set them
    // again.
    thum.SetMasterData(*MasterData::charaList().at(Swordsman));
    EXPECT_TRUE(shownRoles().empty()) << "a display rule hides the labels";
    EXPECT_FALSE(Active(thum.NodeGroup().ProvisionalLabel));
}

TEST_F(Thum205x115Test, SelectionSwitchesTheMaskAndTheNumber) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::charaList().at(WitchUR)));
    const Thum205x115_NodeGroup& nodes = thum.NodeGroup();
    // The mask and the number are two separate switches. Select turns on both, DisableSelect just
    // the mask, and Deselect turns off both, so it also lifts a mask that DisableSelect put on.
    thum.Select(12);
    EXPECT_TRUE(Active(nodes.SelectMask));
    EXPECT_TRUE(Active(nodes.SelectNumberIcon));
    EXPECT_EQ(TextOf(nodes.SelectNumberText), "12");
    thum.Deselect();
    EXPECT_FALSE(Active(nodes.SelectMask));
    EXPECT_FALSE(Active(nodes.SelectNumberIcon));
    thum.DisableSelect();
    EXPECT_TRUE(Active(nodes.SelectMask));
    EXPECT_FALSE(Active(nodes.SelectNumberIcon));
    thum.Deselect();
    EXPECT_FALSE(Active(nodes.SelectMask));
    thum.DisableSelect();
    thum.EnableSelect();
    EXPECT_FALSE(Active(nodes.SelectMask));
    // Switches the whole corner: the frame and both icons that can stand in it, whichever kind is
    // shown.
    thum.SetBottomLeftIconVisible(false);
    EXPECT_FALSE(Active(nodes.AttributeFrame));
    EXPECT_FALSE(Active(nodes.AttributeIcon));
    EXPECT_FALSE(Active(nodes.AttackTypeIcon));
}

TEST_F(Thum205x115Test, TheBlinkRunsOnePlayerAtATime) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::charaList().at(WitchUR)));
    // Must be harmless without a running blink, so callers need not ask IsBlinking first.
    thum.FinishBlink();  // not blinking: nothing happens
    thum.StartBlink();
    // The second start while a blink is running must not add another player. Two players on one
    // image would be counted below and one could be left over after FinishBlink.
    thum.StartBlink();
    EXPECT_TRUE(thum.IsBlinking());
    EXPECT_TRUE(Active(thum.NodeGroup().BlinkImage));
    test.Step(SectionFrames + 2);
    EXPECT_EQ(BlinkPlayers(), 1u) << "the player stays after its section";
    thum.FinishBlink();
    // Gives the destroyed player a frame to leave the root before the children are counted.
    test.Step();
    EXPECT_FALSE(thum.IsBlinking());
    EXPECT_FALSE(Active(thum.NodeGroup().BlinkImage));
    EXPECT_EQ(BlinkPlayers(), 0u);
    // A new start after a finish shows that the finished blink left no state that blocks the next
    // one.
    thum.StartBlink();
    test.Step();
    EXPECT_EQ(BlinkPlayers(), 1u);
    // Destroyed while blinking. The player hangs under the players' root and not under the
    // thumbnail, so it does not go by itself and has to be taken down along with it.
    test.runtime.Destroy(thum.GetObject());
    test.Step();
    EXPECT_EQ(BlinkPlayers(), 0u) << "the blink goes with the thumbnail";
}

TEST_F(Thum205x115Test, TheBlinkScriptHasItsSectionInTheResidentBundle) {
    const auto script = AssetBundleCache::GetTextAsset("Download/Other/Pack_ActionScript/Thum205x115.bytes");
    ASSERT_NE(script, nullptr);
    // The blink plays this section by name, so renaming or dropping it in the script would leave
    // StartBlink with nothing to play.
    EXPECT_NE(script->bytes.find("[BLINK]"), std::string::npos);
}

// A way to make the thumbnail and the popup calls expected from it; an empty list means that no
// popup opens. The thumbnail is made inside the test, because the function needs the tables and
// owned records that the fixture sets up.
struct DetailCase {
    const char* what;
    std::function<Thum205x115*()> fill;
    std::vector<std::string> calls;
};

class Thum205x115Detail : public Thum205x115Test, public testing::WithParamInterface<DetailCase> {};

/// A character or element stone reward taken in as its awakening item.
Thum205x115* Awakened(int32_t id, int32_t itemId, const char* type) {
    // The type passed in must match the table the id belongs to, "4" for characters and "5" for
    // element stones.
    auto row = reward_rows::Reward(type, id, 1);
    row.UserItem = reward_rows::Item(1, itemId, 1);
    return Thum205x115::Create(TemporaryReward(row));
}

// The kind of fill decides which popup opens. An owned record comes before a master row, and a
// reward received as an awakening item opens the item and not the thing it stands for.
TEST_P(Thum205x115Detail, OpensTheOwnedRecordsFirstThenTheMasterRows) {
    Thum205x115* thum = GetParam().fill();
    ASSERT_NE(thum, nullptr);
    thum->OpenDetailPopup();
    EXPECT_EQ(popups.calls, GetParam().calls);
}

// Each entry names the popup, the kind and id of the record, and any further argument. For
// characters, false goes with an owned record and true with a master row.
INSTANTIATE_TEST_SUITE_P(
    Table, Thum205x115Detail,
    testing::Values(DetailCase{"an owned character",
                               [] { return Thum205x115::Create(*OwnCharacter(WitchUR)); },
                               {"CharacterDetail(SaveCharacter 1, false)"}},
                    DetailCase{"an owned character shown later as a master row",
                               [] {
                                   Thum205x115* thum = Thum205x115::Create(*OwnCharacter(WitchUR));
                                   // The refill with a master row does not drop the owned
                                   // character, so the popup still opens on the record. Changing
                                   // this would alter which detail a reused thumbnail opens.
                                   thum->SetMasterData(*MasterData::charaList().at(WitchUR));
                                   return thum;
                               },
                               {"CharacterDetail(SaveCharacter 1, false)"}},
                    DetailCase{"a master row of a character the player owns",
                               [] {
                                   // Owning the character is not enough: the thumbnail was filled
                                   // from the master row, and it does not search the owned list
                                   // for a match.
                                   OwnCharacter(WitchUR);
                                   return Thum205x115::Create(*MasterData::charaList().at(WitchUR));
                               },
                               {"CharacterDetail(MasterChara 10009, true)"}},
                    DetailCase{"an owned element stone",
                               [] { return Thum205x115::Create(*OwnStone(StoneUR)); },
                               {"ElementStoneDetail(SaveElementStone 1)"}},
                    DetailCase{"owned equipment",
                               [] { return Thum205x115::Create(*OwnPiece(Sword)); },
                               {"EquipmentDetail(SaveEquipment 1, false)"}},
                    DetailCase{"an owned item",
                               [] { return Thum205x115::Create(*HoldItem(Potion, 3)); },
                               {"ItemDetail(SaveItem 1)"}},
                    DetailCase{"an owned material",
                               [] { return Thum205x115::Create(*HoldMaterial(SmallStone, 3)); },
                               {"ItemDetail(SaveMaterial 1)"}},
                    DetailCase{"a character received as its awakening item",
                               [] { return Awakened(WitchUR, MasterItem::ID_CHARA_AWAKE_UR, "4"); },
                               {"ItemDetail(MasterItem 9)"}},
                    DetailCase{"a character with its own awakening item",
                               [] { return Awakened(Swordsman, MasterItem::ID_CHARA_AWAKE_R, "4"); },
                               {"ItemDetail(MasterItem 7)"}},
                    DetailCase{"a character without a replacement item opens its own detail",
                               [] {
                                   // An R character without an awakening-item row of its own.
                                   MasterChara::Columns columns;
                                   // Id and rarity are the fields this case needs: the rarity
                                   // matches the awakening item sent, and the id has no awakening
                                   // item row. With no item to open, the popup falls back to the
                                   // character itself.
                                   columns.id = 10099;
                                   columns.rarity = Rarity::R;
                                   MasterData::charaList().insert_or_assign(10099,
                                                                            std::make_shared<MasterChara>(columns));
                                   return Awakened(10099, MasterItem::ID_CHARA_AWAKE_R, "4");
                               },
                               {"CharacterDetail(MasterChara 10099, true)"}},
                    DetailCase{"an element stone received as its awakening item",
                               [] { return Awakened(StoneUR, MasterItem::ID_ELEMENTSTONE_AWAKE_UR, "5"); },
                               {"ItemDetail(MasterItem 13)"}},
                    DetailCase{"a master element stone",
                               [] { return Thum205x115::Create(*MasterData::elementStoneList().at(StoneUR)); },
                               {"ElementStoneDetail(MasterElementStone 20005)"}},
                    DetailCase{"master equipment",
                               [] { return Thum205x115::Create(*MasterData::equipmentList().at(Sword), 0); },
                               {"EquipmentDetail(MasterEquipment 30001, none)"}},
                    DetailCase{"a master item",
                               [] { return Thum205x115::Create(*MasterData::itemList().at(Potion)); },
                               {"ItemDetail(MasterItem 5)"}},
                    DetailCase{"a master material",
                               [] { return Thum205x115::Create(*MasterData::materialList().at(SmallStone)); },
                               {"ItemDetail(MasterMaterial 1)"}},
                    DetailCase{"an empty thumbnail opens nothing",
                               [] { return Thum205x115::Create(static_cast<PresentType>(0), 0, 0); },
                               {}}),
    testing_support::NameFromWhat{});

TEST_F(Thum205x115Test, ATapAndALongPressWorkOnlyOnceTheThumbnailHasAppeared) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::itemList().at(Potion), &PopupRoot()));
    int taps = 0;
    thum.SetClickAction([&] { ++taps; });
    const engine::Object& area = *thum.NodeGroup().ButtonArea;
    // The click action is already set, so the missing tap is due to the thumbnail not having
    // appeared and not to a missing action.
    Tap(area);
    LongPress(area);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(popups.calls.empty());

    thum.Appear();
    test.Step(SectionFrames + 2);
    // The listener is there once the thumbnail has appeared. Fatal when missing, as the touches
    // below could not arrive.
    ASSERT_NE(thum.GetInputListener(), nullptr);
    Tap(area);
    EXPECT_EQ(taps, 1);
    LongPress(area);
    EXPECT_EQ(popups.calls, std::vector<std::string>{"ItemDetail(MasterItem 5)"});

    int longPresses = 0;
    // Replaces the detail popup and does not add to it: the new action runs once and the recorder
    // still holds the single call from before.
    thum.OverwriteLongPressAction([&] { ++longPresses; });
    LongPress(area);
    EXPECT_EQ(longPresses, 1);
    // Null switches the long press off. It does not bring the detail popup back, so both counters
    // stay at 1.
    thum.OverwriteLongPressAction(nullptr);
    LongPress(area);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(popups.calls.size(), 1u);
}

TEST_F(Thum205x115Test, TheReleaseOfALongPressThatOpenedSomethingIsNoTap) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::itemList().at(Potion), &PopupRoot()));
    int taps = 0;
    thum.SetClickAction([&] { ++taps; });
    thum.Appear();
    test.Step(SectionFrames + 2);
    const engine::Object& area = *thum.NodeGroup().ButtonArea;
    // Letting go after a long press would also count as a tap. Since the press opened the popup,
    // that release is swallowed and the tap count stays 0.
    LongPress(area);
    EXPECT_EQ(popups.calls, std::vector<std::string>{"ItemDetail(MasterItem 5)"});
    EXPECT_EQ(taps, 0) << "the detail popup of the recorder covers nothing";
    // Swallowing lasts for one release, so a normal tap right after must count.
    Tap(area);
    EXPECT_EQ(taps, 1) << "the next press taps again";

    // With no action the long press opens nothing, so its release is not swallowed and the count
    // goes from 1 to 2.
    thum.OverwriteLongPressAction(nullptr);
    LongPress(area);
    EXPECT_EQ(taps, 2) << "a long press without an action is a tap";
}

TEST_F(Thum205x115Test, AnEquipmentGroupShowsItsFirstRowWithoutTheBottomLeftIcons) {
    // A lone number is taken as an equipment group and not as an equipment id. Group 1 holds 30001
    // and 30002, and the first row stands for the group.
    Thum205x115& thum = Made(Thum205x115::Create(1));
    EXPECT_EQ(Shown(thum), "Equipment 30001");
    EXPECT_FALSE(Active(thum.NodeGroup().AttributeFrame));
    EXPECT_FALSE(Active(thum.NodeGroup().AttackTypeIcon));
    EXPECT_EQ(SpriteOf(thum.NodeGroup().ThumImage), AssetBundleCache::GetThumSprite256x256("eq00001"));

    // A group without rows gives an empty thumbnail and a log line with its number, not a null
    // result.
    Thum205x115& none = Made(Thum205x115::Create(404));
    EXPECT_EQ(Shown(none), "none");
    EXPECT_NE(Logged().find("no equipment row of group 404"), std::string::npos) << Logged();
}

TEST_F(Thum205x115Test, TheDebugSettersDoNothing) {
    Thum205x115& thum = Made(Thum205x115::Create(*MasterData::itemList().at(Potion)));
    thum.SetItemIdDebug(3, nullptr);
    thum.ChengeItemIdDebug(3);
    // The potion must still be shown after both calls, so they neither refill the thumbnail nor
    // clear it.
    EXPECT_EQ(Shown(thum), "Item 5");
}

}  // namespace
