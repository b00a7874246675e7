/*
 * Connects the top screen's buttons and the Android back key to scene changes. Each flow button
 * stores its item in TemporaryEnhancementData and then goes to the base selection, so all the
 * flows share one target scene and differ only in that stored value. Leaving for the home page
 * does not touch it.
 */
#include "roster/growth/EnhancementTopInputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "home/MainMenu.h"
#include "roster/growth/EnhancementTop.h"
#include "shell/PopupBase.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "state/session/TemporaryEnhancementData.h"

#include <utility>

namespace {

using SceneList::Scene;

// The scene manager and the sound manager are tested separately, so the cue plays even if no scene
// change could be requested.
void TopSwitch(Scene scene, const char* cue) {
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(scene, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// Each row ties a button's node path to the flow it starts. A further flow needs only a row here,
// as SetUp walks the table.
constexpr std::pair<const char*, EnhancementTopItem> FlowButtons[] = {
    {"Ref_EnhancementCharacterButton", EnhancementTopItem::EnhancementCharacter},
    {"Ref_EnhancementElementStoneButton", EnhancementTopItem::EnhancementElementStone},
    {"Ref_EnhancementEquipmentButton", EnhancementTopItem::EnhancementEquipment},
    {"Ref_AwakeningCharacterButton", EnhancementTopItem::AwakeningCharacter},
    {"Ref_AwakeningElementStoneButton", EnhancementTopItem::AwakeningElementStone},
};

bool MainMenuOpen() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    return menu && menu->IsOpen();
}

}  // namespace

void EnhancementTopInputListener::SetUp() {
    const engine::Object& root = GetObject();
    // A path with no button under the root is skipped. The root is captured by reference, which is
    // fine because this helper is used only within SetUp.
    const auto click = [this, &root](const char* path, Call call) {
        if (engine::Button* button = FindNodeComponent<engine::Button>(root, path))
            AddClickListener(*button, std::move(call));
    };
    click("Ref_button_back", [] { TopSwitch(Scene::MyPage, "se_cmn_popup_close"); });
    for (const auto& [path, flow] : FlowButtons) {
        // A structured binding cannot be captured by a lambda before C++20, so the flow is first
        // copied into a plain variable.
        const EnhancementTopItem chosen = flow;
        click(path, [chosen] {
            // Stored before the switch, so that the base selection finds the new flow and not the
            // previous one.
            TemporaryEnhancementData::SelectedTopItem() = chosen;
            TopSwitch(Scene::EnhancementBaseSelect, "se_cmn_tab");
        });
    }
    AddAndroidBackButtonListener([] {
        if (MainMenuOpen()) return;
        // No popup parent, or one without children, means that nothing covers the screen and the
        // key may go home.
        if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return;
        TopSwitch(Scene::MyPage, "se_cmn_popup_close");
    });
}
