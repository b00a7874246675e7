#pragma once
// The objects every run starts with, which later code finds by name.

namespace engine {
class Object;
class Runtime;
}  // namespace engine

/// Builds "SystemCanvas" (with "PopupRoot" and "ErrorPopupRoot"), "MainCanvas", "MainCamera" and
/// "ActionScriptPlayers" as persistent roots; returns the system canvas.
engine::Object& BuildBaseScene(engine::Runtime& runtime);
