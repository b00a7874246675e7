/*
 * Keeps a strip's width and centre matched to two marker objects and scrolls its texture each
 * frame. SetUp stores the markers' local positions as the defaults that later resets return to.
 * Methods that move a marker call CorrectIndicatingLine afterwards, which reads both positions
 * afresh; a marker moved from elsewhere leaves the strip as it was until that runs. LateUpdate
 * changes the texture rectangle and never the geometry.
 */
#include "gacha/TreasureHunt_RoadLine.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"

#include <cmath>

namespace {

engine::Vector2 Planar(const engine::Object& marker) {
    const engine::Vector3 at = marker.LocalPosition();
    return {at.x, at.y};
}

}  // namespace

void TreasureHunt_RoadLine::SetUp() {
    if (engine::Object* start = startPos.Get()) defaultStartPos = start->LocalPosition();
    if (engine::Object* end = endPos.Get()) defaultEndPos = end->LocalPosition();
    CorrectIndicatingLine();
    // LateUpdate takes the horizontal offset below 0, so the texture has to repeat to keep the
    // strip filled.
    if (engine::RawImage* raw = image()) raw->SetWrapMode(engine::TextureWrapMode::Repeat);
}

void TreasureHunt_RoadLine::CorrectIndicatingLine() {
    engine::Object* start = startPos.Get();
    engine::Object* end = endPos.Get();
    engine::RectTransform* rect = GetObject().GetComponent<engine::RectTransform>();
    if (!start || !end || !rect) return;
    const engine::Vector2 s = Planar(*start), e = Planar(*end);
    // Markers at (0, 0) and (30, 40) give width 50 and centre (15, 20). Their z is ignored and the
    // strip's rotation is not touched.
    const float width = std::hypot(e.x - s.x, e.y - s.y);
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    GetObject().SetLocalPosition({(s.x + e.x) / 2, (s.y + e.y) / 2, 0});
}

void TreasureHunt_RoadLine::ResetPos() {
    if (engine::Object* start = startPos.Get()) start->SetLocalPosition(defaultStartPos);
    if (engine::Object* end = endPos.Get()) end->SetLocalPosition(defaultEndPos);
    CorrectIndicatingLine();
}

void TreasureHunt_RoadLine::SetFinalStepPos() {
    if (engine::Object* end = endPos.Get()) end->SetLocalPosition({-RoadEdgeX, end->LocalPosition().y, 0});
    CorrectIndicatingLine();
}

void TreasureHunt_RoadLine::SetStartRoadPos() {
    engine::Object* start = startPos.Get();
    if (start) start->SetLocalPosition({RoadEdgeX, start->LocalPosition().y, 0});
    // Has to run while the marker is still at the road edge; restoring the marker first would draw
    // the line from its default place.
    CorrectIndicatingLine();
    // The marker goes back but the line keeps starting at 295 until it is next recomputed.
    if (start) start->SetLocalPosition(defaultStartPos);
}

void TreasureHunt_RoadLine::VerticalWidthClear() {
    if (engine::RectTransform* rect = GetObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta({0, rect->SizeDelta().y});
}

engine::RawImage* TreasureHunt_RoadLine::image() {
    // The flag, not the Ref, records the lookup, so an object without a raw image is not searched
    // again every frame.
    if (!imageLooked_) {
        imageCache = GetObject().GetComponent<engine::RawImage>();
        imageLooked_ = true;
    }
    return imageCache.Get();
}

engine::Vector2 TreasureHunt_RoadLine::CalcNormal(std::optional<engine::Vector2> previous, engine::Vector2 current,
                                                  std::optional<engine::Vector2> next) {
    // With both neighbours, current cancels out and a is previous - next: (0, 0) and (10, -10)
    // give a = (-10, 10) and the normal (-0.71, -0.71). At either end of a path the single segment
    // decides.
    engine::Vector2 a{0, 0};
    if (previous) a = {a.x + previous->x - current.x, a.y + previous->y - current.y};
    if (next) a = {a.x + current.x - next->x, a.y + current.y - next->y};
    const float length = std::hypot(a.x, a.y);
    // Happens with no neighbours or with coinciding points, and avoids dividing by zero.
    if (length == 0) return {0, 0};
    return {-a.y / length, a.x / length};
}

void TreasureHunt_RoadLine::LateUpdate() {
    rate = 1;
    UvSc -= UvSpeed;
    if (engine::RawImage* raw = image()) {
        engine::Rect uv = raw->UvRect();
        uv.x = UvSc;
        raw->SetUvRect(uv);
    }
    // At speed 0.25 the offsets drawn are -0.25, -0.5, -0.75 and -1, then -0.25 again: a repeating
    // texture looks the same at -1 and 0, so the restart does not show.
    if (UvSc <= -1) {
        UvSc = 0;
        signalFunc = false;
    }
    if (Func) Func();
}

void TreasureHunt_RoadLine::ReadFields(const engine::FieldReader& fields) {
    fields.Read("UvSpeed", UvSpeed);
    fields.Read("TextureName", TextureName);
    engine::Object* marker = nullptr;
    if (fields.Read("startPos", marker)) startPos = marker;
    marker = nullptr;
    if (fields.Read("endPos", marker)) endPos = marker;
}

void TreasureHunt_RoadLine::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("UvSpeed", UvSpeed);
    fields.Write("TextureName", TextureName);
    fields.Write("startPos", startPos.Get());
    fields.Write("endPos", endPos.Get());
}
