#pragma once
// A named node of the scene tree: children, activity, placement and components.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/TypeId.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Runtime;

class Object : public Trackable {
public:
    ~Object() override;

    Runtime& GetRuntime() const { return *runtime_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    // Hierarchy.
    Object* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Object& Child(std::size_t index) const { return *children_.at(index); }
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// Moves the object among its siblings; an index past either end clamps to that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Reparents (nullptr: to the roots). keepWorldPlacement recomputes the local placement so that
    /// the world placement stays; otherwise the local placement stays. A parent that is the object
    /// itself or lies below it is refused (logged, nothing changed).
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    bool IsChildOf(const Object& ancestor) const;
    /// Finds a descendant by a "/"-separated path of names, inactive ones included; nullptr if absent.
    Object* Find(std::string_view path) const;
    /// The first object of the name depth first: this object, then its descendants in child order,
    /// inactive ones included; nullptr if none.
    Object* FindDescendant(std::string_view name) const;
    /// The nearest object of the name above this one (this one not included); nullptr if none.
    Object* FindAncestor(std::string_view name) const;
    Object& CreateChild(std::string name);

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Roots marked so survive Runtime::UnloadScene.
    bool Persistent() const { return persistent_; }

    // Placement.
    // World placements are kept until the object's or an ancestor's local placement or parent changes.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    float LocalEulerZ() const { return localRotation_.EulerZ(); }
    void SetLocalEulerZ(float degrees) { SetLocalRotation(Quaternion::FromEulerZ(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    /// The product of the scales from the root down (exact without rotated, non-uniform parents).
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// Four points at once (a rectangle's corners), as TransformPoint gives each.
    std::array<Vector3, 4> TransformPoints(const std::array<Vector3, 4>& local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// A world direction in this object's frame: its rotation and scale undone, its position left out.
    Vector3 InverseTransformDirection(Vector3 world) const;

    // Components.
    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component of the type, and all of them. Which components are of a type is kept until
    /// the object's components change, so that asking again costs no cast.
    template <typename T> T* GetComponent() const;
    /// The component of the type, added when the object has none.
    template <typename T> T& GetOrAddComponent();
    template <typename T> std::vector<T*> GetComponents() const;
    /// Depth first, this object first; inactive objects only when asked for.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then up to the root.
    template <typename T> T* GetComponentInParent() const;

private:
    friend class Runtime;
    friend class Component;
    Object(Runtime& runtime, std::string name);

    /// Which components are of a type (the first, nullptr for none; bit i for component i, when the
    /// object has no more than 64), kept until the components change.
    struct FoundComponent {
        TypeId type;
        const void* first;
        std::uint64_t matches;
        bool allMatched;
    };
    static constexpr std::size_t MatchedComponents = 64;
    /// The world placement of the object, computed in one pass from the root down.
    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    template <typename Visit> void VisitDepthFirst(bool includeInactive, Visit&& visit) const;
    template <typename T> const FoundComponent& Found() const;
    void ComponentsChanged() { found_.clear(); }
    WorldPlacement World() const;
    /// Forgets the world placements of the object and its descendants.
    void PlacementChanged();
    void UpdateActiveInHierarchy();
    std::vector<std::unique_ptr<Object>>& SiblingList() const;

    Runtime* runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<FoundComponent> found_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    // Known only with the placements of all ancestors; an object that does not know its placement has
    // descendants that do not either.
    mutable WorldPlacement world_;
    mutable bool worldKnown_ = false;
};

template <typename T, typename... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must be a Component");
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T& Object::GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return *found;
    return AddComponent<T>();
}

template <typename T>
const Object::FoundComponent& Object::Found() const {
    const TypeId type = TypeIdOf<T>();
    for (const FoundComponent& known : found_)
        if (known.type == type) return known;
    FoundComponent found{type, nullptr, 0, components_.size() <= MatchedComponents};
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const auto* typed = dynamic_cast<const T*>(components_[i].get());
        if (!typed || components_[i]->destroying_) continue;
        if (!found.first) found.first = typed;
        if (i < MatchedComponents) found.matches |= std::uint64_t{1} << i;
    }
    return found_.emplace_back(found);
}

template <typename T>
T* Object::GetComponent() const {
    return static_cast<T*>(const_cast<void*>(Found<T>().first));
}

template <typename T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    const FoundComponent& known = Found<T>();
    if (!known.allMatched) {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroying_) found.push_back(typed);
        return found;
    }
    for (std::uint64_t rest = known.matches; rest != 0; rest &= rest - 1) {
        Component* component = components_[static_cast<std::size_t>(std::countr_zero(rest))].get();
        if constexpr (std::is_base_of_v<Component, T>) found.push_back(static_cast<T*>(component));
        else found.push_back(dynamic_cast<T*>(component));
    }
    return found;
}

template <typename Visit>
void Object::VisitDepthFirst(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!visit(*this)) return;
    for (const auto& child : children_) child->VisitDepthFirst(includeInactive, visit);
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const Object& node) {
        if (!found) found = node.GetComponent<T>();
        return !found;
    });
    return found;
}

template <typename T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDepthFirst(includeInactive, [&](const Object& node) {
        for (T* component : node.GetComponents<T>()) found.push_back(component);
        return true;
    });
    return found;
}

template <typename T>
T* Object::GetComponentInParent() const {
    for (const Object* node = this; node; node = node->parent_)
        if (T* component = node->GetComponent<T>()) return component;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
