/*
 * Shows the follow offer after a quest and leaves the battle through it. FriendFollowOffer::Open
 * wraps the leave action, Create stores it in the popup's shared LeaveOnce, and Fill draws the
 * helper from the battle record. The not-follow button leaves directly, while the follow button
 * sends a request whose success opens a message, and that message's callback leaves. Both routes
 * end in the same LeaveOnce, so the second one to arrive does nothing.
 */
#include "home/friends/FriendFollowConfirmAfterQuest.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterElementStone.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/friends/FriendFollowConfirmAfterQuest_InputListener.h"
#include "net/FriendRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "shell/CommonPopup.h"
#include "shell/InputListener.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <array>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// Pairs an attribute with its base node. A character whose attribute is not listed here gets no
// base, because Fill shows one only on an exact match.
constexpr std::array<std::pair<Attribute, const char*>, 4> FollowOfferBasePaths{
    {{Attribute::Fire, "Ref_FriendFrame/Ref_LeaderCharacrerAttribute_Base/Ref_FriendBase_Fire"},
     {Attribute::Water, "Ref_FriendFrame/Ref_LeaderCharacrerAttribute_Base/Ref_FriendBase_Water"},
     {Attribute::Earth, "Ref_FriendFrame/Ref_LeaderCharacrerAttribute_Base/Ref_FriendBase_Earth"},
     {Attribute::Wind, "Ref_FriendFrame/Ref_LeaderCharacrerAttribute_Base/Ref_FriendBase_Wind"}}};

template <typename T>
void FollowOfferShow(const engine::Ref<T>& node, bool shown) {
    // An engine::Object is switched itself, a component through the object that carries it. An
    // empty Ref is skipped, so a node missing from the template costs only its own display.
    if (T* target = node.Get()) {
        if constexpr (std::is_same_v<T, engine::Object>) target->SetActive(shown);
        else target->GetObject().SetActive(shown);
    }
}

void FollowOfferText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

std::shared_ptr<TemporaryBattleCharacter> FollowOfferSupportMember() {
    // Empty party entries are skipped, and the first friend character found wins.
    for (const auto& member : TemporaryData::BattleData().CharacterList())
        if (member && member->IsFriendCharacter()) return member;
    return nullptr;
}

void FollowOfferTakeInput(ViewBase& view) {
    // Turned off before leaving, so that further taps on the view are not answered while the jump
    // is under way.
    if (InputListener* listener = view.GetInputListener()) listener->SetInteractable(false);
}

}  // namespace

FriendFollowConfirmAfterQuest_NodeGroup::FriendFollowConfirmAfterQuest_NodeGroup(const engine::Object& root)
    : CharaImage(FindNodeComponent<engine::Image>(root, "Ref_FriendFrame/Ref_LeaderCharacrer_Mask/Ref_thum_1024x256")),
      ElementImage(FindNodeComponent<engine::Image>(root, "Ref_FriendFrame/Ref_Element_Mask/Ref_ElementThumPos")),
      HelperNameText(FindNodeComponent<engine::Text>(root, "Ref_FriendFrame/Ref_PlayerName")),
      HelperRankText(FindNodeComponent<engine::Text>(root, "Ref_FriendFrame/Ref_Player_Rank/Ref_Rank")),
      FollowCountText(FindNodeComponent<engine::Text>(root, "Ref_FollowCountText/Ref_FollowCount/Ref_FollowCurrentCount")),
      MaxFollowCountText(FindNodeComponent<engine::Text>(root, "Ref_FollowCountText/Ref_FollowCount/Ref_FollowCountLimit")),
      FollowButton(FindNodeComponent<engine::Button>(root, "Ref_Button/Ref_FollowButton")),
      NotFollowButton(FindNodeComponent<engine::Button>(root, "Ref_Button/Ref_NotFollowButton")) {
    for (const auto& [attribute, path] : FollowOfferBasePaths) Bases[attribute] = root.Find(path);
}

void FriendFollowConfirmAfterQuest::LeaveOnce::operator()() {
    if (left) return;
    // Set before the action runs: if the action comes back here, that call ends at the test above.
    left = true;
    // The jump may replace the scene and with it this record's owner: run a copy.
    const Leave action = std::move(leave);
    // A moved-from std::function is valid but its content is unspecified, so it is emptied by hand
    // and keeps no captures alive here.
    leave = nullptr;
    if (action) action();
}

FriendFollowConfirmAfterQuest* FriendFollowConfirmAfterQuest::Create(int32_t followCount, const std::string& frinedName,
                                                                     int32_t frinedRank, Leave leave) {
    auto* popup = CreateView<FriendFollowConfirmAfterQuest>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The action is in place before the popup is returned and can be pressed. An empty action is
    // allowed: LeaveOnce still marks the offer as left.
    popup->m_Leave->leave = std::move(leave);
    popup->m_NodeGroup = FriendFollowConfirmAfterQuest_NodeGroup(popup->GetObject());
    popup->Fill(followCount, frinedName, frinedRank);
    return popup;
}

