/*
 * Builds the popup from its template, renames its object and remembers the node for the icon.
 */
#include "shell/NetworkIndicatorPopup.h"

#include "content/AssetBundleCache.h"
#include "engine/Log.h"

NetworkIndicatorPopup* NetworkIndicatorPopup::Create() {
    NetworkIndicatorPopup* popup = AssetBundleCache::CreateView<NetworkIndicatorPopup>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    engine::Object& object = popup->GetObject();
    object.SetName(ObjectName);
    popup->iconPosition_ = object.Find(IconPositionPath);
    // A template without the node still gives a popup; IconPosition then returns nullptr.
    if (!popup->iconPosition_) engine::Log(engine::LogLevel::Warning, "request indicator: the template has no Ref_IconPosition");
    return popup;
}
