/*
 * Shows one account's summary and turns a press of Yes or No into a single call of the matching
 * action. Create stores both actions and fills the page, leaving it to the caller to make the
 * popup appear. Both buttons end in Answer, which differs between them only in the member it is
 * pointed at.
 */
#include "settings/datalink/DataLinkConfirm.h"

#include "engine/Button.h"
#include "settings/datalink/DataLinkConfirm_InputListener.h"
#include "settings/datalink/DataLinkListItem.h"
#include "shell/ViewNodeLookup.h"

#include <utility>

DataLinkConfirm_NodeGroup::DataLinkConfirm_NodeGroup(const engine::Object& root)
    : DatalinkListItemPage(root.Find("Ref_DatalinkListItemPage")),
      YesButton(FindNodeComponent<engine::Button>(root, "YesButton")),
      NoButton(FindNodeComponent<engine::Button>(root, "NoButton")) {}

DataLinkConfirm* DataLinkConfirm::Create(const std::optional<net::wire::DataLinkUserData>& account,
                                         std::function<void()> yesAction, std::function<void()> noAction) {
    DataLinkConfirm* popup = CreateView<DataLinkConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = DataLinkConfirm_NodeGroup(popup->GetObject());
    popup->yesAction_ = std::move(yesAction);
    popup->noAction_ = std::move(noAction);
    if (engine::Object* page = popup->m_NodeGroup.DatalinkListItemPage.Get()) {
        page->SetActive(true);
        // An empty account still gives an item, with its texts and icons hidden. If no item can be
        // made, the popup is returned without a summary.
        if (DataLinkListItem* item = DataLinkListItem::Create(account, *page)) item->GetObject().SetActive(true);
    }
    return popup;
}

void DataLinkConfirm::Answer(std::function<void()> DataLinkConfirm::*chosen) {
    // One answer: the other action goes with it.
    const std::function<void()> action = std::exchange(this->*chosen, {});
    // The chosen action was moved to a local first, so clearing both members does not lose it. A
    // second press, say No after Yes, finds an empty action and only asks the popup to close
    // again.
    yesAction_ = noAction_ = {};
    if (action) action();
    Disappear();
}

void DataLinkConfirm::OnYesButton() { Answer(&DataLinkConfirm::yesAction_); }
void DataLinkConfirm::OnNoButton() { Answer(&DataLinkConfirm::noAction_); }

std::optional<InputListenerClass> DataLinkConfirm::InputListenerType() const {
    return InputListenerClass::Of<DataLinkConfirm_InputListener>();
}