void FriendFollowConfirmAfterQuest::Fill(int32_t followCount, const std::string& frinedName, int32_t frinedRank) {
    const std::shared_ptr<TemporaryBattleCharacter> member = FollowOfferSupportMember();
    const std::shared_ptr<const MasterChara> chara = member ? member->MasterChara() : nullptr;
    if (!member) engine::Log(engine::LogLevel::Warning, "follow offer: the battle party holds no support member");
    else if (!chara) engine::Log(engine::LogLevel::Warning, "follow offer: the support member's character row is missing");
    // A Water character shows the Water base and hides the other three. With no character row all
    // four are hidden, whatever the template had switched on.
    for (const auto& [attribute, base] : m_NodeGroup.Bases) FollowOfferShow(base, chara && chara->attribute() == attribute);
    FollowOfferShow(m_NodeGroup.CharaImage, chara != nullptr);
    if (chara && m_NodeGroup.CharaImage)
        AssetBundleCache::SetThumSprite1024x1024(*m_NodeGroup.CharaImage, chara->GetResourceId(), *this);
    // Stays null for no member, no equipped stone or a missing stone row, so the one test below
    // covers all three.
    const std::shared_ptr<const MasterElementStone> stone =
        member && member->IsEquippingElementStone() ? member->MasterElementStone() : nullptr;
    FollowOfferShow(m_NodeGroup.ElementImage, stone != nullptr);
    if (stone && m_NodeGroup.ElementImage) AssetBundleCache::SetThumSprite256x256(*m_NodeGroup.ElementImage, stone->GetResourceId());
    FollowOfferText(m_NodeGroup.HelperNameText, frinedName);
    FollowOfferText(m_NodeGroup.HelperRankText, std::to_string(frinedRank));
    FollowOfferText(m_NodeGroup.FollowCountText, std::to_string(followCount));
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    // The limit reads 0 when there is no user data.
    FollowOfferText(m_NodeGroup.MaxFollowCountText, std::to_string(user ? user->MaxFollwCnt : 0));
}

void FriendFollowConfirmAfterQuest::StartFriendFollowRequest() {
    if (HasLeft() || NetworkIndicator::AnyShown()) return;
    net::wire::FriendFollowRequest body;
    body.SearchId = TemporaryData::BattleData().FriendSearchId();
    // The success action holds a Ref and tests it, since the answer may arrive after the popup is
    // gone.
    auto indicator = NetworkIndicator::Create("friend/follow", net::WriteRecord(body));
    // A refusal is the result code's own message: the offer stays for another try or the other button.
    indicator->SetSuccessAction([self = engine::Ref<FriendFollowConfirmAfterQuest>(this)](NetworkIndicator&) {
        if (self) self->OnFriendFollowRequestSuccess();
    });
    indicator->Appear();
}

void FriendFollowConfirmAfterQuest::OnFriendFollowRequestSuccess() {
    // The action captures a copy of the shared record and not this popup, so it does not depend on
    // the offer still existing. The battle is left from the message's callback, not when the
    // answer arrives.
    CommonPopup::Open(CommonPopupSmallNode::FriendFollow, [leave = m_Leave](CommonPopup& message) {
        FollowOfferTakeInput(message);
        (*leave)();
    });
}

void FriendFollowConfirmAfterQuest::OnNotFollowClick() {
    FollowOfferTakeInput(*this);
    (*m_Leave)();
}

bool FriendFollowConfirmAfterQuest::HasLeft() const { return m_Leave->left; }

std::optional<InputListenerClass> FriendFollowConfirmAfterQuest::InputListenerType() const {
    return InputListenerClass::Of<FriendFollowConfirmAfterQuest_InputListener>();
}

void FriendFollowOffer::Open(int32_t followCount, const std::string& friendName, int32_t friendRank,
                             std::function<void()> leave) {
    // A second call (the results' OK tapped twice) meets the offer that already leads out.
    if (const engine::Runtime* runtime = engine::Runtime::Current(); runtime && runtime->FindObjectOfType<FriendFollowConfirmAfterQuest>())
        return;
    // Shared so that the battle is left even when the popup cannot be made.
    auto held = std::make_shared<std::function<void()>>(std::move(leave));
    if (auto* popup = FriendFollowConfirmAfterQuest::Create(followCount, friendName, friendRank, [held] {
            if (*held) (*held)();
        })) {
        popup->Appear();
        return;
    }
    // Reached only when Create returned null. The wrapper passed to it is of no more use then, but
    // held still owns the action, so the battle is left from here.
    if (*held) (*held)();
}
