/*
 * Runs the profile popup for the user or a friend, and the two popups that edit the user's name
 * and comment. A null m_FriendDetail marks the user's own profile, and that test picks the
 * records, labels and buttons shown. Create binds the template nodes, picks a team and calls
 * Refresh, which fills a user part and a leader part. A team switch refills only the leader part;
 * a follow change or a closed edit popup refills only the user part. Server changes go through a
 * NetworkIndicator, whose success action updates the saved records before the view.
 */
#include "home/friends/Profile.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/PicturePreloads.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "events/challenge/ChallengeRank.h"
#include "events/challengelist/ChallengeList.h"
#include "home/MainMenuHeader.h"
#include "home/friends/FriendList.h"
#include "home/friends/Profile_InputListener.h"
#include "net/AccountRecords.h"
#include "net/FriendRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/menus/QuestOptions.h"
#include "shell/ApplicationTime.h"
#include "shell/CommunicationErrorNotice.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveChallenge.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x205.h"
#include "ui/Thum205x500.h"
#include "ui/ThumRecords.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Written where a team has no stone or equipment, so that no text of the team shown before
// remains.
constexpr const char* ProfileNoText = "-";
constexpr const char* ProfileThumBase = "Ref_LeaderBaseUI_Position/Ref_FriendProfileBaseUI/";

// Pairs each team with the suffix of its template nodes. Fire gives Ref_Type_Fire for the button
// and Ref_Type_Fire_Forcus for the focus; the strings must match the template letter for letter.
constexpr std::array<std::pair<PartyAttribute, const char*>, 6> ProfileTeamSuffixes{
    {{PartyAttribute::Free_1, "Free1"},
     {PartyAttribute::Free_2, "Free2"},
     {PartyAttribute::Fire, "Fire"},
     {PartyAttribute::Water, "Water"},
     {PartyAttribute::Earth, "Earth"},
     {PartyAttribute::Wind, "Wind"}}};
// The order carries meaning here and in the next array: entry i is stored under key i + 1, which
// RefreshLeader compares with the number of the master row's rarity or attribute. "UR" at index 2
// thus belongs to rarity 3, and "water" at index 1 to attribute 2.
constexpr std::array<const char*, 4> ProfileRarityNames{"R", "SR", "UR", "LE"};
constexpr std::array<const char*, 4> ProfileAttributeNames{"fire", "water", "earth", "wind"};

void ProfileShow(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

template <typename T>
void ProfileShowComponent(const engine::Ref<T>& node, bool shown) {
    if (T* component = node.Get()) component->GetObject().SetActive(shown);
}

void ProfileSetText(const engine::Ref<engine::Text>& node, const std::string& text) {
    if (engine::Text* label = node.Get()) label->SetText(text);
}

// Run before a new picture is placed, so that repeated refreshes do not stack pictures under one
// position.
void ProfileDestroyChildren(const engine::Ref<engine::Object>& node) {
    engine::Object* parent = node.Get();
    if (!parent) return;
    for (engine::Object* child : parent->Children()) {
        // Detached at once, so that a lookup in the same frame meets only what replaces it.
        child->SetParent(nullptr, false);
        parent->GetRuntime().Destroy(*child);
    }
}

/// Centred under the position and scaled, keeping its proportions, to fit the position's rectangle.
void ProfilePlaceUnder(engine::Object& child, const engine::Ref<engine::Object>& position) {
    engine::Object* parent = position.Get();
    if (!parent) return;
    child.SetParent(parent, false);
    child.SetLocalPosition({0, 0, 0});
    // The smaller ratio fits both sides: a child of 200 by 100 in an area of 100 by 100 gets
    // min(0.5, 1) = 0.5 and ends up 100 by 50. Without both rectangles, or with a side of zero,
    // the scale stays 1, which also avoids a division by zero.
    float scale = 1;
    const auto* area = parent->GetComponent<engine::RectTransform>();
    const auto* own = child.GetComponent<engine::RectTransform>();
    if (area && own) {
        const engine::Rect outer = area->LocalRect();
        const engine::Rect inner = own->LocalRect();
        if (inner.width > 0 && inner.height > 0 && outer.width > 0 && outer.height > 0)
            scale = std::min(outer.width / inner.width, outer.height / inner.height);
    }
    child.SetLocalScale({scale, scale, 1});
}

/// The team a profile opens on: the user's current one.
PartyAttribute ProfileShownTeam(const std::shared_ptr<SaveUser>& user) {
    // A missing user counts as Free_1 too. Create and Preload share this rule, so the pictures
    // loaded ahead belong to the team the user's own profile opens on.
    const PartyAttribute team = user ? user->CurrentPartyAttribute() : PartyAttribute::Free_1;
    // A record without a team number still shows a team.
    return team < PartyAttribute::Free_1 || team > PartyAttribute::Wind ? PartyAttribute::Free_1 : team;
}

const MasterChara* ProfileMasterOf(const SaveCharacter& character) {
    // Turning the exception into null lets RefreshLeader treat an unknown character like a team
    // without a leader. The pointer refers to the master row itself and passes no ownership.
    try {
        return &character.MasterChara();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Error, "profile: no master row for character " + std::to_string(character.chara_id));
        return nullptr;
    }
}

