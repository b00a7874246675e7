/*
 * Flattens the scene into one back-to-front list. A depth-first walk puts graphics into the group
 * of their canvas and gives each mesh renderer a group of its own, then the groups are sorted and
 * joined. The list is rebuilt on every call, and the graphics query filters the same list so that
 * both orders agree.
 */
#include "engine/DrawOrder.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

struct SortingGroup {
    std::int32_t order = 0;
    std::vector<DrawItem> items;
};

/// group: the index of the canvas group the node's graphics join; -1 outside canvases, and under a
/// disabled canvas, where graphics are not drawn.
void Collect(const Object& node, int group, bool underDisabledCanvas, std::vector<SortingGroup>& groups) {
    // Returning here skips the whole subtree, as nothing below an inactive object is active.
    if (!node.ActiveInHierarchy()) return;
    // Below a disabled canvas, nested canvases are not looked at, so even an enabled one that
    // overrides sorting opens no group. Otherwise a nested canvas without an override leaves its
    // graphics in the group of the canvas above.
    if (const Canvas* canvas = node.GetComponent<Canvas>(); canvas && !underDisabledCanvas) {
        if (!canvas->Enabled()) {
            underDisabledCanvas = true;
            group = -1;
        } else if (group < 0 || canvas->OverrideSorting()) {
            groups.push_back({canvas->EffectiveSortingOrder(), {}});
            // The group is passed on as an index because later additions may reallocate the
            // vector, which would break a pointer or reference.
            group = static_cast<int>(groups.size()) - 1;
        }
    }
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (group >= 0 && graphic->IsActiveAndEnabled()) groups[group].items.push_back({graphic, nullptr});
        } else if (auto* mesh = dynamic_cast<MeshRenderer*>(component.get()); mesh && mesh->IsActiveAndEnabled()) {
            // The current index is left alone, so graphics after the mesh still join their
            // canvas's group.
            groups.push_back({mesh->SortingOrder(), {{nullptr, mesh}}});
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), group, underDisabledCanvas, groups);
}

}  // namespace

std::vector<DrawItem> DrawOrder::Items(const Runtime& runtime) {
    std::vector<SortingGroup> groups;
    for (const Object* root : runtime.Roots()) Collect(*root, -1, false, groups);
    // Groups were added in tree order, and the stable sort keeps that order among equals: orders
    // 0, 5, 0 come out as first, third, second. Group indices mean nothing after this point.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SortingGroup& a, const SortingGroup& b) { return a.order < b.order; });
    std::vector<DrawItem> ordered;
    for (const SortingGroup& group : groups) ordered.insert(ordered.end(), group.items.begin(), group.items.end());
    return ordered;
}

std::vector<Graphic*> DrawOrder::Graphics(const Runtime& runtime) {
    std::vector<Graphic*> graphics;
    for (const DrawItem& item : Items(runtime))
        if (item.graphic) graphics.push_back(item.graphic);
    return graphics;
}

}  // namespace engine
