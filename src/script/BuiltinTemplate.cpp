/*
 * Looks a template up among the built-in assets and instantiates it; a missing bundle or template
 * still yields an object.
 */
#include "script/BuiltinTemplate.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"

engine::Object& BuiltinTemplate::Instantiate(engine::Runtime& runtime, std::string_view path, const std::string& user) {
    const auto builtins = AssetBundleCache::Builtins();
    if (const auto view = builtins ? builtins->Load<engine::ViewTemplate>(path) : nullptr) return view->Instantiate(runtime);
    engine::Log(engine::LogLevel::Error,
                "action script " + user + ": no built-in template " + std::string(path) + ", made without it");
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    return runtime.CreateObject(std::string(path.substr(path.rfind('/') + 1)));
}
