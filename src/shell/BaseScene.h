#pragma once
// The objects every run starts with, which later code finds by name.

namespace engine {
class Object;
class Runtime;
}  // namespace engine

/// Builds as persistent roots "SystemAdjustmentCanvas" over "SystemCanvas" (with "PopupRoot" and
/// "ErrorPopupRoot"), "MainAdjustmentCanvas" over "MainCanvas" and "TilePosition", "MainCamera"
/// and "ActionScriptPlayers"; returns the system canvas. Each adjustment canvas is a root canvas
/// scaled from the design size of 1136 x 640 with the canvas below it, and "TilePosition", that
/// size in its middle; the widgets' letterbox components, added by the scene flow, size them to the screen.
engine::Object& BuildBaseScene(engine::Runtime& runtime);
