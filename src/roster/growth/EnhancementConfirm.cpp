/*
 * Fills the confirmation popup from the shared TemporaryEnhancementData, sends the request of the
 * chosen flow and applies its answer. Control runs from Enhance through the flow's Start method
 * into StartRequest, whose success action reaches ApplySuccess through the popup or, when that is
 * gone, directly. The base and material ids are copied at sending, because the shared selection
 * can change before the answer arrives. m_Sending blocks a second request until the first one
 * fails or comes back without data.
 */
#include "roster/growth/EnhancementConfirm.h"

#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/ResponseData.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "roster/growth/EnhancementAnimation.h"
#include "roster/growth/EnhancementAnswer.h"
#include "roster/growth/EnhancementConfirmInputListener.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/possession/EquipmentSellConfirm.h"
#include "roster/possession/PieceThumbnailGrid.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/ThumNodes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

/// The experience as shown: 0 once the base has reached its maximum level.
std::string ExpText(bool atMax) { return atMax ? "0" : std::to_string(TemporaryEnhancementData::GetGainExp()); }

// Works on the text the node holds now, so the placeholder must still be in it: once a name has
// replaced it, a second call has nothing left to replace.
void ReplaceName(const engine::Ref<engine::Object>& node, const std::string& name) {
    thumbnail::SetText(node, thumbnail::Replace(thumbnail::GetText(node), EnhancementConfirm::NamePlaceholder, name));
}

// Runs one of the record's maximum tests. A test that throws out_of_range counts as not at the
// maximum, so the popup shows the computed gain or chance instead of failing to open.
template <typename Record>
bool AtMax(const Record& record, bool (Record::*test)() const) {
    try {
        return (record.*test)();
    } catch (const std::out_of_range&) {
        return false;
    }
}

/// The chosen materials the popup shows, in the order chosen: a chosen id that names no held piece any
/// longer is neither shown nor sent.
std::vector<int32_t> ShownMaterialIds() {
    std::vector<int32_t> ids;
    for (const auto& piece : TemporaryEnhancementData::GetSelectedMaterialList()) ids.push_back(piece->id);
    return ids;
}

}  // namespace

std::string EnhancementConfirm::ChanceText(double chance) {
    // A base rate of 0 divides by zero: without materials' chance the sum is not a number.
    if (std::isnan(chance)) chance = 0;
    // The cases above and here settle the odd values first: not a number fails every comparison
    // and would otherwise be printed as such. For example, 12.34 gives "12.3%", 0 gives "0.0%" and
    // 130 gives "100%".
    if (chance >= 100) return "100%";
    return fmt::format("{:.1f}%", chance);
}

EnhancementConfirm* EnhancementConfirm::Create() {
    EnhancementConfirm* popup = CreateView<EnhancementConfirm>(BundlePath, TemplatePath, ParentNode());
    if (!popup) {
        engine::Log(engine::LogLevel::Error, "enhancement confirmation: its template does not load");
        return nullptr;
    }
    return popup;
}

void EnhancementConfirm::SetUp() {
    PopupBase::SetUp();
    // The node group must be resolved before the two fill steps, which write through its Refs.
    m_NodeGroup = EnhancementConfirm_NodeGroup(GetObject());
    SetUpPanels();
    SetUpAlerts();
}

