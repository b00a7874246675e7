/*
 * Holds the scene host in use as a plain, unowned pointer. It starts at a host that does nothing
 * and Install never leaves it null, so Current dereferences it unchecked.
 */
#include "sdk/storage/SceneHost.h"

namespace Tessera {

namespace {

class NoSceneHost final : public SceneHost {
public:
    std::string ActiveSceneName() const override { return {}; }
    int32_t ActiveSceneBuildIndex() const override { return -1; }
    void LoadScene(const std::string&) override {}
    // Callers get a null handle while this host is in place.
    std::shared_ptr<SceneLoadHandle> LoadSceneAsync(const std::string&) override { return nullptr; }
};

SceneHost& NoHost() {
    static NoSceneHost none;
    return none;
}

SceneHost*& InstalledHost() {
    static SceneHost* host = &NoHost();
    return host;
}

}  // namespace

SceneHost& SceneHost::Current() { return *InstalledHost(); }

void SceneHost::Install(SceneHost* host) {
    InstalledHost() = host ? host : &NoHost();
}

}  // namespace Tessera
