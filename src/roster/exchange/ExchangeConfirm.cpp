#include "roster/exchange/ExchangeConfirm.h"

#include "content/ExchangeType.h"
#include "content/MasterExchange.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/GachaDirector.h"
#include "net/ResponseData.h"
#include "net/RewardRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "roster/alchemy/AlchemyCreation.h"
#include "roster/exchange/ExchangeAnswer.h"
#include "roster/exchange/ExchangeEquipmentSelect.h"
#include "roster/exchange/ExchangeList.h"
#include "roster/exchange/ReceiveResultSimple.h"
#include "state/SaveData.h"
#include "state/session/TemporaryReward.h"
#include "ui/CutinInfoManager.h"
#include "ui/ThumNodes.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr const char* SystemCanvasName = "SystemCanvas";
constexpr const char* ItemNamePlaceholder = "<item_name>";

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

struct Recipe {
    net::wire::PresentType type{};
    int32_t id = 0;
    int32_t num = 0;
};

Recipe RecipeOf(const SaveExchangeReward& offer, int slot) {
    switch (slot) {
        case 1: return {offer.recipe_type_1, offer.recipe_id_1, offer.recipe_num_1};
        case 2: return {offer.recipe_type_2, offer.recipe_id_2, offer.recipe_num_2};
        case 3: return {offer.recipe_type_3, offer.recipe_id_3, offer.recipe_num_3};
        case 4: return {offer.recipe_type_4, offer.recipe_id_4, offer.recipe_num_4};
        default: return {};
    }
}

bool IsEquipmentSlot(const Recipe& recipe) { return recipe.id != 0 && recipe.type == net::wire::PresentType::Equipment; }

bool ValidSlot(int slot) { return slot >= 1 && slot <= ExchangeConfirm_NodeGroup::SlotCount; }

std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }

void SetButtonInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* target = button.Get()) target->SetInteractable(interactable);
}

/// The reveal draws above the popups: every canvas in it goes up by the order the system canvas draws
/// at (its root's, when it does not sort on its own).
void RaiseAboveSystemCanvas(engine::Object& reveal) {
    const engine::Object* system = reveal.GetRuntime().Find(SystemCanvasName);
    const auto* canvas = system ? system->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    const int32_t raise = canvas->EffectiveSortingOrder();
    for (engine::Canvas* inside : reveal.GetComponentsInChildren<engine::Canvas>(true))
        inside->SetSortingOrder(inside->SortingOrder() + raise);
}

/// The banner that new offers are there, when some offer of the shop is New.
void RequestNewOfferBanner() {
    const auto& offers = SaveData::ExchangeRewardList();
    const bool anyNew = std::any_of(offers.begin(), offers.end(), [](const auto& offer) {
        return offer && offer->display_state == net::wire::ExchangeDisplayStatus::New;
    });
    if (!anyNew) return;
    if (CutinInfoManager* banners = CutinInfoManager::Instance())
        banners->RequestCutin(CutinInfoNode::ExchangeOpenNewItem);
    else
        engine::Log(engine::LogLevel::Warning, "exchange: no banner queue for the new offers");
}

/// After the result popup: the reveal of the bonus character when it joined the roster, then the
/// banner.
void AfterResultPopup(engine::Runtime& runtime, const std::vector<std::shared_ptr<TemporaryReward>>& rewards) {
    const bool joined = rewards.size() >= 2 && rewards[1] && rewards[1]->ReceiveResult() == RewardReceiveResult::AddPossessionCharacter;
    engine::Object* system = joined ? runtime.Find(SystemCanvasName) : nullptr;
    engine::Object* reveal =
        system ? GachaCharacter::Create(*rewards[1], system, false, [](ViewBase&) { RequestNewOfferBanner(); }) : nullptr;
    if (!reveal) {
        if (joined) engine::Log(engine::LogLevel::Warning, "exchange: the bonus character's reveal could not be built");
        RequestNewOfferBanner();
        return;
    }
    RaiseAboveSystemCanvas(*reveal);
}

}  // namespace

