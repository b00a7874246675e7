#pragma once
// A simple popup window: a base window, a parent window and a panel, filled from content templates,
// opened and closed in 0.4 seconds in one of several styles.

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Image;
class Object;
class RectTransform;
}  // namespace engine

/// The popup is the object carrying the component; its alpha is that of its whole tree. Positions and
/// sizes are the panel's anchored position and size. Every close ends in CloseWindowEnd. Main thread only.
class PopUp : public engine::Component {
public:
    static constexpr float WindowTime = 0.4f;
    /// How far a sliding open starts off its place.
    static constexpr float SlideDistance = 20;

    /// A copy of the content template templateName + ".prefab" named baseName under the base window,
    /// the window panel or the parent window; nullptr (logged) when either is missing.
    engine::Object* AddDispObjectBase(const std::string& templateName, std::string baseName);
    engine::Object* AddDispObject(const std::string& templateName, std::string name);
    engine::Object* AddDispParent(const std::string& templateName, std::string name);
    /// A copy of the object under the window panel.
    engine::Object* AddDispObject(const engine::Object& original);

    /// Alpha 0, active, fades in.
    void OpenWindow();
    /// Panel size (w, h); the panel slides to (x, y) from 20 units toward the side dir (0 left, 1
    /// above, 2 right, other below) while the popup fades in.
    void OpenWindow(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t dir);
    /// The base window fades in while the parent window grows from nothing.
    void OpenScaleWindow();
    /// The panel moves and grows from startRect to endRect while the popup fades in.
    void OpenWinodwRect(engine::Rect startRect, engine::Rect endRect);
    /// Panel size (w, h); it grows from nothing while the popup fades in (x and y are not used).
    void OpenWindowNormal(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);

    /// Fades the popup out (the behaviour on its canvas group).
    void CloseWindow(std::function<void()> OnComplete);
    /// Moves the popup 20 units back by the side of the sliding open while it fades out.
    void CloseWindowOrg(std::function<void()> OnComplete);
    /// The panel goes back to the start rectangle while the popup fades out.
    void CloseWindowRect(std::function<void()> OnComplete);
    /// The panel shrinks to nothing while the popup fades out.
    void CloseWindowNormal(std::function<void()> OnComplete);
    /// The parent window shrinks to nothing while the base window fades out.
    void CloseCenterWindow(std::function<void()> OnComplete);
    /// Runs Callback once and destroys the popup (at the end of the frame).
    void CloseWindowEnd();

    /// Run when a close has ended.
    std::function<void()> Callback;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

private:
    engine::Object* AddUnder(engine::Object* parent, const std::string& templateName, std::string name);
    engine::Object* Panel() const;
    engine::RectTransform* PanelRect() const;
    void SetPanelSize(std::int32_t w, std::int32_t h);
    /// Alpha 0 over the tree, active, fading to 1.
    void ShowFading();
    void FadeOut();
    /// The completion of a tween-driven close, through a weak handle to this popup.
    std::function<void()> EndOnComplete();

    engine::Ref<engine::Image> m_BaseWindow_;
    engine::Ref<engine::Object> m_ParentWindow_;
    engine::Ref<engine::Image> m_PopWindow_;
    std::int32_t m_InDir_ = 0;
    engine::Rect m_StartRect_;
    float m_scaleX_ = 1;
    float m_scaleY_ = 1;
};
