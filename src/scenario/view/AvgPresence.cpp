/*
 * Keeps the story views in a list owned by the runtime and answers from it whether one of them is
 * on an active object. Without a runtime or a list the answer is no.
 */
#include "scenario/view/AvgPresence.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "scenario/view/Avg.h"

#include <algorithm>
#include <vector>

namespace {

/// The runtime's Avg views made so far; a destroyed one's handle reads empty.
struct AvgViews {
    explicit AvgViews(engine::Runtime&) {}
    std::vector<engine::Ref<Avg>> views;
};

}  // namespace

bool AvgPresence::StoryViewPresent() const {
    const engine::Runtime* runtime = engine::Runtime::Current();
    const AvgViews* known = runtime ? runtime->ExistingService<AvgViews>() : nullptr;
    return known && std::any_of(known->views.begin(), known->views.end(), [](const engine::Ref<Avg>& view) {
               const Avg* avg = view.Get();
               return avg && avg->GetObject().ActiveInHierarchy();
           });
}

void AvgPresence::Add(Avg& view) {
    std::vector<engine::Ref<Avg>>& views = view.GetRuntime().Service<AvgViews>().views;
    // Handles of destroyed views are dropped at each add, so the list does not grow with every
    // scene.
    std::erase_if(views, [](const engine::Ref<Avg>& known) { return !known; });
    views.emplace_back(&view);
}
