#include "shell/ShellControls.h"

#include "engine/ComponentRegistry.h"
#include "shell/ButtonExtra.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ScrollRectExtra.h"

void RegisterShellControls(engine::ComponentRegistry& registry) {
    registry.Add<ButtonExtra>("ButtonExtra");
    registry.Add<ScrollRectExtra>("ScrollRectExtra");
    registry.Add<ScrollPositionFitter>("ScrollPositionFitter");
}
