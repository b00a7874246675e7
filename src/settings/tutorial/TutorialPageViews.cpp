/*
 * Creates the body and title views of a page by joining the pack's folder, the page name and the
 * view type's own asset name.
 */
#include "settings/tutorial/TutorialPageViews.h"

namespace {

// AssetName brings its own slash: Page01 becomes Page01/Title.prefab for TutorialTitle.
template <typename T>
T* CreateTutorialPageView(const std::string& packName, const std::string& pageName) {
    return ViewBase::CreateView<T>(TutorialPackBundlePath(packName), pageName + T::AssetName);
}

}  // namespace

std::string TutorialPackBundlePath(const std::string& packName) { return "Download/Tutorial/" + packName; }

TutorialContent* TutorialContent::Create(const std::string& packName, const std::string& pageName) {
    return CreateTutorialPageView<TutorialContent>(packName, pageName);
}

TutorialTitle* TutorialTitle::Create(const std::string& packName, const std::string& pageName) {
    return CreateTutorialPageView<TutorialTitle>(packName, pageName);
}
