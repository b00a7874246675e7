#include "ui/UiViews.h"

#include "engine/ComponentRegistry.h"
#include "ui/NextIcom.h"
#include "ui/ParticleEndDestroy.h"
#include "ui/SortingDrumroll.h"
#include "ui/SortingDrumrollControl.h"
#include "ui/SortingOrder.h"
#include "ui/StateAnimationBehaviour.h"

void RegisterUiViews(engine::ComponentRegistry& registry) {
    registry.Add<SortingOrder>("SortingOrder");
    registry.Add<SortingDrumroll>("SortingDrumroll");
    registry.Add<SortingDrumrollControl>("SortingDrumrollControl");
    registry.Add<StateAnimationBehaviour>("StateAnimationBehaviour");
    registry.Add<NextIcom>("NextIcom");
    registry.Add<ParticleEndDestroy>("ParticleEndDestroy");
}
