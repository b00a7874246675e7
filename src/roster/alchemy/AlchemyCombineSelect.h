#pragma once
// The alchemy selection scene: the grid page of the owned equipment to combine, the count chosen, the
// glint cost against the glint held, the held auxiliary materials, and the two modes: ten pieces of one
// rarity combined into one, or one piece transformed with the auxiliary material of its rarity.

#include "shell/ViewBase.h"

class AlchemyCombineSelectPage;

/// Main thread only.
class AlchemyCombineSelect final : public ViewBase {
public:
    /// The scene's view of the current runtime; nullptr while that scene is not shown.
    static AlchemyCombineSelect* Find();
    /// Replaces the grid page by a new one (the old one disappears first); the selection starts empty.
    void StartPageTransition();
    /// The grid page under the page position; nullptr while none is there.
    AlchemyCombineSelectPage* Page() const;
};
