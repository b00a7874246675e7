/*
 * Keeps a tree of named objects in which every node sits in a list of owning pointers, either its
 * parent's children or the runtime's roots. Placement is stored relative to the parent; world
 * values are computed on request, cached, and dropped down the subtree when a local value or the
 * parent changes. Activity works the other way: it is pushed down at once, activating or
 * deactivating components on the way. Edits to the tree, names, tags, activity and components are
 * also reported to the runtime.
 */
#include "engine/Object.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cassert>

namespace engine {

Object::Object(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetName(std::string name) {
    runtime_->Rename(*this, std::move(name));
    runtime_->SceneChanged();
}

void Object::SetTag(std::string tag) {
    tag_ = std::move(tag);
    runtime_->SceneChanged();
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Returns a snapshot of plain pointers, so a caller can reorder or reparent while looping;
// ownership stays in children_.
std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

std::vector<std::unique_ptr<Object>>& Object::SiblingList() const {
    return parent_ ? parent_->children_ : runtime_->roots_;
}

// The index is not stored but found by a linear search, so calling this for each sibling costs
// quadratic time.
int Object::SiblingIndex() const {
    const auto& siblings = SiblingList();
    auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    const int from = SiblingIndex();
    // Out-of-range requests go to the nearest end: among four siblings, -1 becomes 0 and 9 becomes
    // 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The target counts positions after the removal: moving A to 2 in A, B, C, D leaves B, C, D,
    // then gives B, C, A, D.
    siblings.insert(siblings.begin() + to, std::move(self));
    runtime_->SceneChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* node = parent_; node; node = node->parent_)
        if (node == &ancestor) return true;
    return false;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // Scripts name parents by label, so a line may name the object itself or one of its children.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log(LogLevel::Error, "SetParent: " + parent->Path() + " lies in " + Path() + ", nothing changed");
        return;
    }
    // The world values must be read before parent_ changes, since they are derived through the old
    // parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    auto& from = SiblingList();
    auto found = std::find_if(from.begin(), from.end(), [&](const auto& s) { return s.get() == this; });
    // The local pointer owns the object between the two lists; erasing the entry without moving it
    // out first would destroy the object.
    auto self = std::move(*found);
    from.erase(found);
    parent_ = parent;
    // SiblingList follows parent_, so this now yields the new parent's list, or the roots when
    // parent is null.
    SiblingList().push_back(std::move(self));
    if (parent) persistent_ = false;
    runtime_->SceneChanged();
    runtime_->LayoutChanged();

    // The reads above filled the cache from the old parent, so it has to be dropped even if the
    // local values stay the same.
    PlacementChanged();
    if (keepWorldPlacement) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        SetLocalScale(parent ? Vector3::Divide(worldScale, parent->LossyScale()) : worldScale);
    }
    UpdateActiveInHierarchy();
}

// Walks one name per step, so "A/B" takes child A, then its child B. An empty path returns this
// object. With duplicate names the first sibling is taken, and a dead end below it does not try
// the next one.
Object* Object::Find(std::string_view path) const {
    const Object* node = this;
    while (node && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto found = std::find_if(node->children_.begin(), node->children_.end(),
                                  [&](const auto& child) { return child->name_ == name; });
        node = found == node->children_.end() ? nullptr : found->get();
    }
    return const_cast<Object*>(node);
}

Object* Object::FindDescendant(std::string_view name) const {
    const Object* found = nullptr;
    VisitDepthFirst(true, [&](const Object& node) {
        // Testing found first keeps the earliest match even if the callback runs again.
        if (!found && node.name_ == name) found = &node;
        return !found;
    });
    return const_cast<Object*>(found);
}

Object* Object::FindAncestor(std::string_view name) const {
    for (Object* node = parent_; node; node = node->parent_)
        if (node->name_ == name) return node;
    return nullptr;
}

Object& Object::CreateChild(std::string name) { return runtime_->CreateObject(std::move(name), this); }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    runtime_->SceneChanged();
    UpdateActiveInHierarchy();
}

void Object::UpdateActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    // Stored before the loops because children read it from their parent, and a nested call
    // compares against it.
    activeInHierarchy_ = active;
    // Index loops: a step may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (active) runtime_->Activate(*components_[i]);
        else runtime_->Deactivate(*components_[i]);
        if (activeInHierarchy_ != active) return;  // a step changed activity again; that call went on
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy();
}

void Object::SetLocalPosition(Vector3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    PlacementChanged();
}

void Object::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    PlacementChanged();
}

void Object::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    PlacementChanged();
}

void Object::PlacementChanged() {
    // A node's world values are computed only after its parent's, so an unknown node has no known
    // descendants and the walk can stop here.
    if (!worldKnown_) return;
    worldKnown_ = false;
    for (const auto& child : children_) child->PlacementChanged();
}

Object::WorldPlacement Object::World() const {
    if (worldKnown_) return world_;
    if (!parent_) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        const WorldPlacement above = parent_->World();
        // Scale, then rotate, then shift: under an unrotated parent at x = 10 with scale 2, local
        // x = 3 gives world x = 16. Scales multiply per axis.
        world_ = {above.position + above.rotation * Vector3::Scale(above.scale, localPosition_),
                  above.rotation * localRotation_, Vector3::Scale(above.scale, localScale_)};
    }
    worldKnown_ = true;
    return world_;
}

Vector3 Object::Position() const { return World().position; }

void Object::SetPosition(Vector3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

Quaternion Object::Rotation() const { return World().rotation; }

void Object::SetRotation(Quaternion world) { SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world); }

Vector3 Object::LossyScale() const { return World().scale; }

Vector3 Object::TransformPoint(Vector3 local) const {
    const WorldPlacement world = World();
    return world.position + world.rotation * Vector3::Scale(world.scale, local);
}

std::array<Vector3, 4> Object::TransformPoints(const std::array<Vector3, 4>& local) const {
    const WorldPlacement world = World();
    std::array<Vector3, 4> points;
    for (std::size_t i = 0; i < local.size(); ++i)
        points[i] = world.position + world.rotation * Vector3::Scale(world.scale, local[i]);
    return points;
}

Vector3 Object::InverseTransformPoint(Vector3 world) const {
    const WorldPlacement placement = World();
    // Undoes TransformPoint in reverse order: with position x = 10, no rotation and scale 2, world
    // x = 16 returns to 3.
    return Vector3::Divide(placement.rotation.Inverse() * (world - placement.position), placement.scale);
}

// Leaves out the position, as a direction has no origin, but still divides by the scale, so the
// length can change.
Vector3 Object::InverseTransformDirection(Vector3 world) const {
    const WorldPlacement placement = World();
    return Vector3::Divide(placement.rotation.Inverse() * world, placement.scale);
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    assert(component && "AddComponent: no component");
    Component& added = *component;
    added.object_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    runtime_->SceneChanged();
    runtime_->LayoutChanged();
    // Attach comes last, when the component already knows its object and is in the list.
    runtime_->Attach(added);
    return added;
}

}  // namespace engine