// Shows the header panel and the alert of the current flow and hides the other flows' ones. The
// texts are filled only when the flow's base is still found; otherwise the template's own texts
// stay. An awakening flow matches no case and leaves all six nodes hidden.
void EnhancementConfirm::SetUpPanels() {
    const auto& header = m_NodeGroup.Header;
    const auto& footer = m_NodeGroup.Footer;
    const EnhancementTopItem flow = TemporaryEnhancementData::SelectedTopItem();
    thumbnail::SetActive(header.UpCharacter, flow == EnhancementTopItem::EnhancementCharacter);
    thumbnail::SetActive(header.UpElementStone, flow == EnhancementTopItem::EnhancementElementStone);
    thumbnail::SetActive(header.UpEquipment, flow == EnhancementTopItem::EnhancementEquipment);
    thumbnail::SetActive(footer.CharacterAlert, flow == EnhancementTopItem::EnhancementCharacter);
    thumbnail::SetActive(footer.ElementStoneAlert, flow == EnhancementTopItem::EnhancementElementStone);
    thumbnail::SetActive(footer.EquipmentAlert, flow == EnhancementTopItem::EnhancementEquipment);
    // Called inside the cases, after the base is found, so that the glint held and the cost are
    // not written for a missing base.
    const auto fillGlint = [&header] {
        thumbnail::SetText(header.PossessGlint, std::to_string(SaveData::GetGlint()));
        thumbnail::SetText(header.CostGlint, std::to_string(TemporaryEnhancementData::GetCost()));
    };
    switch (flow) {
        case EnhancementTopItem::EnhancementCharacter:
            if (const auto base = TemporaryEnhancementData::SelectedBaseCharacter()) {
                thumbnail::SetText(header.UpCharacterExp, ExpText(AtMax(*base, &SaveCharacter::IsMaxLv)));
                fillGlint();
                ReplaceName(footer.EnhancementName, base->GetNameWithCrown());
            }
            break;
        case EnhancementTopItem::EnhancementElementStone:
            if (const auto base = TemporaryEnhancementData::SelectedBaseElementStone()) {
                thumbnail::SetText(header.UpElementStoneRate, ChanceText(TemporaryEnhancementData::GetSuccessProb()));
                fillGlint();
                const auto master = base->MasterElementStone();
                // A stone without its master row gets an empty name, so the placeholder does not
                // stay on screen.
                ReplaceName(footer.EnhancementName, master ? master->name() : std::string());
            }
            break;
        case EnhancementTopItem::EnhancementEquipment:
            if (const auto base = TemporaryEnhancementData::SelectedBaseEquipment()) {
                thumbnail::SetText(header.UpEquipmentExp, ExpText(AtMax(*base, &SaveEquipment::IsMaxLv)));
                // Equipment has two separate maxima: at its maximum level the experience shows 0
                // while the skill chance may still count, and at its maximum skill level the
                // chance shows "0%" while experience may still be gained.
                thumbnail::SetText(header.UpEquipmentRate, AtMax(*base, &SaveEquipment::IsSkillMaxLv)
                                                                ? std::string("0%")
                                                                : ChanceText(TemporaryEnhancementData::GetSuccessProb()));
                fillGlint();
                std::string name;
                // The name lookup can throw out_of_range; the name then stays empty and the rest
                // of the popup is still filled.
                try {
                    name = base->GetNameWithPrefix();
                } catch (const std::out_of_range&) {
                }
                ReplaceName(footer.EnhancementName, name);
            }
            break;
        default:
            break;
    }
}

void EnhancementConfirm::SetUpAlerts() {
    const auto materials = TemporaryEnhancementData::GetSelectedMaterialList();
    bool grown = false;
    // One material above level 1 is enough: levels 1, 1 and 3 show the warning, levels 1, 1 and 1
    // do not.
    for (const auto& piece : materials) grown |= piece->level > 1;
    thumbnail::SetActive(m_NodeGroup.Footer.LevelAlert, grown);
    const std::string rarities = EquipmentSellConfirm::RarityList(materials);
    const auto& alert = m_NodeGroup.Footer.RarityAlert;
    // An empty rarity list means there is nothing to warn about, so the alert is hidden and its
    // placeholder is left as it is.
    thumbnail::SetActive(alert, !rarities.empty());
    if (!rarities.empty()) thumbnail::SetText(alert, thumbnail::Replace(thumbnail::GetText(alert), RarityPlaceholder, rarities));
}

void EnhancementConfirm::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    if (engine::Object* group = m_NodeGroup.MaterialThumGroup.Get())
        AppearPieceThumbnails(*group, TemporaryEnhancementData::GetSelectedMaterialList());
}

