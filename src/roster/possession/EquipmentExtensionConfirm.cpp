/*
 * Lets the player choose how many steps to enlarge the equipment storage by, and pays for them
 * with gems. Setup fills the texts and picks one of three states: storage full, too few gems, or a
 * choice of steps. In the last, Refresh runs at each Update to set the limits, rewrite the amounts
 * and repeat a held plus or minus button, while the button handlers change the same count and
 * flags. Expand sends the count; success closes the popup, takes in the answer and shows the
 * result, while an error lets the player send again.
 */
#include "roster/possession/EquipmentExtensionConfirm.h"

#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "roster/possession/EquipmentExtensionAnswer.h"
#include "roster/possession/EquipmentExtensionResult.h"
#include "shell/ButtonExtra.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/GemPurchase.h"
#include "shop/Shop.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "ui/ThumNodes.h"

#include <string>

namespace {

/// The game constant of the name, read anew at each use; 0 without its row.
int64_t Constant(const char* name) {
    // A missing row reads as 0 and so do its uses: a missing price makes the steps cost 0, a
    // missing maximum makes the storage count as full.
    const auto& constants = MasterData::gameConstant();
    const auto found = constants.find(name);
    return found == constants.end() || !found->second ? 0 : found->second->GetInt();
}

int32_t Inventory() {
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    return user ? user->Inventory : 0;
}

void Se(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// An empty Ref is skipped, so a template without this button leaves the rest of the popup working.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

template <typename T>
void SetButtonInteractable(const engine::Ref<T>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

EquipmentExtensionConfirm_NodeGroup::EquipmentExtensionConfirm_NodeGroup(const engine::Object& root)
    : EquipmentExtensionConfirmText(root.Find("Ref_EquipmentExtensionConfirmText")),
      MinusButton(FindNodeComponent<ButtonExtra>(root, "Ref_SpinButton/Ref_MinusButton")),
      PlusButton(FindNodeComponent<ButtonExtra>(root, "Ref_SpinButton/Ref_PlusButton")),
      EquipmentExtnsionText(root.Find("Ref_SpinButton/Ref_EquipmentExtension_Text")),
      EquipmentPossessionText(root.Find("Ref_EquipmentPossessionText")),
      // Both paths through the gem group end its name in a full-width "m".
      PossessionGemText(root.Find("Ref_Geｍ/Ref_PossessionGem/Ref_PossessionGem_Text")),
      UseGemText(root.Find("Ref_Geｍ/Ref_UseGem/Ref_UseGem_Text")),
      AlertText_1(root.Find("Ref_Alert/Ref_AlertText_1")),
      AlertText_2(root.Find("Ref_Alert/Ref_AlertText_2")),
      AlertText_3(root.Find("Ref_Alert/Ref_AlertText_3")),
      BuyButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Buy")),
      OkButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Ok")),
      NoButton(FindNodeComponent<engine::Button>(root, "Ref_Button_No")),
      ExpandButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Expand")) {}

EquipmentExtensionConfirm* EquipmentExtensionConfirm::Create() {
    EquipmentExtensionConfirm* popup = CreateView<EquipmentExtensionConfirm>(BundlePath, TemplatePath);
    if (popup) popup->Setup();
    return popup;
}

// Reads the placeholders out of the template's own texts and overwrites them, so it is meant to
// run once per popup; a second run would find no placeholders left to fill.
void EquipmentExtensionConfirm::Setup() {
    m_NodeGroup = EquipmentExtensionConfirm_NodeGroup(GetObject());
    const int64_t places = Constant("INVENTORY_EXPAND_NUMBER");
    const int64_t price = Constant("INVENTORY_EXPAND_GEM");
    const int32_t gems = BillingManager::TotalGemAmount();
    const auto& confirmText = m_NodeGroup.EquipmentExtensionConfirmText;
    std::string confirm = thumbnail::Replace(thumbnail::GetText(confirmText), "<EXT_GEM>", std::to_string(price));
    thumbnail::SetText(confirmText, thumbnail::Replace(std::move(confirm), "<EXT_CNT>", std::to_string(places)));
    const auto& possessionText = m_NodeGroup.EquipmentPossessionText;
    thumbnail::SetText(possessionText,
                       thumbnail::Replace(thumbnail::GetText(possessionText), "<CNT>", std::to_string(Inventory())));
    thumbnail::SetText(m_NodeGroup.PossessionGemText, std::to_string(gems));

    // The choice starts at the smallest count with no button held. Refresh is on until one of the
    // states below turns it off.
    m_ExpandNumber = EXPAND_NUMBER_MIN;
    m_Refresh = true;
    m_OldGem = m_OldExpandNumber = 0;
    m_PlusButtonActive = m_MinusButtonActive = m_PlusButton = m_MinusButton = false;
    m_ButtonTime = BUTTON_WAIT_TIME;
    // Written here as well as in Refresh, because the full and too-few-gems states switch Refresh
    // off and would otherwise keep the template's texts.
    WriteStepTexts();
    SetButtonInteractable(m_NodeGroup.MinusButton, false);
    SetButtonInteractable(m_NodeGroup.PlusButton, false);
    for (const auto* alert : {&m_NodeGroup.AlertText_1, &m_NodeGroup.AlertText_2, &m_NodeGroup.AlertText_3})
        thumbnail::SetActive(*alert, false);
    // Everything is hidden first, so that each state below only has to show its own buttons.
    for (const auto* button : {&m_NodeGroup.BuyButton, &m_NodeGroup.OkButton, &m_NodeGroup.NoButton, &m_NodeGroup.ExpandButton})
        SetShown(*button, false);

    // Full storage is tested before the gems, so a player who has neither room nor gems sees the
    // first alert and is not offered a purchase.
    if (Inventory() >= Constant("MAX_INVENTORY_NUMBER")) {
        thumbnail::SetActive(m_NodeGroup.AlertText_1, true);
        SetShown(m_NodeGroup.OkButton, true);
        // With Refresh off, plus and minus stay disabled as set above.
        m_Refresh = false;
    } else if (gems < price) {
        // Reached when not even one step can be paid, such as 4 gems at a price of 5; 5 gems would
        // go on to the choice.
        thumbnail::SetActive(m_NodeGroup.AlertText_2, true);
        SetShown(m_NodeGroup.BuyButton, true);
        SetShown(m_NodeGroup.NoButton, true);
        m_Refresh = false;
    } else {
        SetShown(m_NodeGroup.NoButton, true);
        SetShown(m_NodeGroup.ExpandButton, true);
    }
    // Sets the plus and minus buttons at once instead of leaving them disabled until the first
    // Update.
    Refresh();
}

void EquipmentExtensionConfirm::Update() {
    PopupBase::Update();
    Refresh();
}

void EquipmentExtensionConfirm::Refresh() {
    if (!m_Refresh) return;
    // Held in 64 bits so that the products with the constants below are not computed in int.
    const int64_t n = m_ExpandNumber;
    const int64_t places = Constant("INVENTORY_EXPAND_NUMBER");
    const int64_t price = Constant("INVENTORY_EXPAND_GEM");
    // Worked out before the repeat below, so a held minus button stops by itself once the count is
    // down to the minimum.
    m_MinusButtonActive = n != EXPAND_NUMBER_MIN;
    SetButtonInteractable(m_NodeGroup.MinusButton, m_MinusButtonActive);
    // Tests whether the present count still leaves room for one more step. With 100 places, steps
    // of 5 and a maximum of 110, a count of 1 gives 105 and plus stays on; a count of 2 gives 110
    // and turns it off.
    if (Inventory() + n * places < Constant("MAX_INVENTORY_NUMBER")) {
        // The gems must cover the next step too, hence n + 1: at a price of 5 and a count of 1, 10
        // gems keep plus on, while 9 turn it off and show the third alert.
        const bool affordable = BillingManager::TotalGemAmount() >= price * (n + 1);
        m_PlusButtonActive = affordable;
        thumbnail::SetActive(m_NodeGroup.AlertText_3, !affordable);
    } else {
        // The third alert keeps what it showed.
        m_PlusButtonActive = false;
    }
    SetButtonInteractable(m_NodeGroup.PlusButton, m_PlusButtonActive);
    // Comes before the repeat, so a count changed by a held button shows at the next Refresh.
    WriteStepTexts();

    // The engine's frame time, not the animation step: a held button repeats in real frames.
    const float frame = GetRuntime().DeltaTime();
    if (m_MinusButtonActive && m_MinusButton) {
        // One timer serves both buttons, since pressing one clears the other's flag. The wait is
        // reset, not carried over, so a very long frame still makes a single step.
        m_ButtonTime -= frame;
        if (m_ButtonTime < 0) {
            m_ButtonTime = BUTTON_WAIT_TIME;
            --m_ExpandNumber;
            Se("se_cmn_choice");
        }
    }
    if (m_PlusButtonActive && m_PlusButton) {
        m_ButtonTime -= frame;
        if (m_ButtonTime < 0) {
            m_ButtonTime = BUTTON_WAIT_TIME;
            ++m_ExpandNumber;
            Se("se_cmn_choice");
        }
    }
}

// Shows the places gained and the gems spent for the present count: at 5 places and 10 gems per
// step, a count of 3 writes 15 and 30.
void EquipmentExtensionConfirm::WriteStepTexts() {
    const int64_t n = m_ExpandNumber;
    thumbnail::SetText(m_NodeGroup.EquipmentExtnsionText, std::to_string(n * Constant("INVENTORY_EXPAND_NUMBER")));
    thumbnail::SetText(m_NodeGroup.UseGemText, std::to_string(n * Constant("INVENTORY_EXPAND_GEM")));
}

// A press steps once at once and then holds. The first repeat waits FirstRepeatTime, the following
// ones BUTTON_WAIT_TIME.
void EquipmentExtensionConfirm::DownMinusButton() {
    m_PlusButton = false;
    // The active flag dates from the last Refresh. Two presses between Refreshes at one above the
    // minimum would both find it set; the count test turns the second away.
    if (!m_MinusButtonActive || m_ExpandNumber <= EXPAND_NUMBER_MIN) return;
    m_MinusButton = true;
    m_ButtonTime = FirstRepeatTime;
    --m_ExpandNumber;
    Se("se_cmn_choice");
}

// Refresh runs the timer only while the flag is set, so clearing it ends the repeat.
void EquipmentExtensionConfirm::UpMinusButton() {
    m_MinusButton = false;
    m_ButtonTime = FirstRepeatTime;
}

// Ends a minus hold even when plus itself is refused, so the two never repeat together.
void EquipmentExtensionConfirm::DownPlusButton() {
    m_MinusButton = false;
    // Refresh keeps this flag off when the storage has no room for a further step or the gems do
    // not cover it.
    if (!m_PlusButtonActive) return;
    m_PlusButton = true;
    m_ButtonTime = FirstRepeatTime;
    ++m_ExpandNumber;
    Se("se_cmn_choice");
}

void EquipmentExtensionConfirm::UpPlusButton() {
    m_PlusButton = false;
    m_ButtonTime = FirstRepeatTime;
}

void EquipmentExtensionConfirm::StartEquipmentExtensionRequest() {
    // A second tap before the indicator covers the popup would buy the steps twice.
    if (m_Requesting) return;
    m_Requesting = true;
    // The balance and storage size are noted before sending, because the answer overwrites both
    // and the result popup needs the old ones.
    m_OldGem = BillingManager::TotalGemAmount();
    m_OldExpandNumber = Inventory();
    net::wire::EquipmentExtensionRequest body;
    body.ExpandNumber = m_ExpandNumber;
    auto indicator = NetworkIndicator::Create(ExpandApi, net::WriteRecord(body));
    const engine::Ref<EquipmentExtensionConfirm> self = this;
    // The numbers are captured by value: the popup may be gone when the answer comes, and the
    // result must tell of the count that was sent.
    indicator->SetSuccessAction([self, n = m_ExpandNumber, oldGem = m_OldGem, oldExpand = m_OldExpandNumber](NetworkIndicator& done) {
        OnEquipmentExtensionRequestSuccess(done, self, n, oldGem, oldExpand);
    });
    // A refusal or a lost answer leaves the choice as it was, and the popup may send again; a retry
    // from the request popup carries the success action only.
    indicator->SetErrorAction([self](NetworkIndicator&) {
        if (self) self->m_Requesting = false;
    });
    // Comes last, so that both actions are in place when the indicator shows.
    indicator->Appear();
}

// Works from its arguments rather than the popup's fields, so the answer is taken in and the
// result shown even when the popup no longer exists.
void EquipmentExtensionConfirm::OnEquipmentExtensionRequestSuccess(NetworkIndicator& indicator,
                                                                   engine::Ref<EquipmentExtensionConfirm> popup,
                                                                   int32_t expandNumber, int32_t oldGem,
                                                                   int32_t oldExpandNumber) {
    if (popup) popup->Disappear();
    // Applied before the shop refreshes and the result is created, so that what they read from the
    // saved state is already the new balance and size.
    if (const net::wire::ResponseData* answer = indicator.ReceivedData()) EquipmentExtensionAnswer::Apply(*answer);
    if (Shop* shop = Shop::Instance()) shop->Refresh();
    if (EquipmentExtensionResult* result = EquipmentExtensionResult::Create(expandNumber, oldGem, oldExpandNumber))
        result->Appear();
}

// Setup shows this button only when the gems do not cover one step, so no chosen count is lost by
// closing.
void EquipmentExtensionConfirm::OnBuyButton() {
    Disappear();
    GemPurchase::Open(PurchaseType::GemPurchase);
}

std::optional<InputListenerClass> EquipmentExtensionConfirm::InputListenerType() const {
    return InputListenerClass::Of<EquipmentExtensionConfirm_InputListener>();
}

// Has to run after Setup has filled the node group, from which it takes the buttons.
void EquipmentExtensionConfirm_InputListener::SetUp() {
    const engine::Ref<EquipmentExtensionConfirm> popup = GetComponent<EquipmentExtensionConfirm>();
    if (!popup) return;
    const EquipmentExtensionConfirm_NodeGroup& nodes = popup->NodeGroup();
    // Wraps a member function in a handler that does nothing once the popup is gone.
    const auto on = [popup](void (EquipmentExtensionConfirm::*action)()) {
        return [popup, action] {
            if (popup) (popup.Get()->*action)();
        };
    };
    // Press and release are listened to separately, not as a click, because holding the button
    // repeats the step until it is let go.
    if (ButtonExtra* minus = nodes.MinusButton.Get()) {
        AddPointerDownListener(*minus, on(&EquipmentExtensionConfirm::DownMinusButton));
        AddPointerUpListener(*minus, on(&EquipmentExtensionConfirm::UpMinusButton));
    }
    if (ButtonExtra* plus = nodes.PlusButton.Get()) {
        AddPointerDownListener(*plus, on(&EquipmentExtensionConfirm::DownPlusButton));
        AddPointerUpListener(*plus, on(&EquipmentExtensionConfirm::UpPlusButton));
    }
    if (engine::Button* expand = nodes.ExpandButton.Get())
        AddClickListener(*expand, [popup] {
            if (!popup) return;
            Se("se_cmn_ok");
            popup->StartEquipmentExtensionRequest();
        });
    // Ok belongs to the full-storage state and No to the other two; both just close the popup.
    for (engine::Button* close : {nodes.OkButton.Get(), nodes.NoButton.Get()})
        if (close) AddClickListener(*close, on(&EquipmentExtensionConfirm::Disappear));
    if (engine::Button* buy = nodes.BuyButton.Get()) AddClickListener(*buy, on(&EquipmentExtensionConfirm::OnBuyButton));
    // The key closes this popup only while IsNeareset holds, tested at the press.
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}
