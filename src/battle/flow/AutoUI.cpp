/*
 * Keeps the button's sprite and the stored preference in step with the automatic panel driver,
 * which holds the real state and is looked up anew for each use.
 */
#include "battle/flow/AutoUI.h"

#include "battle/party/AutoPanelAction.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "state/PlayerCaches.h"

void AutoUI::Start() {
    ButtonExtra::Start();
    OnClick().Add([this] { On(); });
    if (const AutoPanelAction* driver = Driver()) Show(driver->On());
}

void AutoUI::On() {
    AutoPanelAction* driver = Driver();
    if (!driver) return;
    driver->SetOn(!driver->On());
    // The state is read back from the driver, so the sprite and the preference follow what it
    // reports.
    Show(driver->On());
}

AutoPanelAction* AutoUI::Driver() const {
    engine::Object* battle = GetRuntime().Find("Battle");
    return battle ? battle->GetComponent<AutoPanelAction>() : nullptr;
}

void AutoUI::Show(bool on) {
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(AssetBundleCache::GetSprite(on ? OnSprite : OffSprite));
    PlayerCaches::SetInt(AutoPanelAction::PreferenceKey, on ? 1 : 0);
}
