#include "engine/LayoutRebuilder.h"

#include "engine/ContentSizeFitter.h"
#include "engine/LayoutGroup.h"
#include "engine/LayoutSource.h"
#include "engine/LayoutUtility.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <unordered_map>

namespace engine {
namespace {

/// What the layout of a tree read, in three counts of the runtime's: its objects and components, the
/// rectangles and the layout inputs (LayoutInputsVersion).
struct LayoutStamp {
    std::uint64_t scene = 0, geometry = 0, inputs = 0;
    friend bool operator==(const LayoutStamp&, const LayoutStamp&) = default;
    static LayoutStamp Of(const Runtime& runtime) {
        return {runtime.SceneVersion(), runtime.LayoutVersion(), runtime.LayoutInputsVersion()};
    }
};

/// The stamps taken when each root's layout ended: a root whose stamp still holds would be laid out
/// as it is. A stamp outliving its object never holds, since a destruction changes the scene count.
class LayoutStamps {
public:
    explicit LayoutStamps(Runtime&) {}
    bool Holds(const Object& root, const LayoutStamp& now) const {
        const auto found = stamps_.find(&root);
        return found != stamps_.end() && found->second == now;
    }
    void Take(const Object& root, const LayoutStamp& now) {
        // Forgetting every stamp costs each root one layout more; it keeps the stamps of gone roots few.
        if (stamps_.size() >= MaxStamps && !stamps_.contains(&root)) stamps_.clear();
        stamps_[&root] = now;
    }

private:
    static constexpr std::size_t MaxStamps = 4096;
    std::unordered_map<const Object*, LayoutStamp> stamps_;
};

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
    Runtime& runtime = root.GetRuntime();
    auto& stamps = runtime.Service<LayoutStamps>();
    const LayoutStamp before = LayoutStamp::Of(runtime);
    if (stamps.Holds(root, before)) return;
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Apply(root, axis);
    }
    // Only a layout that changed nothing is known to stay as it is: one that resized rectangles may
    // lay them out otherwise once more (a fitted size feeding a wrapped text), as it does next time.
    if (const LayoutStamp after = LayoutStamp::Of(runtime); after == before) stamps.Take(root, after);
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

// The passes walk the children by index rather than through a copy of the list: a long list's thousands
// of slots would otherwise cost an allocation each.
void LayoutRebuilder::Calculate(Object& node, int axis) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Object& child = node.Child(i); child.ActiveInHierarchy()) Calculate(child, axis);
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
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Object& child = node.Child(i); child.ActiveInHierarchy()) Apply(child, axis);
}

}  // namespace engine
