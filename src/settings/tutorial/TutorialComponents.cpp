/*
 * Enters the tutorial's component types in the registry, each under a text name.
 */
#include "settings/tutorial/TutorialComponents.h"

#include "engine/ComponentRegistry.h"
#include "settings/tutorial/MyPageGuidTutorial.h"
#include "settings/tutorial/Tutorial.h"
#include "settings/tutorial/TutorialActionScript.h"
#include "settings/tutorial/TutorialInputListener.h"
#include "settings/tutorial/TutorialPageViews.h"
#include "settings/tutorial/TutorialPager.h"
#include "settings/tutorial/TutorialPopup.h"

// The type and the string are independent arguments, so renaming a class does not change the name
// it is registered under. A component added to the tutorial needs its own entry here to be found
// by name.
void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
    registry.Add<TutorialActionScript>("TutorialActionScript");
    registry.Add<Tutorial>("Tutorial");
    registry.Add<TutorialPopup>("TutorialPopup");
    registry.Add<TutorialContent>("TutorialContent");
    registry.Add<TutorialTitle>("TutorialTitle");
    registry.Add<TutorialPager>("TutorialPager");
    registry.Add<TutorialInputListener>("TutorialInputListener");
    registry.Add<MyPageGuidTutorial>("MyPageGuidTutorial");
}