// Null without a current runtime or when the scene holds no friend list; there are then no
// counters to adjust.
FriendList* ProfileFriendListOfScene() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<FriendList>() : nullptr;
}

/// The texts of the user record after "user/update": the answered name or comment.
const net::wire::UserMaster* ProfileUpdatedUser(NetworkIndicator& done) {
    // The result points into the received data, not to a copy, so the text has to be copied out
    // before the callback ends.
    const net::wire::ResponseData* answer = done.ReceivedData();
    return answer ? &answer->UserMaster : nullptr;
}

// Covers Unicode white space beyond ASCII, with U+2000 to U+200A tested as a range in the default
// branch. U+3000, the ideographic space, counts as blank, so a name made only of such spaces is
// refused.
bool ProfileIsBlank(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0: case 0x1680:
        case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

}  // namespace

std::optional<ProfileLastLogin> ProfileLastLoginOf(DateTime now, DateTime loginAt) {
    // ZeroDateTime stands for no login time; the empty result hides the whole last-login display.
    if (loginAt == ZeroDateTime()) return std::nullopt;
    using namespace std::chrono;
    // A login later than now, as two clocks that disagree can produce, counts as no time elapsed
    // and reads as 0 minutes.
    const microseconds elapsed = std::max(now - loginAt, microseconds::zero());
    // Division rounds down to whole days: 47 hours give 1 day and 191 hours give 7. From 192 hours
    // on the unit is DayLongAgo and the value stays at 7, however long the absence. The test for 8
    // must come before the test for 1, which would also accept it.
    const int64_t days = duration_cast<hours>(elapsed).count() / 24;
    if (days >= 8) return ProfileLastLogin{ProfileLastLogin::Unit::DayLongAgo, 7};
    if (days >= 1) return ProfileLastLogin{ProfileLastLogin::Unit::Day, days};
    // Less than a day is left here. 90 minutes become 1 hour, while 59 minutes and 59 seconds are
    // 0 whole hours and are therefore given as 59 minutes.
    const int64_t hoursLeft = duration_cast<hours>(elapsed).count();
    if (hoursLeft < 1) return ProfileLastLogin{ProfileLastLogin::Unit::Minute, duration_cast<minutes>(elapsed).count()};
    return ProfileLastLogin{ProfileLastLogin::Unit::Hour, hoursLeft};
}

// Works on decoded code points, because a blank such as U+3000 takes three bytes in UTF-8 and a
// test of single bytes would miss it. An empty text has no content.
bool ProfileTextHasContent(const std::string& text) {
    for (char32_t c : engine::DecodeUtf8(text))
        if (!ProfileIsBlank(c)) return true;
    return false;
}

