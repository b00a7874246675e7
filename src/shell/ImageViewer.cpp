/*
 * Builds the picture popup, then moves the picture every frame by the pointer's travel and holds
 * it inside limits. The input handlers mostly change state: a touch sets a flag and a start point,
 * the slider a zoom value. Update then reads that state, panning first and clamping second. The
 * zoom value drives both the picture's scale and how far it may be moved, so zooming out also
 * draws the picture back towards its origin.
 */
#include "shell/ImageViewer.h"

#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "shell/ButtonExtra.h"
#include "shell/ImageViewerBase.h"
#include "shell/ImageViewer_InputListener.h"
#include "shell/PointerWorldPosition.h"
#include "shell/ViewNodeLookup.h"

#include <algorithm>
#include <cmath>

namespace {

void SetShown(engine::Object* node, bool shown) {
    if (node) node->SetActive(shown);
}

template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    // The whole object is switched, not just the component, so its children go with it.
    if (T* found = component.Get()) found->GetObject().SetActive(shown);
}

/// A coordinate at or beyond the limit goes to the limit on its own side.
float Limit(float value, float limit) {
    if (std::fabs(value) < limit) return value;
    return value >= 0 ? limit : -limit;
}

}  // namespace

ImageViewer_NodeGroup::ImageViewer_NodeGroup(const engine::Object& root)
    : Image(FindNodeComponent<engine::Image>(root, "Ref_Image")),
      ScreenButton(FindNodeComponent<ButtonExtra>(root, "Ref_ScreenButton")),
      CloseButton(FindNodeComponent<engine::Button>(root, "Ref_CloseButton")),
      MenuBase(root.Find("Ref_Menu_Base")),
      MenuOpenButton(FindNodeComponent<engine::Button>(root, "Ref_Menu_Base/Ref_Cursor_Open")),
      MenuCloseButton(FindNodeComponent<engine::Button>(root, "Ref_Menu_Base/Ref_Cursor_Close")),
      ZoomSlider(FindNodeComponent<engine::Slider>(root, "Ref_Menu_Base/Ref_Slider")),
      HiddenButton(FindNodeComponent<engine::Button>(root, "Ref_Menu_Base/Ref_Button_Hidden")) {}

ImageViewer* ImageViewer::Create(const std::string& id) {
    ImageViewer* viewer = CreateView<ImageViewer>(BundlePath, TemplatePath);
    if (!viewer) return nullptr;
    ImageViewer_NodeGroup& nodes = viewer->nodeGroup_;
    nodes = ImageViewer_NodeGroup(viewer->GetObject());
    // The menu starts closed, so its closing arrow is hidden; the panel itself stays hidden until
    // OnAfterAppear.
    SetShown(nodes.MenuCloseButton, false);
    SetShown(nodes.MenuBase.Get(), false);

    if (engine::Image* image = nodes.Image.Get()) {
        AssetBundleCache::SetStanding(*image, id, *viewer);
        image->GetObject().SetLocalEulerZ(90);
    }

    const engine::Object* camera = viewer->GetRuntime().Find(engine::Camera::MainCameraName);
    viewer->mainCamera_ = camera ? camera->GetComponent<engine::Camera>() : nullptr;
    if (engine::Slider* slider = nodes.ZoomSlider.Get()) {
        // The slider's handler keeps a Ref and tests it, so a value change after the viewer is
        // gone does nothing.
        engine::Ref<ImageViewer> self = viewer;
        slider->OnValueChanged().Add([self](float value) {
            if (self) self->OnValueChangedZoom(value);
        });
    }

    viewer->imagePosition_ = {};
    viewer->screenTouch_ = false;
    viewer->sliderValue_ = 0;
    viewer->hiddenMode_ = false;
    const engine::Object* canvas = viewer->GetRuntime().Find("MainCanvas");
    const auto* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 canvasSize = canvasRect ? canvasRect->Size() : engine::Vector2{};
    // A canvas 1000 wide allows 600 to either side at full zoom. Without a canvas both limits are
    // 0 and the picture stays at its origin.
    viewer->moveWidthMax_ = canvasSize.x * MOVE_WIDTH_MAX_RATIO;
    viewer->moveHeightMax_ = canvasSize.y * MOVE_HEIGHT_MAX_RATIO;

    // Places the panel at its closed height at once, without a slide.
    if (engine::Object* menu = nodes.MenuBase.Get())
        if (auto* panel = menu->GetComponent<ImageViewerBase>()) panel->UpdateHandler(panel->ClosedPosition());

    // Must be set before the zoom call below, which picks its scale range by it. The initial 0.5
    // gives equipment 0.4 + 0.4 * 0.5 = 0.6 and other pictures 0.6 + 0.8 * 0.5 = 1.0.
    viewer->equipment_ = id.starts_with(EquipmentPrefix);
    viewer->OnValueChangedZoom(InitialZoom);
    return viewer;
}

