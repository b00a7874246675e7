// The friend row on the base scene: its three displays, the stone, skill and equipment texts, the
// follow icons, the equipment thumbnails and the marquees of the skill texts.

#include "home/friends/FriendListItem.h"
#include "home/friends/HomeFriendsViews.h"

#include "PossessionRows.h"
#include "ViewTestSupport.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "shell/ButtonExtra.h"
#include "shell/TimeUtil.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "ui/DetailPopups.h"
#include "ui/Thum205x115.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each kind of record has its own range of ids, so an id looked up in the wrong table finds
// nothing.
constexpr int32_t RowLeaderChara = 7001;
constexpr int32_t RowSkill1 = 801;
constexpr int32_t RowSkill2 = 802;
constexpr int32_t RowBuff = 901;
constexpr int32_t RowEquipment = 31001;

// Records the detail popups a row asks for and opens none. Entry i of attentions belongs to entry
// i of characters.
struct RowPopups final : DetailPopups {
    void CharacterDetail(const std::shared_ptr<SaveCharacter>& character, bool attention) override {
        characters.push_back(character);
        attentions.push_back(attention);
    }
    void ElementStoneDetail(const std::shared_ptr<SaveElementStone>& stone) override { stones.push_back(stone); }
    std::vector<std::shared_ptr<SaveCharacter>> characters;
    std::vector<bool> attentions;
    std::vector<std::shared_ptr<SaveElementStone>> stones;
};

