/*
 * Creates and fills the two popups that list granted rewards, and registers the views of the
 * present box. Both Create functions follow the same order: make the view, look up its nodes, then
 * fill texts and thumbnails through the shared ShowRewards. The present box's popup also sets its
 * expired count and two alerts. Counts are written into placeholders found in the template's own
 * texts.
 */
#include "events/present/ReceiveResultPopups.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "events/present/PresentBox.h"
#include "events/present/PresentBoxListPage.h"
#include "events/present/PresentListItem.h"
#include "events/present/ReceiveResultPopupsInputListener.h"
#include "shell/ViewNodeLookup.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"

#include <string>
#include <string_view>

namespace {

// Replaces every occurrence, resuming the search behind the inserted value so that a value
// containing the placeholder is not expanded again. With "x<n>" and 12, the match at 1 gives "x12"
// and the search goes on from 3. The placeholder must not be empty, as it would be found again
// without end.
std::string Replace(std::string text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

void ShowNode(engine::Object* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

ReceiveResultNodeGroup::ReceiveResultNodeGroup(const engine::Object& root)
    : ThumGroup(root.Find("Ref_PopFrame/Ref_MaterialThumGroup")),
      ReceivedItemCountText(FindNodeComponent<engine::Text>(root, "Ref_PopFrame/Ref_text_layout/Ref_text_to_receipt")),
      ExpiredItemCountText(FindNodeComponent<engine::Text>(root, "Ref_PopFrame/Ref_text_layout/Ref_text_to_expired")),
      NotReceivedItemText(root.Find("Ref_PopFrame/Ref_text_layout/Ref_text_to_returnalert")),
      DeletedItemText(root.Find("Ref_PopFrame/Ref_text_layout/Ref_text_to_deletealert")),
      OkButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_OkButton")) {}

void ReceiveResultPopup::OnOkButtonClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
    Disappear();
}

// One listener class serves both popups, because it looks up their common base.
std::optional<InputListenerClass> ReceiveResultPopup::InputListenerType() const {
    return InputListenerClass::Of<ReceiveResultPopupInputListener>();
}

void ReceiveResultPopup::ShowRewards(const std::vector<std::shared_ptr<TemporaryReward>>& rewardList) {
    // The placeholder is used up by this replacement, so the count can be filled in only once per
    // popup; a second call would leave the first number and add more thumbnails.
    if (engine::Text* count = m_NodeGroup.ReceivedItemCountText.Get())
        count->SetText(Replace(count->GetText(), "<received_item_count>", std::to_string(rewardList.size())));
    for (const auto& reward : rewardList) {
        // Null entries get no thumbnail but are part of the count above, which is the list's size.
        if (!reward) continue;
        if (Thum205x115* thumbnail = Thum205x115::Create(*reward, m_NodeGroup.ThumGroup.Get())) thumbnail->Appear();
    }
}

PresentReceiveResult* PresentReceiveResult::Create(const std::vector<std::shared_ptr<TemporaryReward>>& rewardList,
                                                   int32_t expiredItemCount, bool notReceivedItemExists,
                                                   bool deletedItemExists) {
    PresentReceiveResult* popup = CreateView<PresentReceiveResult>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // This must precede the fills below, which reach the texts and the thumbnail parent through
    // the node group.
    popup->m_NodeGroup = ReceiveResultNodeGroup(popup->GetObject());
    const ReceiveResultNodeGroup& nodes = popup->m_NodeGroup;
    if (engine::Text* expired = nodes.ExpiredItemCountText.Get()) {
        // The line shows only for a count above zero; at 0 its text is still filled in, but the
        // object is inactive.
        expired->GetObject().SetActive(expiredItemCount > 0);
        expired->SetText(Replace(expired->GetText(), "<expired_item_count>", std::to_string(expiredItemCount)));
    }
    ShowNode(nodes.NotReceivedItemText.Get(), notReceivedItemExists);
    ShowNode(nodes.DeletedItemText.Get(), deletedItemExists);
    popup->ShowRewards(rewardList);
    return popup;
}

// Only the rewards are filled in; the expired text and the alerts, if the template has them, stay
// as it sets them.
ReceiveResultMulti* ReceiveResultMulti::Create(const std::vector<std::shared_ptr<TemporaryReward>>& rewardList) {
    ReceiveResultMulti* popup = CreateView<ReceiveResultMulti>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = ReceiveResultNodeGroup(popup->GetObject());
    popup->ShowRewards(rewardList);
    return popup;
}

// The concrete popups are registered, not their base ReceiveResultPopup.
void RegisterEventsPresentViews(engine::ComponentRegistry& registry) {
    registry.Add<PresentBox>("PresentBox");
    registry.Add<PresentBoxListPage>("PresentBoxListPage");
    registry.Add<PresentListItem>("PresentListItem");
    registry.Add<PresentReceiveResult>("PresentReceiveResult");
    registry.Add<ReceiveResultMulti>("ReceiveResultMulti");
}
