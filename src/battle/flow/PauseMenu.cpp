/*
 * Holds the battle still behind a pause menu and sets it going again afterwards. PauseAndOpen
 * takes the pause first, then builds and shows the view, which puts the animation time scale and
 * sound effect ratio at 1 before it appears. Close and CloseAllAndResume both end in Resume, which
 * has the battle set its speed again and then releases the pause.
 */
#include "battle/flow/PauseMenu.h"

#include "battle/flow/Battle.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenuInputListener.h"
#include "battle/flow/PopupCover.h"
#include "battle/flow/RetireConfirm.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"
#include "shell/TutorialSteps.h"

PauseMenu* PauseMenu::Create() {
    PauseMenu* menu = CreateView<PauseMenu>(BundlePath, TemplatePath);
    if (!menu) return nullptr;
    menu->SetBackCoverVisible(false);
    if (IsTutorialBattle()) {
        engine::Object& root = menu->GetObject();
        if (engine::Object* retire = root.Find(RetireButtonPath)) retire->SetActive(false);
        if (engine::Object* resume = root.Find(ResumeButtonPath)) {
            engine::Vector3 position = resume->LocalPosition();
            // Only x changes, so (120, -40, 0) becomes (0, -40, 0).
            position.x = 0;
            resume->SetLocalPosition(position);
        }
    }
    return menu;
}

PauseMenu* PauseMenu::PauseAndOpen() {
    PauseManager::PauseForPauseMenuStart();
    PauseMenu* menu = Create();
    if (menu) menu->Appear();
    return menu;
}

void PauseMenu::CloseAllAndResume() {
    CloseAll();
    Resume();
}

// Without a battle the speed step is skipped, but the pause is still released. Objects that
// another pause reason lists stay stopped.
void PauseMenu::Resume() {
    if (Battle* battle = Battle::Instance()) battle->SetButtleSpeed();
    PauseManager::ResumeForPauseMenuEnd();
}

bool PauseMenu::IsTutorialBattle() { return GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone); }

void PauseMenu::Close() {
    // Resuming waits until the menu has disappeared. The action captures nothing, so it does not
    // depend on this menu's lifetime.
    AddAfterDisappearAction([](ViewBase&) { Resume(); });
    Disappear();
}

void PauseMenu::OpenRetireConfirm() {
    if (RetireConfirm* confirm = RetireConfirm::Create()) PopupCover::ShowOver(*this, *confirm);
}

std::optional<InputListenerClass> PauseMenu::InputListenerType() const {
    return InputListenerClass::Of<PauseMenuInputListener>();
}

void PauseMenu::OnBeforeAppear() {
    TimeUtil::SetAnimationTimeScale(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSeFrequencyRatio(1);
    PopupBase::OnBeforeAppear();
}
