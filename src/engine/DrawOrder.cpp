#include "engine/DrawOrder.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

struct SortingGroup {
    std::int32_t order = 0;
    std::vector<Graphic*> graphics;
};

void Collect(const Object& node, int group, std::vector<SortingGroup>& groups) {
    if (!node.ActiveInHierarchy()) return;
    if (const Canvas* canvas = node.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        if (group < 0 || canvas->OverrideSorting()) {
            groups.push_back({canvas->EffectiveSortingOrder(), {}});
            group = static_cast<int>(groups.size()) - 1;
        }
    }
    if (group >= 0)
        for (const auto& component : node.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsActiveAndEnabled())
                groups[group].graphics.push_back(graphic);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), group, groups);
}

}  // namespace

std::vector<Graphic*> DrawOrder::Graphics(const Runtime& runtime) {
    std::vector<SortingGroup> groups;
    for (const Object* root : runtime.Roots()) Collect(*root, -1, groups);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SortingGroup& a, const SortingGroup& b) { return a.order < b.order; });
    std::vector<Graphic*> ordered;
    for (const SortingGroup& group : groups) ordered.insert(ordered.end(), group.graphics.begin(), group.graphics.end());
    return ordered;
}

}  // namespace engine
