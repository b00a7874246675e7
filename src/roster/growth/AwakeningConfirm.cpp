/*
 * Shows the chosen item, the awakened base and the glint figures, then sends the awakening request
 * and applies its answer. Create loads the view and runs Build before the caller shows it; Start
 * fills in the texts later. A confirmed awakening runs from StartAwakening through one of the two
 * request methods into StartRequest, whose success callback ends in ApplySuccess, with or without
 * a living popup. The selections in TemporaryEnhancementData are read anew at each step, so the
 * flow and base id a request was sent with are kept apart from them until the answer comes.
 */
#include "roster/growth/AwakeningConfirm.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterItem.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/ResponseData.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "roster/growth/AfterAwakeningCharacter.h"
#include "roster/growth/AfterAwakeningEffect.h"
#include "roster/growth/AfterAwakeningElementStone.h"
#include "roster/growth/AwakeningAnswer.h"
#include "roster/growth/AwakeningConfirmInputListener.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SceneCanvases.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <stdexcept>
#include <utility>

namespace {

using Flow = EnhancementTopItem;

bool CharacterFlow() { return TemporaryEnhancementData::SelectedTopItem() == Flow::AwakeningCharacter; }

// The lookup goes through find, so an unknown id yields nullptr and adds no entry to the table.
// Masters must map to a pointer type, since nullptr is returned as its mapped_type.
template <typename Masters>
auto MasterOf(const Masters& masters, int32_t id) -> typename Masters::mapped_type {
    const auto found = masters.find(id);
    return found == masters.end() ? nullptr : found->second;
}

/// The count the base's requirement map asks of the item; none when the item is none of its entries.
template <typename Master>
std::optional<int32_t> RequiredCountOf(const Master& master, int32_t itemId) {
    // An out_of_range from the master's data ends here as "no requirement", so the popup still
    // opens and its thumbnail gets no count. With pairs {501: 3}, item 501 gives 3 and item 502
    // gives none.
    try {
        const auto pairs = master.GetAwakeningItemIdAndCountPairs();
        const auto found = pairs.find(itemId);
        if (found != pairs.end()) return found->second;
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning, std::string("awakening confirmation: no requirement: ") + error.what());
    }
    return std::nullopt;
}

// Used for display only: the request bodies carry the base and the item but no cost. A cost that
// cannot be read shows as 0 and is logged.
template <typename Master>
int32_t CostOf(const Master& master) {
    try {
        return master.GetAwakeningCost();
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning, std::string("awakening confirmation: no cost: ") + error.what());
        return 0;
    }
}

EnhancementBaseSelectPage* BaseSelectPage() {
    const engine::Object* canvas = SceneCanvases::MainCanvas();
    if (!canvas) return nullptr;
    // Two ways lead to the page: as a component below the main canvas, or through the scene that
    // owns it. ApplySuccess takes a null result as "nothing to refresh".
    if (EnhancementBaseSelectPage* page = canvas->GetComponentInChildren<EnhancementBaseSelectPage>()) return page;
    const EnhancementBaseSelect* scene = canvas->GetComponentInChildren<EnhancementBaseSelect>();
    return scene ? scene->Page() : nullptr;
}

/// The base selection scene's own effect root first, else any in the runtime.
engine::Object* EffectParent() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    if (const engine::Object* canvas = SceneCanvases::MainCanvas())
        if (const EnhancementBaseSelect* scene = canvas->GetComponentInChildren<EnhancementBaseSelect>())
            if (engine::Object* own = scene->GetObject().Find(AwakeningConfirm::EffectParentName)) return own;
    return runtime->Find(AwakeningConfirm::EffectParentName);
}

}  // namespace

AwakeningConfirm* AwakeningConfirm::Create() {
    AwakeningConfirm* popup = CreateView<AwakeningConfirm>(BundlePath, TemplatePath, ParentNode());
    if (!popup) {
        engine::Log(engine::LogLevel::Error, "awakening confirmation: its template does not load");
        return nullptr;
    }
    // Build places its views on nodes of m_NodeGroup, so SetUp must have filled that group before
    // this call.
    popup->Build();
    return popup;
}

void AwakeningConfirm::SetUp() {
    PopupBase::SetUp();
    m_NodeGroup = AwakeningConfirmNodeGroup(GetObject());
}

