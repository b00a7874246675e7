// The profile popup on the base scene with the sample bundles: the last-login words, the team wrap,
// the leader area with and without stone, equipment and awakening, the friend without the shown
// team, the one stone thumbnail after many switches, the blank-name rule and the way back to the
// options hub.

#include "home/friends/Profile.h"

#include "PossessionRows.h"
#include "ViewTestSupport.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/HomeFriendsViews.h"
#include "quest/menus/QuestOptions.h"
#include "shell/TimeUtil.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks the profile popup against hand-built players, with no server behind it: which nodes are
// shown for each team, for the own card and for a friend's card, and how the popup closes. SetUp
// fills the master tables that the records from Player refer to, and Open steps until the popup
// takes input. Team switches are read straight after the call without a step, so the leader area
// has to be correct at once. The options hub is replaced by a counter, and the two edit popups are
// tested on their own.
constexpr int32_t ProfileLeaderChara = 7301;
constexpr int32_t ProfileStone = 20001;

/// Counts the options hubs asked for.
struct ProfileTestOptions final : QuestOptions {
    // Counting is enough for these tests, so no view is made and null is returned.
    ViewBase* CreateOption() override {
        ++created;
        return nullptr;
    }
    int created = 0;
};

struct ProfileTest : shell_testing::ViewTest {
    // The character is given the rarity SR and the attribute Earth, which are the frame and the
    // icon that the leader area must show later. The skill tables are filled for the stone carried
    // by the Fire leader.
    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        SaveData::Reset();
        MasterData::Reset();
        RegisterUiViews(test.runtime.Registry());
        RegisterHomeFriendsViews(test.runtime.Registry());
        possession_rows::AddChara(ProfileLeaderChara, 100, Attribute::Earth, Rarity::SR);
        possession_rows::AddStone(ProfileStone);
        MasterData::elementSkillActive().insert_or_assign(
            1, std::make_shared<MasterElementSkillActive>(1, "Burst", "Deals damage", 1, 10.0f,
                                                          MasterElementSkillActive::Contents{}));
        // Both passives contain a line break and their own id, so a test can see which of the two
        // was shown and whether the break was taken out.
        for (int32_t id : {501, 504})
            MasterData::elementSkillPassive().insert_or_assign(
                id, std::make_shared<MasterElementSkillPassive>(id, "Bless", "Guard<br>" + std::to_string(id),
                                                                MasterElementSkillPassive::Contents{}));
        SetQuestOptions(&options);
    }
    // The options object is a member of this fixture, so the global pointer to it is cleared
    // before the fixture goes away.
    void TearDown() override {
        SetQuestOptions(nullptr);
        ViewTest::TearDown();
        SaveData::Reset();
        MasterData::Reset();
        TimeUtil::Reset();
    }
    /// A player with a leader of each team 1 to 5 (none for Wind); the leader of team n at level 10 n
    /// with awakening count n, Fire's with a stone and a sword in slot 2.
    static std::shared_ptr<SaveFriendDetail> Player() {
        auto player = std::make_shared<SaveFriendDetail>();
        player->FriendMaster->Name = "Rin";
        player->FriendMaster->SearchId = "500000301";
        // The popup opens on the player's current team, so a test that switches nothing sees Fire.
        player->FriendMaster->SetCurrentPartyAttribute(PartyAttribute::Fire);
        auto stone = std::make_shared<SaveElementStone>();
        stone->id = 1;
        stone->element_stone_id = ProfileStone;
        stone->grade = 4;
        stone->skill_level = 3;
        player->FriendElementStoneList.push_back(stone);
        possession_rows::AddEquipment();
        auto sword = std::make_shared<SaveEquipment>();
        sword->id = 1;
        sword->equipment_id = possession_rows::EquipmentId;
        sword->level = 12;
        player->FriendEquipmentList.push_back(sword);
        // Stops at 5 and so leaves out Wind, number 6. That gap is the team a friend does not have
        // in the empty-area test.
        for (int32_t number = 1; number <= 5; ++number) {
            auto leader = std::make_shared<SaveCharacter>();
            leader->id = number;
            leader->chara_id = ProfileLeaderChara;
            leader->lv = 10 * number;
            // The count is capped at 4, so teams 4 and 5 have the same awakening.
            leader->awakening_cnt = std::min(number, 4);
            player->FriendCharacterList.push_back(leader);
            auto party = std::make_shared<SaveParty>();
            party->party_number = number;
            party->user_character_id = number;
            // The party refers to the player's own records, whose ids are 1, and not to the master
            // ids. The stone and the sword are found through those records. Slots 1 and 3 stay
            // empty.
            if (number == static_cast<int32_t>(PartyAttribute::Fire)) {
                party->user_element_stone_id = 1;
                party->user_equipment_id_2 = 1;
            }
            party->FriendDetail = player;
            player->FriendPartyList.push_back(party);
        }
        return player;
    }
    // Passing null opens the own card. The input listener marks the end of the appearance, and the
    // loop gives up after 60 steps.
    Profile* Open(std::shared_ptr<SaveFriendDetail> detail, Profile::OpenType type = Profile::OpenType::EtcOpen) {
        Profile* profile = Profile::Create(std::move(detail), type);
        EXPECT_TRUE(profile);
        if (!profile) return nullptr;
        profile->Appear();
        for (int i = 0; i < 60 && !profile->GetInputListener(); ++i) test.Step();
        EXPECT_TRUE(profile->GetInputListener());
        return profile;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    template <typename T>
    static bool ShownComponent(const engine::Ref<T>& node) {
        return node && node->GetObject().ActiveSelf();
    }
    // A std::map runs through its keys in ascending order, so the result can be compared with a
    // sorted list.
    static std::vector<int32_t> ShownKeys(const std::map<int32_t, engine::Ref<engine::Object>>& nodes) {
        std::vector<int32_t> keys;
        for (const auto& [key, node] : nodes)
            if (Shown(node)) keys.push_back(key);
        return keys;
    }

    ProfileTestOptions options;
};