// Resolves the template paths once, so the refresh methods work on stored Refs. The helpers above
// test each Ref before use, and a node that was not found is passed over.
Profile_NodeGroup::Profile_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_button_common_close")),
      FollowButton(FindNodeComponent<engine::Button>(root, "Ref_FollowButton")),
      UnfollowButton(FindNodeComponent<engine::Button>(root, "Ref_UnfollowButton")),
      UnfollowerButton(FindNodeComponent<engine::Button>(root, "Ref_UnfollowerButton")),
      PrevPartyButton(FindNodeComponent<engine::Button>(root, "Ref_Type/Ref_Type_Button_L")),
      NextPartyButton(FindNodeComponent<engine::Button>(root, "Ref_Type/Ref_Type_Button_R")),
      ProfileTitleLabel(root.Find("Ref_Title/Ref_ProfileTitle")),
      FriendTitleLabel(root.Find("Ref_Title/Ref_FriendTitle")) {
    const std::string thum = ProfileThumBase;
    Thum205x500Area.ThumPosition = root.Find(thum + "Ref_ThumPosition");
    for (int32_t i = 0; i < 4; ++i) {
        Thum205x500Area.RarityFrames[i + 1] = root.Find(thum + "Ref_RarityFrame/Ref_Frame_" + ProfileRarityNames[i]);
        Thum205x500Area.AttributeIcons[i + 1] =
            root.Find(thum + "Ref_Attribute/Ref_icon_attribute_" + ProfileAttributeNames[i]);
    }
    for (int32_t k = 1; k <= 3; ++k)
        Thum205x500Area.AwakeningIcons[k] = root.Find(thum + "Ref_Awakening/Ref_Awakening_" + std::to_string(k));
    Thum205x500Area.LevelText = FindNodeComponent<engine::Text>(root, thum + "Ref_Level");

    UserInfo.PlayerIdLabel = root.Find("Ref_UserInfo/Ref_PlayerIdLabel");
    UserInfo.RankText = FindNodeComponent<engine::Text>(root, "Ref_UserInfo/Ref_Rank");
    UserInfo.NameText = FindNodeComponent<engine::Text>(root, "Ref_UserInfo/Ref_Name");
    UserInfo.PlayerId = FindNodeComponent<engine::Text>(root, "Ref_UserInfo/Ref_PlayerId");
    UserInfo.CommentText = FindNodeComponent<engine::Text>(root, "Ref_UserInfo/Ref_Comment");
    UserInfo.NameEditButton = FindNodeComponent<engine::Button>(root, "Ref_UserInfo/Ref_NameEditButton");
    UserInfo.CommentEditButton = FindNodeComponent<engine::Button>(root, "Ref_UserInfo/Ref_CommentEditButton");
    UserInfo.LastLoginAtForSelf = root.Find("Ref_UserInfo/Ref_LastLoginAtForSelf");
    LastLoginNodes& login = UserInfo.LastLoginAt;
    login.Root = root.Find("Ref_UserInfo/Ref_LastLoginAt");
    login.DayNode = root.Find("Ref_UserInfo/Ref_LastLoginAt/Ref_Day");
    login.DayText = FindNodeComponent<engine::Text>(root, "Ref_UserInfo/Ref_LastLoginAt/Ref_Day/Ref_DayText");
    login.DaySuffix = root.Find("Ref_UserInfo/Ref_LastLoginAt/Ref_Day/Ref_DaySuffix");
    login.DaySuffixLongAgo = root.Find("Ref_UserInfo/Ref_LastLoginAt/Ref_Day/Ref_DaySuffixLongAgo");
    login.HourNode = root.Find("Ref_UserInfo/Ref_LastLoginAt/Ref_Hour");
    login.HourText = FindNodeComponent<engine::Text>(root, "Ref_UserInfo/Ref_LastLoginAt/Ref_Hour/Ref_HourText");
    login.MinuteNode = root.Find("Ref_UserInfo/Ref_LastLoginAt/Ref_Minute");
    login.MinuteText = FindNodeComponent<engine::Text>(root, "Ref_UserInfo/Ref_LastLoginAt/Ref_Minute/Ref_MinuteText");
    UserInfo.Challenge.Name = FindNodeComponent<engine::Text>(root, "Ref_UserInfo/Ref_Challenge/Ref_Name");
    UserInfo.Challenge.RankPosition = root.Find("Ref_UserInfo/Ref_Challenge/Ref_Name/Ref_RankPosition");
    UserInfo.Challenge.EditButton = FindNodeComponent<engine::Button>(root, "Ref_UserInfo/Ref_Challenge/Ref_EditButton");

    for (const auto& [attribute, suffix] : ProfileTeamSuffixes) {
        const std::string base = std::string("Ref_Type/Ref_TypeAttribute/Ref_Type_") + suffix;
        AttributeButtons[attribute] = FindNodeComponent<engine::Button>(root, base);
        AttributeFocuses[attribute] = root.Find(base + "_Forcus");
    }

    LeaderInfo.ElementStoneThumPosition = root.Find("Ref_LeaderInfo/Ref_ElementStoneThumPosition");
    LeaderInfo.ElementStoneNotSetImage = root.Find("Ref_LeaderInfo/Ref_ElementStoneNotSet");
    LeaderInfo.FormationEffectText = FindNodeComponent<engine::Text>(root, "Ref_LeaderInfo/Ref_FormationEffect");
    LeaderInfo.FormationLvText = FindNodeComponent<engine::Text>(root, "Ref_LeaderInfo/Ref_FormationLv");
    LeaderInfo.ElementStoneBlessText = FindNodeComponent<engine::Text>(root, "Ref_LeaderInfo/Ref_ElementStoneBless");
    // Slots count from 1 in the template and from 0 in the arrays: index 0 holds
    // Ref_Equipment1ThumPosition and Ref_Equipment1Lv. RefreshLeader applies the same shift when
    // it asks the party for equipment.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string slot = "Ref_LeaderInfo/Ref_Equipment" + std::to_string(i + 1);
        LeaderInfo.EquipmentThumPositions[i] = root.Find(slot + "ThumPosition");
        LeaderInfo.EquipmentLvTexts[i] = FindNodeComponent<engine::Text>(root, slot + "Lv");
    }
}

