#include "ui/UiViews.h"

#include "engine/ComponentRegistry.h"
#include "ui/SortingDrumroll.h"
#include "ui/SortingDrumrollControl.h"
#include "ui/SortingOrder.h"

void RegisterUiViews(engine::ComponentRegistry& registry) {
    registry.Add<SortingOrder>("SortingOrder");
    registry.Add<SortingDrumroll>("SortingDrumroll");
    registry.Add<SortingDrumrollControl>("SortingDrumrollControl");
}
