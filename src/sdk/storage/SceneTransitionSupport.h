#pragma once
// Scene switches with parameters: a parameter store per target scene, kept in the application cache so
// that it survives the switch, stamped with the scene that was left.

#include "sdk/storage/IMemory.h"
#include "sdk/storage/InvalidCastException.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tessera {

class ISceneTransitionSupport;
class SceneLoadHandle;

/// Main thread. `self` only marks the caller and may be null. An empty scene name stands for the active
/// scene where the operation says so; a name that is empty where a key is needed, or blank, throws
/// std::invalid_argument "scene name is not valid". Without an application cache the operations throw
/// std::runtime_error and change nothing.
class SceneTransitionSupport {
public:
    static constexpr const char* SceneParameterPrefix = "SceneTransitionSupport.Scene.";
    static constexpr const char* PrevSceneKey = "SceneTransitionSupport.PrevScene";
    static constexpr const char* PrevSceneNameKey = "SceneTransitionSupport.PrevSceneName";

    /// StoreSceneParameter, then loads sceneName in place of the loaded scenes.
    static void ChangeScene(const ISceneTransitionSupport* self, const std::string& sceneName,
                            std::shared_ptr<IMemory> parameter);
    /// StoreSceneParameter, then starts loading sceneName; returns the engine's handle of the load.
    static std::shared_ptr<SceneLoadHandle> ChangeSceneAsync(const ISceneTransitionSupport* self,
                                                             const std::string& sceneName,
                                                             std::shared_ptr<IMemory> parameter);
    /// The held store of sceneName (empty: the active scene), or a new, empty Memory that is not stored.
    static std::shared_ptr<IMemory> GetSceneParameter(const ISceneTransitionSupport* self,
                                                      const std::string& sceneName);
    /// The same as a TParam; throws InvalidCastException when the store is of another class.
    template <class TParam>
    static std::shared_ptr<TParam> GetSceneParameter(const ISceneTransitionSupport* self,
                                                     const std::string& sceneName);
    /// Stamps parameter (null: the store held for sceneName) with the active scene and stores it for sceneName.
    static void StoreSceneParameter(const ISceneTransitionSupport* self, const std::string& sceneName,
                                    std::shared_ptr<IMemory> parameter);
    /// Drops the store of sceneName (empty: the active scene).
    static void DeleteSceneParameter(const ISceneTransitionSupport* self, const std::string& sceneName);
    /// The scene active before the switch into the active one; the active scene itself when unknown.
    static std::string GetPrevSceneName(const ISceneTransitionSupport* self);
    static int32_t GetPrevScene(const ISceneTransitionSupport* self);

private:
    static std::shared_ptr<IMemory> GetSceneParameterCore(const std::string& sceneName);
    static void StoreSceneParameterCore(const std::string& sceneName, std::shared_ptr<IMemory> parameter);
    static std::string SceneParameterKey(const std::string& sceneName);
    static void ValidateSceneName(const std::string& sceneName);
};

template <class TParam>
std::shared_ptr<TParam> SceneTransitionSupport::GetSceneParameter(const ISceneTransitionSupport* self,
                                                                  const std::string& sceneName) {
    auto parameter = std::dynamic_pointer_cast<TParam>(GetSceneParameter(self, sceneName));
    if (!parameter) throw InvalidCastException();
    return parameter;
}

}  // namespace Tessera