// The order of steps matters: nodes and friend record must be in place before ShownUser and
// Refresh read them. The popup comes back filled, but making it appear is left to the caller.
Profile* Profile::Create(std::shared_ptr<SaveFriendDetail> friendDetail, OpenType type) {
    Profile* profile = CreateView<Profile>(BundlePath, TemplatePath);
    if (!profile) return nullptr;
    profile->m_NodeGroup = Profile_NodeGroup(profile->GetObject());
    profile->m_OpenType = type;
    profile->m_FriendDetail = std::move(friendDetail);
    // Tested on the member, since the parameter has already been moved from.
    const bool isFriend = profile->m_FriendDetail != nullptr;
    ProfileShow(profile->m_NodeGroup.ProfileTitleLabel, !isFriend);
    ProfileShow(profile->m_NodeGroup.FriendTitleLabel, isFriend);
    profile->m_PartyAttribute = ProfileShownTeam(profile->ShownUser());
    profile->Refresh();
    return profile;
}

// Can be null for a friend whose record has no FriendMaster as well as for a missing saved user;
// callers must check.
std::shared_ptr<SaveUser> Profile::ShownUser() const {
    return m_FriendDetail ? m_FriendDetail->FriendMaster : SaveData::User();
}

void Profile::Refresh() {
    RefreshUser();
    RefreshLeader();
}

void Profile::RefreshUser() {
    const bool isFriend = m_FriendDetail != nullptr;
    // Follow and Unfollow exclude each other, while Unfollower depends on IsFollowerUser alone. A
    // record for which both tests hold shows Unfollow and Unfollower together.
    ProfileShowComponent(m_NodeGroup.FollowButton, isFriend && !m_FriendDetail->IsFollowUser());
    ProfileShowComponent(m_NodeGroup.UnfollowButton, isFriend && m_FriendDetail->IsFollowUser());
    ProfileShowComponent(m_NodeGroup.UnfollowerButton, isFriend && m_FriendDetail->IsFollowerUser());
    const Profile_NodeGroup::UserInfoNodes& info = m_NodeGroup.UserInfo;
    ProfileShow(info.PlayerIdLabel, !isFriend);
    ProfileShowComponent(info.PlayerId, !isFriend);
    ProfileShowComponent(info.NameEditButton, !isFriend);
    ProfileShowComponent(info.CommentEditButton, !isFriend);

    const std::shared_ptr<SaveUser> user = ShownUser();
    // A missing user is replaced by a default record and unset texts by empty ones, so texts from
    // an earlier refresh do not stay on screen.
    const SaveUser shown = user ? *user : SaveUser();
    ProfileSetText(info.RankText, std::to_string(shown.Rank));
    ProfileSetText(info.NameText, shown.Name.value_or(""));
    ProfileSetText(info.CommentText, shown.Comment.value_or(""));
    ProfileSetText(info.PlayerId, shown.SearchId.value_or(""));
    RefreshLastLogin(shown);
    ProfileShow(info.LastLoginAtForSelf, !isFriend);
    // Has to follow RefreshLastLogin, which may just have shown this root; the user's own profile
    // shows LastLoginAtForSelf in its place.
    if (!isFriend) ProfileShow(info.LastLoginAt.Root, false);

    // Hidden first and shown again only when there is a title. RankPosition lies below the name
    // node, so an old rank picture disappears with it, while the edit button has a separate path
    // and stays available to a user without a title.
    ProfileShowComponent(info.Challenge.Name, false);
    const std::shared_ptr<SaveChallenge> title = isFriend ? m_FriendDetail->Challenge : SaveData::EquippedChallenge();
    if (title) {
        ProfileShowComponent(info.Challenge.Name, true);
        ProfileSetText(info.Challenge.Name, title->name.value_or(""));
        ProfileDestroyChildren(info.Challenge.RankPosition);
        if (ChallengeRank* rank = ChallengeRank::Create(title->rarity, title->star_cnt, title->star_max))
            ProfilePlaceUnder(rank->GetObject(), info.Challenge.RankPosition);
    }
    ProfileShowComponent(info.Challenge.EditButton, !isFriend);

    // The menu header is refreshed along with the popup, because this method also runs after the
    // name, comment and title popups have closed.
    const engine::Runtime* runtime = engine::Runtime::Current();
    if (MainMenuHeader* header = runtime ? runtime->FindObjectOfType<MainMenuHeader>() : nullptr) header->Refresh();
}

