/*
 * Loads one character from a local bundle and keeps switching its motion. Start launches two
 * independent routines that share only testObject: co reads the bundle, builds the character and
 * fills the reference, while co2 runs on its own clock and acts on whatever the reference holds.
 * Neither waits for the other, so co2 may tick before there is a character.
 */
#include "debug/Debug_CharaMotion.h"

#include "content/AssetBundleCache.h"
#include "engine/Bundle.h"
#include "engine/BuiltinResources.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodyImage.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

void SetTestMotion(const engine::Ref<engine::Object>& character, const char* motion) {
    // An empty reference is normal here: the load may still be running or may have failed.
    if (!character) return;
    if (auto* body = character->GetComponent<CharacterBodyBehaviour>()) body->SetMotion(motion, 0);
}

}  // namespace

void Debug_CharaMotion::Start() {
    StartRoutine(co());
    StartRoutine(co2());
}

engine::Routine Debug_CharaMotion::co() {
    const auto builtins = AssetBundleCache::Builtins();
    // Without the built-in resources the root is an empty path, so the bundle path is taken
    // relative to the working directory.
    const std::filesystem::path path = (builtins ? builtins->Root() : std::filesystem::path()) / TestBundlePath;
    // Held by the routine: stopping it while the file is read waits for the read and lets it go.
    auto load = engine::Bundle::FromFileAsync(path);
    // The result is read only after the load reports that it is done.
    co_await engine::WaitUntil([&load] { return load.IsDone(); });
    const auto& loaded = load.Get();
    if (!loaded) {
        engine::Log(engine::LogLevel::Error, "Debug_CharaMotion: no test bundle: " + loaded.Error());
        co_return;
    }
    const std::shared_ptr<engine::Bundle>& bundle = *loaded;
    for (const std::string& name : bundle->AssetNames()) engine::Log(engine::LogLevel::Info, name);
    const auto view = bundle->Load<engine::ViewTemplate>(TestAsset);
    if (!view) {
        engine::Log(engine::LogLevel::Error, std::string("Debug_CharaMotion: the test bundle has no ") + TestAsset);
        // Once the bundle has opened, each way out of the routine unloads it.
        bundle->Unload();
        co_return;
    }
    engine::Object* canvas = GetRuntime().Find(CanvasName);
    if (!canvas) engine::Log(engine::LogLevel::Warning, std::string("Debug_CharaMotion: no \"") + CanvasName + "\", the character stays a root");
    engine::Object& character = view->Instantiate(GetRuntime(), canvas);
    character.SetLocalPosition({0, 0, 0});
    // From here on co2's switches reach the character.
    testObject = character;
    // The packed template carries no frames of its own: its sprite body shows the character's.
    if (auto* body = character.GetComponent<CharacterBodyImage>(); body && body->CharaName().empty()) {
        body->LoadSprite(TestCharacter);
        body->SetMotion("wait", 0);
    }
    engine::Log(engine::LogLevel::Info, character.Name());
    // Unloading comes last because the template was loaded from this bundle and had to be
    // instantiated first.
    bundle->Unload();
}

engine::Routine Debug_CharaMotion::co2() {
    // Real seconds: the viewer's rhythm keeps to the clock whatever the time scale.
    co_await engine::WaitSecondsUnscaled(1);
    // With the first second counted, "atk" comes at 5 s and "step" at 6 s; the round then repeats
    // every 6 s, so the next "atk" is at 11 s.
    for (;;) {
        co_await engine::WaitSecondsUnscaled(4);
        SetTestMotion(testObject, "atk");
        co_await engine::WaitSecondsUnscaled(1);
        SetTestMotion(testObject, "step");
        co_await engine::WaitSecondsUnscaled(1);
    }
}
