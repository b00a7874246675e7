#pragma once
// The offer to follow the support friend's owner once a quest fought with them is over: the support
// character of the battle, the owner's name and rank, the user's follow count against the limit, and
// a follow and a not-follow button, both of which leave the battle.

#include "engine/Ref.h"
#include "quest/results/FollowOffer.h"
#include "shell/PopupBase.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct FriendFollowConfirmAfterQuest_NodeGroup {
    FriendFollowConfirmAfterQuest_NodeGroup() = default;
    explicit FriendFollowConfirmAfterQuest_NodeGroup(const engine::Object& root);

    /// "Ref_FriendFrame/Ref_LeaderCharacrerAttribute_Base/Ref_FriendBase_Fire" ... "_Wind".
    std::map<::Attribute, engine::Ref<engine::Object>> Bases;
    engine::Ref<engine::Image> CharaImage;         ///< "Ref_FriendFrame/Ref_LeaderCharacrer_Mask/Ref_thum_1024x256"
    engine::Ref<engine::Image> ElementImage;       ///< "Ref_FriendFrame/Ref_Element_Mask/Ref_ElementThumPos"
    engine::Ref<engine::Text> HelperNameText;      ///< "Ref_FriendFrame/Ref_PlayerName"
    engine::Ref<engine::Text> HelperRankText;      ///< "Ref_FriendFrame/Ref_Player_Rank/Ref_Rank"
    engine::Ref<engine::Text> FollowCountText;     ///< "Ref_FollowCountText/Ref_FollowCount/Ref_FollowCurrentCount"
    engine::Ref<engine::Text> MaxFollowCountText;  ///< "Ref_FollowCountText/Ref_FollowCount/Ref_FollowCountLimit"
    engine::Ref<engine::Button> FollowButton;      ///< "Ref_Button/Ref_FollowButton"
    engine::Ref<engine::Button> NotFollowButton;   ///< "Ref_Button/Ref_NotFollowButton"
};

/// Main thread only. Has no back-key action. Whichever way it is left, leave runs once; a refused
/// follow shows the result code's message and keeps the offer open.
class FriendFollowConfirmAfterQuest final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FriendFollowConfirmAfterQuest";
    static constexpr const char* TemplatePath = "FriendFollowConfirmAfterQuest.prefab";
    using Leave = std::function<void()>;

    /// Under the popup root, filled from the battle record's support member; a record without one
    /// (logged) hides the pictures and keeps both buttons. nullptr (logged) when the template cannot
    /// be loaded. The caller calls Appear.
    static FriendFollowConfirmAfterQuest* Create(int32_t followCount, const std::string& frinedName, int32_t frinedRank,
                                                 Leave leave);

    /// "friend/follow" for the battle's support search id; nothing while a request is on its way or
    /// once the offer is being left.
    void StartFriendFollowRequest();
    void OnFollowClick() { StartFriendFollowRequest(); }
    /// The follow message, whose OK takes its own input away and leaves.
    void OnFriendFollowRequestSuccess();
    /// Takes this popup's input away and leaves.
    void OnNotFollowClick();

    /// Whether leave has run.
    bool HasLeft() const;
    const FriendFollowConfirmAfterQuest_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    /// Runs the leave action the first time only; shared with the follow message, which can outlive
    /// the offer.
    struct LeaveOnce {
        Leave leave;
        bool left = false;
        void operator()();
    };

    void Fill(int32_t followCount, const std::string& frinedName, int32_t frinedRank);

    FriendFollowConfirmAfterQuest_NodeGroup m_NodeGroup;
    std::shared_ptr<LeaveOnce> m_Leave = std::make_shared<LeaveOnce>();
};

/// The follow offer through this popup; registered by the application at start-up.
class FriendFollowOffer final : public FollowOffer {
public:
    /// Without the popup's template the battle is left at once; while an offer stands, nothing.
    void Open(int32_t followCount, const std::string& friendName, int32_t friendRank,
              std::function<void()> leave) override;
};
