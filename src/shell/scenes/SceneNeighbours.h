#pragma once
// What the scene manager, the login and the request layer ask of the battle and the draw
// presentation. Until those register themselves, the battle has no preloader of its own (its bundle
// loads like any other scene's), a quest start answer is not taken up, no battle is left and no draw
// presentation is ever open.

#include "engine/Routine.h"
#include "shell/scenes/SceneList.h"
#include "state/SeamRegistration.h"

#include <optional>

namespace engine {
class Object;
}  // namespace engine
namespace net::wire {
struct ResponseData;
}  // namespace net::wire

class SceneNeighbours {
public:
    virtual ~SceneNeighbours() = default;
    /// The battle's preloader, advanced once a frame until it ends; none: load the battle bundle.
    virtual std::optional<engine::Routine> BattlePreload() { return std::nullopt; }
    /// What the scene's view shows at its start from other bundles, loaded behind the overlay once
    /// the scene's bundle is, advanced once a frame until it ends; none: nothing is.
    virtual std::optional<engine::Routine> ViewPreload(SceneList::Scene /*scene*/) { return std::nullopt; }
    /// Takes up a quest start (or restart) answer: sets the battle up, backs it up and enters the
    /// battle scene.
    virtual void OnRequestQuestStartSuccess(const net::wire::ResponseData& /*answer*/) {}
    /// Starts the running battle's transition to the scene that follows it; nothing outside a battle.
    virtual void JumpBattleToNextScene() {}
    /// Whether an active draw presentation exists below the scene manager's object.
    virtual bool DrawPresentationOpen(const engine::Object& /*sceneRoot*/) const { return false; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetSceneNeighbours(SceneNeighbours* neighbours) { SeamRegistration<SceneNeighbours>::Set(neighbours); }
inline SceneNeighbours& GetSceneNeighbours() { return SeamRegistration<SceneNeighbours>::Get(); }