void EnhancementConfirm::Enhance() {
    // Tested here as well as in StartRequest, because the expired character branch below would
    // otherwise destroy the popup while its request is on its way.
    if (m_Sending) return;
    switch (TemporaryEnhancementData::SelectedTopItem()) {
        case EnhancementTopItem::EnhancementEquipment:
            StartEnhancementEquipmentRequest();
            break;
        case EnhancementTopItem::EnhancementElementStone:
            StartEnhancementElementStoneRequest();
            break;
        case EnhancementTopItem::EnhancementCharacter: {
            const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
            if (base && GetProvisionalCharacters().IsDeleteCharacter(*base)) {
                // The selection is cleared so that the expired character is no longer the chosen
                // base. The notice is created before this popup is destroyed, and the return keeps
                // the request from being sent.
                TemporaryEnhancementData::SelectedBaseId() = 0;
                if (PopupBase* notice = GetProvisionalCharacters().Create()) notice->Appear();
                GetRuntime().Destroy(GetObject());
                return;
            }
            StartEnhancementCharacterRequest();
            break;
        }
        default:
            break;
    }
}

// The three Start methods differ in the base they look up, the record they write, the path and the
// success handler. Without a base they return before StartRequest, so m_Sending stays false and
// the player can try again.
void EnhancementConfirm::StartEnhancementCharacterRequest() {
    const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
    if (!base) return;
    net::wire::EnhancementCharacterRequest body;
    body.BaseId = base->id;
    body.UserEquipmentIds = ShownMaterialIds();
    StartRequest("enhancement/character", net::WriteRecord(body), &EnhancementConfirm::OnEnhancementCharacterRequestSuccess);
}

void EnhancementConfirm::StartEnhancementElementStoneRequest() {
    const auto base = TemporaryEnhancementData::SelectedBaseElementStone();
    if (!base) return;
    net::wire::EnhancementElementStoneRequest body;
    body.BaseId = base->id;
    body.UserEquipmentIds = ShownMaterialIds();
    StartRequest("enhancement/elementStone", net::WriteRecord(body), &EnhancementConfirm::OnEnhancementElementStoneRequestSuccess);
}

void EnhancementConfirm::StartEnhancementEquipmentRequest() {
    const auto base = TemporaryEnhancementData::SelectedBaseEquipment();
    if (!base) return;
    net::wire::EnhancementEquipmentRequest body;
    body.BaseId = base->id;
    body.UserEquipmentIds = ShownMaterialIds();
    StartRequest("enhancement/equipment", net::WriteRecord(body), &EnhancementConfirm::OnEnhancementEquipmentRequestSuccess);
}

void EnhancementConfirm::StartRequest(const char* path, std::string body, void (EnhancementConfirm::*success)(NetworkIndicator&)) {
    // The Start methods are public and can be called without Enhance, so the guard is repeated
    // where the flag is set.
    if (m_Sending) return;
    m_Sending = true;
    // Taken in the same call that built the body, so these ids match the ones sent.
    m_SentBaseId = TemporaryEnhancementData::SelectedBaseId();
    m_SentMaterialIds = ShownMaterialIds();
    auto indicator = NetworkIndicator::Create(path, body);
    const engine::Ref<EnhancementConfirm> self = this;
    // Flow, base and materials are captured by value, because the members cannot be read once the
    // popup is destroyed. The Ref tells the callbacks whether it still exists.
    const EnhancementTopItem flow = TemporaryEnhancementData::SelectedTopItem();
    const int32_t baseId = m_SentBaseId;
    const std::vector<int32_t> materialIds = m_SentMaterialIds;
    indicator->SetSuccessAction([self, success, flow, baseId, materialIds](NetworkIndicator& done) {
        EnhancementConfirm* popup = self.Get();
        // An answer without data applies nothing and only frees the popup for another try.
        if (!done.ReceivedData()) {
            if (popup) popup->m_Sending = false;
            return;
        }
        // The server has spent the glint and the materials: the mirror follows even when the popup
        // went meanwhile.
        if (popup)
            (popup->*success)(done);
        else
            ApplySuccess(flow, baseId, materialIds, *done.ReceivedData());
    });
    // The indicator's own reactions answer a failure; the popup only lets the player try again.
    indicator->SetErrorAction([self](NetworkIndicator&) {
        if (EnhancementConfirm* popup = self.Get()) popup->m_Sending = false;
    });
    indicator->Appear();
}

