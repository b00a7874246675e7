/*
 * Binds the buttons of the material selection and the Android back key to their effects. The
 * handlers share the material id list in TemporaryEnhancementData: leaving for the base selection
 * and the clear button both empty it. Whatever concerns the grid goes through the view to its
 * current page, and is skipped when there is none. The settings, sort and decision buttons each
 * create a popup and show it only if creation succeeded.
 */
#include "roster/growth/EnhancementMaterialSelect_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "home/MainMenu.h"
#include "roster/growth/EnhancementConfirm.h"
#include "roster/growth/EnhancementFavorites.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SortingOrder.h"

#include <utility>

namespace {

void MaterialSelectSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// Both the back button and the back key end here. The selection is dropped before the scene change
// is requested, so materials picked for this base are not carried over to the next one.
void BackToBaseSelect() {
    TemporaryEnhancementData::SelectedMaterialIdList().clear();
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
        scenes->NextScene(SceneList::Scene::EnhancementBaseSelect, false);
    MaterialSelectSe("se_cmn_popup_close");
}

// A missing scene manager, menu object or menu component counts as a closed menu, so the back key
// still works then.
bool MaterialSelectMainMenuOpen() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    return menu && menu->IsOpen();
}

}  // namespace

void EnhancementMaterialSelect_InputListener::SetUp() {
    EnhancementMaterialSelect* found = GetComponent<EnhancementMaterialSelect>();
    if (!found) return;
    // The handlers hold this reference instead of the raw pointer and test it on each call, since
    // a click may come when the view is gone.
    const engine::Ref<EnhancementMaterialSelect> view = found;
    const EnhancementMaterialSelect_NodeGroup& nodes = found->NodeGroup();
    // A button missing from the node group is passed over, and the others are still bound.
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    click(nodes.Header.BackButton, [] { BackToBaseSelect(); });
    AddAndroidBackButtonListener([view] {
        if (!view || MaterialSelectMainMenuOpen()) return;
        // An open popup is recognised by a child under the popup parent; the key then does nothing
        // here.
        if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return;
        BackToBaseSelect();
    });
    click(nodes.Header.RecommendSettingButton, [] {
        if (EnhancementFavorites* popup = EnhancementFavorites::Create()) popup->Appear();
    });
    for (const auto& sort : {nodes.Header.SortButton, nodes.Header.SortButtonNow})
        click(sort, [] {
            MaterialSelectSe("se_cmn_choice");
            if (SortingOrder* popup = SortingOrder::Create(SortingMenuNumber::EnhancementMaterialSelect)) popup->Appear();
        });
    click(nodes.Header.DispSwitchButton, [view] {
        MaterialSelectSe("se_cmn_choice");
        if (view) view->SwitchForm();
    });
    click(nodes.Footer.RecommendSelectButton, [view] {
        MaterialSelectSe("se_cmn_choice");
        if (EnhancementMaterialSelectPage* page = view ? view->Page() : nullptr) page->FavoritesSelect();
    });
    click(nodes.Footer.DecisionButton, [] {
        if (EnhancementConfirm* popup = EnhancementConfirm::Create()) popup->Appear();
    });
    click(nodes.Footer.ClearButton, [view] {
        // The list has to be emptied before the page updates, because numbers and dimming are
        // worked out from the current selection. Without a page it is emptied all the same.
        TemporaryEnhancementData::SelectedMaterialIdList().clear();
        if (EnhancementMaterialSelectPage* page = view ? view->Page() : nullptr) {
            page->UpdateSelectNumbers();
            page->UpdateMasks();
        }
        MaterialSelectSe("se_cmn_popup_close");
    });
}