std::optional<InputListenerClass> ImageViewer::InputListenerType() const {
    return InputListenerClass::Of<ImageViewer_InputListener>();
}

void ImageViewer::OnValueChangedZoom(float value) {
    const float min = equipment_ ? EQUIPMENT_MIN_SCALE : MIN_SCALE;
    const float max = equipment_ ? EQUIPMENT_MAX_SCALE : MAX_SCALE;
    const float scale = min + (max - min) * std::clamp(value, 0.0f, 1.0f);
    if (engine::Image* image = nodeGroup_.Image.Get()) image->GetObject().SetLocalScale({scale, scale, 1});
    sliderValue_ = value;
}

void ImageViewer::OnScreenPointerDownButton() {
    if (hiddenMode_) {
        // This touch only brings the controls back; a pan needs a new one.
        hiddenMode_ = false;
        ShowControls(true);
        return;
    }
    if (!PointerHeld()) return;
    // Pan measures from this point; with the point of an earlier touch, the picture would jump on
    // the first frame.
    imagePosition_ = PointerPosition();
    screenTouch_ = true;
}

void ImageViewer::OnHiddenButton() {
    // The screen button is not among the controls being hidden, so a touch on it can bring them
    // back.
    hiddenMode_ = true;
    ShowControls(false);
}

void ImageViewer::OnMenuOpen() {
    if (engine::Object* menu = nodeGroup_.MenuBase.Get())
        if (auto* panel = menu->GetComponent<ImageViewerBase>()) panel->Open();
    ShowMenuButtons(true);
}

void ImageViewer::OnMenuClose() {
    if (engine::Object* menu = nodeGroup_.MenuBase.Get())
        if (auto* panel = menu->GetComponent<ImageViewerBase>()) panel->Close();
    ShowMenuButtons(false);
}

void ImageViewer::Update() {
    PopupBase::Update();
    Pan();
    // Runs after the pan, so an overshoot is corrected in the same frame, and also without a
    // touch, so a lower zoom takes effect at once.
    ClampToLimits();
}

void ImageViewer::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    SetShown(nodeGroup_.MenuBase.Get(), true);
}

void ImageViewer::OnBeforeDisappear() {
    PopupBase::OnBeforeDisappear();
    SetShown(nodeGroup_.MenuBase.Get(), false);
}

void ImageViewer::Pan() {
    engine::Image* image = nodeGroup_.Image.Get();
    if (!screenTouch_ || !image || !PointerHeld()) return;
    const engine::Vector2 world = PointerPosition();
    // imagePosition_ holds the pointer's last world position, not the picture's; the difference is
    // the travel since the last step.
    const engine::Vector2 moved = world - imagePosition_;
    const engine::Vector3 position = image->GetObject().LocalPosition();
    image->GetObject().SetLocalPosition({position.x + moved.x, position.y + moved.y, 0});
    // Without this the same travel would be added again on the next frame.
    imagePosition_ = world;
}

void ImageViewer::ClampToLimits() {
    engine::Image* image = nodeGroup_.Image.Get();
    if (!image) return;
    // The limits shrink with the zoom: with a width limit of 600 and a slider at 0.5, x = 350
    // becomes 300 and x = -350 becomes -300. At 0 the picture is pinned to its origin.
    const float t = std::clamp(sliderValue_, 0.0f, 1.0f);
    const engine::Vector3 position = image->GetObject().LocalPosition();
    image->GetObject().SetLocalPosition(
        {Limit(position.x, moveWidthMax_ * t), Limit(position.y, moveHeightMax_ * t), position.z});
}

engine::Vector2 ImageViewer::PointerPosition() const {
    const engine::Input& input = GetRuntime().Service<engine::InputServices>().GetInput();
    return PointerWorldPosition(mainCamera_.Get(), input.MousePosition());
}

bool ImageViewer::PointerHeld() const {
    return GetRuntime().Service<engine::InputServices>().GetInput().MouseButtonHeld(0);
}

void ImageViewer::ShowControls(bool shown) {
    SetShown(nodeGroup_.CloseButton, shown);
    SetShown(nodeGroup_.MenuBase.Get(), shown);
}

void ImageViewer::ShowMenuButtons(bool open) {
    // The two arrows are switched as opposites, so the menu offers only the move that is possible
    // next.
    SetShown(nodeGroup_.MenuCloseButton, open);
    SetShown(nodeGroup_.MenuOpenButton, !open);
}