// Puts the row on a small set of master data: one Earth character, one stone, two skills and one
// piece of equipment with its passive skill. Tests build their players from these ids, so a player
// made before SetUp would find no skills.
struct FriendListItemTest : shell_testing::ViewTest {
    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        // The tables are shared by the whole process, so they are reset before and after each test
        // to keep rows from leaking into the next one.
        SaveData::Reset();
        MasterData::Reset();
        TimeUtil::Reset();
        RegisterUiViews(test.runtime.Registry());
        RegisterHomeFriendsViews(test.runtime.Registry());
        possession_rows::AddChara(RowLeaderChara, 100, Attribute::Earth);
        possession_rows::AddStone();
        // The first skill's text has a line break in it, which the line break test relies on.
        // insert_or_assign lets a test replace the entry later, as the marquee test does.
        MasterData::charaSkillActive().insert_or_assign(
            RowSkill1, std::make_shared<MasterCharaSkillActive>(RowSkill1, "one", 1, "Strikes\nall foes",
                                                                 MasterCharaSkillActive::Contents{}));
        MasterData::charaSkillActive().insert_or_assign(
            RowSkill2, std::make_shared<MasterCharaSkillActive>(RowSkill2, "two", 1, "Heals",
                                                                 MasterCharaSkillActive::Contents{}));
        MasterData::equipmentSkillPassive().insert_or_assign(
            RowBuff, std::make_shared<MasterEquipmentSkillPassive>(RowBuff, "buff", "Attack up",
                                                                    MasterEquipmentSkillPassive::Contents{}));
        // The equipment points to RowBuff, and the row's text "Attack up" comes from that passive
        // skill, not from the equipment's own name.
        MasterData::equipmentList().insert_or_assign(
            RowEquipment, std::make_shared<MasterEquipment>(RowEquipment, 1, "Sword", EquipmentCategory::Weapon,
                                                            Rarity::SR, AttackType::Attack, 100, 199, 200, 299, 300,
                                                            399, 100, 5, RowBuff, 0.0f, 100, 150, 10, 50, 0, "", 0));
        SetSeam(&popups);
    }
    // The popups are unregistered first, as they are a member of this fixture. The view goes next,
    // while the tables its rows were filled from still stand.
    void TearDown() override {
        SetSeam(nullptr);
        ViewTest::TearDown();
        SaveData::Reset();
        MasterData::Reset();
        TimeUtil::Reset();
    }
    static void SetSeam(DetailPopups* popups) { SeamRegistration<DetailPopups>::Set(popups); }

    /// A player with one Fire party: its leader, optionally a stone, and the equipment slots named.
    static std::shared_ptr<SaveFriendDetail> Player(const std::string& name, bool stone, std::vector<int32_t> slots,
                                                    bool secondSkill = true,
                                                    FriendStatus status = FriendStatus::FIRST_TO_SECOND) {
        auto player = std::make_shared<SaveFriendDetail>();
        player->FriendMaster->Name = name;
        player->FriendMaster->Rank = 42;
        player->FriendStatus = status;
        auto leader = std::make_shared<SaveCharacter>();
        // The id of the owned character, which the party refers to; chara_id names the master
        // entry. Keeping them far apart shows up a lookup that uses the wrong one.
        leader->id = 11;
        leader->chara_id = RowLeaderChara;
        leader->lv = 37;
        leader->hp = 1200;
        leader->attack = 340;
        leader->defense = 150;
        // at() throws if the skill was not registered, so a missing master entry stops the test
        // here and does not pass as an empty skill.
        leader->active_skills[ActiveSkillType::ActiveSkill1] = MasterData::charaSkillActive().at(RowSkill1);
        // Without the second skill the map has no entry for it at all, which is the case that must
        // read as a dash.
        if (secondSkill)
            leader->active_skills[ActiveSkillType::ActiveSkill2] = MasterData::charaSkillActive().at(RowSkill2);
        player->FriendCharacterList.push_back(leader);
        auto party = std::make_shared<SaveParty>();
        // The party number is the numeric value of the attribute, and a row finds its party by it.
        // This player has no party for any other attribute.
        party->party_number = static_cast<int32_t>(PartyAttribute::Fire);
        party->user_character_id = leader->id;
        // Without a stone the party's stone id keeps its default and the friend's stone list stays
        // empty.
        if (stone) {
            auto held = std::make_shared<SaveElementStone>();
            held->id = 21;
            held->element_stone_id = possession_rows::StoneId;
            player->FriendElementStoneList.push_back(held);
            party->user_element_stone_id = held->id;
        }
        // Slots are numbered from 1 to 3. Slot 2 gives the piece id 32 at level 20, so each slot
        // can be told apart by its level; slots left out keep the party's default id. A number
        // other than 1 or 2 lands in the third slot.
        for (int32_t slot : slots) {
            auto piece = std::make_shared<SaveEquipment>();
            piece->id = 30 + slot;
            piece->equipment_id = RowEquipment;
            piece->level = 10 * slot;
            player->FriendEquipmentList.push_back(piece);
            (slot == 1 ? party->user_equipment_id_1 : slot == 2 ? party->user_equipment_id_2 : party->user_equipment_id_3) =
                piece->id;
        }
        // The party holds ids only. The records they name are in the friend's own lists, which the
        // party reaches through this link.
        party->FriendDetail = player;
        player->FriendPartyList.push_back(party);
        return player;
    }
    FriendListItem* Row(const std::shared_ptr<SaveFriendDetail>& player,
                        FriendListItemDisplay display = FriendListItemDisplay::Character) {
        // Always asks for the Fire party, the one Player makes. A test that needs another
        // attribute calls Create itself.
        FriendListItem* row = FriendListItem::Create(player, PartyAttribute::Fire, display, &PopupRoot());
        // ASSERT cannot be used in a function that returns a value, so this one reports the
        // failure and returns null; callers assert on the result before they use it.
        EXPECT_TRUE(row);
        if (row) row->Appear();
        return row;
    }
    // Reads the node's own flag and not its parents', so an icon inside a hidden display can still
    // count as shown. The tests need this, since they check displays that are not in front.
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    template <typename T>
    static bool ShownNode(const engine::Ref<T>& component) {
        // The same check for a node that is held through one of its components; a null reference
        // counts as hidden.
        return component && component->GetObject().ActiveSelf();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) test.Step();
    }

    RowPopups popups;
};

