#pragma once
// Where a boss's banners and marks go on the battle screen.

namespace engine {
class Object;
class Runtime;
}

/// The first "DamagePopupRoot" among "CanvasUI" and its descendants; nullptr when there is none.
engine::Object* BossPopUpRoot(engine::Runtime& runtime);
