/*
 * Answers point and segment queries by testing each registered collider in turn, and turns
 * pairwise overlaps into enter, stay and exit calls. Step first gathers the touching pairs from
 * one snapshot of shapes, then replaces contacts_, and only then calls handlers. Those handlers
 * may re-enter Add and Remove, so raw collider pointers are used after a call only once
 * FindContact or a Ref has confirmed them.
 */
#include "engine/Physics2D.h"

#include "engine/Collider2D.h"
#include "engine/ForEachHandler.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Shape2D.h"
#include "engine/TriggerHandler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using TriggerCall = void (TriggerHandler::*)(Collider2D&);

/// Tells the components of self's object; stops when other is destroyed by one of them.
void Tell(Collider2D& self, Collider2D& other, TriggerCall call) {
    const Ref<Collider2D> otherRef(other);
    ForEachHandler<TriggerHandler>(self.GetObject(), "trigger", [&](TriggerHandler& handler) {
        if (Collider2D* stillThere = otherRef.Get()) (handler.*call)(*stillThere);
    });
}

// Both are checked again before the second call, because a handler in the first may have destroyed
// either one.
void TellBoth(const Ref<Collider2D>& a, const Ref<Collider2D>& b, TriggerCall call) {
    if (a && b) Tell(*a, *b, call);
    if (a && b) Tell(*b, *a, call);
}

/// The box around a shape with its radius, widened far beyond any rounding of the exact overlap test,
/// so that two shapes whose boxes lie apart surely do not overlap. An empty shape overlaps nothing.
struct ShapeBox {
    Vector2 min, max;
    bool empty = true;
};

ShapeBox BoxOf(const Shape2D& shape) {
    ShapeBox box;
    for (const Vector2 point : shape.points) {
        box.min = box.empty ? point : Vector2{std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
        box.max = box.empty ? point : Vector2{std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
        box.empty = false;
    }
    if (box.empty) return box;
    // Rounding errors grow with the coordinates, so the margin does too: a polygon reaching out to
    // 100 gets 0.001 + 0.01 = 0.011 on each side.
    const float magnitude = std::max({std::abs(box.min.x), std::abs(box.min.y), std::abs(box.max.x), std::abs(box.max.y)});
    const float margin = (shape.kind == Shape2D::Kind::Circle ? shape.radius : 0) + 1e-3f + 1e-4f * magnitude;
    box.min = {box.min.x - margin, box.min.y - margin};
    box.max = {box.max.x + margin, box.max.y + margin};
    return box;
}

bool Apart(const ShapeBox& a, const ShapeBox& b) {
    return a.empty || b.empty || a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
}

}  // namespace

Physics2D::Physics2D(Runtime& runtime) {
    runtime.AddPhaseHook(FramePhase::Late, [this] { Step(); });
}

bool Physics2D::InMask(const Collider2D& collider, int layerMask) {
    if (layerMask == AllLayers) return true;
    const int layer = collider.GetObject().Layer();
    // The range check comes first because a shift by a negative count or by 32 and more is
    // undefined. Mask 5 selects layers 0 and 2: for layer 2, 5 >> 2 leaves 1.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u);
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 point, int layerMask) const {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : colliders_)
        if (InMask(*collider, layerMask) && collider->OverlapPoint(point)) found.push_back(collider);
    return found;
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) const {
    const Vector2 delta = end - start;
    const float length = std::hypot(delta.x, delta.y);
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : colliders_) {
        if (!InMask(*collider, layerMask)) continue;
        if (auto fraction = collider->WorldShape().SegmentEntry(start, end))
            hits.push_back({collider, start + delta * *fraction, *fraction * length, *fraction});
    }
    // Stable, so that hits at equal distance stay in the order of colliders_.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        return x.distance < y.distance;
    });
    return hits;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) const {
    const float length = std::hypot(direction.x, direction.y);
    if (length == 0) return {};
    // Scales direction to the wanted distance: (3, 4) has length 5, so a distance of 10 doubles it
    // to (6, 8).
    return LinecastAll(origin, origin + direction * (distance / length), layerMask);
}

void Physics2D::Add(Collider2D& collider) { colliders_.push_back(&collider); }

// The contacts are erased before any handler runs, so a handler that removes further colliders
// finds contacts_ consistent. A contact whose enter was never told ends without an exit.
void Physics2D::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.a != &collider && contact.b != &collider) return false;
        if (contact.entered) ended.emplace_back(contact.a, contact.b);
        return true;
    });
    for (const auto& [a, b] : ended) TellBoth(a, b, &TriggerHandler::OnTriggerExit2D);
}

// Matches the pair in either order. The result points into contacts_ and must not be used once a
// handler has run, as Remove may have shifted the elements.
Physics2D::Contact* Physics2D::FindContact(const Collider2D* a, const Collider2D* b) {
    auto found = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& contact) {
        return (contact.a == a && contact.b == b) || (contact.a == b && contact.b == a);
    });
    return found == contacts_.end() ? nullptr : &*found;
}

void Physics2D::Step() {
    std::vector<Shape2D> shapes;
    std::vector<ShapeBox> boxes;
    shapes.reserve(colliders_.size());
    boxes.reserve(colliders_.size());
    for (const Collider2D* collider : colliders_) {
        shapes.push_back(collider->WorldShape());
        boxes.push_back(BoxOf(shapes.back()));
    }

    std::vector<Contact> touching;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D* a = colliders_[i];
            Collider2D* b = colliders_[j];
            if ((!a->IsTrigger() && !b->IsTrigger()) || &a->GetObject() == &b->GetObject()) continue;
            if (Apart(boxes[i], boxes[j]) || !shapes[i].Overlaps(shapes[j])) continue;
            const Contact* known = FindContact(a, b);
            touching.push_back({a, b, known && known->entered});
        }
    }
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;
    for (const Contact& contact : contacts_) {
        // Comparing in one order is enough: a precedes b in colliders_, and a collider that leaves
        // and returns at the end has lost its old contacts in Remove.
        const bool still = std::any_of(touching.begin(), touching.end(), [&](const Contact& now) {
            return now.a == contact.a && now.b == contact.b;
        });
        if (!still && contact.entered) ended.emplace_back(contact.a, contact.b);
    }
    // A copy, because the loop below walks touching while handlers may erase from contacts_.
    contacts_ = touching;

    // Handlers may disable or destroy colliders: Remove then ends their contacts, so each contact is
    // looked up again before each object is told.
    for (const auto& [a, b] : ended) TellBoth(a, b, &TriggerHandler::OnTriggerExit2D);
    for (const Contact& pair : touching) {
        // A pair from touching may hold pointers to destroyed colliders; the lookup compares
        // addresses without following them, and a match means that both are still registered.
        Contact* contact = FindContact(pair.a, pair.b);
        if (!contact) continue;
        const TriggerCall call =
            contact->entered ? &TriggerHandler::OnTriggerStay2D : &TriggerHandler::OnTriggerEnter2D;
        // Set before telling, so that a collider removed by an enter handler still gets its exit,
        // and because contact may dangle afterwards. The call is already chosen, so both sides
        // hear the same event.
        contact->entered = true;
        Tell(*pair.a, *pair.b, call);
        if (FindContact(pair.a, pair.b)) Tell(*pair.b, *pair.a, call);
    }
}

}  // namespace engine