TEST_F(FriendListItemTest, EachDisplayShowsOnlyItsOwnRootAndSwitchingKeepsThePlayer) {
    const auto player = Player("Mira", true, {1, 2, 3});
    FriendListItem* row = Row(player);
    ASSERT_TRUE(row);
    // For each display, the roots that must be active. Exactly one is true in each row, so a root
    // left over from the previous display is noticed.
    const struct {
        FriendListItemDisplay display;
        bool character, skills, equipment;
    } cases[] = {{FriendListItemDisplay::Character, true, false, false},
                 {FriendListItemDisplay::ActiveSkill, false, true, false},
                 {FriendListItemDisplay::Equipment, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.display));
        // The same row goes through all three displays, so the later rounds also check that the
        // former root is switched off.
        row->SwitchDisplay(c.display);
        const FriendListItem_NodeGroup& nodes = row->NodeGroup();
        EXPECT_EQ(Shown(nodes.CharacterDisplay.Root), c.character);
        EXPECT_EQ(Shown(nodes.ActiveSkillDisplay.Root), c.skills);
        EXPECT_EQ(Shown(nodes.EquipmentDisplay.Root), c.equipment);
        // Switching must not replace or reload the record, so the same shared pointer is expected.
        EXPECT_EQ(row->FriendDetail(), player);
        EXPECT_EQ(row->PartyAttribute(), PartyAttribute::Fire);
        // Every display is filled whatever the mode.
        EXPECT_EQ(TextOf(nodes.CharacterDisplay.NameText), "Mira");
        EXPECT_EQ(TextOf(nodes.CharacterDisplay.RankText), "42");
        EXPECT_EQ(TextOf(nodes.CharacterDisplay.LevelText), "37");
        EXPECT_EQ(TextOf(nodes.CharacterDisplay.HpText), "1200");
        EXPECT_EQ(TextOf(nodes.CharacterDisplay.AttackText), "340");
        EXPECT_EQ(TextOf(nodes.CharacterDisplay.DeffenceText), "150");
        EXPECT_EQ(TextOf(nodes.ActiveSkillDisplay.NameText), "Mira");
        EXPECT_EQ(TextOf(nodes.EquipmentDisplay.NameText), "Mira");
        EXPECT_EQ(TextOf(nodes.EquipmentDisplay.RankText), "42");
    }
}

TEST_F(FriendListItemTest, TheLeadersAttributePicksTheBaseAndTheIcon) {
    // The party is Fire but its leader is Earth, so a row that took the party's attribute for its
    // base or icons would fail here.
    FriendListItem* row = Row(Player("Mira", true, {}));
    ASSERT_TRUE(row);
    const FriendListItem_NodeGroup& nodes = row->NodeGroup();
    for (const auto& [attribute, base] : nodes.Bases) EXPECT_EQ(Shown(base), attribute == Attribute::Earth);
    for (const auto& [attribute, icon] : nodes.CharacterDisplay.Attributes)
        EXPECT_EQ(Shown(icon), attribute == Attribute::Earth);
    for (const auto& [attribute, icon] : nodes.ActiveSkillDisplay.Attributes)
        EXPECT_EQ(Shown(icon), attribute == Attribute::Earth);
}

TEST_F(FriendListItemTest, TheFollowStatusShowsItsIconAndNoRelationShowsNone) {
    // LOGICAL_DELETE stands for no relation. It has no icon of its own among the three, so every
    // icon must be hidden for it.
    const FriendStatus statuses[] = {FriendStatus::LOGICAL_DELETE, FriendStatus::FIRST_TO_SECOND,
                                     FriendStatus::SECOND_TO_FIRST, FriendStatus::MUTUAL_FOLLOW};
    const auto player = Player("Mira", true, {});
    FriendListItem* row = Row(player);
    ASSERT_TRUE(row);
    for (FriendStatus status : statuses) {
        SCOPED_TRACE(static_cast<int>(status));
        // The row refers to the record: a changed status shows at the next fill.
        player->FriendStatus = status;
        // Fills the row again from the record it already holds; without this call the icons would
        // still show the former status.
        row->ResetFriendDetail();
        const auto& icons = row->NodeGroup().FriendStatusIcons;
        // Makes sure that all three icons are bound, as the loop below would pass on an empty map.
        ASSERT_EQ(icons.size(), 3u);
        for (const auto& [key, icon] : icons) EXPECT_EQ(Shown(icon), key == status);
    }
}

