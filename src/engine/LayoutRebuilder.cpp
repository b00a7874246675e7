#include "engine/LayoutRebuilder.h"

#include "engine/ContentSizeFitter.h"
#include "engine/LayoutGroup.h"
#include "engine/LayoutSource.h"
#include "engine/LayoutUtility.h"
#include "engine/Object.h"

namespace engine {
namespace {

bool IsController(const Component& component) {
    return dynamic_cast<const LayoutGroup*>(&component) || dynamic_cast<const ContentSizeFitter*>(&component);
}

bool HasEnabledGroup(const Object& object) {
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->IsActiveAndEnabled()) return true;
    return false;
}

}  // namespace

void LayoutRebuilder::Rebuild(Object& root) {
    if (!root.ActiveInHierarchy()) return;
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Apply(root, axis);
    }
}

void LayoutRebuilder::RebuildIfRoot(const Component& controller) {
    Object& object = controller.GetObject();
    for (const auto& component : object.Components()) {
        if (!IsController(*component) || !component->IsActiveAndEnabled()) continue;
        if (component.get() != &controller) return;
        break;
    }
    const Object* parent = object.Parent();
    if (parent && HasEnabledGroup(*parent) && !LayoutUtility::IgnoresLayout(object)) return;
    Rebuild(object);
}

void LayoutRebuilder::Calculate(Object& node, int axis) {
    for (Object* child : node.Children())
        if (child->ActiveInHierarchy()) Calculate(*child, axis);
    for (LayoutSource* source : node.GetComponents<LayoutSource>()) {
        const auto* component = dynamic_cast<const Component*>(source);
        if (!component || component->IsActiveAndEnabled()) source->CalculateLayoutInput(axis);
    }
}

void LayoutRebuilder::Apply(Object& node, int axis) {
    for (ContentSizeFitter* fitter : node.GetComponents<ContentSizeFitter>())
        if (fitter->IsActiveAndEnabled()) fitter->SetLayout(axis);
    for (LayoutGroup* group : node.GetComponents<LayoutGroup>())
        if (group->IsActiveAndEnabled()) group->SetLayout(axis);
    for (Object* child : node.Children())
        if (child->ActiveInHierarchy()) Apply(*child, axis);
}

}  // namespace engine
