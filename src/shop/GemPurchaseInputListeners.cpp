/*
 * Connects the buttons and the Android back key of the gem shop views to methods of those views.
 * Each SetUp fetches its view with GetComponent and adds no listener when there is none. Otherwise
 * it registers lambdas that hold an engine::Ref to the view and test it again when they run, as a
 * press can come after the view has gone. A button that the lookup does not find is skipped, and
 * the remaining listeners are still added.
 */
#include "shop/GemPurchaseInputListeners.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "shell/ViewNodeLookup.h"
#include "shop/ContinueGemPurchaseConfirm.h"
#include "shop/FundSettlementMethod.h"
#include "shop/GemListItem.h"
#include "shop/GemPurchase.h"
#include "shop/PurchaseLimit.h"

namespace {

// Without a SoundManager instance the sound is skipped and the caller's action still runs.
void PlaySe(const char* name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySe(name);
}

}  // namespace

void GemPurchase_InputListener::SetUp() {
    const engine::Ref<GemPurchase> shop = GetComponent<GemPurchase>();
    if (!shop) return;
    const GemPurchase_NodeGroup& nodes = shop->NodeGroup();
    if (engine::Button* close = nodes.CloseButton.Get())
        AddClickListener(*close, [shop] {
            PlaySe("se_cmn_cancel");
            if (shop) shop->Close();
        });
    if (engine::Button* trade = nodes.SpecificTradeButton.Get())
        AddClickListener(*trade, [shop] {
            if (shop) shop->OpenSpecificTrade();
        });
    if (engine::Button* notice = nodes.FundSettlementMethodButton.Get())
        AddClickListener(*notice, [shop] {
            if (shop) shop->OpenFundSettlementMethod();
        });
    AddAndroidBackButtonListener([shop] {
        // IsNeareset keeps the shop open when the key is meant for a popup above it, which may
        // have a back listener of its own.
        if (shop && shop->IsNeareset()) shop->Close();
    });
}

void GemPurchaseInputListener::SetUp() {
    const engine::Ref<GemPurchase> shop = GetComponent<GemPurchase>();
    if (!shop) return;
    // Looked up by path from the shop's object, not through NodeGroup as in the listener above.
    if (auto* close = FindNodeComponent<engine::Button>(shop->GetObject(), "PopFrame/CloseButton"))
        AddClickListener(*close, [shop] {
            if (shop) shop->Close();
        });
}

void GemListItemInputListener::SetUp() {
    const engine::Ref<GemListItem> row = GetComponent<GemListItem>();
    if (!row) return;
    if (auto* frame = FindNodeComponent<engine::Button>(row->GetObject(), GemListItem::BuyFramePath))
        AddClickListener(*frame, [row] {
            if (row) row->Select();
        });
}

void PurchaseLimit_InputListener::SetUp() {
    const engine::Ref<PurchaseLimit> popup = GetComponent<PurchaseLimit>();
    if (!popup) return;
    // Shared by the button and the back key. The test drops a press that comes while the popup is
    // already disappearing, so Disappear is not started twice.
    const auto close = [popup] {
        if (popup && !popup->IsRunningDisappearEnumeartor()) popup->Disappear();
    };
    if (engine::Button* ok = popup->NodeGroup().CloseButton.Get()) AddClickListener(*ok, close);
    AddAndroidBackButtonListener([popup, close] {
        if (popup && popup->IsNeareset()) close();
    });
}

void ContinueGemPurchaseConfirm_InputListener::SetUp() {
    const engine::Ref<ContinueGemPurchaseConfirm> offer = GetComponent<ContinueGemPurchaseConfirm>();
    if (!offer) return;
    const ContinueGemPurchaseConfirm_NodeGroup nodes = offer->NodeGroup();
    // The no button, the close button and the back key all decline, so OnNoButton runs for each of
    // them and only the yes button takes the other way.
    const auto decline = [offer] {
        if (offer) offer->OnNoButton();
    };
    if (engine::Button* yes = nodes.YesButton.Get())
        AddClickListener(*yes, [offer] {
            PlaySe("se_cmn_ok");
            if (offer) offer->OnYesButton();
        });
    if (engine::Button* no = nodes.NoButton.Get()) AddClickListener(*no, decline);
    if (engine::Button* close = nodes.CloseButton.Get()) AddClickListener(*close, decline);
    AddAndroidBackButtonListener([offer, decline] {
        if (offer && offer->IsNeareset()) decline();
    });
}

void FundSettlementMethod_InputListener::SetUp() {
    const engine::Ref<FundSettlementMethod> popup = GetComponent<FundSettlementMethod>();
    if (!popup) return;
    if (engine::Button* close = popup->NodeGroup().CloseButton.Get())
        AddClickListener(*close, [popup] {
            if (popup) popup->CloseExec();
        });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->CloseExec();
    });
}