// Static, and fed by its arguments alone, so that it also works after the popup is gone. The
// answer is applied first, then the material selection is cleared, and the grid is refreshed after
// both so that it no longer works from the old choice. The result is stored before the animation
// starts.
void EnhancementConfirm::ApplySuccess(EnhancementTopItem flow, int32_t baseId, const std::vector<int32_t>& materialIds,
                                      const net::wire::ResponseData& answer) {
    EnhancementMaterialSelect* scene = EnhancementMaterialSelect::Find();
    if (flow == EnhancementTopItem::EnhancementCharacter) {
        const auto& held = SaveData::CharacterList();
        const auto base = std::find_if(held.begin(), held.end(), [baseId](const auto& record) { return record && record->id == baseId; });
        // The closed episodes must be collected before Apply changes the save data;
        // RecordReleasedEpisodes receives this earlier state at the end. A base that is no longer
        // held gives an empty list. The iterator is not used after Apply, which may change the
        // list it points into.
        const std::vector<int32_t> closed =
            base == held.end() ? std::vector<int32_t>{} : EnhancementAnswer::ClosedCharacterEpisodes((*base)->chara_id);
        EnhancementAnswer::Apply(flow, baseId, answer, materialIds);
        TemporaryEnhancementData::SelectedMaterialIdList().clear();
        if (scene) scene->RefreshPage();
        TemporaryEnhancementData::LastEnhancementResult() = EnhancementAnswer::Result(flow, answer.Extra);
        EnhancementAnswer::RecordReleasedEpisodes(closed);
    } else {
        EnhancementAnswer::Apply(flow, baseId, answer, materialIds);
        TemporaryEnhancementData::SelectedMaterialIdList().clear();
        TemporaryEnhancementData::LastEnhancementResult() = EnhancementAnswer::Result(flow, answer.Extra);
        if (scene) scene->RefreshPage();
    }
    // The sequence runs on the scene and not on the popup, because the popup is destroyed right
    // after a success.
    if (scene)
        scene->StartEnumerator(EnhancementAnimationEnumerator(scene));
    else
        engine::Log(engine::LogLevel::Info, "enhancement: no material selection scene; the grid and the sequence are skipped");
}

// The success handlers name their flow themselves and use the ids stored at sending, not the
// current selection. FinishSuccess has to come last: ApplySuccess holds a reference to
// m_SentMaterialIds, which goes with the popup.
void EnhancementConfirm::OnEnhancementCharacterRequestSuccess(NetworkIndicator& indicator) {
    if (!indicator.ReceivedData()) return;
    ApplySuccess(EnhancementTopItem::EnhancementCharacter, m_SentBaseId, m_SentMaterialIds, *indicator.ReceivedData());
    FinishSuccess();
}

void EnhancementConfirm::OnEnhancementElementStoneRequestSuccess(NetworkIndicator& indicator) {
    if (!indicator.ReceivedData()) return;
    ApplySuccess(EnhancementTopItem::EnhancementElementStone, m_SentBaseId, m_SentMaterialIds, *indicator.ReceivedData());
    FinishSuccess();
}

void EnhancementConfirm::OnEnhancementEquipmentRequestSuccess(NetworkIndicator& indicator) {
    if (!indicator.ReceivedData()) return;
    ApplySuccess(EnhancementTopItem::EnhancementEquipment, m_SentBaseId, m_SentMaterialIds, *indicator.ReceivedData());
    FinishSuccess();
}

void EnhancementConfirm::FinishSuccess() {
    m_Sending = false;
    GetRuntime().Destroy(GetObject());
}

std::optional<InputListenerClass> EnhancementConfirm::InputListenerType() const {
    return InputListenerClass::Of<EnhancementConfirmInputListener>();
}
