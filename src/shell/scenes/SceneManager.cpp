/*
 * Switches the game from scene to scene and keeps the view, the loading overlay and the main menu
 * in step. NextScene accepts or queues a request; Accept fades the overlay in, LoadScene clears
 * the old views, loads the bundle and makes the new view, and that view's FadeFinish fades the
 * overlay out. EndSwitch then takes the next queued request. phase_ records how far the switch has
 * come and decides whether a request waits. On the return from the background the manager also
 * resumes the sound and may send a resume request.
 */
#include "shell/scenes/SceneManager.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/InputServices.h"
#include "engine/Screen.h"
#include "engine/TweenRunner.h"
#include "net/request/NetworkIndicator.h"
#include "script/TimeEventController.h"
#include "sdk/core/WebView.h"
#include "sdk/storage/SceneCache.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/scenes/MainMenuOverlay.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/ViewBase.h"
#include "shell/scenes/Splash.h"
#include "state/PlayerCaches.h"
#include "state/possession/BattleSceneQuery.h"
#include "ui/AlphaUtility.h"
#include "ui/extensions/ScreenFade.h"
#include "ui/TweenExtra.h"

#include <algorithm>

namespace Talvane {

using SceneList::Scene;

namespace {

// A list of exceptions: a scene added to the enum gets the main menu unless it is named here.
bool HasMainMenu(Scene scene) {
    return scene != Scene::Title && scene != Scene::Battle && scene != Scene::Avg && scene != Scene::Splash;
}

// Shop gives "Download/UiScene/Pack_Shop", and "Shop.prefab" for the template.
std::string SceneBundle(Scene scene) { return SceneManager::ScenePackPrefix + SceneList::Name(scene); }
std::string SceneTemplate(Scene scene) { return SceneList::Name(scene) + ".prefab"; }

/// The mirror asks whether a battle runs; the answer is read off the manager's instance.
class ActiveBattleScene final : public BattleSceneQuery {
public:
    // Turns true as soon as a switch to the battle is accepted, before its view exists, because
    // Accept sets activeScene_ at once.
    bool IsBattleSceneActive() const override {
        const SceneManager* manager = SceneManager::Instance();
        return manager && manager->ActiveScene() == Scene::Battle;
    }
};

ActiveBattleScene& BattleScene() {
    static ActiveBattleScene query;
    return query;
}

}  // namespace

// A second manager destroys its own object and registers nothing. Start, OnDestroy and
// OnApplicationPause compare instance_ with this, so the duplicate's callbacks leave the first
// manager's registrations alone.
void SceneManager::SetUp() {
    if (instance_ && instance_ != this) {
        GetRuntime().Destroy(GetObject());
        return;
    }
    instance_ = this;
    surroundings_.Register();
    SetBattleSceneQuery(&BattleScene());
    if (Splash* splash = AssetBundleCache::CreateView<Splash>(SceneBundle(Scene::Splash), SceneTemplate(Scene::Splash),
                                                             &GetObject())) {
        engine::Object& view = splash->GetObject();
        view.SetName(SceneList::Name(Scene::Splash));
        view.SetParent(&GetObject(), false);
        view.SetLocalScale(engine::Vector3::One());
        view.SetLocalPosition({});
        view.SetSiblingIndex(99);
        view.SetActive(true);
    }
    // Set even when the splash view could not be made, so the first switch still takes the path
    // without an overlay. phase_ stays Idle, so that switch is accepted at once.
    activeScene_ = Scene::Splash;
    Init();
}

void SceneManager::Start() {
    if (instance_ != this) return;
    // With nothing saved the value is 1, automatic rotation; 2 fixes landscape right and other
    // values landscape left.
    const int32_t setting = PlayerCaches::GetInt("DisplaySetting", 1);
    engine::Screen& screen = GetRuntime().Service<engine::InputServices>().GetScreen();
    if (setting == 1) screen.SetOrientation(engine::ScreenOrientation::AutoRotation);
    else if (setting == 2) screen.SetOrientation(engine::ScreenOrientation::LandscapeRight);
    else screen.SetOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void SceneManager::OnDestroy() {
    if (instance_ != this) return;
    surroundings_.Unregister();
    // Cleared only while it is still this manager's query; one registered by other code in the
    // meantime stays.
    if (&GetBattleSceneQuery() == &BattleScene()) SetBattleSceneQuery(nullptr);
    instance_ = nullptr;
}

void SceneManager::Init() { systemCanvas_ = GetRuntime().Find(SystemCanvasName); }

engine::Object* SceneManager::SceneView(Scene scene) const {
    for (engine::Object* child : GetObject().Children())
        if (child->Name() == SceneList::Name(scene)) return child;
    return nullptr;
}

void SceneManager::NextScene(Scene scene, bool force) {
    if (phase_ == SwitchPhase::Idle) {
        Accept({scene, force});
        return;
    }
    // A forced request is queued too, so that AcceptQueuedForcedSwitch can drop what was waiting
    // before it. During Entering it stays here until LoadScene has made the view.
    queued_.push_back({scene, force});
    // The scene shown may never call FadeFinish (its first request failed): a forced switch, such
    // as the return to the title after a fatal answer, takes its place instead of waiting for it.
    if (force && phase_ == SwitchPhase::WaitingForView) AcceptQueuedForcedSwitch();
}

// With Shop, a forced Title and Gacha waiting, Shop is dropped, Title is accepted and Gacha stays
// queued.
void SceneManager::AcceptQueuedForcedSwitch() {
    const auto forced = std::find_if(queued_.begin(), queued_.end(), [](const Request& request) { return request.force; });
    if (forced == queued_.end()) return;
    // Copied before the erase, which removes the forced request as well and invalidates the
    // iterator.
    const Request request = *forced;
    queued_.erase(queued_.begin(), forced + 1);
    Accept(request);
}

void SceneManager::Accept(Request request) {
    if (request.scene == activeScene_ && !request.force) return;
    const Scene old = activeScene_;
    // A forced request for the active scene makes prevScene_ equal to activeScene_, which
    // DestroyScene reads as a reload.
    prevScene_ = old;
    activeScene_ = request.scene;
    phase_ = SwitchPhase::Entering;
    // Leaving the splash creates no overlay; with loading_ empty, FadeFinish later ends the switch
    // without a fade.
    if (old == Scene::Splash) {
        StartRoutine(LoadScene());
        return;
    }
    // A forced switch can replace one whose overlay is still up, so the old overlay goes before
    // the new one is made.
    if (loading_) GetRuntime().DestroyImmediate(*loading_);
    engine::Object* overlay = AssetBundleCache::GetInstantiatedTemplate(
        std::string(CommonBundle) + "/" + LoadingTemplate, systemCanvas_.Get());
    // Without the template an empty object stands in, so the steps below still have an overlay to
    // place and fade.
    if (!overlay) overlay = &GetRuntime().CreateObject(LoadingName, systemCanvas_.Get());
    overlay->SetParent(systemCanvas_.Get(), false);
    // Inserts the overlay at the position of the error popup root. The index means something only
    // when both have the same parent.
    if (engine::Object* errorRoot = PopupBase::ErrorParentNode(); errorRoot && errorRoot->Parent() == overlay->Parent())
        overlay->SetSiblingIndex(errorRoot->SiblingIndex());
    overlay->SetName(LoadingName);
    loading_ = overlay;
    AlphaUtility::AlphaObj(overlay, 0);
    TweenExtra::FadeTo(*overlay, 1, LoadingFadeInTime, 0, engine::TweenLoop::None, engine::Ease::linear,
                       [self = engine::Ref<SceneManager>(this)] {
                           if (self) self->FadeIn();
                       });
}

// Runs when the overlay's fade-in has ended, so the old views are destroyed behind it.
void SceneManager::FadeIn() {
    StartRoutine(LoadScene());
    InputListener::m_AndroidBackButtonEndLoading = false;
}

engine::Routine SceneManager::LoadScene() {
    DestroyScene();
    // Destroy takes effect at the end of the frame, so the old views are gone before the new
    // bundle loads.
    co_await engine::NextFrame{};
    // Copied because activeScene_ can change while this routine still runs: a view that calls
    // FadeFinish in its set-up, with no overlay, ends the switch, and EndSwitch may accept the
    // next request.
    const Scene scene = activeScene_;
    std::optional<engine::Routine> preload;
    if (scene == Scene::Battle) preload = GetSceneNeighbours().BattlePreload();
    // Reached by the scenes other than Battle, and by Battle when the neighbours supply no
    // preload.
    if (!preload) preload = AssetBundleCache::LoadAssetBundleAsync(SceneBundle(scene));
    while (preload->Advance()) co_await engine::NextFrame{};
    // The switch emptied the asset cache: the templates of the scene's bundle and of the main menu over
    // it, with the pictures they name, are decoded on worker threads behind the overlay, so that the
    // frames that build the views only instantiate them.
    std::vector<std::string> templates{SceneBundle(scene)};
    if (HasMainMenu(scene))
        if (std::string menu = GetMainMenuOverlay().BundlePath(); !menu.empty()) templates.push_back(std::move(menu));
    engine::Routine decode = AssetBundleCache::DecodeTemplatesAsync(std::move(templates));
    while (decode.Advance()) co_await engine::NextFrame{};
    if (std::optional<engine::Routine> pictures = GetSceneNeighbours().ViewPreload(scene))
        while (pictures->Advance()) co_await engine::NextFrame{};

    // The loads above wait for worker threads, for as many frames as the machine takes.
    if (TimeEventController* events = TimeEventController::getInstance()) events->SetAnimationTime(0);
    // The view may call FadeFinish while it sets itself up.
    phase_ = SwitchPhase::WaitingForView;
    ViewBase* view = AssetBundleCache::CreateView<ViewBase>(SceneBundle(scene), SceneTemplate(scene), &GetObject());
    if (!view) {
        // The content layer has logged why. Left here the player would face the overlay alone: back to
        // the scene they came from, unless that one is what failed to come back.
        EndSwitch();
        ReturnFromMissingView(scene);
        co_return;
    }
    returningFromMissingView_ = false;
    engine::Object& object = view->GetObject();
    object.SetName(SceneList::Name(scene));
    object.SetParent(&GetObject(), false);
    object.SetSiblingIndex(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSeFrequencyRatio(1);
    // DestroyScene spares the child named "MainMenu", so the previous menu stays until the new
    // view exists. A switch that fails to make its view leaves it in place.
    if (mainMenu_) {
        GetMainMenuOverlay().DisappearImmediately(*mainMenu_);
        mainMenu_ = nullptr;
    }
    if (HasMainMenu(scene)) {
        MainMenuOverlay& overlay = GetMainMenuOverlay();
        if (engine::Object* menu = overlay.Create(GetObject())) {
            menu->SetParent(&GetObject(), false);
            mainMenu_ = menu;
            overlay.Appear(*menu);
            if (scene == Scene::MyPage) overlay.OpenImmediately(*menu);
        }
    }
    // A forced switch asked for while this one was entering does not wait for the view's FadeFinish.
    if (phase_ == SwitchPhase::WaitingForView) AcceptQueuedForcedSwitch();
}

// If Shop, entered from MyPage, has no view, the manager switches back to MyPage. If MyPage then
// has none either, the flag is still set and the return stops with a log entry, so the two scenes
// cannot alternate forever.
void SceneManager::ReturnFromMissingView(Scene scene) {
    if (phase_ != SwitchPhase::Idle) return;  // a queued request leaves already
    const std::string missing = "scene manager: the scene " + SceneList::Name(scene) + " has no view, ";
    if (returningFromMissingView_ || prevScene_ == Scene::None || prevScene_ == Scene::Splash || prevScene_ == scene) {
        engine::Log(engine::LogLevel::Error, missing + "nowhere to go back to");
        returningFromMissingView_ = false;
        return;
    }
    engine::Log(engine::LogLevel::Error, missing + "back to " + SceneList::Name(prevScene_));
    returningFromMissingView_ = true;
    Accept({prevScene_, false});
}

void SceneManager::DestroyScene() {
    PopupBase::CloseAllImmediately();
    const std::string& active = SceneList::Name(activeScene_);
    const bool reload = activeScene_ == prevScene_;
    for (engine::Object* child : GetObject().Children()) {
        if (child->Name() == MainMenuOverlay::ObjectName) continue;
        // A child that already bears the new scene's name is kept, except on a reload, where the
        // view to be replaced has that very name.
        if (child->Name() == active && !reload) continue;
        GetRuntime().Destroy(*child);
    }
    Tessera::SceneCache::OnSceneChanged();
    GetScreenFade().Cleanup();
    if (TimeEventController* events = TimeEventController::getInstance()) {
        // Each scene has its timed events to itself: none left over and not paused; its clock starts
        // from 0 with its view (LoadScene).
        events->ClearAll();
        events->SetPause(false);
    }
    AssetBundleCache::ClearAssetCache();
}

void SceneManager::FadeFinish(std::function<void()> action) {
    if (phase_ == SwitchPhase::Entering) {
        // The view of a scene that a forced switch replaced, before the switch destroys it.
        engine::Log(engine::LogLevel::Warning, "scene manager: FadeFinish before the scene's view was made, ignored");
        return;
    }
    act_ = std::move(action);
    // From here a forced switch no longer replaces this one: requested during the fade-out, it
    // waits in the queue until Finish.
    if (phase_ == SwitchPhase::WaitingForView) phase_ = SwitchPhase::Leaving;
    if (!loading_) {
        EndSwitch();
        return;
    }
    TweenExtra::FadeTo(*loading_, 0, LoadingFadeOutTime, 0, engine::TweenLoop::None, engine::Ease::linear,
                       [self = engine::Ref<SceneManager>(this)] {
                           if (self) self->Finish();
                       });
}

void SceneManager::Finish() {
    // The action runs before EndSwitch, while the switch still counts as Leaving, so a NextScene
    // inside it is queued and accepted below. Emptying act_ first keeps a new action stored during
    // the call from being overwritten afterwards.
    if (act_) std::exchange(act_, {})();
    if (loading_) GetRuntime().Destroy(*loading_);
    // Must be cleared before EndSwitch, which may accept the next request and store a new overlay
    // here.
    loading_ = nullptr;
    InputListener::m_AndroidBackButtonEndLoading = true;
    EndSwitch();
}

void SceneManager::EndSwitch() {
    phase_ = SwitchPhase::Idle;
    // Accept leaves phase_ Idle when it ignores a request, so the loop moves on. After arriving in
    // Shop, a queued plain Shop is dropped and a Title behind it is accepted, which sets Entering
    // and ends the loop.
    while (phase_ == SwitchPhase::Idle && !queued_.empty()) {
        const Request next = queued_.front();
        queued_.pop_front();
        Accept(next);
    }
}

void SceneManager::OnApplicationPause(bool paused) {
    if (instance_ != this || activeScene_ == Scene::Splash) return;
    SoundManager* sound = SoundManager::Instance();
    if (paused) {
        if (sound) sound->onPause();
        return;
    }
    // Sound resumes even when the request below is held back.
    if (sound) sound->onResume();
    if (!ResumeRequestSuppressed()) SendResume();
}

// The first condition met decides. A popup root that does not exist counts as having no web view
// or error popup open.
bool SceneManager::ResumeRequestSuppressed() const {
    if (activeScene_ == Scene::Title || activeScene_ == Scene::Battle) return true;
    if (NetworkIndicator::AnyShown()) return true;
    if (const engine::Object* popupRoot = PopupBase::ParentNode())
        if (!popupRoot->GetComponentsInChildren<Tessera::Web::WebView>().empty()) return true;
    if (GetSceneNeighbours().DrawPresentationOpen(GetObject())) return true;
    if (const engine::Object* errorRoot = PopupBase::ErrorParentNode())
        if (!errorRoot->GetComponentsInChildren<PopupBase>().empty()) return true;
    return false;
}

void SceneManager::SendResume() {
    auto indicator = NetworkIndicator::Create("application/resume");
    indicator->SetSuccessAction([](NetworkIndicator&) {});
    indicator->Appear();
}

}  // namespace Talvane
