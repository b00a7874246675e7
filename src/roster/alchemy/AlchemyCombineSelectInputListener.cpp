/*
 * Binds the scene's controls to their actions once, in SetUp, through the button references the
 * view's node group already holds. The handlers keep no state of their own: the chosen ids live in
 * TemporaryEnhancementData, and the grid page and the view are asked to act on them. Handlers that
 * need the view hold it as a checked reference, while clearing looks the page up afresh on each
 * click.
 */
#include "roster/alchemy/AlchemyCombineSelectInputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SortingMenuNumber.h"
#include "ui/SortingOrder.h"
#include "ui/Thum205x115Extend.h"

#include <utility>

namespace {

void AlchemySelectSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

void BackToAlchemyTop() {
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
        scenes->NextScene(SceneList::Scene::AlchemyTop, false);
}

// The size of the id list picks the popup: 10 ids open the confirmation for combining, 1 id the
// one for equipment and item, and any other size, such as 0 or 7, opens nothing.
void OpenConfirmation() {
    const auto count = TemporaryEnhancementData::SelectedMaterialIdList().size();
    if (count == static_cast<std::size_t>(AlchemyCombineSelect::NormalLimit)) {
        if (AlchemyCombineSameEquipmentsConfirm* popup = AlchemyCombineSameEquipmentsConfirm::Create()) popup->Appear();
    } else if (count == static_cast<std::size_t>(AlchemyCombineSelect::AuxiliaryLimit)) {
        if (AlchemyCombineEquipmentAndItemConfirm* popup = AlchemyCombineEquipmentAndItemConfirm::Create()) popup->Appear();
    }
}

}  // namespace

// The list is emptied before the page is looked up, so the selection is gone even when no page is
// shown. It must also come before the two updates, which work out numbers and dimming from that
// list.
void AlchemyCombineSelectInputListener::SelectClear() {
    TemporaryEnhancementData::SelectedMaterialIdList().clear();
    AlchemyCombineSelectPage* page = AlchemyCombineSelectPage::Find();
    if (!page) return;
    for (Thum205x115Extend* thum : page->GetThums()) thum->Deselect();
    page->UpdateSelectNumbers();
    page->UpdateMasks();
}

void AlchemyCombineSelectInputListener::SetUp() {
    AlchemyCombineSelect* found = GetComponent<AlchemyCombineSelect>();
    if (!found) return;
    // Captured by the handlers in place of the raw pointer, and tested in each before use, so a
    // click that arrives after the view has gone does nothing to it.
    const engine::Ref<AlchemyCombineSelect> view = found;
    const AlchemyCombineSelect_NodeGroup& nodes = found->NodeGroup();
    // A button that was not found in the scene is skipped here, so its absence costs that one
    // control and the others are still wired.
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    click(nodes.BackButton, [] {
        BackToAlchemyTop();
        AlchemySelectSe("se_cmn_popup_close");
    });
    click(nodes.ConfirmButton, [] { OpenConfirmation(); });
    click(nodes.CombineNormalButton, [view] {
        AlchemySelectSe("se_cmn_tab");
        if (view) view->SwitchMode(false);
    });
    click(nodes.CombineAuxiliaryButton, [view] {
        AlchemySelectSe("se_cmn_tab");
        if (view) view->SwitchMode(true);
    });
    click(nodes.ClearButton, [] {
        AlchemySelectSe("se_cmn_popup_close");
        SelectClear();
    });
    click(nodes.InfoSwitchButton, [view] {
        if (AlchemyCombineSelectPage* page = view ? view->Page() : nullptr) page->ChangeThumInfo();
        AlchemySelectSe("se_cmn_choice");
    });
    // Both sort buttons open the same menu; the lambda is built anew for each pass, because click
    // moves it into the listener.
    for (const auto& sort : {nodes.SortButton, nodes.SortButtonNow})
        click(sort, [] {
            AlchemySelectSe("se_cmn_choice");
            if (SortingOrder* popup = SortingOrder::Create(SortingMenuNumber::AlchemyMaterial)) popup->Appear();
        });
    // The back key leaves the scene only while the popup parent has no children; with one open,
    // this listener leaves the key press without effect.
    AddAndroidBackButtonListener([view] {
        if (!view) return;
        if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return;
        BackToAlchemyTop();
    });
}
