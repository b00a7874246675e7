/*
 * Routes both the OK button and the back key to OnOk, so either way also closes the support menu;
 * the back key counts only while the popup is topmost.
 */
#include "settings/options/CacheClearResultInputListener.h"

#include "engine/Button.h"
#include "settings/options/CacheClearResult.h"

void CacheClearResultInputListener::SetUp() {
    const engine::Ref<CacheClearResult> result = GetComponent<CacheClearResult>();
    if (!result) return;
    if (engine::Button* ok = result->NodeGroup().ButtonYes.Get())
        AddClickListener(*ok, [result] {
            if (result) result->OnOk();
        });
    AddAndroidBackButtonListener([result] {
        if (result && result->IsNeareset()) result->OnOk();
    });
}