TEST_F(FriendListItemTest, APartyWithoutAStoneShowsTheNotSetLookAndItsLongPressDoesNothing) {
    FriendListItem* row = Row(Player("Mira", false, {}));
    ASSERT_TRUE(row);
    int clicks = 0;
    row->AddClickAction([&](FriendListItem&) { ++clicks; });
    // The character and the skill display share the LeaderNodes base. The casts give both pointers
    // one type, so one loop can check them.
    for (const FriendListItem_NodeGroup::LeaderNodes* nodes :
         {static_cast<const FriendListItem_NodeGroup::LeaderNodes*>(&row->NodeGroup().CharacterDisplay),
          static_cast<const FriendListItem_NodeGroup::LeaderNodes*>(&row->NodeGroup().ActiveSkillDisplay)}) {
        EXPECT_FALSE(ShownNode(nodes->ElementImage));
        EXPECT_TRUE(Shown(nodes->NotSetImage));
        EXPECT_TRUE(ShownNode(nodes->CharacterImage));
    }
    // Waits until the row has finished appearing and has its input listener, before any touch is
    // raised.
    Frames(SectionFrames + 2);
    ASSERT_TRUE(row->GetInputListener());
    row->NodeGroup().CharacterDisplay.ElementLongTouchArea->onLongPress().Raise();
    // No stone means nothing to show, so no popup may be asked for, not even with a null stone.
    EXPECT_TRUE(popups.stones.empty());
    // The same area still passes a tap on to the row, so the empty stone slot does not block
    // choosing the friend.
    row->NodeGroup().CharacterDisplay.ElementLongTouchArea->OnClick().Raise();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FriendListItemTest, LongPressesOpenTheLeadersAndTheStonesDetailAndTapsRunTheClickActions) {
    const auto player = Player("Mira", true, {});
    FriendListItem* row = Row(player);
    ASSERT_TRUE(row);
    std::vector<FriendListItem*> clicked;
    row->AddClickAction([&](FriendListItem& item) { clicked.push_back(&item); });
    const FriendListItem_NodeGroup& nodes = row->NodeGroup();
    EXPECT_TRUE(ShownNode(nodes.CharacterDisplay.ElementImage));
    EXPECT_FALSE(Shown(nodes.CharacterDisplay.NotSetImage));
    Frames(SectionFrames + 2);
    ASSERT_TRUE(row->GetInputListener());
    // Takes the character from the skill display and the stone from the character display, so the
    // touch areas of both displays are covered.
    nodes.ActiveSkillDisplay.CharacterLongTouchArea->onLongPress().Raise();
    nodes.CharacterDisplay.ElementLongTouchArea->onLongPress().Raise();
    ASSERT_EQ(popups.characters.size(), 1u);
    // Compares pointers: the popup must get the friend's own record, not a copy or a character
    // from the player's save.
    EXPECT_EQ(popups.characters[0], player->FriendCharacterList[0]);
    EXPECT_FALSE(popups.attentions[0]);
    ASSERT_EQ(popups.stones.size(), 1u);
    EXPECT_EQ(popups.stones[0], player->FriendElementStoneList[0]);
    // A tap on the row's button and one on a touch area both run the click action with the row
    // itself, hence two equal entries.
    nodes.Button->OnClick().Raise();
    nodes.CharacterDisplay.CharacterLongTouchArea->OnClick().Raise();
    EXPECT_EQ(clicked, (std::vector<FriendListItem*>{row, row}));
}

TEST_F(FriendListItemTest, SkillTextsLoseTheirLineBreaksAndAMissingSkillReadsADash) {
    FriendListItem* row = Row(Player("Mira", true, {}, false), FriendListItemDisplay::ActiveSkill);
    ASSERT_TRUE(row);
    // The break is removed and no space takes its place, so "Strikes" and "all foes" run together.
    EXPECT_EQ(TextOf(row->NodeGroup().ActiveSkillDisplay.Description1), "Strikesall foes");
    EXPECT_EQ(TextOf(row->NodeGroup().ActiveSkillDisplay.Description2), "-");
}