// Whole units are counted and the rest is dropped: 59 minutes is still minutes, 1 hour switches to
// hours, and 23 hours 59 minutes reads 23 hours. Seven days and 23 hours is 7 days, but from 8
// days on the "long ago" form is used and its number stays at 7. A login that lies in the future,
// such as 5 minutes ahead, counts as 0 minutes.
TEST_F(ProfileTest, TheLastLoginIsWrittenInDaysHoursOrMinutes) {
    using namespace std::chrono;
    using Unit = ProfileLastLogin::Unit;
    const DateTime login = *TryParseDateTime("2026-03-01 12:00:00");
    const struct {
        microseconds elapsed;
        std::optional<ProfileLastLogin> shown;
    } cases[] = {
        {days(7) + hours(23), ProfileLastLogin{Unit::Day, 7}},
        {days(8), ProfileLastLogin{Unit::DayLongAgo, 7}},
        {days(40), ProfileLastLogin{Unit::DayLongAgo, 7}},
        {days(1), ProfileLastLogin{Unit::Day, 1}},
        {seconds(30), ProfileLastLogin{Unit::Minute, 0}},
        {minutes(59), ProfileLastLogin{Unit::Minute, 59}},
        {hours(1), ProfileLastLogin{Unit::Hour, 1}},
        {hours(23) + minutes(59), ProfileLastLogin{Unit::Hour, 23}},
        {-minutes(5), ProfileLastLogin{Unit::Minute, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed.count());
        EXPECT_EQ(ProfileLastLoginOf(login + c.elapsed, login), c.shown);
    }
    // The zero time stands for a login time that is not known, so there is no value at all instead
    // of a very old one.
    EXPECT_EQ(ProfileLastLoginOf(login, ZeroDateTime()), std::nullopt);
}

// With no known login time the whole line goes away, including its day, hour and minute parts. The
// line for the own card must not step in for it, and the rest of the card is still filled.
TEST_F(ProfileTest, AFriendWhoseLoginTimeDidNotParseShowsNoLastLogin) {
    const std::shared_ptr<SaveFriendDetail> player = Player();
    player->FriendMaster->LoginAt = ZeroDateTime();
    Profile* profile = Open(player);
    ASSERT_TRUE(profile);
    const auto& login = profile->NodeGroup().UserInfo.LastLoginAt;
    EXPECT_FALSE(Shown(login.Root));
    EXPECT_FALSE(Shown(profile->NodeGroup().UserInfo.LastLoginAtForSelf));
    EXPECT_FALSE(Shown(login.DayNode));
    EXPECT_FALSE(Shown(login.HourNode));
    EXPECT_FALSE(Shown(login.MinuteNode));
    EXPECT_EQ(TextOf(profile->NodeGroup().UserInfo.NameText), "Rin");
}

// Wind and Free_1 are the two ends, so next from Wind gives Free_1 and previous from Free_1 gives
// Wind. The two Fire rows check an ordinary step in each direction.
TEST_F(ProfileTest, TheArrowsWrapAtBothEndsOfTheSixTeams) {
    Profile* profile = Open(Player());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->PartyAttribute(), PartyAttribute::Fire);
    const struct {
        PartyAttribute from;
        bool next;
        PartyAttribute to;
    } cases[] = {
        {PartyAttribute::Wind, true, PartyAttribute::Free_1},
        {PartyAttribute::Free_1, false, PartyAttribute::Wind},
        {PartyAttribute::Fire, true, PartyAttribute::Water},
        {PartyAttribute::Fire, false, PartyAttribute::Free_2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // Every row sets its own starting team, so it does not depend on where the row before
        // ended.
        profile->SwitchPartyAttribute(c.from);
        if (c.next) profile->NodeGroup().NextPartyButton->OnClick().Raise();
        else profile->NodeGroup().PrevPartyButton->OnClick().Raise();
        EXPECT_EQ(profile->PartyAttribute(), c.to);
        std::vector<PartyAttribute> focused;
        for (const auto& [attribute, focus] : profile->NodeGroup().AttributeFocuses)
            if (Shown(focus)) focused.push_back(attribute);
        // Exactly one focus may be lit, so the focus of the team that was left must be off.
        EXPECT_EQ(focused, std::vector<PartyAttribute>{c.to});
    }
}

// The icons shown run from 1 up to one less than the awakening count: Free_1 has count 1 and shows
// none, Fire has 3 and shows icons 1 and 2. Water and Earth both have count 4 and show three. Fire
// sits in the middle of the table, so its stone and sword must first appear and then be cleared
// again.
TEST_F(ProfileTest, TheLeaderAreaShowsStoneEquipmentAndAwakeningOfTheTeam) {
    Profile* profile = Open(Player());
    ASSERT_TRUE(profile);
    const Profile_NodeGroup& nodes = profile->NodeGroup();
    const struct {
        PartyAttribute team;
        std::vector<int32_t> awakening;
        bool stone;
    } cases[] = {
        {PartyAttribute::Free_1, {}, false},
        {PartyAttribute::Free_2, {1}, false},
        {PartyAttribute::Fire, {1, 2}, true},
        {PartyAttribute::Water, {1, 2, 3}, false},
        {PartyAttribute::Earth, {1, 2, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.team));
        profile->SwitchPartyAttribute(c.team);
        EXPECT_EQ(ShownKeys(nodes.Thum205x500Area.AwakeningIcons), c.awakening);
        EXPECT_EQ(ShownKeys(nodes.Thum205x500Area.RarityFrames), std::vector<int32_t>{static_cast<int32_t>(Rarity::SR)});
        EXPECT_EQ(ShownKeys(nodes.Thum205x500Area.AttributeIcons),
                  std::vector<int32_t>{static_cast<int32_t>(Attribute::Earth)});
        EXPECT_EQ(TextOf(nodes.Thum205x500Area.LevelText), std::to_string(10 * static_cast<int32_t>(c.team)));
        // Read without a step after the switch, so the previous thumbnail must already have left
        // the position.
        EXPECT_EQ(nodes.Thum205x500Area.ThumPosition->Children().size(), 1u);
        EXPECT_EQ(Shown(nodes.LeaderInfo.ElementStoneNotSetImage), !c.stone);
        EXPECT_EQ(Shown(nodes.LeaderInfo.ElementStoneThumPosition), c.stone);
        if (c.stone) {
            EXPECT_EQ(TextOf(nodes.LeaderInfo.FormationLvText), "3");
            EXPECT_EQ(TextOf(nodes.LeaderInfo.FormationEffectText), "Deals damage");
            // The last awakening's passive, without its line breaks.
            EXPECT_EQ(TextOf(nodes.LeaderInfo.ElementStoneBlessText), "Guard504");
            // Index 1 is the second slot, the one the sword was put in.
            EXPECT_EQ(TextOf(nodes.LeaderInfo.EquipmentLvTexts[1]), "12");
            EXPECT_EQ(nodes.LeaderInfo.EquipmentThumPositions[1]->Children().size(), 1u);
        } else {
            // Without a stone the texts show a dash and are not left with the values of the team
            // shown before.
            for (const auto& text : {nodes.LeaderInfo.FormationLvText, nodes.LeaderInfo.FormationEffectText,
                                     nodes.LeaderInfo.ElementStoneBlessText})
                EXPECT_EQ(TextOf(text), "-");
            EXPECT_EQ(TextOf(nodes.LeaderInfo.EquipmentLvTexts[1]), "-");
            EXPECT_TRUE(nodes.LeaderInfo.EquipmentThumPositions[1]->Children().empty());
        }
        EXPECT_EQ(TextOf(nodes.LeaderInfo.EquipmentLvTexts[0]), "-");
        EXPECT_EQ(TextOf(nodes.LeaderInfo.EquipmentLvTexts[2]), "-");
    }
}

// The popup opens on Fire, which has everything, and then goes to Wind, for which this player has
// no party. Whatever Fire had shown must go. The level is hidden altogether, while the equipment
// levels turn into dashes.
TEST_F(ProfileTest, AFriendWithoutTheShownTeamGetsAnEmptyLeaderArea) {
    Profile* profile = Open(Player());
    ASSERT_TRUE(profile);
    profile->SwitchPartyAttribute(PartyAttribute::Wind);
    const Profile_NodeGroup& nodes = profile->NodeGroup();
    EXPECT_TRUE(nodes.Thum205x500Area.ThumPosition->Children().empty());
    EXPECT_TRUE(ShownKeys(nodes.Thum205x500Area.RarityFrames).empty());
    EXPECT_TRUE(ShownKeys(nodes.Thum205x500Area.AttributeIcons).empty());
    EXPECT_TRUE(ShownKeys(nodes.Thum205x500Area.AwakeningIcons).empty());
    EXPECT_FALSE(ShownComponent(nodes.Thum205x500Area.LevelText));
    EXPECT_TRUE(Shown(nodes.LeaderInfo.ElementStoneNotSetImage));
    for (const auto& text : nodes.LeaderInfo.EquipmentLvTexts) EXPECT_EQ(TextOf(text), "-");
}

// Each round shows Fire, leaves it for Water and comes back, all before the next step. The stone's
// thumbnail is thus asked for again while earlier ones may still be on their way, and they must
// not pile up.
TEST_F(ProfileTest, ManyTeamSwitchesLeaveExactlyOneStoneThumbnail) {
    Profile* profile = Open(Player());
    ASSERT_TRUE(profile);
    for (int i = 0; i < 13; ++i) {
        profile->SwitchPartyAttribute(PartyAttribute::Fire);
        profile->SwitchToNextPartyAttribute();
        profile->SwitchToPrevPartyAttribute();
        test.Step();
    }
    const engine::Object* position = profile->NodeGroup().LeaderInfo.ElementStoneThumPosition.Get();
    ASSERT_TRUE(position);
    EXPECT_EQ(position->Children().size(), 1u);
    // One more step catches a thumbnail that would arrive late.
    test.Step();
    EXPECT_EQ(position->Children().size(), 1u);
}

// The two cards share one layout and differ in what is hidden. The own card shows the edit
// buttons, the id and its own login line, and a friend's card shows the follow buttons. The own
// card also opens on the team from SaveData, here Water.
TEST_F(ProfileTest, TheOwnCardHidesTheFollowButtonsAndAFriendsCardTheEditButtons) {
    SaveData::User()->Name = "Me";
    SaveData::User()->SearchId = "123456789";
    SaveData::User()->SetCurrentPartyAttribute(PartyAttribute::Water);
    Profile* own = Open(nullptr);
    ASSERT_TRUE(own);
    const Profile_NodeGroup& mine = own->NodeGroup();
    EXPECT_EQ(own->PartyAttribute(), PartyAttribute::Water);
    EXPECT_FALSE(ShownComponent(mine.FollowButton));
    EXPECT_FALSE(ShownComponent(mine.UnfollowButton));
    EXPECT_FALSE(ShownComponent(mine.UnfollowerButton));
    EXPECT_TRUE(ShownComponent(mine.UserInfo.NameEditButton));
    EXPECT_TRUE(ShownComponent(mine.UserInfo.Challenge.EditButton));
    EXPECT_TRUE(Shown(mine.UserInfo.LastLoginAtForSelf));
    EXPECT_FALSE(Shown(mine.UserInfo.LastLoginAt.Root));
    EXPECT_EQ(TextOf(mine.UserInfo.PlayerId), "123456789");
    EXPECT_TRUE(Shown(mine.ProfileTitleLabel));
    EXPECT_FALSE(Shown(mine.FriendTitleLabel));

    const std::shared_ptr<SaveFriendDetail> player = Player();
    // This friend follows the player but is not followed back, so follow and unfollower are both
    // offered and unfollow is not.
    player->FriendStatus = FriendStatus::SECOND_TO_FIRST;
    Profile* other = Open(player);
    ASSERT_TRUE(other);
    const Profile_NodeGroup& theirs = other->NodeGroup();
    EXPECT_TRUE(ShownComponent(theirs.FollowButton));
    EXPECT_FALSE(ShownComponent(theirs.UnfollowButton));
    EXPECT_TRUE(ShownComponent(theirs.UnfollowerButton));
    EXPECT_FALSE(ShownComponent(theirs.UserInfo.NameEditButton));
    EXPECT_FALSE(ShownComponent(theirs.UserInfo.CommentEditButton));
    EXPECT_FALSE(ShownComponent(theirs.UserInfo.PlayerId));
    EXPECT_FALSE(ShownComponent(theirs.UserInfo.Challenge.EditButton));
    EXPECT_FALSE(Shown(theirs.UserInfo.LastLoginAtForSelf));
    EXPECT_FALSE(Shown(theirs.ProfileTitleLabel));
    EXPECT_TRUE(Shown(theirs.FriendTitleLabel));
}

// Both ways of closing, the button and the back key, must act alike. From the options each asks
// for the hub exactly once, and from elsewhere neither asks for it.
TEST_F(ProfileTest, OnlyTheProfileOpenedFromTheOptionsReturnsToTheHub) {
    const struct {
        Profile::OpenType type;
        bool back;
        int hubs;
    } cases[] = {
        {Profile::OpenType::OptionOpen, false, 1},
        {Profile::OpenType::OptionOpen, true, 1},
        {Profile::OpenType::EtcOpen, false, 0},
        {Profile::OpenType::EtcOpen, true, 0},
    };
    testing_support::PointerScript keys(test);
    for (const auto& c : cases) {
        // Packs both parts of the case into one number for the failure trace: the type times ten,
        // plus 1 for the back key.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.back);
        // The counter lives as long as the fixture, so it starts again for each row.
        options.created = 0;
        Profile* profile = Open(nullptr, c.type);
        ASSERT_TRUE(profile);
        const engine::Ref<Profile> held(profile);
        if (c.back) keys.Source().KeyPress(engine::KeyCode::Escape);
        else profile->NodeGroup().CloseButton->OnClick().Raise();
        // The popup must be gone before the count is read and before the next row opens its own.
        for (int i = 0; i < 60 && held; ++i) test.Step();
        EXPECT_FALSE(held);
        EXPECT_EQ(options.created, c.hubs);
    }
}

// A name needs at least one character that is not a blank, and the full-width space U+3000 counts
// as a blank too. Blanks around a letter do not matter, so " A " is allowed.
TEST_F(ProfileTest, ANameOfBlanksCannotBeDecidedWhileACommentOfBlanksCan) {
    SaveData::User()->Name = "Me";
    SaveData::User()->Comment = "Hello";
    ProfileNameChange* name = ProfileNameChange::Create();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->NodeGroup().InputField->GetText(), "Me");
    name->Appear();
    const struct {
        std::string text;
        bool decidable;
    } cases[] = {{"", false}, {"   ", false}, {"\u3000 \u3000", false}, {" A ", true}, {"名前", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        name->NodeGroup().InputField->SetText(c.text);
        // The state of the button is read one step after the text was set.
        test.Step();
        EXPECT_EQ(name->NodeGroup().DecideButton->IsInteractable(), c.decidable);
        // The same rule is asked of the free function, so the button and the function can't drift
        // apart.
        EXPECT_EQ(ProfileTextHasContent(c.text), c.decidable);
    }
    ProfileCommentEdit* comment = ProfileCommentEdit::Create();
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->NodeGroup().InputField->GetText(), "Hello");
    comment->Appear();
    // The very text that blocks a name leaves the comment's button usable.
    comment->NodeGroup().InputField->SetText("   ");
    test.Step();
    EXPECT_TRUE(comment->NodeGroup().DecideButton->IsInteractable());
}

}  // namespace
