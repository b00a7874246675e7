#pragma once
// The player card: the user's own (rank, name, id, comment, last login and title, with their edit
// buttons) or another player's (with the follow buttons), and below it the leader of one of the six
// teams with its stone and equipment; arrows and six team buttons switch the team.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "net/DateTime.h"
#include "shell/PopupBase.h"
#include "state/possession/SaveFriendDetail.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

enum class ProfileOpenType : int32_t { OptionOpen = 1, EtcOpen = 2 };

/// The last login as the card writes it: whole days (from eight on, seven with the long-ago
/// suffix), else whole hours, else whole minutes.
struct ProfileLastLogin {
    enum class Unit { Day, DayLongAgo, Hour, Minute };
    Unit unit = Unit::Minute;
    int64_t value = 0;
    friend bool operator==(const ProfileLastLogin&, const ProfileLastLogin&) = default;
};
/// None for the zero date, which is what a login time that does not parse reads as; a login after
/// now counts as just now.
std::optional<ProfileLastLogin> ProfileLastLoginOf(DateTime now, DateTime loginAt);

struct Profile_NodeGroup {
    struct Thum205x500Nodes {
        engine::Ref<engine::Object> ThumPosition;
        /// One frame per rarity, R 1 to LE 4.
        std::map<int32_t, engine::Ref<engine::Object>> RarityFrames;
        /// One icon per attribute, Fire 1 to Wind 4.
        std::map<int32_t, engine::Ref<engine::Object>> AttributeIcons;
        /// Keys 1 to 3.
        std::map<int32_t, engine::Ref<engine::Object>> AwakeningIcons;
        engine::Ref<engine::Text> LevelText;
    };
    struct LastLoginNodes {
        engine::Ref<engine::Object> Root;
        engine::Ref<engine::Object> DayNode;
        engine::Ref<engine::Text> DayText;
        engine::Ref<engine::Object> DaySuffix;
        engine::Ref<engine::Object> DaySuffixLongAgo;
        engine::Ref<engine::Object> HourNode;
        engine::Ref<engine::Text> HourText;
        engine::Ref<engine::Object> MinuteNode;
        engine::Ref<engine::Text> MinuteText;
    };
    struct ChallengeNodes {
        engine::Ref<engine::Text> Name;
        engine::Ref<engine::Object> RankPosition;
        engine::Ref<engine::Button> EditButton;
    };
    struct UserInfoNodes {
        engine::Ref<engine::Object> PlayerIdLabel;
        engine::Ref<engine::Text> RankText;
        engine::Ref<engine::Text> NameText;
        engine::Ref<engine::Text> PlayerId;
        engine::Ref<engine::Text> CommentText;
        engine::Ref<engine::Button> NameEditButton;
        engine::Ref<engine::Button> CommentEditButton;
        engine::Ref<engine::Object> LastLoginAtForSelf;
        LastLoginNodes LastLoginAt;
        ChallengeNodes Challenge;
    };
    struct LeaderInfoNodes {
        engine::Ref<engine::Object> ElementStoneThumPosition;
        engine::Ref<engine::Object> ElementStoneNotSetImage;
        engine::Ref<engine::Text> FormationEffectText;
        engine::Ref<engine::Text> FormationLvText;
        engine::Ref<engine::Text> ElementStoneBlessText;
        std::array<engine::Ref<engine::Object>, 3> EquipmentThumPositions;
        std::array<engine::Ref<engine::Text>, 3> EquipmentLvTexts;
    };

    Profile_NodeGroup() = default;
    explicit Profile_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;       ///< "Ref_button_common_close"
    engine::Ref<engine::Button> FollowButton;      ///< "Ref_FollowButton"
    engine::Ref<engine::Button> UnfollowButton;    ///< "Ref_UnfollowButton"
    engine::Ref<engine::Button> UnfollowerButton;  ///< "Ref_UnfollowerButton"
    engine::Ref<engine::Button> PrevPartyButton;   ///< "Ref_Type/Ref_Type_Button_L"
    engine::Ref<engine::Button> NextPartyButton;   ///< "Ref_Type/Ref_Type_Button_R"
    engine::Ref<engine::Object> ProfileTitleLabel; ///< "Ref_Title/Ref_ProfileTitle"
    engine::Ref<engine::Object> FriendTitleLabel;  ///< "Ref_Title/Ref_FriendTitle"
    /// Under "Ref_LeaderBaseUI_Position/Ref_FriendProfileBaseUI/".
    Thum205x500Nodes Thum205x500Area;
    /// Under "Ref_UserInfo/".
    UserInfoNodes UserInfo;
    /// "Ref_Type/Ref_TypeAttribute/Ref_Type_<suffix>" and its "_Forcus", Free1 to Wind.
    std::map<PartyAttribute, engine::Ref<engine::Button>> AttributeButtons;
    std::map<PartyAttribute, engine::Ref<engine::Object>> AttributeFocuses;
    /// Under "Ref_LeaderInfo/".
    LeaderInfoNodes LeaderInfo;
};

