/*
 * Runs the exchange scene, which shows one page at a time for the chosen tab and leads back to the
 * shop. SetUp selects the quest tab, Start makes the view appear once the scene fade has finished,
 * and OnAfterAppear builds the first page through SwitchTab. Taps on a tab take the same path,
 * where a coroutine removes the old page before it creates the new one.
 */
#include "roster/exchange/ExchangeTop.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "home/MainMenu.h"
#include "roster/exchange/ExchangeTopPage.h"
#include "shell/PageSwap.h"
#include "shell/PopupBase.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace {

/// The tabs of the scene and the words of their node names.
constexpr std::array<std::pair<ExchangeType, const char*>, 2> ExchangeTopTabs{
    {{ExchangeType::Quest, "quest"}, {ExchangeType::Event, "event"}}};

void ExchangeTopSetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* node = object.Get()) node->SetActive(active);
}

// A missing scene manager, menu object or menu component counts as closed.
bool ExchangeTopMenuOpen() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    return menu && menu->IsOpen();
}

}  // namespace

ExchangeTop_NodeGroup::ExchangeTop_NodeGroup(const engine::Object& root)
    : BackButton(FindNodeComponent<engine::Button>(root, "Ref_button_back")), PagePosition(root.Find("Ref_PagePosition")) {
    for (const auto& [type, word] : ExchangeTopTabs) {
        // For "quest" the two nodes are "Ref_Tab/Ref_Tab_quest_exchange_on" and the same path
        // ending in "off".
        const std::string path = std::string("Ref_Tab/Ref_Tab_") + word + "_exchange_";
        ActiveTabs[type] = root.Find(path + "on");
        InactiveTabs[type] = root.Find(path + "off");
    }
}

std::optional<InputListenerClass> ExchangeTop::InputListenerType() const {
    return InputListenerClass::Of<ExchangeTop_InputListener>();
}

void ExchangeTop::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = ExchangeTop_NodeGroup(GetObject());
    m_Type = ExchangeType::Quest;
    SetTabLook();
}

void ExchangeTop::Start() {
    ViewBase::Start();
    // The fade may finish after the view is gone, so the callback checks a Ref instead of using
    // this directly.
    const engine::Ref<ExchangeTop> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        Appear();
    }
}

void ExchangeTop::OnAfterAppear() {
    // SwitchTab compares the type with the page under PagePosition and not with m_Type, so passing
    // the current type still builds the first page.
    SwitchTab(m_Type);
    ViewBase::OnAfterAppear();
}

void ExchangeTop::SetTabLook() {
    for (const auto& [type, word] : ExchangeTopTabs) {
        ExchangeTopSetActive(m_NodeGroup.ActiveTabs[type], type == m_Type);
        ExchangeTopSetActive(m_NodeGroup.InactiveTabs[type], type != m_Type);
    }
}

ExchangeTopPage* ExchangeTop::ShownPage() const {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    return position ? position->GetComponentInChildren<ExchangeTopPage>(true) : nullptr;
}

void ExchangeTop::SwitchTab(ExchangeType type) {
    // A tap during a running switch is dropped, not queued.
    if (IsSwitchingTab()) return;
    // Pages appear and go without animation, so a switch may end within the tap's frame: a second tap
    // of the same tab in that frame must not build its page again.
    if (const ExchangeTopPage* shown = ShownPage(); shown && shown->Type() == type) return;
    // Type and tab look change before the coroutine starts, so the tabs already show the new
    // choice while the old page is still leaving.
    m_Type = type;
    SetTabLook();
    m_SwitchTabEnumerator = StartEnumerator(SwitchTabEnumerator(type));
}

engine::Routine ExchangeTop::SwitchTabEnumerator(ExchangeType type) {
    engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) co_return;
    if (ViewBase* old = position->GetComponentInChildren<ViewBase>(true)) {
        // Shared ownership keeps the flag alive for the action stored in the page, even if the
        // coroutine ends first.
        auto gone = std::make_shared<bool>(false);
        old->AddAfterDisappearAction([gone](ViewBase& page) {
            *gone = true;
            // Out of the position at once, though destroyed only at the end of the frame.
            page.GetObject().SetActive(false);
            page.GetObject().SetParent(nullptr, false);
        });
        // The action must be registered before this call: a page that goes without animation may
        // run it right here, and the loop below then waits for no frame.
        old->Disappear();
        while (!*gone) co_await engine::NextFrame{};
    }
    ExchangeTopPage* page = ExchangeTopPage::Create(type);
    if (!page) co_return;
    // Read from the node group again, as frames may have passed since position was taken.
    page->GetObject().SetParent(m_NodeGroup.PagePosition.Get(), false);
    co_await AppearAndWait(page);
}

void ExchangeTop::OnBackButtonClick() {
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::Shop, false);
}

void ExchangeTop_InputListener::SetUp() {
    ExchangeTop* found = GetComponent<ExchangeTop>();
    if (!found) return;
    const engine::Ref<ExchangeTop> view = found;
    const ExchangeTop_NodeGroup nodes = found->NodeGroup();
    if (engine::Button* back = nodes.BackButton.Get())
        AddClickListener(*back, [view] {
            if (view) view->OnBackButtonClick();
        });
    // Only the nodes of unselected tabs take taps. The init capture copies type, which is a
    // structured binding.
    for (const auto& [type, object] : nodes.InactiveTabs)
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            AddClickListener(*button, [view, type = type] {
                // Plays at every tap, even one that SwitchTab then drops.
                if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_tab");
                if (view) view->SwitchTab(type);
            });
    AddAndroidBackButtonListener([view] {
        // The back key leaves for the shop only when neither the main menu nor a popup is open;
        // otherwise this handler does nothing.
        if (!view || ExchangeTopMenuOpen()) return;
        if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return;
        view->OnBackButtonClick();
    });
}