void Profile::RefreshLastLogin(const SaveUser& user) {
    const Profile_NodeGroup::LastLoginNodes& login = m_NodeGroup.UserInfo.LastLoginAt;
    // All three nodes are hidden first, since the unit may differ from the one shown by the last
    // refresh; the switch then shows exactly one of them.
    ProfileShow(login.DayNode, false);
    ProfileShow(login.HourNode, false);
    ProfileShow(login.MinuteNode, false);
    const std::optional<ProfileLastLogin> last =
        ProfileLastLoginOf(Talvane::ApplicationTime::GetApplicationTime(), user.LoginAt);
    ProfileShow(login.Root, last.has_value());
    if (!last) return;
    using Unit = ProfileLastLogin::Unit;
    switch (last->unit) {
        // Both day units share one node and one text and differ only in the suffix: 7 days and 20
        // days both print 7, the latter with DaySuffixLongAgo.
        case Unit::DayLongAgo:
        case Unit::Day:
            ProfileShow(login.DayNode, true);
            ProfileShow(login.DaySuffix, last->unit == Unit::Day);
            ProfileShow(login.DaySuffixLongAgo, last->unit == Unit::DayLongAgo);
            ProfileSetText(login.DayText, std::to_string(last->value));
            break;
        case Unit::Minute:
            ProfileShow(login.MinuteNode, true);
            ProfileSetText(login.MinuteText, std::to_string(last->value));
            break;
        case Unit::Hour:
            ProfileShow(login.HourNode, true);
            ProfileSetText(login.HourText, std::to_string(last->value));
            break;
    }
}

// Empties only the picture area. RefreshLeader resets the stone and equipment nodes itself, since
// it treats both as unset when it has no master row.
void Profile::ClearLeaderPicture() {
    const Profile_NodeGroup::Thum205x500Nodes& area = m_NodeGroup.Thum205x500Area;
    ProfileDestroyChildren(area.ThumPosition);
    for (const auto& [key, frame] : area.RarityFrames) ProfileShow(frame, false);
    for (const auto& [key, icon] : area.AttributeIcons) ProfileShow(icon, false);
    for (const auto& [key, icon] : area.AwakeningIcons) ProfileShow(icon, false);
    ProfileShowComponent(area.LevelText, false);
}

// Queues the pictures for the leader and the stone of the team the user's own profile opens on;
// friends' teams are not covered. A party, character, stone or master row that is not found adds
// no load. The search skips null rows, so a found leader can be dereferenced.
engine::Routine Profile::Preload() {
    const ::PartyAttribute team = ProfileShownTeam(SaveData::User());
    const auto& rows = SaveData::PartyList();
    const auto leader = std::find_if(rows.begin(), rows.end(), [team](const std::shared_ptr<SaveParty>& row) {
        return row && row->PartyAttribute() == team;
    });
    std::vector<engine::Routine> loads;
    if (leader != rows.end()) {
        if (const std::shared_ptr<SaveCharacter> character = (*leader)->GetCharacter())
            if (const auto chara = thumbnail::FindRow(MasterData::charaList(), character->chara_id))
                loads.push_back(AssetBundleCache::PreloadThumSprite1024x1024(chara->GetResourceId()));
        if (const std::shared_ptr<SaveElementStone> stone = (*leader)->GetElementStone())
            if (const std::shared_ptr<const MasterElementStone> row = stone->MasterElementStone())
                loads.push_back(AssetBundleCache::PreloadBustUp(row->id()));
    }
    return LoadSideBySide(std::move(loads));
}

