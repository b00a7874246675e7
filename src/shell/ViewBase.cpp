/*
 * Runs a view's life as routines: Appear and Disappear each start a sequence that raises hooks and
 * events around an animation. Launch takes a routine's first step at once and lists it only if it
 * paused; Update advances the listed ones every frame. The animation is a listed routine of its
 * own, and its sequence waits until it has left the list. The disappear sequence ends by
 * destroying the object, and OnDestroy gives back what the view holds.
 */
#include "shell/ViewBase.h"

#include "content/AssetBundleCache.h"
#include "content/OwnMaterial.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"
#include "shell/InputListener.h"
#include "shell/ViewActionScripts.h"

#include <algorithm>
#include <utility>
#include <vector>

engine::Object* ViewBase::InstantiateTemplate(const std::string& bundlePath, const std::string& templatePath,
                                              engine::Object* parent) {
    if (!parent && !engine::Runtime::Current()) return nullptr;
    const std::string path = bundlePath + "/" + templatePath;
    if (auto loaded = AssetBundleCache::LoadAssetBundle(bundlePath); !loaded) {
        engine::Log(engine::LogLevel::Error, "view " + path + ": " + loaded.Error());
        return nullptr;
    }
    engine::Object* root = AssetBundleCache::GetInstantiatedTemplate(path, parent);
    if (!root) engine::Log(engine::LogLevel::Error, "view " + path + ": no such template");
    return root;
}

// The view is the key of the borrow: OnDestroy returns its bundles through CollectAssetBundle with
// the same object.
void ViewBase::LendBundle(const std::string& bundlePath, const ViewBase& view) {
    AssetBundleCache::RegisterBorrower(bundlePath, &view);
}

void ViewBase::SetUp() {
    const std::string fileName = ConstantAnimationFileName();
    const std::string tag = ConstantAnimationTag();
    if (!fileName.empty() && !tag.empty())
        constantActionScript_ = GetViewActionScripts().CreatePlayObject(fileName, tag, GetObject());
}

void ViewBase::OnDestroy() {
    // Destroying the component is enough with the default player, whose OnDestroy takes its object
    // along.
    if (engine::Component* player = constantActionScript_.Get()) GetRuntime().Destroy(*player);
    AssetBundleCache::CollectAssetBundle(*this);
    OwnMaterial::DestroyCopies(GetObject(), true);
    destroyEvent_.Raise(*this);
    // The routines end with the view while its tree still stands: the clean-ups of a routine dropped
    // mid-way may walk the tree, which is freed before the view's own destructor runs.
    const std::vector<Enumerator> routines = std::exchange(enumeratorList_, {});
}

void ViewBase::Update() {
    std::vector<Enumerator> finished;
    // The length is read again before every element: routines started during the pass run in it.
    for (std::size_t i = 0; i < enumeratorList_.size(); ++i) {
        const Enumerator routine = enumeratorList_[i];  // kept alive should the routine clear the list
        if (!routine->Advance()) finished.push_back(routine);
    }
    // Removal waits until the pass is over so that the indexes hold, and goes by handle because a
    // routine may have cleared or shortened the list meanwhile.
    std::erase_if(enumeratorList_, [&](const Enumerator& routine) {
        return std::find(finished.begin(), finished.end(), routine) != finished.end();
    });
}

void ViewBase::Appear() { StartAppear(false); }
void ViewBase::AppearImmediately() { StartAppear(true); }
void ViewBase::Disappear() { StartDisappear(false); }
void ViewBase::DisappearImmediately() { StartDisappear(true); }

void ViewBase::StartAppear(bool immediately) {
    if (IsRunningAppearEnumeartor()) return;
    // Stored before Launch, so HasStartedAppear is already true inside OnBeforeAppear.
    appearEnumerator_ = std::make_shared<engine::Routine>(AppearSequence(immediately));
    Launch(appearEnumerator_);
}

void ViewBase::StartDisappear(bool immediately) {
    if (IsRunningDisappearEnumeartor()) return;
    disappearEnumerator_ = std::make_shared<engine::Routine>(DisappearSequence(immediately));
    Launch(disappearEnumerator_);
}

ViewBase::Enumerator ViewBase::StartEnumerator(engine::Routine routine) {
    auto started = std::make_shared<engine::Routine>(std::move(routine));
    Launch(started);
    return started;
}

void ViewBase::Launch(const Enumerator& routine) {
    // The parameter can refer to appearEnumerator_ or disappearEnumerator_, which the routine's
    // own step may replace; the copy keeps the routine alive while it runs.
    const Enumerator keep = routine;
    if (keep->Advance()) enumeratorList_.push_back(keep);
}

void ViewBase::ClearEnumerator(const Enumerator& routine) { std::erase(enumeratorList_, routine); }

void ViewBase::ClearAllEnumerators() { enumeratorList_.clear(); }

