#pragma once
// The view of a full-screen effect laid over or under a scene: a content template whose objects,
// particles and animations play by themselves.

#include "shell/ViewBase.h"

/// No behaviour of its own beyond the view's: an effect that ends destroys its object, which raises
/// the view's destroy event.
class EnvEffect : public ViewBase {};
