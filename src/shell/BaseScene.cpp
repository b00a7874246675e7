#include "shell/BaseScene.h"

#include "engine/Runtime.h"

engine::Object& BuildBaseScene(engine::Runtime& runtime) {
    engine::Object& systemCanvas = runtime.CreateObject("SystemCanvas");
    systemCanvas.CreateChild("PopupRoot");
    systemCanvas.CreateChild("ErrorPopupRoot");
    for (const char* name : {"MainCanvas", "MainCamera", "ActionScriptPlayers"})
        runtime.DontDestroyOnLoad(runtime.CreateObject(name));
    runtime.DontDestroyOnLoad(systemCanvas);
    return systemCanvas;
}
