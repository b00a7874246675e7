#pragma once
// Frame-stepped decodes of a view's pictures ahead of it, behind a scene switch's overlay, and the
// stepping of several such loads side by side.

#include "engine/Routine.h"

#include <string>
#include <vector>

/// Steps every load once a frame until all have ended.
engine::Routine LoadSideBySide(std::vector<engine::Routine> loads);
/// Decodes the pictures at the paths inside the bundle ("/Image/x.png") on worker threads, one step per
/// frame, so that a later read finds them decoded; the bundle is loaded for it and, unless it was
/// loaded or has been lent meanwhile, unloaded again (the pictures stay cached).
engine::Routine PreloadPictures(std::string bundle, std::vector<std::string> insides);