ExchangeConfirm_NodeGroup::ExchangeConfirm_NodeGroup(const engine::Object& root)
    : ThumPosition(root.Find("Ref_ExchangeItem/Ref_ExchaneItemThumPosition")),
      ConfirmMessage(root.Find("Ref_ExchangeItem/Ref_ExchangeItem_Text")),
      EquipmentNotSelected(root.Find("Ref_text_to_Unselected")) {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const std::string n = std::to_string(slot);
        const std::string base = "Ref_ExchangeBaseItem/Ref_ExchaneBaseItem_" + n + "/";
        BaseItemThumPosition[Index(slot)] = root.Find(base + "Ref_ExchaneBaseItemThumPosition_" + n);
        SelectedFrame[Index(slot)] = root.Find(base + "Ref_frame_Selected_" + n);
    }
    if (engine::Object* cancel = root.Find("Ref_button_cancel")) CancelButton = cancel->GetComponent<engine::Button>();
    if (engine::Object* exchange = root.Find("Ref_button_exchange")) ExchangeButton = exchange->GetComponent<engine::Button>();
}

ExchangeConfirm* ExchangeConfirm::Create(const SaveExchangeReward& offer) {
    auto* popup = CreateView<ExchangeConfirm>(BundlePath, TemplatePath, ParentNode());
    if (!popup) {
        engine::Log(engine::LogLevel::Error, "exchange confirmation: its template does not load");
        return nullptr;
    }
    popup->Build(offer);
    return popup;
}

ExchangeConfirm* ExchangeConfirm::Find() {
    engine::Object* root = ParentNode();
    if (!root) return nullptr;
    for (auto* popup : root->GetComponentsInChildren<ExchangeConfirm>())
        if (!popup->IsRunningDisappearEnumeartor()) return popup;
    return nullptr;
}

void ExchangeConfirm::Build(const SaveExchangeReward& offer) {
    m_NodeGroup = ExchangeConfirm_NodeGroup(GetObject());
    m_ExchangeReward = offer;
    const engine::Ref<ExchangeConfirm> self = this;
    for (int slot = 1; slot <= ExchangeConfirm_NodeGroup::SlotCount; ++slot) {
        const Recipe recipe = RecipeOf(offer, slot);
        if (recipe.id == 0) continue;
        Thum205x115Extend* thum = Thum205x115Extend::Create(recipe.type, recipe.id, Thum205x115ExtendForm::RequiredCount, nullptr);
        if (!thum) continue;
        thum->SetRequiredCount(recipe.num);
        thum->SetLeftBottomIconVisible(false);
        thum->GetObject().SetParent(m_NodeGroup.BaseItemThumPosition[Index(slot)].Get(), false);
        thum->OverwriteLongPressAction({});
        thum->SetClickAction([self, slot] {
            if (self) self->OnBaseItemThumClick(slot);
        });
        thum->Appear();
        m_BaseItemThums[Index(slot)] = thum;
    }
    for (const auto& frame : m_NodeGroup.SelectedFrame) thumbnail::SetActive(frame, false);
    if (Thum205x115* reward = Thum205x115::Create(offer.reward_type, offer.reward_id, offer.reward_num, nullptr)) {
        reward->GetObject().SetParent(m_NodeGroup.ThumPosition.Get(), false);
        reward->OverwriteLongPressAction({});
        reward->Appear();
    }
    thumbnail::SetText(m_NodeGroup.ConfirmMessage,
                       thumbnail::Replace(thumbnail::GetText(m_NodeGroup.ConfirmMessage), ItemNamePlaceholder, offer.GetName()));
    UpdateThumAndButtonDisplays();
}

bool ExchangeConfirm::SlotSatisfied(int slot) const {
    if (!ValidSlot(slot)) return true;
    const Recipe recipe = RecipeOf(m_ExchangeReward, slot);
    if (!IsEquipmentSlot(recipe)) return true;
    return static_cast<int32_t>(m_SelectedEquipmentIdList[Index(slot)].size()) >= recipe.num;
}

