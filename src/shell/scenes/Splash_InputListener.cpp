/*
 * Connects the cover's button to Splash::OnSkip; without a splash or a button, no listener is
 * added.
 */
#include "shell/scenes/Splash_InputListener.h"

#include "engine/Button.h"
#include "shell/scenes/Splash.h"

void Splash_InputListener::SetUp() {
    engine::Ref<Splash> splash = GetComponent<Splash>();
    if (!splash) return;
    if (engine::Button* cover = splash->NodeGroup().FadeButton.Get())
        AddClickListener(*cover, [splash] {
            if (splash) splash->OnSkip();
        });
}
