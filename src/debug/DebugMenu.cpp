/*
 * Starts the "OK" action on a freshly made script player shortly after OK is called, and gives a
 * popup button's label its font. OK only starts the routine s, which waits 0.3 seconds and then
 * looks up its objects, so it works on the scene as it is at that time. Missing scene objects are
 * logged and skipped.
 */
#include "debug/DebugMenu.h"

#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/BuiltinTemplate.h"
#include "script/TvActionScript.h"
#include "ui/SceneObjectExtentions.h"

#include <string>

void DebugMenu::OK() { StartRoutine(s()); }

engine::Routine DebugMenu::s() {
    co_await engine::WaitSeconds(0.3f);
    engine::Runtime& runtime = GetRuntime();
    if (engine::Object* tint = runtime.Find(TintName))
        SceneObjectExtentions::SetMultiplicativeColor(*tint, engine::Color{1, 1, 1, 1});
    else
        engine::Log(engine::LogLevel::Warning, std::string("DebugMenu: no \"") + TintName + "\" to tint");
    const std::string name = ScriptName;
    engine::Object* root = runtime.Find(PlayersName);
    if (!root) engine::Log(engine::LogLevel::Warning, std::string("DebugMenu: no \"") + PlayersName + "\", the player stays a root");
    else
        // Every one of the name: an earlier routine of this frame may have left one whose destruction
        // is still queued.
        for (engine::Object* child : root->Children())
            if (child->Name() == name) runtime.Destroy(*child);
    auto& player = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, PlayerTemplate, name);
    player.Setup(name, nullptr);
    player.LoadAction("OK");
    engine::Object& object = player.GetObject();
    if (root) object.SetParent(root, true);
    // Set after the parenting, which keeps the world position: zero then means the root's origin,
    // or the scene's without a root.
    object.SetLocalPosition({0, 0, 0});
    object.SetName(name);
}

void DebugMenuPopupButton::SetUp() {
    auto* label = GetObject().GetComponent<engine::Text>();
    if (!label) return;
    // Without the font the label keeps the one it has.
    if (auto font = AssetBundleCache::GetFont(FontPath)) label->SetFont(std::move(font));
    else engine::Log(engine::LogLevel::Warning, std::string("DebugMenuPopupButton: no font ") + FontPath);
}