// Rebuilds leader, stone and equipment for m_PartyAttribute. Each part handles its empty case as
// well as its filled one, because the nodes still hold what the previous team left there.
void Profile::RefreshLeader() {
    std::shared_ptr<SaveParty> party;
    if (m_FriendDetail) {
        // A friend's team comes from the friend record; the user's own is the first matching row
        // of the party list. In both cases party may stay null.
        party = m_FriendDetail->GetParty(m_PartyAttribute);
    } else {
        for (const std::shared_ptr<SaveParty>& row : SaveData::PartyList())
            if (row && row->PartyAttribute() == m_PartyAttribute) {
                party = row;
                break;
            }
    }
    const std::shared_ptr<SaveCharacter> character = party ? party->GetCharacter() : nullptr;
    const MasterChara* master = character ? ProfileMasterOf(*character) : nullptr;
    if (!master) {
        // A team the record lacks, or one without a readable leader, leaves the leader area empty.
        if (party) engine::Log(engine::LogLevel::Warning, "profile: the shown team has no leader");
        ClearLeaderPicture();
    } else {
        const Profile_NodeGroup::Thum205x500Nodes& area = m_NodeGroup.Thum205x500Area;
        ProfileDestroyChildren(area.ThumPosition);
        if (Thum205x500* card = Thum205x500::Create(character)) ProfilePlaceUnder(card->GetObject(), area.ThumPosition);
        for (const auto& [key, frame] : area.RarityFrames) ProfileShow(frame, key == static_cast<int32_t>(master->rarity()));
        for (const auto& [key, icon] : area.AttributeIcons)
            ProfileShow(icon, key == static_cast<int32_t>(master->attribute()));
        // A count of 1 lights no icon: it gives 0, below the lowest key. A count of 3 lights icons
        // 1 and 2, and it takes 4 to light all three.
        for (const auto& [key, icon] : area.AwakeningIcons) ProfileShow(icon, key <= character->awakening_cnt - 1);
        ProfileShowComponent(area.LevelText, true);
        ProfileSetText(area.LevelText, std::to_string(character->lv));
    }
    // Placed after both branches, so an empty team is still marked as the selected one.
    for (const auto& [key, focus] : m_NodeGroup.AttributeFocuses) ProfileShow(focus, key == m_PartyAttribute);

    const Profile_NodeGroup::LeaderInfoNodes& info = m_NodeGroup.LeaderInfo;
    // Requiring master here and for the equipment means that a team whose leader cannot be read
    // shows neither, even if its record holds them.
    const std::shared_ptr<SaveElementStone> stone = master && party ? party->GetElementStone() : nullptr;
    const std::shared_ptr<const MasterElementStone> stoneRow = stone ? stone->MasterElementStone() : nullptr;
    ProfileDestroyChildren(info.ElementStoneThumPosition);
    if (stoneRow) {
        if (Thum205x205* thum = Thum205x205::Create(stone, info.ElementStoneThumPosition.Get()))
            ProfilePlaceUnder(thum->GetObject(), info.ElementStoneThumPosition);
        ProfileShow(info.ElementStoneThumPosition, true);
        ProfileShow(info.ElementStoneNotSetImage, false);
        ProfileSetText(info.FormationLvText, std::to_string(stone->skill_level));
        // Both texts start as "-" and are replaced one after the other. If only the passive skill
        // is missing from its table, the active skill's description has already been taken and is
        // still shown, and the bless text alone stays "-".
        std::string effect = ProfileNoText;
        std::string bless = ProfileNoText;
        try {
            effect = stoneRow->ElementSkillActive().description();
            // The test is for equality: an awakening count of exactly 3 reads
            // ChangeMainSkillPassive, while lower and higher counts read MainSkillPassive.
            const MasterElementSkillPassive& passive =
                stone->GetAwakeningCount() == 3 ? stoneRow->ChangeMainSkillPassive() : stoneRow->MainSkillPassive();
            bless = passive.description();
            // Cuts out each line-break tag, four characters long, and puts no space in its place,
            // so the words around it join up. The search resumes where the tag was erased, which
            // also finds a second tag directly behind the first.
            for (std::size_t at = bless.find("<br>"); at != std::string::npos; at = bless.find("<br>", at)) bless.erase(at, 4);
        } catch (const std::out_of_range&) {
            engine::Log(engine::LogLevel::Error, "profile: the stone " + std::to_string(stone->element_stone_id) +
                                                     " names a skill its tables lack");
        }
        ProfileSetText(info.FormationEffectText, effect);
        ProfileSetText(info.ElementStoneBlessText, bless);
    } else {
        ProfileShow(info.ElementStoneThumPosition, false);
        ProfileShow(info.ElementStoneNotSetImage, true);
        ProfileSetText(info.FormationLvText, ProfileNoText);
        ProfileSetText(info.FormationEffectText, ProfileNoText);
        ProfileSetText(info.ElementStoneBlessText, ProfileNoText);
    }

    for (std::size_t i = 0; i < 3; ++i) {
        // Cleared before the equipment is looked up, so the early continue for an empty slot
        // leaves no old thumbnail behind.
        ProfileDestroyChildren(info.EquipmentThumPositions[i]);
        const std::shared_ptr<SaveEquipment> equipment =
            master && party ? party->GetEquipment(static_cast<int32_t>(i) + 1) : nullptr;
        if (!equipment) {
            ProfileSetText(info.EquipmentLvTexts[i], ProfileNoText);
            continue;
        }
        if (Thum205x115* thum = Thum205x115::Create(*equipment, info.EquipmentThumPositions[i].Get())) {
            ProfilePlaceUnder(thum->GetObject(), info.EquipmentThumPositions[i]);
            // The empty action replaces the thumbnail's long press before it appears, so the new
            // action is in place from the start.
            thum->OverwriteLongPressAction({});
            thum->Appear();
        }
        ProfileSetText(info.EquipmentLvTexts[i], std::to_string(equipment->level));
    }
}

// Accepts a value one step past either end, which is how the next and previous methods wrap: Wind
// + 1 lies above the range and becomes Free_1, Free_1 - 1 lies below it and becomes Wind. Only the
// team on display changes; the user's current team in the save data is not touched.
void Profile::SwitchPartyAttribute(::PartyAttribute partyAttribute) {
    const int32_t value = static_cast<int32_t>(partyAttribute);
    if (value > static_cast<int32_t>(PartyAttribute::Wind)) m_PartyAttribute = PartyAttribute::Free_1;
    else if (value < static_cast<int32_t>(PartyAttribute::Free_1)) m_PartyAttribute = PartyAttribute::Wind;
    else m_PartyAttribute = partyAttribute;
    RefreshLeader();
}

