#pragma once
// The base of every screen, page, popup, list item and widget: a one-time set-up that may start a
// constant animation, appear and disappear sequences around in- and out-animations, five events, and
// a list of step routines the view advances itself once a frame.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

class InputListener;

/// The input-listener class a view attaches at the end of each appear sequence.
struct InputListenerClass {
    std::type_index type;
    std::unique_ptr<InputListener> (*make)();

    template <typename T>
    static InputListenerClass Of() {
        return {typeid(T), [] { return std::unique_ptr<InputListener>(new T()); }};
    }
};

/// Main thread only. Both sequences advance only while the view's object is active.
class ViewBase : public engine::Component, public IAssetBundleBorrowable {
public:
    /// A routine of the view's list; the handle identifies it.
    using Enumerator = std::shared_ptr<engine::Routine>;
    using Action = std::function<void(ViewBase&)>;
    /// Callbacks run in the order added; RemoveLast(key) takes out the occurrence added last.
    using ViewEvent = engine::Event<ViewBase&>;

    /// Instantiates the template of the bundle under parent (a scene root when nullptr), takes the
    /// T on the new root (adding one when the template has none) and lends the bundle to it. The
    /// view's set-up has run when it returns. nullptr (logged) when the template cannot be loaded.
    template <typename T>
    static T* CreateView(const std::string& bundlePath, const std::string& templatePath, engine::Object* parent = nullptr);

    /// Ignored while an appear sequence of this view runs.
    void Appear();
    /// Without in-animation: the whole sequence completes before the call returns.
    void AppearImmediately();
    /// Ignored while a disappear sequence of this view runs. Input is taken away inside the call.
    void Disappear();
    /// Without out-animation; the object is destroyed at the end of the current frame.
    void DisappearImmediately();

    /// Advances the routine once at once and keeps it in the list when it paused.
    Enumerator StartEnumerator(engine::Routine routine);
    /// Drops routines without finishing them.
    void ClearEnumerator(const Enumerator& routine);
    void ClearAllEnumerators();
    bool IsRunningEnumerator(const Enumerator& routine) const;
    bool IsRunningAnyEnumerators() const { return !enumeratorList_.empty(); }
    bool IsRunningAppearEnumeartor() const { return appearEnumerator_ && IsRunningEnumerator(appearEnumerator_); }
    bool IsRunningDisappearEnumeartor() const { return disappearEnumerator_ && IsRunningEnumerator(disappearEnumerator_); }
    /// Whether an appear sequence was ever started: the view has been shown, or is being shown.
    bool HasStartedAppear() const { return appearEnumerator_ != nullptr; }

    void AddBeforeAppearAction(Action action) { beforeAppearEvent_.Add(std::move(action)); }
    void AddAfterAppearAction(Action action) { afterAppearEvent_.Add(std::move(action)); }
    void AddBeforeDisappearAction(Action action) { beforeDisappearEvent_.Add(std::move(action)); }
    void AddAfterDisappearAction(Action action) { afterDisappearEvent_.Add(std::move(action)); }
    void AddDestroyAction(Action action) { destroyEvent_.Add(std::move(action)); }
    ViewEvent& BeforeAppearEvent() { return beforeAppearEvent_; }
    ViewEvent& AfterAppearEvent() { return afterAppearEvent_; }
    ViewEvent& BeforeDisappearEvent() { return beforeDisappearEvent_; }
    ViewEvent& AfterDisappearEvent() { return afterDisappearEvent_; }
    ViewEvent& DestroyEvent() { return destroyEvent_; }

    /// The attached listener of InputListenerType; nullptr before the appear sequence has ended and
    /// from the start of the disappear sequence.
    InputListener* GetInputListener() const;
    /// Switches the listeners of this view and of the active views below it.
    void SetInteractable(bool interactable);

    /// None: the view never gets a listener.
    virtual std::optional<InputListenerClass> InputListenerType() const { return std::nullopt; }
    /// An animation plays only when both its file name and its tag are non-empty.
    virtual std::string ConstantAnimationFileName() const { return {}; }
    virtual std::string ConstantAnimationTag() const { return {}; }
    virtual std::string InAnimationFileName() const { return {}; }
    virtual std::string InAnimationTag() const { return {}; }
    virtual std::string OutAnimationFileName() const { return {}; }
    virtual std::string OutAnimationTag() const { return {}; }

protected:
    /// Starts the constant animation. Overrides call the base first.
    void SetUp() override;
    /// Ends the constant animation, returns the borrowed bundles, destroys the material copies of
    /// the whole tree, raises the destroy event.
    void OnDestroy() override;
    /// Advances the routine list. Overrides call the base first.
    void Update() override;

    /// The in-animation routine: finishes once the in-animation's script has ended.
    virtual engine::Routine AppearEnumerator();
    /// The out-animation routine; its player goes with the view.
    virtual engine::Routine DisappearEnumerator();

    virtual void OnBeforeAppear() {}
    virtual void OnAfterAppear() {}
    virtual void OnBeforeDisappear() {}
    virtual void OnAfterDisappear() {}

private:
    static engine::Object* InstantiateTemplate(const std::string& bundlePath, const std::string& templatePath,
                                               engine::Object* parent);
    /// Records the borrow of the bundle InstantiateTemplate has just loaded.
    static void LendBundle(const std::string& bundlePath, const ViewBase& view);
    void StartAppear(bool immediately);
    void StartDisappear(bool immediately);
    engine::Routine AppearSequence(bool immediately);
    engine::Routine DisappearSequence(bool immediately);
    engine::Routine PlayAnimation(std::string fileName, std::string tag, bool keepWithView);
    void Launch(const Enumerator& routine);
    void RemoveInputListener();

    engine::Ref<engine::Component> constantActionScript_;
    std::vector<Enumerator> enumeratorList_;
    Enumerator appearEnumerator_;
    Enumerator disappearEnumerator_;
    ViewEvent beforeAppearEvent_;
    ViewEvent afterAppearEvent_;
    ViewEvent beforeDisappearEvent_;
    ViewEvent afterDisappearEvent_;
    ViewEvent destroyEvent_;
};

template <typename T>
T* ViewBase::CreateView(const std::string& bundlePath, const std::string& templatePath, engine::Object* parent) {
    engine::Object* root = InstantiateTemplate(bundlePath, templatePath, parent);
    if (!root) return nullptr;
    T* view = root->GetComponent<T>();
    if (!view) view = &root->AddComponent<T>();
    LendBundle(bundlePath, *view);
    return view;
}
