/*
 * Asks about one equipment move and reports only a refusal: the choice is already made in the
 * picker when the popup opens, so OK merely closes it while cancel has the picker undo the choice
 * first. The popup keeps no link to the picker and looks it up under the system canvas at that
 * moment. Create fills the node group, which the listener's SetUp reads to attach its two
 * handlers.
 */
#include "roster/party/EquipmentChangeConfirm.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "roster/party/PartyEdit.h"
#include "shell/ViewNodeLookup.h"
#include "ui/SceneCanvases.h"

namespace {

void ChangeConfirmSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

EquipmentChangeConfirm_NodeGroup::EquipmentChangeConfirm_NodeGroup(const engine::Object& root)
    : OkButton(FindNodeComponent<engine::Button>(root, "Ref_OkButton")),
      CancelButton(FindNodeComponent<engine::Button>(root, "Ref_CancelButton")) {}

EquipmentChangeConfirm* EquipmentChangeConfirm::Create() {
    EquipmentChangeConfirm* popup = CreateView<EquipmentChangeConfirm>(BundlePath, TemplatePath);
    if (popup) popup->m_NodeGroup = EquipmentChangeConfirm_NodeGroup(popup->GetObject());
    return popup;
}

void EquipmentChangeConfirm::Start() { AppearImmediately(); }

void EquipmentChangeConfirm::ResetEquipExec() {
    // Without a canvas or an open PartyEdit the lookup gives null and the choice stays as it is.
    const engine::Object* canvas = SceneCanvases::SystemCanvas();
    if (PartyEdit* picker = canvas ? canvas->GetComponentInChildren<PartyEdit>() : nullptr) picker->ReturnEquipmentExec();
}

std::optional<InputListenerClass> EquipmentChangeConfirm::InputListenerType() const {
    return InputListenerClass::Of<EquipmentChangeConfirm_InputListener>();
}

void EquipmentChangeConfirm_InputListener::SetUp() {
    const engine::Ref<EquipmentChangeConfirm> popup = GetComponent<EquipmentChangeConfirm>();
    if (!popup) return;
    if (engine::Button* ok = popup->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [popup] {
            if (!popup) return;
            ChangeConfirmSe("se_cmn_ok");
            popup->Disappear();
        });
    if (engine::Button* cancel = popup->NodeGroup().CancelButton.Get())
        AddClickListener(*cancel, [popup] {
            if (!popup) return;
            ChangeConfirmSe("se_cmn_cancel");
            // The choice is taken back before the popup starts to close.
            popup->ResetEquipExec();
            popup->Disappear();
        });
}
