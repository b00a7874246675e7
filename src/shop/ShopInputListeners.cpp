/*
 * Connects taps and the Android back button to the shop screen, the limited-pack banner and offer,
 * and the purchase history. Each SetUp fetches its view and stops if there is none, then adds a
 * listener for each button it finds, so a missing node costs only its own tap. Lambdas that use
 * the view capture an engine::Ref by value and test it when the tap comes, because the view may be
 * gone by then.
 */
#include "shop/ShopInputListeners.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "home/MainMenu.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shop/GemPurchase.h"
#include "shop/LimitedPackBanner.h"
#include "shop/LimitedPackConfirm.h"
#include "shop/PurchaseHistory.h"
#include "shop/Shop.h"

namespace {

void PlayShopSe(const char* name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySe(name);
}

// nullptr for a missing node as well as for a node without a Button, so one test at the call
// covers both.
engine::Button* ButtonOf(const engine::Ref<engine::Object>& node) {
    engine::Object* object = node.Get();
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

/// The main menu overlay is open, or a popup is.
bool ShopCoveredByMenuOrPopup() {
    // A menu object that merely exists does not count; it has to be open. Popups are detected by
    // their parent node having children, without asking any popup for its state.
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    if (const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr; menu && menu->IsOpen())
        return true;
    const engine::Object* popups = PopupBase::ParentNode();
    return popups && !popups->Children().empty();
}

}  // namespace

void Shop_InputListener::SetUp() {
    const engine::Ref<Shop> shop = GetComponent<Shop>();
    if (!shop) return;
    // Needed only while SetUp runs: the lambdas capture the view or nothing at all, never these
    // nodes.
    const Shop_NodeGroup nodes = shop->NodeGroup();
    // The pack and gem buttons open the same screen, and only the purchase type tells them apart.
    // Neither listener needs the shop view, so neither captures it.
    if (engine::Button* pack = ButtonOf(nodes.LimitedPackButton))
        AddClickListener(*pack, [] { GemPurchase::Open(PurchaseType::SetPurchase); });
    if (engine::Button* gems = ButtonOf(nodes.GemBuyButton))
        AddClickListener(*gems, [] { GemPurchase::Open(PurchaseType::GemPurchase); });
    if (engine::Button* storage = ButtonOf(nodes.EquipmentExtensionButton))
        AddClickListener(*storage, [shop] {
            if (shop) shop->EquipmentExtensionExec();
        });
    if (engine::Button* exchange = ButtonOf(nodes.ExchangeButton))
        AddClickListener(*exchange, [] {
            PlayShopSe("se_cmn_tab");
            if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::ExchangeTop);
        });
    AddAndroidBackButtonListener([] {
        // While something covers the shop, a back press is meant for what lies on top and must not
        // switch the scene underneath. Otherwise back leads to MyPage.
        if (ShopCoveredByMenuOrPopup()) return;
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::MyPage);
    });
}

// Registers the tap alone; unlike the two views below, the banner takes no part in back presses.
void LimitedPackBanner_InputListener::SetUp() {
    const engine::Ref<LimitedPackBanner> banner = GetComponent<LimitedPackBanner>();
    if (!banner) return;
    if (engine::Button* tap = ButtonOf(banner->NodeGroup().BannerButton))
        AddClickListener(*tap, [banner] {
            if (banner) banner->OnBannerButton();
        });
}

// The cancel button and the back button both end in OnCancel, so a change there applies to both
// ways out.
void LimitedPackConfirm_InputListener::SetUp() {
    const engine::Ref<LimitedPackConfirm> offer = GetComponent<LimitedPackConfirm>();
    if (!offer) return;
    const LimitedPackConfirm_NodeGroup& nodes = offer->NodeGroup();
    if (engine::Button* more = nodes.MoreDetailButton.Get())
        AddClickListener(*more, [offer] {
            if (offer) offer->OnMoreDateil();
        });
    if (engine::Button* cancel = nodes.CancelButton.Get())
        AddClickListener(*cancel, [offer] {
            if (offer) offer->OnCancel();
        });
    if (engine::Button* purchase = nodes.PurchaseButton.Get())
        AddClickListener(*purchase, [offer] {
            if (offer) offer->Select();
        });
    AddAndroidBackButtonListener([offer] {
        // Several views can have a back listener at the same time, so this one acts only when
        // IsNeareset says the press is its own.
        if (offer && offer->IsNeareset()) offer->OnCancel();
    });
}

void PurchaseHistory_InputListener::SetUp() {
    const engine::Ref<PurchaseHistory> history = GetComponent<PurchaseHistory>();
    if (!history) return;
    const PurchaseHistory_NodeGroup& nodes = history->NodeGroup();
    if (engine::Button* close = nodes.CloseButton.Get())
        AddClickListener(*close, [history] {
            if (history) history->Close();
        });
    AddAndroidBackButtonListener([history] {
        if (history && history->IsNeareset()) history->Close();
    });
    // Adds one listener per entry of the tab map, skipping entries without a live button. The
    // capture tab = tab copies the key into the lambda, which outlives the loop; a structured
    // binding could not be captured by its plain name before C++20.
    for (const auto& [tab, button] : nodes.TabButton)
        if (engine::Button* tap = button.Get())
            AddClickListener(*tap, [history, tab = tab] {
                // Played before SwitchTab and whatever it does, so a tap on the tab already shown
                // sounds as well.
                PlayShopSe("se_cmn_tab");
                if (history) history->SwitchTab(tab);
            });
    // The pager nodes are held as plain objects, so their Button is looked up here, while the
    // close and tab buttons are held as Button references. The listeners make no page check of
    // their own and just pass the tap on to the history.
    if (engine::Button* previous = ButtonOf(nodes.PagerPrevButton))
        AddClickListener(*previous, [history] {
            if (history) history->PreviousHistoryPage();
        });
    if (engine::Button* next = ButtonOf(nodes.PagerNextButton))
        AddClickListener(*next, [history] {
            if (history) history->NextHistoryPage();
        });
}
