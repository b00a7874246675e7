/*
 * Runs the restrictions of the tutorial battle. Start hides and disables the HUD buttons once;
 * Update then looks for the prism gauge until it is found, puts a lock on it and keeps its touch
 * area disabled while the first boss has too much HP. When the boss is low enough, prismUnLock
 * ends that phase for good and LiftLock removes the lock, after the character menu has closed if
 * it was open. HasLock lets other code ask for the lock without holding the component.
 */
#include "battle/flow/BattleTutorial.h"

#include "battle/flow/AutoUI.h"
#include "battle/flow/PauseButton.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/AlphaUtility.h"

#include <string>

namespace {

constexpr const char* FrontButtons = "AllFrontButton";
constexpr const char* GaugeName = "PrismGauge";
constexpr const char* GaugeTouchName = "PrismGaugeTouchArea";
constexpr engine::Vector3 LockPosition{17, 2, 0};

// Fades a whole subtree through its CanvasGroup, adding one where there is none. A name that is
// not found is skipped.
void HideGroup(engine::Object& root, const char* name) {
    engine::Object* object = root.FindDescendant(name);
    if (!object) return;
    auto* group = object->GetComponent<engine::CanvasGroup>();
    (group ? *group : object->AddComponent<engine::CanvasGroup>()).SetAlpha(0);
}

}  // namespace

// False without a runtime or a tutorial, and also before the gauge is found and after the lock is
// lifted.
bool BattleTutorial::HasLock() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    const auto* tutorial = runtime ? runtime->FindObjectOfType<BattleTutorial>() : nullptr;
    return tutorial && tutorial->Lock();
}

void BattleTutorial::Start() {
    engine::Object& root = GetObject();
    if (engine::Object* front = root.FindDescendant(FrontButtons)) {
        AlphaUtility::AlphaObj(front, 0);
        if (auto* automatic = front->GetComponentInChildren<AutoUI>(true)) automatic->SetInteractable(false);
    }
    for (const char* name : {"AutoButton", "SpeedButton", "PauseButton"}) HideGroup(root, name);
    if (engine::Object* front = root.FindDescendant(FrontButtons)) {
        for (auto* button : front->GetComponentsInChildren<engine::Button>(true)) button->SetInteractable(false);
        if (auto* pause = front->GetComponentInChildren<PauseButton>(true)) pause->SetInteractable(false);
    }
    if (auto* trace = GetRuntime().FindObjectOfType<FormationPanelTraceController>()) trace->SetEnabled(false);
}

void BattleTutorial::ScriptStart() {
    engine::Object* players = GetObject().Find(std::string(TvActionScript::PlayersRootName));
    TvActionScript::CreateTutorialPlayer(GetRuntime(), players, ScriptName, ScriptSection);
}

void BattleTutorial::Update() {
    // Either reference being empty repeats the search, so a gauge that appears some frames after
    // Start is still picked up.
    if (!touch || !prism) FindGauge();
    if (prismUnLock) return;
    // Repeated each frame until the unlock, so a button that other code enables in the meantime is
    // disabled again.
    SetTouchInteractable(false);
    if (!BossIsDown()) return;
    // Set before the menu is asked to close, because closing may outlast this frame and the next
    // Update would otherwise request it again.
    prismUnLock = true;
    if (CharacterMenu::IsOpen(GetRuntime())) {
        // Holds a Ref rather than a bare this: the tutorial may be destroyed before the menu has
        // closed, and the callback then does nothing.
        CharacterMenu::CloseThenAct(GetRuntime(), [self = engine::Ref<BattleTutorial>(this)] {
            if (self) self->LiftLock();
        });
    } else {
        LiftLock();
    }
}

void BattleTutorial::OnDestroy() {
    touch = nullptr;
    prism = nullptr;
}

void BattleTutorial::FindGauge() {
    engine::Object& root = GetObject();
    touch = root.FindDescendant(GaugeTouchName);
    prism = root.FindDescendant(GaugeName);
    if (!touch || !prism) return;
    // Reached only with both parts found. If the template is missing, both references stay set, so
    // the search and the warning do not repeat each frame; the touch area is still held disabled,
    // but HasLock stays false.
    engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(LockTemplatePath, prism.Get());
    if (!made) {
        engine::Log(engine::LogLevel::Warning, std::string("battle tutorial: no ") + LockTemplatePath);
        return;
    }
    made->SetParent(prism.Get(), false);
    // Set after parenting, since the position is relative to the gauge.
    made->SetLocalPosition(LockPosition);
    lock_ = made;
}

bool BattleTutorial::BossIsDown() const {
    const auto& bosses = TemporaryData::BattleData().BossList();
    // Without a first boss the answer is no, so the lock holds until one is there.
    if (bosses.empty() || !bosses.front()) return false;
    const TemporaryBattleBoss& boss = *bosses.front();
    // Measured against the base maximum: with a base of 1000 the lock goes at 250 HP or less.
    return boss.Hp() <= boss.BaseMaxHp() / 4;
}

// Works without a lock object too: the touch area is enabled either way.
void BattleTutorial::LiftLock() {
    if (engine::Object* lock = lock_.Get()) GetRuntime().Destroy(*lock);
    lock_ = nullptr;
    SetTouchInteractable(true);
}

void BattleTutorial::SetTouchInteractable(bool interactable) const {
    if (engine::Object* area = touch.Get())
        if (auto* button = area->GetComponent<engine::Button>()) button->SetInteractable(interactable);
}
