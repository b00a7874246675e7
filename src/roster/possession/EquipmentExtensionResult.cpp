/*
 * Builds the popup shown after a storage expansion by writing numbers into placeholders already
 * present in the template's texts. The "before" numbers are passed in by the caller, while the
 * "after" numbers are read from the user mirror and the gem total at the moment of creation.
 * Create must therefore run once the answer has been taken into the mirror, or both sides would
 * show the old state.
 */
#include "roster/possession/EquipmentExtensionResult.h"

#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "ui/ThumNodes.h"

#include <string>

namespace {

// Rewrites the node's current text, so the wording around the placeholder stays as the template
// has it: "+<EXT_CNT>" with 15 becomes "+15".
void Fill(const engine::Ref<engine::Object>& node, std::string_view placeholder, int64_t value) {
    thumbnail::SetText(node, thumbnail::Replace(thumbnail::GetText(node), placeholder, std::to_string(value)));
}

}  // namespace

EquipmentExtensionResult_NodeGroup::EquipmentExtensionResult_NodeGroup(const engine::Object& root)
    : EquipmentExtensionResultText(root.Find("Ref_EquipmentExtensionResultText")),
      EquipmentPossessionBeforeText(root.Find("Ref_EquipmentExtension/Ref_Before_Text")),
      EquipmentPossessionAfterText(root.Find("Ref_EquipmentExtension/Ref_After_Text")),
      GemBeforeText(root.Find("Ref_PossessionGem/Ref_Before_Text")),
      GemAfterText(root.Find("Ref_PossessionGem/Ref_After_Text")),
      OkButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Ok")) {}

EquipmentExtensionResult* EquipmentExtensionResult::Create(int32_t expandNumber, int32_t oldGem, int32_t oldExpandNumber) {
    EquipmentExtensionResult* popup = CreateView<EquipmentExtensionResult>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = EquipmentExtensionResult_NodeGroup(popup->GetObject());
    const EquipmentExtensionResult_NodeGroup& nodes = popup->m_NodeGroup;
    const auto& constants = MasterData::gameConstant();
    const auto places = constants.find("INVENTORY_EXPAND_NUMBER");
    // A constant that is absent or null counts as 0 places per step, so the popup still opens,
    // with 0 as the number added.
    const int64_t perStep = places == constants.end() || !places->second ? 0 : places->second->GetInt();
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    // Widened before multiplying so the product cannot overflow 32 bits; 3 steps of 5 places give
    // 15.
    Fill(nodes.EquipmentExtensionResultText, "<EXT_CNT>", int64_t{expandNumber} * perStep);
    Fill(nodes.EquipmentPossessionBeforeText, "<B_ENT_CNT>", oldExpandNumber);
    Fill(nodes.EquipmentPossessionAfterText, "<A_ENT_CNT>", user ? user->Inventory : 0);
    Fill(nodes.GemBeforeText, "<B_GEM_CNT>", oldGem);
    Fill(nodes.GemAfterText, "<A_GEM_CNT>", BillingManager::TotalGemAmount());
    return popup;
}

std::optional<InputListenerClass> EquipmentExtensionResult::InputListenerType() const {
    return InputListenerClass::Of<EquipmentExtensionResult_InputListener>();
}

void EquipmentExtensionResult_InputListener::SetUp() {
    const engine::Ref<EquipmentExtensionResult> popup = GetComponent<EquipmentExtensionResult>();
    if (!popup) return;
    if (engine::Button* ok = popup->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [popup] {
            if (popup) popup->Disappear();
        });
    // The popup is tested again when the key arrives, as it may have gone since the listener was
    // set up.
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}
