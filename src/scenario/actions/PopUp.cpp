/*
 * Opens and closes a popup by fading it, with variants that also slide or scale a part of it. Each
 * close variant stores its callback in Callback and leads to CloseWindowEnd, which runs the
 * callback and destroys the object. Some closings use what an opening recorded: CloseWindowOrg the
 * side kept by the sliding OpenWindow, CloseWindowRect the start rectangle and scales kept by
 * OpenWinodwRect. The base, the parent window and the panel may each be missing; the steps that
 * need them are then skipped.
 */
#include "scenario/actions/PopUp.h"

#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "scenario/GameUtility.h"
#include "scenario/actions/LocalTween.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "ui/AlphaUtility.h"
#include "ui/TweenExtra.h"

#include <utility>

namespace {

engine::Object* ObjectOf(const engine::Ref<engine::Image>& image) { return image ? &image->GetObject() : nullptr; }

// The field names a node, not the image on it. An absent key leaves the reference alone, while a
// null node or one without an Image clears it.
void ReadImage(const engine::FieldReader& fields, std::string_view key, engine::Ref<engine::Image>& image) {
    engine::Object* node = nullptr;
    if (fields.Read(key, node)) image = node ? node->GetComponent<engine::Image>() : nullptr;
}

void FadeTree(engine::Object& target, float alpha, std::function<void()> onComplete = {}) {
    TweenExtra::FadeTo(target, alpha, PopUp::WindowTime, 0, engine::TweenLoop::None, engine::Ease::linear,
                       std::move(onComplete));
}

/// The side a sliding open came from, as an offset from the panel's place (0 left, 1 above, 2 right,
/// other below); a sliding close goes the opposite way.
engine::Vector2 SideOffset(std::int32_t dir) {
    switch (dir) {
        case 0: return {-PopUp::SlideDistance, 0};
        case 1: return {0, PopUp::SlideDistance};
        case 2: return {PopUp::SlideDistance, 0};
        default: return {0, -PopUp::SlideDistance};
    }
}

}  // namespace

// A missing window gives a warning and nullptr, so callers of the template variants must test the
// result.
engine::Object* PopUp::AddUnder(engine::Object* parent, const std::string& templateName, std::string name) {
    if (!parent) {
        engine::Log(engine::LogLevel::Warning, "PopUp: no window for " + templateName);
        return nullptr;
    }
    return GameUtility::addChild(*parent, templateName, std::move(name));
}

engine::Object* PopUp::AddDispObjectBase(const std::string& templateName, std::string baseName) {
    return AddUnder(ObjectOf(m_BaseWindow_), templateName, std::move(baseName));
}

engine::Object* PopUp::AddDispObject(const std::string& templateName, std::string name) {
    return AddUnder(Panel(), templateName, std::move(name));
}

engine::Object* PopUp::AddDispParent(const std::string& templateName, std::string name) {
    return AddUnder(m_ParentWindow_.Get(), templateName, std::move(name));
}

// Adds from an existing object instead of a template name, and returns nullptr without a warning
// when there is no panel.
engine::Object* PopUp::AddDispObject(const engine::Object& original) {
    engine::Object* panel = Panel();
    return panel ? &GameUtility::addChild(*panel, original, "") : nullptr;
}

engine::Object* PopUp::Panel() const { return ObjectOf(m_PopWindow_); }

engine::RectTransform* PopUp::PanelRect() const { return m_PopWindow_ ? m_PopWindow_->Rect() : nullptr; }

void PopUp::SetPanelSize(std::int32_t w, std::int32_t h) {
    if (engine::RectTransform* rect = PanelRect()) {
        rect->SetSizeWithCurrentAnchors(0, static_cast<float>(w));
        rect->SetSizeWithCurrentAnchors(1, static_cast<float>(h));
    }
}

// Alpha goes to 0 before the object becomes active, so the popup is not seen at its old alpha
// before the fade.
void PopUp::ShowFading() {
    AlphaUtility::AlphaObj(&GetObject(), 0);
    GetObject().SetActive(true);
    FadeTree(GetObject(), 1);
}

void PopUp::FadeOut() { FadeTree(GetObject(), 0); }

std::function<void()> PopUp::EndOnComplete() {
    // Holds a Ref instead of a bare pointer: an animation that ends after the popup is gone does
    // nothing, and the callback is then not run.
    return [popup = engine::Ref<PopUp>(this)] {
        if (popup) popup->CloseWindowEnd();
    };
}

void PopUp::OpenWindow() { ShowFading(); }

void PopUp::OpenWindow(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t dir) {
    SetPanelSize(w, h);
    m_InDir_ = dir;
    const engine::Vector2 place{static_cast<float>(x), static_cast<float>(y)};
    engine::RectTransform* rect = PanelRect();
    // The panel starts beside its place and moves in: with x 100 and dir 0 it starts at 100 -
    // SlideDistance and ends at 100.
    if (rect) rect->SetAnchoredPosition(place + SideOffset(dir));
    ShowFading();
    if (rect) TweenExtra::MoveTo(*rect, place, WindowTime);
}

// CloseCenterWindow is the counterpart. Only the base fades here, while the parent window grows
// from zero scale; z keeps its value.
void PopUp::OpenScaleWindow() {
    GetObject().SetActive(true);
    if (engine::Object* base = ObjectOf(m_BaseWindow_)) {
        AlphaUtility::AlphaObj(base, 0);
        FadeTree(*base, 1);
    }
    if (engine::Object* parent = m_ParentWindow_.Get()) {
        parent->SetLocalScale({0, 0, parent->LocalScale().z});
        TweenLocalScale(*parent, {1, 1}, WindowTime, engine::Ease::easeOutExpo);
    }
}

