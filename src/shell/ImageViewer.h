#pragma once
// The full-screen popup showing one large picture of a character, an element stone or an equipment
// item, zoomed with a slider and panned with a finger, under a sliding menu that can hide every control.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <string>

namespace engine {
class Button;
class Camera;
class Image;
class Slider;
}  // namespace engine
class ButtonExtra;

struct ImageViewer_NodeGroup {
    ImageViewer_NodeGroup() = default;
    explicit ImageViewer_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Image> Image;             ///< "Ref_Image"
    engine::Ref<ButtonExtra> ScreenButton;        ///< "Ref_ScreenButton", full screen
    engine::Ref<engine::Button> CloseButton;      ///< "Ref_CloseButton"
    engine::Ref<engine::Object> MenuBase;         ///< "Ref_Menu_Base", carrying the ImageViewerBase
    engine::Ref<engine::Button> MenuOpenButton;   ///< "Ref_Menu_Base/Ref_Cursor_Open"
    engine::Ref<engine::Button> MenuCloseButton;  ///< "Ref_Menu_Base/Ref_Cursor_Close"
    engine::Ref<engine::Slider> ZoomSlider;       ///< "Ref_Menu_Base/Ref_Slider", 0 to 1
    engine::Ref<engine::Button> HiddenButton;     ///< "Ref_Menu_Base/Ref_Button_Hidden"
};

class ImageViewer final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ImageViewer";
    static constexpr const char* TemplatePath = "ImageViewer.prefab";
    static constexpr float MIN_SCALE = 0.6f;
    static constexpr float MAX_SCALE = 1.4f;
    static constexpr float EQUIPMENT_MIN_SCALE = 0.4f;
    static constexpr float EQUIPMENT_MAX_SCALE = 0.8f;
    /// Largest offsets of the picture, as fractions of the main canvas's width and height.
    static constexpr float MOVE_WIDTH_MAX_RATIO = 0.6f;
    static constexpr float MOVE_HEIGHT_MAX_RATIO = 0.6f;
    /// The zoom a viewer opens with.
    static constexpr float InitialZoom = 0.5f;
    /// Resource ids of equipment begin with it.
    static constexpr const char* EquipmentPrefix = "eq";
    static constexpr const char* OpenSe = "se_cmn_popup_open";
    static constexpr const char* CloseSe = "se_cmn_popup_close";

    /// Under the popup root with the menu closed; the caller then calls Appear. nullptr (logged)
    /// when the template cannot be loaded.
    static ImageViewer* Create(const std::string& id);

    /// Scales the picture for a slider value (clamped to 0..1); the value itself is kept unclamped
    /// for the pan limits.
    void OnValueChangedZoom(float value);
    void OnScreenPointerDownButton();
    void OnScreenPointerUpButton() { screenTouch_ = false; }
    void OnHiddenButton();
    void OnMenuOpen();
    void OnMenuClose();

    ImageViewer_NodeGroup NodeGroup() const { return nodeGroup_; }
    bool ScreenTouch() const { return screenTouch_; }
    bool HiddenMode() const { return hiddenMode_; }
    float SliderValue() const { return sliderValue_; }
    bool Equipment() const { return equipment_; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The view's routines, then the pan and its limits.
    void Update() override;
    void OnAfterAppear() override;
    void OnBeforeDisappear() override;

private:
    void Pan();
    void ClampToLimits();
    /// The primary pointer's world position, and whether its button is held.
    engine::Vector2 PointerPosition() const;
    bool PointerHeld() const;
    void ShowControls(bool shown);
    void ShowMenuButtons(bool open);

    engine::Ref<engine::Camera> mainCamera_;
    engine::Vector2 imagePosition_;
    ImageViewer_NodeGroup nodeGroup_;
    bool screenTouch_ = false;
    float sliderValue_ = 0;
    bool hiddenMode_ = false;
    float moveWidthMax_ = 0;
    float moveHeightMax_ = 0;
    bool equipment_ = false;
};
