/*
 * Runs a sale from confirmation to completion message. Create fills the texts from the current
 * picks, and the thumbnails follow once the popup has appeared. The request carries a copy of the
 * picked ids; its success updates the possession, empties the picks, refreshes the sell page and
 * closes the popup. Closing then triggers the completion message, but only if the sale was
 * answered and the player did not cancel.
 */
#include "roster/possession/EquipmentSellConfirm.h"

#include "content/MasterEquipment.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "roster/possession/EquipmentSaleAnswer.h"
#include "roster/possession/PieceThumbnailGrid.h"
#include "roster/possession/PossessionSellEquipmentPage.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/session/TemporaryPossessionData.h"
#include "ui/SceneCanvases.h"
#include "ui/ThumNodes.h"

#include <stdexcept>
#include <utility>

namespace {

// Searched anew at each use, so a page that has closed in the meantime gives nullptr and the
// callers skip it.
PossessionSellEquipmentPage* OpenSellPage() {
    const engine::Object* canvas = SceneCanvases::MainCanvas();
    return canvas ? canvas->GetComponentInChildren<PossessionSellEquipmentPage>() : nullptr;
}

// A piece whose master lookup throws out_of_range has no rarity, which keeps one such piece from
// stopping the whole popup.
std::optional<Rarity> RarityOf(const SaveEquipment& piece) {
    try {
        return piece.MasterEquipment().rarity();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

EquipmentSellConfirm_NodeGroup::EquipmentSellConfirm_NodeGroup(const engine::Object& root)
    : ThumGroup(root.Find("Ref_ThumGroup")),
      GetGlintText(root.Find("Ref_GetGlintText")),
      PossessGlintText(root.Find("Ref_PossessGlintText")),
      LevelAlertText(root.Find("Ref_LevelAlertText")),
      RarityAlertText(root.Find("Ref_RarityAlertText")),
      SellButton(FindNodeComponent<engine::Button>(root, "Ref_SellButton")),
      CancelButton(FindNodeComponent<engine::Button>(root, "Ref_CancelButton")) {}

std::string EquipmentSellConfirm::RarityList(const std::vector<std::shared_ptr<SaveEquipment>>& pieces) {
    bool le = false, ur = false, sr = false;
    for (const auto& piece : pieces) {
        const auto rarity = piece ? RarityOf(*piece) : std::nullopt;
        // An empty optional equals no rarity, so null pieces and pieces without master data leave
        // all three flags as they are.
        le |= rarity == Rarity::LE;
        ur |= rarity == Rarity::UR;
        sr |= rarity == Rarity::SR;
    }
    // Each later name adds the separator only if an earlier one is present: LE and SR give
    // "LE・SR", SR alone gives "SR".
    std::string list = le ? "LE" : "";
    if (ur) list = le ? list + "・UR" : "UR";
    if (sr) list = le || ur ? list + "・SR" : "SR";
    return list;
}

EquipmentSellConfirm* EquipmentSellConfirm::Create(int32_t getGlint) {
    EquipmentSellConfirm* popup = CreateView<EquipmentSellConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = EquipmentSellConfirm_NodeGroup(popup->GetObject());
    const EquipmentSellConfirm_NodeGroup& nodes = popup->m_NodeGroup;
    thumbnail::SetText(nodes.GetGlintText, std::to_string(getGlint));
    thumbnail::SetText(nodes.PossessGlintText, std::to_string(SaveData::GetGlint()));
    const auto pieces = TemporaryPossessionData::GetSelectedEquipmentList();
    bool grown = false;
    // Level 1 is the ungrown state; a single piece of level 2 or more is enough for the warning.
    for (const auto& piece : pieces) grown |= piece->level > 1;
    thumbnail::SetActive(nodes.LevelAlertText, grown);
    const std::string rarities = RarityList(pieces);
    if (rarities.empty()) {
        thumbnail::SetActive(nodes.RarityAlertText, false);
    } else {
        thumbnail::SetActive(nodes.RarityAlertText, true);
        thumbnail::SetText(nodes.RarityAlertText, thumbnail::Replace(thumbnail::GetText(nodes.RarityAlertText), RarityPlaceholder, rarities));
    }
    popup->m_Cancel = false;
    return popup;
}

void EquipmentSellConfirm::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    if (engine::Object* group = m_NodeGroup.ThumGroup.Get())
        AppearPieceThumbnails(*group, TemporaryPossessionData::GetSelectedEquipmentList());
}

void EquipmentSellConfirm::OnAfterDisappear() {
    PopupBase::OnAfterDisappear();
    // Both flags are needed: a cancel tapped while the request is under way still ends in a sale
    // if the answer comes, yet the message stays away.
    if (m_Cancel || !m_Sold) return;
    if (PossessionSellEquipmentPage* page = OpenSellPage()) page->SellCompletePopup();
}

void EquipmentSellConfirm::StartEquipmentSellRequest() {
    // Copied, so the success action deletes exactly the pieces that were sent, even if the picks
    // change while the request runs.
    const std::vector<int32_t> ids = TemporaryPossessionData::SelectedEquipmentIdList();
    if (m_Sending || ids.empty()) return;
    // Stays set after a success, so a further tap on Sell during the closing sequence sends
    // nothing; only a failure or an answer without data clears it for another try.
    m_Sending = true;
    net::wire::EquipmentSellRequest body;
    body.UserEquipmentIds = ids;
    auto indicator = NetworkIndicator::Create("equipment/sell", net::WriteRecord(body));
    const engine::Ref<EquipmentSellConfirm> self = this;
    // Holds the popup through a Ref and checks it before use, since the popup may be gone when the
    // answer arrives; the possession and the page are updated either way.
    indicator->SetSuccessAction([self, ids](NetworkIndicator& done) {
        const net::wire::ResponseData* answer = done.ReceivedData();
        if (!answer) {
            if (EquipmentSellConfirm* popup = self.Get()) popup->m_Sending = false;
            return;
        }
        EquipmentSaleAnswer::Apply(*answer, ids);
        // Emptied before the page refreshes, so the refresh does not meet picks that no longer
        // exist.
        TemporaryPossessionData::SelectedEquipmentIdList().clear();
        if (PossessionSellEquipmentPage* page = OpenSellPage()) page->Refresh();
        if (EquipmentSellConfirm* popup = self.Get()) {
            // Set before Disappear, because OnAfterDisappear reads it to decide on the completion
            // message.
            popup->m_Sold = true;
            popup->Disappear();
        }
    });
    indicator->SetErrorAction([self](NetworkIndicator&) {
        if (EquipmentSellConfirm* popup = self.Get()) popup->m_Sending = false;
    });
    indicator->Appear();
}

void EquipmentSellConfirm::CancelExec() {
    // Set before Disappear for the same reason: the closing step has to find it.
    m_Cancel = true;
    Disappear();
}

std::optional<InputListenerClass> EquipmentSellConfirm::InputListenerType() const {
    return InputListenerClass::Of<EquipmentSellConfirm_InputListener>();
}

void EquipmentSellConfirm_InputListener::SetUp() {
    const engine::Ref<EquipmentSellConfirm> popup = GetComponent<EquipmentSellConfirm>();
    if (!popup) return;
    if (engine::Button* sell = popup->NodeGroup().SellButton.Get())
        AddClickListener(*sell, [popup] {
            if (!popup) return;
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
            popup->StartEquipmentSellRequest();
        });
    if (engine::Button* cancel = popup->NodeGroup().CancelButton.Get())
        AddClickListener(*cancel, [popup] {
            if (popup) popup->CancelExec();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->CancelExec();
    });
}
