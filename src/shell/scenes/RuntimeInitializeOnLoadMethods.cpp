/*
 * Prepares process-wide state on the current runtime: frame rate, touch input, key size, language
 * and cache folder, then the saved caches, metadata and resident bundles. Install registers the
 * login and hooks this preparation to the runtime's load.
 */
#include "shell/scenes/RuntimeInitializeOnLoadMethods.h"

#include "content/AssetBundleCache.h"
#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "sdk/accounts/Config.h"
#include "sdk/core/Language.h"
#include "shell/scenes/LoginRegistration.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"

#include <filesystem>

void RuntimeInitializeOnLoadMethods::OnRuntimeMethodLoad() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    runtime->SetTargetFrameRate(FrameRate);
    runtime->Service<engine::InputServices>().GetInput().SetMultiTouchEnabled(false);
    Tessera::Accounts::Config::SetRsaKeySize(RsaKeySize);
    using Tessera::Localization::Language;
    Language::Initialize("ja_JP", Language::LanguageCodeMap{{"ja_JP", "ja_JP"}, {"en_US", "en_US"}});
    Language::SetCurrentLanguage("ja_JP");
    std::error_code error;
    // The error_code overload reports a failure without a filesystem exception, so start-up goes
    // on after a warning. A folder that already exists is no error.
    std::filesystem::create_directories(GameConfig::GameCachePath(), error);
    if (error) engine::Log(engine::LogLevel::Warning, "cache folder: " + error.message());
    PlayerCaches::Load();
    SaveMasterMetadata::Read();
    SaveResourceMetadata::Read();
    // The cache logs each resident that fails; the client runs on without it.
    static_cast<void>(AssetBundleCache::LoadResidents());
}

void RuntimeInitializeOnLoadMethods::Install(engine::Runtime& runtime) {
    // The login answers the title and the layers below it for the whole process.
    static LoginRegistration login;
    // Static storage keeps the registered object alive after Install returns; a second call
    // registers the same object again.
    login.Register();
    runtime.AddLoadHook(&OnRuntimeMethodLoad);
}
