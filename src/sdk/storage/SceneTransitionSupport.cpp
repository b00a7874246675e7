/*
 * Passes parameters between scenes by keeping one store per target scene name in the application
 * cache. Storing stamps the parameter with the scene active at that moment, and the target scene
 * later looks its store up under its own name. Switching from "Menu" to "Game" files the store
 * under the prefix plus "Game", and GetPrevSceneName called in "Game" then answers "Menu".
 */
#include "sdk/storage/SceneTransitionSupport.h"

#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/Memory.h"
#include "sdk/storage/SceneHost.h"

#include <stdexcept>
#include <utility>

namespace Tessera {

namespace {

std::string NameOrActive(const std::string& sceneName) {
    return sceneName.empty() ? SceneHost::Current().ActiveSceneName() : sceneName;
}

}  // namespace

void SceneTransitionSupport::ChangeScene(const ISceneTransitionSupport*, const std::string& sceneName,
                                         std::shared_ptr<IMemory> parameter) {
    // Storing must come before loading: the stamp reads the active scene, which the load replaces.
    // An invalid name also throws here, before any load starts.
    StoreSceneParameterCore(sceneName, std::move(parameter));
    SceneHost::Current().LoadScene(sceneName);
}

std::shared_ptr<SceneLoadHandle> SceneTransitionSupport::ChangeSceneAsync(const ISceneTransitionSupport*,
                                                                          const std::string& sceneName,
                                                                          std::shared_ptr<IMemory> parameter) {
    StoreSceneParameterCore(sceneName, std::move(parameter));
    return SceneHost::Current().LoadSceneAsync(sceneName);
}

std::shared_ptr<IMemory> SceneTransitionSupport::GetSceneParameter(const ISceneTransitionSupport*,
                                                                   const std::string& sceneName) {
    return GetSceneParameterCore(sceneName);
}

void SceneTransitionSupport::StoreSceneParameter(const ISceneTransitionSupport*, const std::string& sceneName,
                                                 std::shared_ptr<IMemory> parameter) {
    StoreSceneParameterCore(sceneName, std::move(parameter));
}

void SceneTransitionSupport::DeleteSceneParameter(const ISceneTransitionSupport*, const std::string& sceneName) {
    // An empty name means the active scene; if that has no name either, as with the default host,
    // the key check throws.
    ApplicationCache::Require()->Remove(SceneParameterKey(NameOrActive(sceneName)));
}

std::string SceneTransitionSupport::GetPrevSceneName(const ISceneTransitionSupport*) {
    const std::string active = SceneHost::Current().ActiveSceneName();
    // The active name serves as the fallback too, so a scene entered without a stored parameter
    // reports itself as its predecessor.
    return GetSceneParameterCore(active)->Get<std::string>(PrevSceneNameKey, active);
}

int32_t SceneTransitionSupport::GetPrevScene(const ISceneTransitionSupport*) {
    const std::string active = SceneHost::Current().ActiveSceneName();
    // The store is looked up by scene name; the build index is only the fallback value.
    return GetSceneParameterCore(active)->Get<int32_t>(PrevSceneKey, SceneHost::Current().ActiveSceneBuildIndex());
}

std::shared_ptr<IMemory> SceneTransitionSupport::GetSceneParameterCore(const std::string& sceneName) {
    const std::string key = SceneParameterKey(NameOrActive(sceneName));
    if (auto held = ApplicationCache::Require()->Get<std::shared_ptr<IMemory>>(key)) return held;
    // Callers never get null, but values put into this new store are lost unless it is passed to
    // StoreSceneParameter.
    return std::make_shared<Memory>();
}

void SceneTransitionSupport::StoreSceneParameterCore(const std::string& sceneName,
                                                     std::shared_ptr<IMemory> parameter) {
    // Reusing the held store keeps values from an earlier switch; only the two stamp entries below
    // are overwritten. When none is held, a new store is stamped and filed.
    if (!parameter) parameter = GetSceneParameterCore(sceneName);
    const SceneHost& host = SceneHost::Current();
    parameter->Set<int32_t>(PrevSceneKey, host.ActiveSceneBuildIndex());
    parameter->Set<std::string>(PrevSceneNameKey, host.ActiveSceneName());
    // The name itself is checked only now: a given store already carries the stamp when it fails.
    ApplicationCache::Require()->Set<std::shared_ptr<IMemory>>(SceneParameterKey(sceneName), std::move(parameter));
}

// Every cache key is built here, so no blank name reaches the cache.
std::string SceneTransitionSupport::SceneParameterKey(const std::string& sceneName) {
    ValidateSceneName(sceneName);
    return SceneParameterPrefix + sceneName;
}

void SceneTransitionSupport::ValidateSceneName(const std::string& sceneName) {
    // An empty name has no non-blank character either, so it fails the same test. Blanks around a
    // real name pass and stay part of the key.
    if (sceneName.find_first_not_of(" \t\n\v\f\r") == std::string::npos)
        throw std::invalid_argument("scene name is not valid");
}

}  // namespace Tessera