void ExchangeConfirm::UpdateThumAndButtonDisplays() {
    bool all = true;
    for (int slot = 1; slot <= ExchangeConfirm_NodeGroup::SlotCount; ++slot) all = all && SlotSatisfied(slot);
    SetButtonInteractable(m_NodeGroup.ExchangeButton, all);
    thumbnail::SetActive(m_NodeGroup.EquipmentNotSelected, !all);
    for (int slot = 1; slot <= ExchangeConfirm_NodeGroup::SlotCount; ++slot) {
        const bool equipment = IsEquipmentSlot(RecipeOf(m_ExchangeReward, slot));
        const bool satisfied = SlotSatisfied(slot);
        thumbnail::SetActive(m_NodeGroup.SelectedFrame[Index(slot)], equipment && satisfied);
        if (!equipment) continue;
        const Thum205x115Extend* thum = m_BaseItemThums[Index(slot)].Get();
        Thum205x115* inner = thum ? thum->InnerThum() : nullptr;
        if (!inner) continue;
        if (satisfied)
            inner->FinishBlink();
        else if (!inner->IsBlinking())
            inner->StartBlink();
    }
}

void ExchangeConfirm::OnBaseItemThumClick(int slot) {
    if (!ValidSlot(slot) || m_Sending || IsRunningDisappearEnumeartor()) return;
    const Recipe recipe = RecipeOf(m_ExchangeReward, slot);
    if (!IsEquipmentSlot(recipe)) return;
    // A second tap before the picker shows opens no second one.
    if (ExchangeEquipmentSelect::Find()) return;
    // One piece pays one slot only: the pieces chosen for the other slots are not offered.
    std::vector<int32_t> others;
    for (int other = 1; other <= ExchangeConfirm_NodeGroup::SlotCount; ++other)
        if (other != slot) others.insert(others.end(), m_SelectedEquipmentIdList[Index(other)].begin(), m_SelectedEquipmentIdList[Index(other)].end());
    ExchangeEquipmentSelect* picker =
        ExchangeEquipmentSelect::Create(recipe.id, recipe.num, m_SelectedEquipmentIdList[Index(slot)], others);
    if (!picker) return;
    const engine::Ref<ExchangeConfirm> self = this;
    picker->AddAfterDisappearAction([self, slot](ViewBase& view) {
        ExchangeConfirm* confirm = self.Get();
        if (!confirm) return;
        const auto* closed = view.GetComponent<ExchangeEquipmentSelect>();
        if (closed && !closed->ClosedByCancelButton()) confirm->m_SelectedEquipmentIdList[Index(slot)] = closed->SelectedEquipmentIdList();
        confirm->UpdateThumAndButtonDisplays();
    });
    picker->Appear();
}

const std::vector<int32_t>& ExchangeConfirm::SelectedEquipmentIdList(int slot) const {
    static const std::vector<int32_t> none;
    return ValidSlot(slot) ? m_SelectedEquipmentIdList[Index(slot)] : none;
}

void ExchangeConfirm::SetSelectedEquipmentIdList(int slot, std::vector<int32_t> ids) {
    if (!ValidSlot(slot)) return;
    m_SelectedEquipmentIdList[Index(slot)] = std::move(ids);
    UpdateThumAndButtonDisplays();
}

std::vector<int32_t> ExchangeConfirm::PaidEquipmentIds() const {
    std::vector<int32_t> ids;
    for (const auto& list : m_SelectedEquipmentIdList) ids.insert(ids.end(), list.begin(), list.end());
    return ids;
}

Thum205x115Extend* ExchangeConfirm::BaseItemThum(int slot) const { return ValidSlot(slot) ? m_BaseItemThums[Index(slot)].Get() : nullptr; }