TEST_F(FriendListItemTest, AnEmptyEquipmentSlotReadsDashesAndHidesTheThumbnailMadeEarlier) {
    FriendListItem* row = Row(Player("Mira", true, {1, 2, 3}), FriendListItemDisplay::Equipment);
    ASSERT_TRUE(row);
    const FriendListItem_NodeGroup::EquipmentNodes& nodes = row->NodeGroup().EquipmentDisplay;
    // The index k counts from 0 and the slots from 1, so k = 1 is slot 2 and must read level 20.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(TextOf(nodes.SkillTexts[k]), "Attack up");
        EXPECT_EQ(TextOf(nodes.LevelTexts[k]), std::to_string(10 * (k + 1)));
        ASSERT_TRUE(row->EquipmentThum(k));
    }
    // Kept to show that the refill below hides this thumbnail and does not destroy or replace it.
    Thum205x115* second = row->EquipmentThum(1);
    // The new player has nothing in slot 2, while slots 1 and 3 stay filled. The third level must
    // still read "30", so the pieces do not move up to close the gap.
    row->SetFriendDetail(Player("Nao", true, {1, 3}), PartyAttribute::Fire);
    EXPECT_EQ(TextOf(nodes.SkillTexts[1]), "-");
    EXPECT_EQ(TextOf(nodes.LevelTexts[1]), "-");
    EXPECT_EQ(row->EquipmentThum(1), second);
    EXPECT_FALSE(second->GetObject().ActiveSelf());
    EXPECT_TRUE(row->EquipmentThum(0)->GetObject().ActiveSelf());
    EXPECT_EQ(TextOf(nodes.LevelTexts[2]), "30");
    // The thumbnails were made once and are refilled since.
    EXPECT_EQ(nodes.Thums[0]->Children().size(), 1u);
}

TEST_F(FriendListItemTest, EquipmentThumbnailsAreScaledToTheGridCellAndTapTheRow) {
    FriendListItem* row = Row(Player("Mira", true, {1}), FriendListItemDisplay::Equipment);
    ASSERT_TRUE(row);
    int clicks = 0;
    row->AddClickAction([&](FriendListItem&) { ++clicks; });
    Thum205x115* thum = row->EquipmentThum(0);
    ASSERT_TRUE(thum);
    // The thumbnail's parent, whose grid sets the size of the cell.
    const engine::Object& position = *row->NodeGroup().EquipmentDisplay.Thums[0];
    const auto* grid = position.GetComponent<engine::GridLayoutGroup>();
    const auto* rect = thum->GetObject().GetComponent<engine::RectTransform>();
    ASSERT_TRUE(grid && rect);
    // Each axis is scaled on its own by cell size over thumbnail size: a thumbnail 200 wide in a
    // cell 100 wide would get 0.5.
    EXPECT_FLOAT_EQ(thum->GetObject().LocalScale().x, grid->CellSize().x / rect->LocalRect().width);
    EXPECT_FLOAT_EQ(thum->GetObject().LocalScale().y, grid->CellSize().y / rect->LocalRect().height);
    // If cell and thumbnail had the same size, the checks above would pass without any scaling.
    // This one rules that out.
    EXPECT_NE(thum->GetObject().LocalScale().x, 1.0f);
    // The thumbnail takes the tap itself and has to pass it on to the row's click actions.
    thum->OnClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FriendListItemTest, ARecordWithoutThePartyShowsRankAndNameWithTheNotSetLook) {
    const auto player = Player("Mira", true, {1});
    // The player has only a Fire party, so asking for Water finds none. What belongs to the player
    // still shows, while everything that comes from the party falls back to a dash or is hidden.
    FriendListItem* row = FriendListItem::Create(player, PartyAttribute::Water, FriendListItemDisplay::Character, &PopupRoot());
    ASSERT_TRUE(row);
    const FriendListItem_NodeGroup& nodes = row->NodeGroup();
    EXPECT_EQ(TextOf(nodes.CharacterDisplay.NameText), "Mira");
    EXPECT_EQ(TextOf(nodes.CharacterDisplay.RankText), "42");
    // The leader is known only through the party, so the level is missing although the friend's
    // character list has an entry.
    EXPECT_EQ(TextOf(nodes.CharacterDisplay.LevelText), "-");
    EXPECT_FALSE(ShownNode(nodes.CharacterDisplay.CharacterImage));
    EXPECT_TRUE(Shown(nodes.CharacterDisplay.NotSetImage));
    EXPECT_EQ(TextOf(nodes.ActiveSkillDisplay.Description1), "-");
    EXPECT_EQ(TextOf(nodes.EquipmentDisplay.SkillTexts[0]), "-");
    for (const auto& [attribute, base] : nodes.Bases) EXPECT_FALSE(Shown(base));
    // Called directly, as if the touch had come through. Both must cope with having neither a
    // leader nor a stone.
    row->OnCharacterLongTouch();
    row->OnElementLongTouch();
    EXPECT_TRUE(popups.characters.empty());
    EXPECT_TRUE(popups.stones.empty());

    // Two parties of one number are as unsettled as none.
    auto twin = std::make_shared<SaveParty>(*player->FriendPartyList[0]);
    player->FriendPartyList.push_back(twin);
    // Back to Fire, which a single party would fill with level 37. With two of the same number the
    // row picks neither and shows the same look as before.
    row->SetFriendDetail(player, PartyAttribute::Fire);
    EXPECT_EQ(TextOf(nodes.CharacterDisplay.LevelText), "-");
    EXPECT_TRUE(Shown(nodes.CharacterDisplay.NotSetImage));
}