void PopUp::OpenWinodwRect(engine::Rect startRect, engine::Rect endRect) {
    m_StartRect_ = startRect;
    SetPanelSize(static_cast<std::int32_t>(endRect.width), static_cast<std::int32_t>(endRect.height));
    // The panel gets its final size at once and is scaled down to look like the start rectangle: a
    // start width of 100 and an end width of 400 give 0.25, which then grows to 1. A zero end size
    // falls back to 1 instead of dividing by zero.
    m_scaleX_ = endRect.width != 0 ? startRect.width / endRect.width : 1;
    m_scaleY_ = endRect.height != 0 ? startRect.height / endRect.height : 1;
    engine::Object* panel = Panel();
    engine::RectTransform* rect = PanelRect();
    if (panel) panel->SetLocalScale({m_scaleX_, m_scaleY_, panel->LocalScale().z});
    if (rect) rect->SetAnchoredPosition({startRect.x, startRect.y});
    ShowFading();
    if (rect) TweenExtra::MoveTo(*rect, {endRect.x, endRect.y}, WindowTime);
    if (panel) TweenLocalScale(*panel, {1, 1}, WindowTime, engine::Ease::linear);
}

// The position is ignored; the panel grows from zero scale where it stands.
void PopUp::OpenWindowNormal(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t w, std::int32_t h) {
    SetPanelSize(w, h);
    engine::Object* panel = Panel();
    if (panel) panel->SetLocalScale({0, 0, panel->LocalScale().z});
    ShowFading();
    if (panel) TweenLocalScale(*panel, {1, 1}, WindowTime, engine::Ease::easeOutExpo);
}

// Fades through the alpha component instead of a tween; its completion ends the popup.
void PopUp::CloseWindow(std::function<void()> OnComplete) {
    Callback = std::move(OnComplete);
    GetObject().AddComponent<CharaAlphaAnimationBehaviour>().setData(0, WindowTime, EndOnComplete());
}

void PopUp::CloseWindowOrg(std::function<void()> OnComplete) {
    Callback = std::move(OnComplete);
    // This is the popup's own rect, whereas OpenWindow slid the panel. After dir 0 the offset is
    // -SlideDistance, so subtracting it below moves the popup right by that distance.
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        FadeTree(GetObject(), 0, EndOnComplete());
        return;
    }
    // Both tweens report to the one relay of the object, whose single completion runs with the first
    // tween to end in the frame: the move, started first. The fade sets that completion.
    TweenExtra::MoveTo(*rect, rect->AnchoredPosition() - SideOffset(m_InDir_), WindowTime);
    FadeTree(GetObject(), 0, EndOnComplete());
}

void PopUp::CloseWindowRect(std::function<void()> OnComplete) {
    Callback = std::move(OnComplete);
    FadeOut();
    if (engine::RectTransform* rect = PanelRect()) TweenExtra::MoveTo(*rect, {m_StartRect_.x, m_StartRect_.y}, WindowTime);
    // The end hangs on the scale tween alone, since the fade and the move get no completion.
    // Without a panel there is no such tween, so the popup ends right away instead of staying.
    if (engine::Object* panel = Panel())
        TweenLocalScale(*panel, {m_scaleX_, m_scaleY_}, WindowTime, engine::Ease::linear, EndOnComplete());
    else CloseWindowEnd();
}

void PopUp::CloseWindowNormal(std::function<void()> OnComplete) {
    Callback = std::move(OnComplete);
    FadeOut();
    if (engine::Object* panel = Panel()) TweenLocalScale(*panel, {0, 0}, WindowTime, engine::Ease::easeOutExpo, EndOnComplete());
    else CloseWindowEnd();
}

void PopUp::CloseCenterWindow(std::function<void()> OnComplete) {
    Callback = std::move(OnComplete);
    if (engine::Object* base = ObjectOf(m_BaseWindow_)) FadeTree(*base, 0);
    // As in the other scaling closes, the part that shrinks carries the end, and its absence ends
    // the popup immediately.
    if (engine::Object* parent = m_ParentWindow_.Get())
        TweenLocalScale(*parent, {0, 0}, WindowTime, engine::Ease::easeOutExpo, EndOnComplete());
    else CloseWindowEnd();
}

void PopUp::CloseWindowEnd() {
    // Callback is emptied before the call, so a second end does not run it again. It runs ahead of
    // Destroy, and the popup must still exist when it returns, as the next line uses it.
    if (auto callback = std::exchange(Callback, nullptr)) callback();
    GetRuntime().Destroy(GetObject());
}

void PopUp::ReadFields(const engine::FieldReader& fields) {
    ReadImage(fields, "m_BaseWindow", m_BaseWindow_);
    engine::Object* parent = nullptr;
    if (fields.Read("m_ParentWindow", parent)) m_ParentWindow_ = parent;
    ReadImage(fields, "m_PopWindow", m_PopWindow_);
}

void PopUp::WriteFields(engine::FieldWriter& fields) const {
    // Images are written as their nodes, the form ReadImage expects.
    fields.Write("m_BaseWindow", ObjectOf(m_BaseWindow_));
    fields.Write("m_ParentWindow", m_ParentWindow_.Get());
    fields.Write("m_PopWindow", Panel());
}
