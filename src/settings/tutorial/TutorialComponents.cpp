#include "settings/tutorial/TutorialComponents.h"

#include "engine/ComponentRegistry.h"
#include "settings/tutorial/TutorialActionScript.h"

void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
    registry.Add<TutorialActionScript>("TutorialActionScript");
}