// Item thumbnail and base preview are built independently: a missing master item or a missing base
// drops its own part and leaves the other in place.
void AwakeningConfirm::Build() {
    const int32_t itemId = TemporaryEnhancementData::SelectedAwakeningItemMasterId();
    const auto item = MasterOf(MasterData::itemList(), itemId);
    if (!item) engine::Log(engine::LogLevel::Warning, "awakening confirmation: no master item " + std::to_string(itemId));
    Thum205x115Extend* thum =
        item ? Thum205x115Extend::Create(*item, Thum205x115ExtendForm::RequiredCount, m_NodeGroup.ThumPosition.Get()) : nullptr;
    m_ItemThum = thum;
    std::optional<int32_t> required;
    switch (TemporaryEnhancementData::SelectedTopItem()) {
        case Flow::AwakeningCharacter:
            if (const auto base = TemporaryEnhancementData::SelectedBaseCharacter()) {
                // A missing master row only leaves the required count unset; the preview below is
                // still tried, because it is made from the held record.
                if (const auto master = MasterOf(MasterData::charaList(), base->chara_id)) required = RequiredCountOf(*master, itemId);
                if (AfterAwakeningCharacter* preview =
                        AfterAwakeningCharacter::Create(*base, m_NodeGroup.AfterAwakeningCharacterPosition.Get())) {
                    m_AfterAwakeningCharacterInstance = preview;
                    preview->Appear();
                }
            }
            break;
        case Flow::AwakeningElementStone:
            if (const auto base = TemporaryEnhancementData::SelectedBaseElementStone()) {
                if (const auto master = MasterOf(MasterData::elementStoneList(), base->element_stone_id))
                    required = RequiredCountOf(*master, itemId);
                if (AfterAwakeningElementStone* preview =
                        AfterAwakeningElementStone::Create(*base, m_NodeGroup.AfterAwakeningElementStonePosition.Get())) {
                    m_AfterAwakeningElementStoneInstance = preview;
                    preview->Appear();
                }
            }
            break;
        default:
            break;
    }
    // This return stands after the switch so that the preview appears even when there is no item
    // thumbnail.
    if (!thum) return;
    if (required) thum->SetRequiredCount(*required);
    thum->OverwriteLongPressAction(nullptr);
    thum->Appear();
}

void AwakeningConfirm::Start() {
    PopupBase::Start();
    // Any flow other than AwakeningCharacter shows the element stone panel, whereas Build and
    // StartAwakening do nothing for a flow that is neither awakening.
    const bool character = CharacterFlow();
    thumbnail::SetActive(m_NodeGroup.Character, character);
    thumbnail::SetActive(m_NodeGroup.ElementStone, !character);
    // These defaults stay when the base or its master row is missing: the cost then reads "0" and
    // the placeholder is replaced by an empty name.
    int32_t cost = 0;
    std::string name;
    if (character) {
        if (const auto base = TemporaryEnhancementData::SelectedBaseCharacter())
            if (const auto master = MasterOf(MasterData::charaList(), base->chara_id)) {
                cost = CostOf(*master);
                name = master->name();
            }
    } else if (const auto base = TemporaryEnhancementData::SelectedBaseElementStone()) {
        if (const auto master = MasterOf(MasterData::elementStoneList(), base->element_stone_id)) {
            cost = CostOf(*master);
            name = master->name();
        }
    }
    thumbnail::SetText(m_NodeGroup.CostGlintText, std::to_string(cost));
    thumbnail::SetText(m_NodeGroup.PossesGlintText, std::to_string(SaveData::GetGlint()));
    const auto& warning = m_NodeGroup.AwakeningConfirmText;
    // The node's own text is the template for the warning. Once replaced, the placeholder is gone
    // from it, so a second run could not put in another name.
    thumbnail::SetText(warning, thumbnail::Replace(thumbnail::GetText(warning), NamePlaceholder, name));
}

void AwakeningConfirm::StartAwakening() {
    if (m_Sending) return;
    switch (TemporaryEnhancementData::SelectedTopItem()) {
        case Flow::AwakeningElementStone:
            StartAwakeningElementStoneRequest();
            break;
        case Flow::AwakeningCharacter: {
            const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
            if (base && GetProvisionalCharacters().IsDeleteCharacter(*base)) {
                // Only the base is deselected on this path; the chosen item id stays until
                // AwakeningMaterialSelect::Create sets it to 0.
                TemporaryEnhancementData::SelectedBaseId() = 0;
                // The popups are closed before the notice is created; in the other order CloseAll
                // would reach the notice as well.
                PopupBase::CloseAll();
                if (PopupBase* notice = GetProvisionalCharacters().Create()) notice->Appear();
                return;
            }
            StartAwakeningCharacterRequest();
            break;
        }
        default:
            break;
    }
}

// The check for an expired character is made in StartAwakening, not here. Without a selected base
// nothing is sent and no flag changes.
void AwakeningConfirm::StartAwakeningCharacterRequest() {
    const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
    if (!base) return;
    net::wire::AwakeningCharacterRequest body;
    body.BaseId = base->id;
    body.ItemId = TemporaryEnhancementData::SelectedAwakeningItemMasterId();
    StartRequest("awakening/character", net::WriteRecord(body), &AwakeningConfirm::OnAwakeningCharacterRequestSuccess);
}

