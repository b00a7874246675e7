#pragma once
// The selected mark laid over a grid thumbnail of the roster's pickers; its picture lies in its template.

#include "shell/ViewBase.h"

class PossesionThumSelected final : public ViewBase {};
