/*
 * Places and scales a flat item as if it lay on a tilted plane. Start records the item's resting
 * position and scale, and LateUpdate derives each frame's result from those through FixPos. The
 * scale comes from the same mapping, by sending points around the item through it.
 */
#include "quest/map/TestPosFix.h"

#include "engine/CanvasGroup.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "script/CharaFollowObject.h"

namespace {

constexpr float TestPosFixTilt = 0.18f;
constexpr float TestPosFixLift = 0.2f;
constexpr float TestPosFixLayoutHeight = 640;
// The box of the screen (with a margin) inside which items are placed.
constexpr float TestPosFixBoxMin = -200;
constexpr float TestPosFixBoxMaxX = 1336;
constexpr float TestPosFixBoxMaxY = 840;
/// Half the width and the height of the square whose image gives an item's scale.
constexpr float TestPosFixProbe = 100;

template <typename T>
void TestPosFixSwitch(const engine::Object& root, bool shown) {
    for (T* graphic : root.GetComponentsInChildren<T>())
        if (graphic->Enabled() != shown) graphic->SetEnabled(shown);
}

}  // namespace

engine::Vector3 TestPosFix::FixPos(const engine::Object& obj, engine::Vector3 p) {
    const float nx = (p.x - CenterX) / CenterX;
    const float ny = (p.y - CenterY) / CenterY;
    const auto* rect = obj.GetComponent<engine::RectTransform>();
    const float height = rect ? rect->LocalRect().height : 0;
    // Minus the item's world height in units of half the layout height, which moves x's tilt from
    // the item's position down by that height: 64 at scale 1 gives k = -0.1. Without a
    // RectTransform k is 0.
    const float k = obj.LossyScale().y * (height / -TestPosFixLayoutHeight);
    const float x = nx - nx * (ny + k + TestPosFixLift) * TestPosFixTilt;
    // The centre stays put and the top is drawn inwards: y = 640 has ny = 1, which becomes 1 - 1.2
    // * 0.18 = 0.784, so about 571.
    const float y = ny - ny * (ny + TestPosFixLift) * TestPosFixTilt;
    return {x * CenterX + CenterX, y * CenterY + CenterY, p.z};
}

void TestPosFix::Start() {
    engine::Object& object = GetObject();
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    defaultPos = object.LocalPosition();
    defaultScale = object.LocalScale();
}

void TestPosFix::LateUpdate() {
    engine::Object& object = GetObject();
    // Undoes the last frame's shift first; otherwise FixPos would be applied to its own result and
    // the item would drift.
    object.SetLocalPosition(defaultPos);
    const engine::Vector3 p = object.Position();
    if (object.GetComponent<CharaFollowObject>()) return;
    const bool inside = p.x > TestPosFixBoxMin && p.x < TestPosFixBoxMaxX && p.y > TestPosFixBoxMin && p.y <= TestPosFixBoxMaxY;
    ShowGraphics(inside);
    if (!inside) return;
    const engine::Vector3 q = FixPos(object, p);
    if (!DisablePos) object.SetPosition(q);
    if (DisableScale) return;
    // At y = 320 the point 100 lower maps to about 102 lower, so the y scale is 1.02 times the
    // default. The x scale compares two points 200 apart on that lower line.
    const float bottom = FixPos(object, p + engine::Vector3{0, -TestPosFixProbe, 0}).y;
    const float left = FixPos(object, p + engine::Vector3{-TestPosFixProbe, -TestPosFixProbe, 0}).x;
    const float right = FixPos(object, p + engine::Vector3{TestPosFixProbe, -TestPosFixProbe, 0}).x;
    object.SetLocalScale({(right - left) / (2 * TestPosFixProbe) * defaultScale.x,
                          (q.y - bottom) / TestPosFixProbe * defaultScale.y, defaultScale.z});
}

void TestPosFix::ShowGraphics(bool shown) const {
    // Covers the whole tree, so an image or text that other code switched off comes back on while
    // the item is inside the box.
    TestPosFixSwitch<engine::Image>(GetObject(), shown);
    TestPosFixSwitch<engine::Text>(GetObject(), shown);
}

void TestPosFix::ReadFields(const engine::FieldReader& fields) {
    fields.Read("DisablePos", DisablePos);
    fields.Read("DisableScale", DisableScale);
}

void TestPosFix::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("DisablePos", DisablePos);
    fields.Write("DisableScale", DisableScale);
}