void AwakeningConfirm::StartAwakeningElementStoneRequest() {
    const auto base = TemporaryEnhancementData::SelectedBaseElementStone();
    if (!base) return;
    net::wire::AwakeningElementStoneRequest body;
    body.BaseId = base->id;
    body.ItemId = TemporaryEnhancementData::SelectedAwakeningItemMasterId();
    StartRequest("awakening/elementStone", net::WriteRecord(body), &AwakeningConfirm::OnAwakeningElementStoneRequestSuccess);
}

// Shared by both flows; success is the member handler that a living popup runs when the answer
// arrives.
void AwakeningConfirm::StartRequest(const char* path, std::string body, void (AwakeningConfirm::*success)(NetworkIndicator&)) {
    if (m_Sending) return;
    // The two flags differ on failure: m_Sending is cleared so that the button works again, while
    // m_RequestFlag stays set, so a retry that succeeds still gets past the check in OnSuccess.
    m_Sending = true;
    m_RequestFlag = true;
    m_SentBaseId = TemporaryEnhancementData::SelectedBaseId();
    auto indicator = NetworkIndicator::Create(path, body);
    // The callbacks hold a Ref and not the bare pointer, because the popup can be gone before the
    // answer arrives; Get then gives null.
    const engine::Ref<AwakeningConfirm> self = this;
    // Flow and base id are captured by value, since the selections may have changed by the time
    // the answer comes.
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    const int32_t baseId = m_SentBaseId;
    indicator->SetSuccessAction([self, success, flow, baseId](NetworkIndicator& done) {
        // A living popup goes through its handler, which lets one success through for each
        // request; the direct path below is for a popup that no longer exists.
        if (AwakeningConfirm* popup = self.Get()) {
            (popup->*success)(done);
            return;
        }
        // The server has spent the item and the glint: the mirror follows even when the popup went
        // meanwhile.
        if (done.ReceivedData()) ApplySuccess(flow, baseId, *done.ReceivedData());
    });
    // The indicator's own reactions answer a failure (a retry keeps the success action); the popup
    // only lets the player try again.
    indicator->SetErrorAction([self](NetworkIndicator&) {
        if (AwakeningConfirm* popup = self.Get()) popup->m_Sending = false;
    });
    // Appear comes last, when both actions are already in place.
    indicator->Appear();
}

void AwakeningConfirm::OnAwakeningCharacterRequestSuccess(NetworkIndicator& indicator) { OnSuccess(Flow::AwakeningCharacter, indicator); }

void AwakeningConfirm::OnAwakeningElementStoneRequestSuccess(NetworkIndicator& indicator) {
    OnSuccess(Flow::AwakeningElementStone, indicator);
}

void AwakeningConfirm::OnSuccess(Flow flow, NetworkIndicator& indicator) {
    if (!m_RequestFlag) return;
    // Both flags are cleared before the answer is looked at, so a repeated call stops at the check
    // above and the popup is no longer counted as sending when ApplySuccess closes it.
    m_RequestFlag = false;
    m_Sending = false;
    // An answer without data applies nothing: the popup stays open with its selections kept, and
    // the button can send again.
    if (!indicator.ReceivedData()) return;
    ApplySuccess(flow, m_SentBaseId, *indicator.ReceivedData());
}

// Static, because it also runs when the popup is gone; everything it needs comes in as arguments
// or from shared state.
void AwakeningConfirm::ApplySuccess(Flow flow, int32_t baseId, const net::wire::ResponseData& answer) {
    AwakeningAnswer::Apply(flow, baseId, answer);
    // The selections are cleared after the records have changed and before the page refreshes, so
    // AwakeningRefresh runs on the new records with no base or item chosen.
    TemporaryEnhancementData::SelectedBaseId() = 0;
    TemporaryEnhancementData::SelectedAwakeningItemMasterId() = 0;
    if (EnhancementBaseSelectPage* page = BaseSelectPage())
        page->AwakeningRefresh();
    else
        engine::Log(engine::LogLevel::Info, "awakening: no base selection page; its grid is not refreshed");
    // This closes the confirmation too. Nothing after it uses the popup's members, and the effect
    // is created afterwards so that it starts with the popups already told to close.
    PopupBase::CloseAll();
    if (engine::Object* parent = EffectParent())
        AfterAwakeningEffect::Create(*parent);
    else
        engine::Log(engine::LogLevel::Warning, std::string("awakening: no \"") + EffectParentName + "\"; the effect is skipped");
}

AfterAwakeningCharacter* AwakeningConfirm::AfterAwakeningCharacterInstance() const { return m_AfterAwakeningCharacterInstance.Get(); }

AfterAwakeningElementStone* AwakeningConfirm::AfterAwakeningElementStoneInstance() const {
    return m_AfterAwakeningElementStoneInstance.Get();
}

std::optional<InputListenerClass> AwakeningConfirm::InputListenerType() const {
    return InputListenerClass::Of<AwakeningConfirmInputListener>();
}
