/*
 * Connects the pause menu's buttons and the Android back key to the menu's own actions. A button
 * whose node or component is not found is skipped, and the others still work.
 */
#include "battle/flow/PauseMenuInputListener.h"

#include "battle/flow/PauseMenu.h"
#include "engine/Button.h"
#include "engine/Object.h"

void PauseMenuInputListener::SetUp() {
    engine::Ref<PauseMenu> menu = GetComponent<PauseMenu>();
    if (!menu) return;
    const auto onClick = [this, &menu](const char* path, void (PauseMenu::*action)()) {
        engine::Object* node = menu->GetObject().Find(path);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (!button) return;
        // The listener copies the menu reference because it outlives SetUp, while onClick borrows
        // the local one.
        AddClickListener(*button, [menu, action] {
            if (menu) (menu.Get()->*action)();
        });
    };
    onClick(PauseMenu::CloseButtonPath, &PauseMenu::Close);
    onClick(PauseMenu::ResumeButtonPath, &PauseMenu::Close);
    if (!PauseMenu::IsTutorialBattle()) onClick(PauseMenu::RetireButtonPath, &PauseMenu::OpenRetireConfirm);
    AddAndroidBackButtonListener([menu] {
        if (menu && menu->IsNeareset()) PauseMenu::CloseAllAndResume();
    });
}