void Profile::SwitchToNextPartyAttribute() {
    SwitchPartyAttribute(static_cast<::PartyAttribute>(static_cast<int32_t>(m_PartyAttribute) + 1));
}

void Profile::SwitchToPrevPartyAttribute() {
    SwitchPartyAttribute(static_cast<::PartyAttribute>(static_cast<int32_t>(m_PartyAttribute) - 1));
}

// With OptionOpen the quest options are created anew and brought up as the profile goes, so
// closing leads back to them. The other open types just close.
void Profile::OnCloseButtonClick() {
    Disappear();
    if (m_OpenType != OpenType::OptionOpen) return;
    if (ViewBase* option = GetQuestOptions().CreateOption()) option->Appear();
}

void Profile::StartFriendFollowRequest() { StartFollowChangeRequest(FollowChange::Follow); }
void Profile::StartFriendUnfollowRequest() { StartFollowChangeRequest(FollowChange::Unfollow); }
void Profile::StartFriendUnfollowerRequest() { StartFollowChangeRequest(FollowChange::Unfollower); }

// Does nothing on the user's own profile, which has no friend record. The three follow changes
// share one request body, the friend's SearchId, and differ only in the path.
void Profile::StartFollowChangeRequest(FollowChange change) {
    if (!m_FriendDetail) return;
    net::wire::FriendSearchIdRequest body;
    body.SearchId = m_FriendDetail->FriendMaster ? m_FriendDetail->FriendMaster->SearchId : std::nullopt;
    const char* path = change == FollowChange::Follow     ? "friend/follow"
                       : change == FollowChange::Unfollow ? "friend/unFollow"
                                                          : "friend/unFollower";
    auto indicator = NetworkIndicator::Create(path, net::WriteRecord(body));
    // The answer arrives later, when the popup may be gone, so the action tests a Ref instead of
    // relying on this. change is captured to tell the shared handler which request succeeded.
    indicator->SetSuccessAction([self = engine::Ref<Profile>(this), change](NetworkIndicator&) {
        if (self) self->OnFollowChangeSuccess(change);
    });
    indicator->Appear();
}

void Profile::OnFollowChangeSuccess(FollowChange change) {
    const auto apply = [change](SaveFriendDetail& record) {
        if (change == FollowChange::Follow) record.Follow();
        else if (change == FollowChange::Unfollow) record.Unfollow();
        else record.Unfollower();
    };
    // Dereferenced without a test, relying on the check StartFollowChangeRequest makes before it
    // sends anything.
    apply(*m_FriendDetail);
    const std::optional<std::string> searchId =
        m_FriendDetail->FriendMaster ? m_FriendDetail->FriendMaster->SearchId : std::nullopt;
    // The helper list can hold a separate record of the same friend, matched here by SearchId. It
    // can also hold the very object shown, since the selection popup passes on its list's own
    // entries; the pointer comparison keeps the change from being applied to that object twice.
    for (const std::shared_ptr<SaveFriendDetail>& candidate : SaveData::HelperUserList())
        if (candidate && candidate != m_FriendDetail && candidate->FriendMaster &&
            candidate->FriendMaster->SearchId == searchId)
            apply(*candidate);
    // The counters move by steps instead of being recounted, so this must run once for each
    // successful change.
    if (FriendList* list = ProfileFriendListOfScene()) {
        if (change == FollowChange::Follow) list->IncreaseFollowCount();
        else if (change == FollowChange::Unfollow) list->DecreaseFollowCount();
        else list->DecreaseFollowerCount();
    }
    // The follow buttons depend on the record just changed; the leader part does not and is left
    // alone.
    RefreshUser();
}

// The refresh is tied to the popup's disappearance, not to a successful save. It therefore also
// runs after a cancel, where it draws the same texts again.
void Profile::OpenNameChange() {
    ProfileNameChange* popup = ProfileNameChange::Create();
    if (!popup) return;
    popup->AddAfterDisappearAction([self = engine::Ref<Profile>(this)](ViewBase&) {
        if (self) self->RefreshUser();
    });
    popup->Appear();
}

void Profile::OpenCommentEdit() {
    ProfileCommentEdit* popup = ProfileCommentEdit::Create();
    if (!popup) return;
    popup->AddAfterDisappearAction([self = engine::Ref<Profile>(this)](ViewBase&) {
        if (self) self->RefreshUser();
    });
    popup->Appear();
}

// RefreshUser reads SaveData::EquippedChallenge again, so a title equipped through the list shows
// once the list has gone.
void Profile::OpenChallengeSelect() {
    ChallengeList* list = ChallengeList::Create(ChallengeListForm::Select);
    if (!list) return;
    list->AddAfterDisappearAction([self = engine::Ref<Profile>(this)](ViewBase&) {
        if (self) self->RefreshUser();
    });
    list->Appear();
}

