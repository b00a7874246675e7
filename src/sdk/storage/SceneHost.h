#pragma once
// What the scene transitions need of the engine's scene manager; the engine installs its own host at
// start-up. The default host has no active scene and loads nothing.

#include <cstdint>
#include <memory>
#include <string>

namespace Tessera {

/// The engine's handle of an asynchronous scene load.
class SceneLoadHandle {
public:
    virtual ~SceneLoadHandle() = default;
    virtual bool IsDone() const = 0;
};

class SceneHost {
public:
    virtual ~SceneHost() = default;

    virtual std::string ActiveSceneName() const = 0;
    /// The active scene's position in the application's scene list.
    virtual int32_t ActiveSceneBuildIndex() const = 0;
    /// Loads sceneName in place of every loaded scene.
    virtual void LoadScene(const std::string& sceneName) = 0;
    virtual std::shared_ptr<SceneLoadHandle> LoadSceneAsync(const std::string& sceneName) = 0;

    static SceneHost& Current();
    /// Main thread, at start-up; nullptr restores the default host. The host must outlive its use.
    static void Install(SceneHost* host);
};

}  // namespace Tessera
