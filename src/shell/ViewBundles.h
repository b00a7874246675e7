#pragma once
// What views need of the content bundle cache: view templates by bundle and path, lending the
// bundles to the views that use them, and taking them back. Until the bundle cache registers
// itself at start-up, the default finds nothing.

#include "engine/Result.h"
#include "state/SeamRegistration.h"

#include <memory>
#include <string>

namespace engine {
class ViewTemplate;
}  // namespace engine

/// Marks the borrowers of bundles; every view is one.
class IAssetBundleBorrowable {
public:
    virtual ~IAssetBundleBorrowable() = default;
};

class ViewBundles {
public:
    virtual ~ViewBundles() = default;
    /// The template at templatePath inside the bundle ("Download/UiParts/Pack_Badge",
    /// "Badge.prefab"), loading the bundle when it is not loaded; why not when it cannot.
    virtual engine::Result<std::shared_ptr<engine::ViewTemplate>> LoadTemplate(const std::string& bundlePath,
                                                                      const std::string& templatePath);
    /// Records borrower as a borrower of the bundle.
    virtual void Lend(const std::string& /*bundlePath*/, const IAssetBundleBorrowable& /*borrower*/) {}
    /// Drops every borrow of borrower and unloads the bundles no one borrows any more.
    virtual void CollectAssetBundle(const IAssetBundleBorrowable& /*borrower*/) {}
};

/// nullptr restores the default; the cache must outlive its registration.
inline void SetViewBundles(ViewBundles* bundles) { SeamRegistration<ViewBundles>::Set(bundles); }
inline ViewBundles& GetViewBundles() { return SeamRegistration<ViewBundles>::Get(); }