std::optional<InputListenerClass> Profile::InputListenerType() const {
    return InputListenerClass::Of<Profile_InputListener>();
}

// Serves both the name and the comment popup, so their templates have to use the same three node
// names.
ProfileEdit_NodeGroup::ProfileEdit_NodeGroup(const engine::Object& root)
    : DecideButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Decide_S")),
      CancelButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Cancel_S")),
      InputField(FindNodeComponent<engine::InputField>(root, "Ref_InputField")) {}

namespace {

/// "user/update" with both texts; on success the answered one of them stored and the popup gone. An
/// answer without that text stores nothing and shows the communication error over the popup, which
/// stays for another try.
void ProfileSendUpdate(PopupBase& popup, std::string name, std::string comment, bool storesName) {
    // Both texts are sent although only one was edited; the callers fill in the other from the
    // saved user.
    net::wire::UserUpdateRequest body;
    body.Name = std::move(name);
    body.Comment = std::move(comment);
    auto indicator = NetworkIndicator::Create("user/update", net::WriteRecord(body));
    indicator->SetSuccessAction([self = engine::Ref<PopupBase>(&popup), storesName](NetworkIndicator& done) {
        const net::wire::UserMaster* answered = ProfileUpdatedUser(done);
        // Null when there is no answer record. Otherwise it points at the edited text, and the
        // second half of the test below catches a record that came without it.
        const net::wire::Text* text = answered ? &(storesName ? answered->name : answered->comment) : nullptr;
        if (!text || !*text) {
            engine::Log(engine::LogLevel::Error, std::string("user/update: the answer has no ") +
                                                     (storesName ? "name" : "comment") + "; nothing is stored");
            OpenCommunicationErrorNotice();
            return;
        }
        // Stores the answered text, not the typed one, so the save data agrees with the server
        // even if the two differ. This comes before Disappear because the profile reads the saved
        // user again once the popup has gone.
        if (const std::shared_ptr<SaveUser>& user = SaveData::User()) (storesName ? user->Name : user->Comment) = *text;
        if (self) self->Disappear();
    });
    indicator->Appear();
}

// A missing field reads as an empty text, which keeps the name popup's decide button disabled.
std::string ProfileFieldText(const ProfileEdit_NodeGroup& nodes) {
    return nodes.InputField ? nodes.InputField->GetText() : std::string();
}

}  // namespace

ProfileNameChange* ProfileNameChange::Create() {
    ProfileNameChange* popup = CreateView<ProfileNameChange>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = ProfileEdit_NodeGroup(popup->GetObject());
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    if (engine::InputField* field = popup->m_NodeGroup.InputField.Get())
        field->SetTextWithoutNotify(user ? user->Name.value_or("") : "");
    return popup;
}

// Reads the field on each update, so the decide button follows the text without a change listener.
void ProfileNameChange::Update() {
    PopupBase::Update();
    if (engine::Button* decide = m_NodeGroup.DecideButton.Get())
        decide->SetInteractable(ProfileTextHasContent(ProfileFieldText(m_NodeGroup)));
}

void ProfileNameChange::StartUserNameUpdateRequest() {
    const std::string name = ProfileFieldText(m_NodeGroup);
    // The button's state lags a frame behind the text; the rule holds at the decision too.
    if (!ProfileTextHasContent(name)) return;
    // The saved comment goes along unchanged, and true selects the name as the text to take from
    // the answer.
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    ProfileSendUpdate(*this, name, user ? user->Comment.value_or("") : "", true);
}

std::optional<InputListenerClass> ProfileNameChange::InputListenerType() const {
    return InputListenerClass::Of<ProfileNameChange_InputListener>();
}

ProfileCommentEdit* ProfileCommentEdit::Create() {
    ProfileCommentEdit* popup = CreateView<ProfileCommentEdit>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = ProfileEdit_NodeGroup(popup->GetObject());
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    if (engine::InputField* field = popup->m_NodeGroup.InputField.Get())
        field->SetTextWithoutNotify(user ? user->Comment.value_or("") : "");
    return popup;
}

// Unlike a name, a comment may be blank: its text is not tested, so an empty one is sent as it is.
// The saved name goes along unchanged, and false selects the comment as the text to store.
void ProfileCommentEdit::StartUserCommentUpdateRequest() {
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    ProfileSendUpdate(*this, user ? user->Name.value_or("") : "", ProfileFieldText(m_NodeGroup), false);
}

std::optional<InputListenerClass> ProfileCommentEdit::InputListenerType() const {
    return InputListenerClass::Of<ProfileCommentEdit_InputListener>();
}
