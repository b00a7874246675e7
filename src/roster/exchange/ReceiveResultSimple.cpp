/*
 * Fills a reward popup once, at creation: nodes first, then the thumbnail under its position, then
 * the messages. OK and the Android back key both end in OnOkButtonClick, which makes the popup
 * disappear.
 */
#include "roster/exchange/ReceiveResultSimple.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"
#include "ui/ThumNodes.h"

ReceiveResultSimple_NodeGroup::ReceiveResultSimple_NodeGroup(const engine::Object& root)
    : ThumPosition(root.Find("Ref_Item/Ref_ItemThumPosition")),
      ResultMessages{{ReceiveResultSimpleForm::Exchange, engine::Ref<engine::Object>(root.Find("Ref_Item/Ref_ExchangeItem_Text"))}},
      OkButton(FindNodeComponent<engine::Button>(root, "Ref_button_ok")) {}

ReceiveResultSimple* ReceiveResultSimple::Create(const TemporaryReward& reward, ReceiveResultSimpleForm form) {
    ReceiveResultSimple* popup = CreateView<ReceiveResultSimple>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = ReceiveResultSimple_NodeGroup(popup->GetObject());
    const ReceiveResultSimple_NodeGroup& nodes = popup->m_NodeGroup;
    // The thumbnail is optional: without its position node, or when it cannot be created, the
    // popup still comes up with its message.
    if (engine::Object* position = nodes.ThumPosition.Get()) {
        if (Thum205x115* thumbnail = Thum205x115::Create(reward, position)) thumbnail->Appear();
    }
    ShowMessages(nodes, form, reward.GetName());
    return popup;
}

void ReceiveResultSimple::ShowMessages(const ReceiveResultSimple_NodeGroup& nodes, ReceiveResultSimpleForm form,
                                       const std::string& itemName) {
    // Hidden messages get the name too. The replacement uses up the placeholder: "<item_name>
    // received" with the name "Potion" becomes "Potion received", and a second call with another
    // name finds nothing left to replace.
    for (const auto& [key, message] : nodes.ResultMessages) {
        thumbnail::SetActive(message, key == form);
        thumbnail::SetText(message, thumbnail::Replace(thumbnail::GetText(message), ItemNamePlaceholder, itemName));
    }
}

void ReceiveResultSimple::OnOkButtonClick() { Disappear(); }

std::optional<InputListenerClass> ReceiveResultSimple::InputListenerType() const {
    return InputListenerClass::Of<ReceiveResultSimple_InputListener>();
}

void ReceiveResultSimple_InputListener::SetUp() {
    const engine::Ref<ReceiveResultSimple> popup = GetComponent<ReceiveResultSimple>();
    if (!popup) return;
    if (engine::Button* ok = popup->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [popup] {
            if (popup) popup->OnOkButtonClick();
        });
    AddAndroidBackButtonListener([popup] {
        // Whether the popup is topmost is asked at each key press, not at set-up, because another
        // popup may open over it in the meantime.
        if (popup && popup->IsNeareset()) popup->OnOkButtonClick();
    });
}