std::string ExchangeConfirm::RequestBody(int32_t exchangeRewardId, const std::vector<int32_t>& paidEquipmentIds) {
    net::wire::ExchangeStartRequest body;
    body.ExchangeRewardId = exchangeRewardId;
    body.UserEquipmentIds = paidEquipmentIds;
    std::string written = net::WriteRecord(body);
    if (!paidEquipmentIds.empty()) return written;
    // Without paid pieces the field is left out.
    auto json = nlohmann::ordered_json::parse(written, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return written;
    json.erase("UserEquipmentIds");
    return json.dump(2);
}

void ExchangeConfirm::StartExchangeStartRequest() {
    if (m_Sending || IsRunningDisappearEnumeartor()) return;
    for (int slot = 1; slot <= ExchangeConfirm_NodeGroup::SlotCount; ++slot)
        if (!SlotSatisfied(slot)) return;
    PlaySe("se_cmn_ok");
    m_Sending = true;
    // The success pays exactly these, also when a failure's reaction let the player change the choice
    // before a retry's answer came.
    const std::vector<int32_t> sent = PaidEquipmentIds();
    auto indicator = NetworkIndicator::Create(Path, RequestBody(m_ExchangeReward.id, sent));
    const engine::Ref<ExchangeConfirm> self = this;
    const SaveExchangeReward offer = m_ExchangeReward;
    indicator->SetSuccessAction([self, offer, sent](NetworkIndicator& done) {
        ExchangeConfirm* popup = self.Get();
        if (!done.ReceivedData()) {
            if (popup) popup->m_Sending = false;
            return;
        }
        if (popup)
            popup->OnExchangeStartRequestSuccess(*done.ReceivedData(), sent);
        else
            Succeed(offer, sent, *done.ReceivedData());
    });
    // The indicator's own reactions answer a failure; the popup keeps its choices for another try.
    indicator->SetErrorAction([self](NetworkIndicator&) {
        if (ExchangeConfirm* popup = self.Get()) popup->m_Sending = false;
    });
    indicator->Appear();
}

void ExchangeConfirm::OnExchangeStartRequestSuccess(const net::wire::ResponseData& data,
                                                    const std::vector<int32_t>& paidEquipmentIds) {
    Succeed(m_ExchangeReward, paidEquipmentIds, data);
    m_Sending = false;
    Disappear();
}

void ExchangeConfirm::Succeed(SaveExchangeReward offer, const std::vector<int32_t>& paidEquipmentIds,
                              const net::wire::ResponseData& data) {
    auto rewards = ExchangeAnswer::ApplyExchangeStartAnswer(data, offer, paidEquipmentIds);
    ExchangeList* list = ExchangeList::Find();
    if (list) list->Refresh();
    if (list && list->MasterExchange().type() == ExchangeType::Alchemy) {
        std::vector<TemporaryReward> granted;
        for (const auto& reward : rewards)
            if (reward) granted.push_back(*reward);
        if (AlchemyCreation* reveal = AlchemyCreation::Create(offer, granted)) {
            reveal->AddAfterDisappearAction([rewards](ViewBase&) { OpenResultPopup(rewards); });
            reveal->Appear();
            return;
        }
    }
    OpenResultPopup(std::move(rewards));
}

void ExchangeConfirm::OpenResultPopup(std::vector<std::shared_ptr<TemporaryReward>> rewards) {
    ReceiveResultSimple* popup =
        !rewards.empty() && rewards.front() ? ReceiveResultSimple::Create(*rewards.front(), ReceiveResultSimpleForm::Exchange) : nullptr;
    if (!popup) {
        engine::Log(engine::LogLevel::Warning, "exchange: no result popup for " + std::to_string(rewards.size()) + " rewards");
        if (engine::Object* root = ParentNode()) AfterResultPopup(root->GetRuntime(), rewards);
        else RequestNewOfferBanner();
        return;
    }
    popup->AddAfterDisappearAction([rewards](ViewBase& view) { AfterResultPopup(view.GetRuntime(), rewards); });
    popup->Appear();
}

void ExchangeConfirm::OnCancelButtonClick() {
    if (m_Sending || IsRunningDisappearEnumeartor()) return;
    Disappear();
}

std::optional<InputListenerClass> ExchangeConfirm::InputListenerType() const {
    return InputListenerClass::Of<ExchangeConfirm_InputListener>();
}

void ExchangeConfirm_InputListener::SetUp() {
    ExchangeConfirm* found = GetComponent<ExchangeConfirm>();
    if (!found) return;
    const engine::Ref<ExchangeConfirm> view = found;
    const ExchangeConfirm_NodeGroup& nodes = found->NodeGroup();
    if (engine::Button* cancel = nodes.CancelButton.Get()) AddClickListener(*cancel, [view] {
            if (view) view->OnCancelButtonClick();
        });
    if (engine::Button* exchange = nodes.ExchangeButton.Get()) AddClickListener(*exchange, [view] {
            if (view) view->StartExchangeStartRequest();
        });
    AddAndroidBackButtonListener([view] {
        if (view && view->IsNeareset()) view->OnCancelButtonClick();
    });
}