TEST_F(FriendListItemTest, ALongSkillTextScrollsAfterASecondHoldsThreeAtTheEndAndStartsAgain) {
    // Replaces the first skill before the row is made, as the text is read when the row is filled.
    // 120 wide letters are meant to overflow the viewport, while "Heals" in the second text fits.
    MasterData::charaSkillActive().insert_or_assign(
        RowSkill1, std::make_shared<MasterCharaSkillActive>(
                       RowSkill1, "one", 1, std::string(120, 'W'), MasterCharaSkillActive::Contents{}));
    FriendListItem* row = Row(Player("Mira", true, {}), FriendListItemDisplay::ActiveSkill);
    ASSERT_TRUE(row);
    engine::ScrollRect& longScroll = *row->NodeGroup().ActiveSkillDisplay.Scroll1;
    engine::ScrollRect& shortScroll = *row->NodeGroup().ActiveSkillDisplay.Scroll2;
    // Seconds per frame of the animation. The waits below are turned into frames with it, so they
    // follow the timestep and hold no fixed counts.
    const float step = TimeUtil::AnimationTimestep();
    ASSERT_GT(step, 0.0f);
    const float startX = longScroll.Content()->AnchoredPosition().x;
    // Two frames of layout, then a second at the start.
    Frames(2);
    // The two conditions the test stands on: the first text is wider than its viewport and the
    // second is not.
    ASSERT_GT(longScroll.Content()->LocalRect().width, longScroll.Viewport()->LocalRect().width);
    ASSERT_LE(shortScroll.Content()->LocalRect().width, shortScroll.Viewport()->LocalRect().width);
    // Stops one frame short of a full second. At a step of 1/30 that is 29 frames, all of them at
    // the start position.
    Frames(static_cast<int>(1.0f / step) - 1);
    EXPECT_FLOAT_EQ(longScroll.Content()->AnchoredPosition().x, startX);
    // Three more frames pass the end of the wait, so the text must have moved, though by no more
    // than three frames at full speed. The content moves to the left, so its x falls.
    Frames(3);
    const float moved = startX - longScroll.Content()->AnchoredPosition().x;
    EXPECT_GT(moved, 0.0f);
    EXPECT_LE(moved, 3 * FriendListItem::MarqueeSpeed * step + 0.01f);
    // To the end, where it holds.
    int frames = 0;
    // The frame limit keeps a marquee that never reaches its end from hanging the test; the
    // assertion after the loop then reports it.
    while (longScroll.HorizontalNormalizedPosition() < 1 && frames < 2000) {
        test.Step();
        ++frames;
    }
    ASSERT_LT(frames, 2000);
    const float endX = longScroll.Content()->AnchoredPosition().x;
    // Stays two frames inside the wait at the end. With a wait of 3 seconds and a step of 1/30
    // that is 88 of 90 frames, in which the text may not move.
    Frames(static_cast<int>(FriendListItem::MarqueeEndWait / step) - 2);
    EXPECT_FLOAT_EQ(longScroll.Content()->AnchoredPosition().x, endX);
    // Six more frames take it past the wait and back to the start. It must be exactly at 0 there,
    // because the new round begins with its own second of rest.
    Frames(6);
    EXPECT_FLOAT_EQ(longScroll.HorizontalNormalizedPosition(), 0.0f);
    // A text that fits never moves.
    EXPECT_FLOAT_EQ(shortScroll.HorizontalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(shortScroll.Content()->AnchoredPosition().x, 0.0f);
}

}  // namespace
