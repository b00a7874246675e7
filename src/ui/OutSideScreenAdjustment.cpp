/*
 * Sizes the child canvases of a root canvas to suit the screen's shape. SetUp measures the aspect,
 * sets the scaler's match and makes the first adjustment; Update repeats the adjustment when the
 * root's size delta differs from the remembered one. The wide decision rests on m_aspect, which is
 * written only in SetUp.
 */
#include "ui/OutSideScreenAdjustment.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

float OutSideScreenAdjustment::ScreenAspect(engine::Runtime& runtime) {
    const engine::Screen& screen = runtime.Service<engine::InputServices>().GetScreen();
    return static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
}

bool OutSideScreenAdjustment::IsWideScreen(engine::Runtime& runtime) {
    // The limit is 1.775: a 1280 by 720 screen (about 1.778) is just wide, a 1024 by 768 one
    // (about 1.333) is not.
    return ScreenAspect(runtime) > DesignWidth / DesignHeight;
}

void OutSideScreenAdjustment::SetUp() {
    m_aspect = ScreenAspect(GetRuntime());
    m_parentAspect = m_width / m_height;
    m_ParentCanvasScaler = GetComponent<engine::CanvasScaler>();
    m_ParentTransfrom = GetComponent<engine::RectTransform>();
    if (!m_ParentCanvasScaler || !m_ParentTransfrom) {
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": OutSideScreenAdjustment needs a canvas scaler and a rect");
        return;
    }
    // Remembered before the scaler is applied, so if Apply changes the size delta, the next Update
    // sees the difference and adjusts once more.
    m_awakeSizeDelta = m_ParentTransfrom->SizeDelta();
    m_ParentCanvasScaler->SetMatchWidthOrHeight(IsWide() ? 1 : 0);
    // The root's size follows the new match at once, so that the sizes below are the frame's.
    m_ParentCanvasScaler->Apply();
    Adjust();
}

void OutSideScreenAdjustment::Update() {
    const engine::RectTransform* rect = m_ParentTransfrom.Get();
    if (!rect || rect->SizeDelta() == m_awakeSizeDelta) return;
    m_awakeSizeDelta = rect->SizeDelta();
    Adjust();
}

void OutSideScreenAdjustment::Adjust() {
    if (IsWide()) {
        ScreenAdjustment(m_width, m_height);
        return;
    }
    // The root's resulting size is used here, not its size delta, which is just the value watched
    // for changes.
    const engine::Vector2 size = m_ParentTransfrom->Size();
    ScreenAdjustment(size.x, size.y);
}

void OutSideScreenAdjustment::ScreenAdjustment(float width, float height) {
    for (engine::Object* child : GetObject().Children()) {
        if (!child->GetComponent<engine::Canvas>()) continue;
        if (auto* rect = child->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({width, height});
        child->SetLocalScale({1, 1, 1});
    }
}
