#pragma once
// The two canvases views reach one another through. Scenes built with the aspect-adjusting parents
// hold them as "SystemAdjustmentCanvas/SystemCanvas" and "MainAdjustmentCanvas/MainCanvas"; the
// plain base scene holds them at its root. Either layout is found.

namespace engine {
class Object;
}

class SceneCanvases {
public:
    /// Under which popups live; nullptr when the current runtime has neither form.
    static engine::Object* SystemCanvas();
    /// Under which the scene's own views live.
    static engine::Object* MainCanvas();
};
