#include "engine/RectTransform.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

Rect RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->LocalRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 anchor = Lerp(anchorMin_, anchorMax_, pivot_);
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vector2 RectTransform::Size() const {
    const std::uint64_t version = GetRuntime().LayoutVersion();
    if (sizeVersion_ == version) return size_;
    // Anchors that meet on both axes make the size the size delta: the parent's rectangle, which may
    // have to be worked out up to the root after a change, is not read.
    if (anchorMin_ == anchorMax_) size_ = sizeDelta_;
    else {
        const Rect parent = ParentRect();
        size_ = {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    sizeVersion_ = version;
    return size_;
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 local = GetObject().LocalPosition();
    const Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::PlaceAt(Vector2 anchoredPosition) {
    const Vector2 reference = AnchorReference();
    Vector3 local = GetObject().LocalPosition();
    local.x = reference.x + anchoredPosition.x;
    local.y = reference.y + anchoredPosition.y;
    GetObject().SetLocalPosition(local);
}

struct RectTransform::Snapshot {
    RectTransform* rect;
    Vector2 anchored;
    Vector2 size;
    std::vector<Snapshot> children;
};

RectTransform::Snapshot RectTransform::TakeSnapshot() {
    Snapshot snapshot{this, AnchoredPosition(), Size(), {}};
    for (Object* child : GetObject().Children())
        if (auto* rect = child->GetComponent<RectTransform>()) snapshot.children.push_back(rect->TakeSnapshot());
    return snapshot;
}

void RectTransform::Restore(const Snapshot& snapshot) {
    PlaceAt(snapshot.anchored);
    for (const Snapshot& child : snapshot.children) child.rect->Restore(child);
    if (!(Size() == snapshot.size)) resized_.Raise();
}

template <typename Change>
void RectTransform::ChangeGeometry(Change&& change) {
    const Snapshot snapshot = TakeSnapshot();
    change();
    GetRuntime().LayoutChanged();
    Restore(snapshot);
}

// Setting a value the rectangle already has changes nothing, so it leaves the subtree alone.
void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (!(anchor == anchorMin_)) ChangeGeometry([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (!(anchor == anchorMax_)) ChangeGeometry([&] { anchorMax_ = anchor; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeGeometry([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 pivot) {
    if (!(pivot == pivot_)) ChangeGeometry([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (!(sizeDelta == sizeDelta_)) ChangeGeometry([&] { sizeDelta_ = sizeDelta; });
}
void RectTransform::SetAnchoredPosition(Vector2 position) { PlaceAt(position); }

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const float stretch = axis == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    const float parentSize = stretch == 0 ? 0 : axis == 0 ? ParentRect().width : ParentRect().height;
    Vector2 delta = sizeDelta_;
    (axis == 0 ? delta.x : delta.y) = size - parentSize * stretch;
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = LocalRect();
    return GetObject().TransformPoints({Vector3{r.x, r.y, 0}, Vector3{r.x, r.YMax(), 0},
                                        Vector3{r.XMax(), r.YMax(), 0}, Vector3{r.XMax(), r.y, 0}});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Object& object = GetObject();
    const Vector3 scale = object.LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;  // a collapsed rectangle covers nothing
    const Vector3 local = object.InverseTransformPoint({world.x, world.y, object.Position().z});
    const Rect r = LocalRect();
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

void RectTransform::ReadFields(const FieldReader& fields) {
    Vector2 anchored = AnchoredPosition();
    fields.Read("anchorMin", anchorMin_);
    fields.Read("anchorMax", anchorMax_);
    fields.Read("pivot", pivot_);
    fields.Read("sizeDelta", sizeDelta_);
    fields.Read("anchoredPosition", anchored);
    GetRuntime().LayoutChanged();
    PlaceAt(anchored);
}

void RectTransform::WriteFields(FieldWriter& fields) const {
    fields.Write("anchorMin", anchorMin_);
    fields.Write("anchorMax", anchorMax_);
    fields.Write("pivot", pivot_);
    fields.Write("sizeDelta", sizeDelta_);
    fields.Write("anchoredPosition", AnchoredPosition());
}

}  // namespace engine