bool ViewBase::IsRunningEnumerator(const Enumerator& routine) const {
    return std::find(enumeratorList_.begin(), enumeratorList_.end(), routine) != enumeratorList_.end();
}

// With immediately set no wait is reached, so the sequence completes inside Launch and is never
// listed.
engine::Routine ViewBase::AppearSequence(bool immediately) {
    OnBeforeAppear();
    beforeAppearEvent_.Raise(*this);
    if (!immediately) {
        for (engine::ScrollRect* scroll : GetObject().GetComponentsInChildren<engine::ScrollRect>()) {
            scroll->SetEnabled(false);
            // The horizontal setting decides for both scrollbars.
            if (scroll->HorizontalScrollbarVisibility() == engine::ScrollbarVisibility::Permanent) continue;
            if (engine::Scrollbar* bar = scroll->HorizontalScrollbar()) bar->GetObject().SetActive(false);
            if (engine::Scrollbar* bar = scroll->VerticalScrollbar()) bar->GetObject().SetActive(false);
        }
        // When the view has no in-animation, this routine finishes on its first step, is never
        // listed, and the wait below takes no frame.
        const Enumerator animation = StartEnumerator(AppearEnumerator());
        // A finished routine leaves the list at the end of the pass: its end is seen a frame later.
        while (IsRunningEnumerator(animation)) co_await engine::NextFrame{};
        // Searched again because the scroll areas found before the wait may have been destroyed
        // since.
        for (engine::ScrollRect* scroll : GetObject().GetComponentsInChildren<engine::ScrollRect>())
            scroll->SetEnabled(true);
    }
    afterAppearEvent_.Raise(*this);
    OnAfterAppear();
    // Attached last, so the listener does not exist until the after-appear callbacks and hook have
    // run.
    if (const auto type = InputListenerType()) GetObject().AddComponent(type->make());
}

engine::Routine ViewBase::DisappearSequence(bool immediately) {
    // All of this comes before the first wait, which is why input is gone when Disappear returns.
    // Retiring a listener twice cannot happen: GetInputListener skips retired ones.
    for (ViewBase* view : GetObject().GetComponentsInChildren<ViewBase>()) view->RemoveInputListener();
    RemoveInputListener();
    for (engine::Button* button : GetObject().GetComponentsInChildren<engine::Button>())
        if (button->Interactable()) button->SetEnabled(false);
    OnBeforeDisappear();
    beforeDisappearEvent_.Raise(*this);
    if (!immediately) {
        const Enumerator animation = StartEnumerator(DisappearEnumerator());
        while (IsRunningEnumerator(animation)) co_await engine::NextFrame{};
    }
    afterDisappearEvent_.Raise(*this);
    OnAfterDisappear();
    GetRuntime().Destroy(GetObject());
}

engine::Routine ViewBase::AppearEnumerator() { return PlayAnimation(InAnimationFileName(), InAnimationTag(), false); }

engine::Routine ViewBase::DisappearEnumerator() {
    return PlayAnimation(OutAnimationFileName(), OutAnimationTag(), true);
}

// The strings are taken by value because the routine lives on after the call that made it;
// references to the callers' temporaries would dangle.
engine::Routine ViewBase::PlayAnimation(std::string fileName, std::string tag, bool keepWithView) {
    if (fileName.empty() || tag.empty()) co_return;
    // Shared with the callback, since the player may outlive this routine when the list is cleared
    // mid-animation.
    auto finished = std::make_shared<bool>(false);
    engine::Component* player =
        GetViewActionScripts().PlayAndEndDelete(fileName, tag, [finished] { *finished = true; }, GetObject());
    // Without a player nothing would ever set the flag, so the animation counts as finished.
    if (!player) co_return;
    if (keepWithView) {
        // As a child of the view, the player is destroyed along with it even if the script has not
        // ended.
        player->GetObject().SetParent(&GetObject(), false);
        player->GetObject().SetName("DisappearAnimation");
    }
    while (!*finished) co_await engine::NextFrame{};
}

void ViewBase::RemoveInputListener() {
    if (InputListener* listener = GetInputListener()) listener->Retire();
}

InputListener* ViewBase::GetInputListener() const {
    const auto type = InputListenerType();
    if (!type) return nullptr;
    // The type must match exactly, so a listener of a derived class is not taken for this view's
    // own. Retired ones are passed over, as they can still be attached when a later appear
    // sequence adds a new one.
    for (InputListener* listener : GetObject().GetComponents<InputListener>())
        if (std::type_index(typeid(*listener)) == type->type && !listener->Retired()) return listener;
    return nullptr;
}

// Reaches only listeners attached at this moment; one added by a later appear sequence does not
// inherit the setting.
void ViewBase::SetInteractable(bool interactable) {
    for (ViewBase* view : GetObject().GetComponentsInChildren<ViewBase>())
        if (InputListener* listener = view->GetInputListener()) listener->SetInteractable(interactable);
}