/// Main thread only. The follow flags change only after a successful request.
class Profile final : public PopupBase {
public:
    using OpenType = ProfileOpenType;
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Profile";
    static constexpr const char* TemplatePath = "Profile.prefab";

    /// Under the popup root, not shown yet; the own profile without a friend record. nullptr (logged)
    /// when the template cannot be loaded.
    static Profile* Create(std::shared_ptr<SaveFriendDetail> friendDetail, OpenType type);
    /// Decodes on worker threads the pictures the own profile opens with: its team leader's big
    /// thumbnail and the leader's stone's bust-up (see AssetBundleCache::PreloadStanding).
    static engine::Routine Preload();

    void Refresh();
    void RefreshUser();
    void RefreshLeader();
    /// Past Wind wraps to Free_1, below Free_1 to Wind.
    void SwitchPartyAttribute(PartyAttribute partyAttribute);
    void SwitchToNextPartyAttribute();
    void SwitchToPrevPartyAttribute();
    /// Disappears; opened from the options, the options hub comes back.
    void OnCloseButtonClick();
    void StartFriendFollowRequest();
    void StartFriendUnfollowRequest();
    void StartFriendUnfollowerRequest();
    /// The edit popups, shown; the card is redrawn once each has gone.
    void OpenNameChange();
    void OpenCommentEdit();
    void OpenChallengeSelect();

    const std::shared_ptr<SaveFriendDetail>& FriendDetail() const { return m_FriendDetail; }
    ::PartyAttribute PartyAttribute() const { return m_PartyAttribute; }
    OpenType GetOpenType() const { return m_OpenType; }
    const Profile_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    enum class FollowChange { Follow, Unfollow, Unfollower };
    void StartFollowChangeRequest(FollowChange change);
    void OnFollowChangeSuccess(FollowChange change);
    /// The user record shown: the friend's profile, or the user's own.
    std::shared_ptr<SaveUser> ShownUser() const;
    void RefreshLastLogin(const SaveUser& user);
    void ClearLeaderPicture();

    Profile_NodeGroup m_NodeGroup;
    std::shared_ptr<SaveFriendDetail> m_FriendDetail;
    ::PartyAttribute m_PartyAttribute = ::PartyAttribute::Free_1;
    OpenType m_OpenType = OpenType::EtcOpen;
};

struct ProfileEdit_NodeGroup {
    ProfileEdit_NodeGroup() = default;
    explicit ProfileEdit_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> DecideButton;     ///< "Ref_Button_Decide_S"
    engine::Ref<engine::Button> CancelButton;     ///< "Ref_Button_Cancel_S"
    engine::Ref<engine::InputField> InputField;   ///< "Ref_InputField"
};

/// The popup that edits the user's name; its decision is refused for a name of blanks only.
class ProfileNameChange final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Profile";
    static constexpr const char* TemplatePath = "ProfileNameChange.prefab";

    /// The field holding the user's name; nullptr (logged) when the template cannot be loaded.
    static ProfileNameChange* Create();
    /// "user/update" with the field's text and the current comment; the new name stored, then gone. An
    /// answer without the name changes nothing and shows the communication error.
    void StartUserNameUpdateRequest();
    const ProfileEdit_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;

private:
    ProfileEdit_NodeGroup m_NodeGroup;
};

/// The popup that edits the user's comment; an empty comment can be sent.
class ProfileCommentEdit final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Profile";
    static constexpr const char* TemplatePath = "ProfileCommentEdit.prefab";

    static ProfileCommentEdit* Create();
    void StartUserCommentUpdateRequest();
    const ProfileEdit_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    ProfileEdit_NodeGroup m_NodeGroup;
};

/// Whether a text holds anything but Unicode white space.
bool ProfileTextHasContent(const std::string& text);
