/*
 * Enters the shell's components in the engine's registry, each under a string equal to its class
 * name.
 */
#include "shell/ShellControls.h"

#include "engine/ComponentRegistry.h"
#include "shell/ButtonExtra.h"
#include "shell/ImageViewerBase.h"
#include "shell/LogButton.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ScrollRectExtra.h"
#include "shell/TouchEffectGenerator.h"

void RegisterShellControls(engine::ComponentRegistry& registry) {
    // View templates refer to these strings, so renaming a class must not change its string
    // without the templates.
    registry.Add<ButtonExtra>("ButtonExtra");
    registry.Add<ScrollRectExtra>("ScrollRectExtra");
    registry.Add<ScrollPositionFitter>("ScrollPositionFitter");
    registry.Add<LogButton>("LogButton");
    registry.Add<ImageViewerBase>("ImageViewerBase");
    registry.Add<TouchEffectGenerator>("TouchEffectGenerator");
}
