/*
 * Runs the skip button of a draw's presentation. Start hands the button's own camera to the
 * overlay canvases and the touch effects and hooks the click, OnPress passes a press on to the
 * live GachaRoot, and Clean hands the main camera back. The canvases are looked up by name at each
 * call, and an absent one is passed over.
 */
#include "gacha/GachaSkipButton.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/GachaRoot.h"
#include "shell/TouchEffectGenerator.h"

namespace {

void LendCanvas(engine::Runtime& runtime, const char* name, engine::Camera* camera) {
    engine::Object* object = runtime.Find(name);
    // A null camera is passed on as it is, so a caller that wants to keep the canvas's present
    // camera must check first, as Clean does.
    if (auto* canvas = object ? object->GetComponent<engine::Canvas>() : nullptr) canvas->SetWorldCamera(camera);
}

}  // namespace

void GachaSkipButton::Start() {
    engine::Object* eye = GetObject().Find(CameraName);
    engine::Camera* camera = eye ? eye->GetComponent<engine::Camera>() : nullptr;
    engine::Runtime& runtime = GetRuntime();
    LendCanvas(runtime, AdjustmentCanvasName, camera);
    LendCanvas(runtime, OutSideTileCanvasName, camera);
    if (TouchEffectGenerator* touches = TouchEffectGenerator::Instance()) touches->SetMainCamera(camera);
    engine::Object* button = GetObject().Find(ButtonName);
    if (auto* press = button ? button->GetComponent<engine::Button>() : nullptr)
        press->OnClick().Add([self = engine::Ref<GachaSkipButton>(this)] {
            // The reference is tested because the click handler may outlast this component.
            if (self) self->OnPress();
        });
}

void GachaSkipButton::OnPress() {
    engine::Object* button = GetObject().Find(ButtonName);
    auto* press = button ? button->GetComponent<engine::Button>() : nullptr;
    if (press) {
        if (!press->Interactable()) return;
        // Switched off before the skip is asked for, so a second click ends at the check above.
        press->SetInteractable(false);
    }
    if (GachaRoot* root = GachaRoot::Instance()) root->SetSkip();
}

void GachaSkipButton::Clean() {
    engine::Runtime& runtime = GetRuntime();
    engine::Object* main = runtime.Find(engine::Camera::MainCameraName);
    engine::Camera* camera = main ? main->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    if (TouchEffectGenerator* touches = TouchEffectGenerator::Instance()) touches->SetMainCamera(camera);
    LendCanvas(runtime, AdjustmentCanvasName, camera);
}
