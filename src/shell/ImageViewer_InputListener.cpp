/*
 * Connects the viewer's buttons and the back key to its methods, adding sounds for hiding the
 * controls and for moving the menu. SetUp finds the viewer on its own object and skips each button
 * that is missing. The handlers capture a Ref to the viewer and test it when they run.
 */
#include "shell/ImageViewer_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "shell/ButtonExtra.h"
#include "shell/ImageViewer.h"

#include <string>

namespace {

void PlaySe(const std::string& cueName) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cueName);
}

}  // namespace

void ImageViewer_InputListener::SetUp() {
    engine::Ref<ImageViewer> viewer = GetComponent<ImageViewer>();
    if (!viewer) return;
    const ImageViewer_NodeGroup nodes = viewer->NodeGroup();
    if (engine::Button* close = nodes.CloseButton.Get())
        AddClickListener(*close, [viewer] {
            if (viewer) viewer->Disappear();
        });
    if (ButtonExtra* screen = nodes.ScreenButton.Get()) {
        // Down and up are registered as a pair: the first may start a pan, the second ends it.
        AddPointerDownListener(*screen, [viewer] {
            if (viewer) viewer->OnScreenPointerDownButton();
        });
        AddPointerUpListener(*screen, [viewer] {
            if (viewer) viewer->OnScreenPointerUpButton();
        });
    }
    if (engine::Button* hidden = nodes.HiddenButton.Get())
        AddClickListener(*hidden, [viewer] {
            if (!viewer) return;
            viewer->OnHiddenButton();
            PlaySe(ImageViewer::CloseSe);
        });
    if (engine::Button* open = nodes.MenuOpenButton.Get())
        AddClickListener(*open, [viewer] {
            if (!viewer) return;
            PlaySe(ImageViewer::OpenSe);
            viewer->OnMenuOpen();
        });
    if (engine::Button* shut = nodes.MenuCloseButton.Get())
        AddClickListener(*shut, [viewer] {
            if (!viewer) return;
            PlaySe(ImageViewer::CloseSe);
            viewer->OnMenuClose();
        });
    AddAndroidBackButtonListener([viewer] {
        // The back key reaches every live listener, so without the topmost test the viewer would
        // also close beneath another popup.
        if (viewer && viewer->IsNeareset()) viewer->Disappear();
    });
}
