/*
 * Stops the battle for reasons that can overlap, and restarts a part once no reason holds it. A
 * reason has a record of the characters, tweens and behaviours it stopped, found by key in one
 * static registry. Most begins call PauseAll on their record, release the parts that should go on
 * and grey out the scene; the end lights it up and resumes what the record still lists. A resume
 * first takes the part off its own record and then asks all records, so a part held by two reasons
 * stays stopped until both let go.
 */
#include "battle/flow/PauseManager.h"

#include "battle/enemies/BossActionView.h"
#include "battle/enemies/BossChildGauge.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/Battle.h"
#include "battle/flow/DropBound.h"
#include "battle/flow/MaterialPrism.h"
#include "battle/flow/MaterialVacuum.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/Prism.h"
#include "battle/flow/PrismVacuum.h"
#include "battle/flow/QuestClearEffect.h"
#include "battle/flow/QuestReloadEffect.h"
#include "battle/flow/QuestStartEffect.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/flow/ScrollBgMaterialManager.h"
#include "battle/flow/TreasurePrism.h"
#include "battle/flow/TreasureVacuum.h"
#include "battle/flow/WarningEffect.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelTraceController.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/ComponentQueries.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaDamage.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "script/TvActionScript.h"
#include "script/TvActionTime.h"
#include "shell/ButtonExtra.h"
#include "shell/scenes/SceneManager.h"
#include "ui/SceneObjectExtentions.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using Scene = SceneList::Scene;

// Kinds that other parts of the game register; found by their registered name, absent until then.
constexpr const char* FormationPanelKind = "FormationPanel";
constexpr const char* PauseButtonKind = "PauseButton";
constexpr const char* SummonElementEffectKind = "SummonElementEffect";
constexpr const char* ActionWindowKind = "ActionWindow";
constexpr const char* SoloCutinEffectKind = "SoloCutinEffect";
constexpr const char* FormationStatusKind = "FormationStatus";
constexpr const char* TimeAutoRecoverKind = "TimeAutoRecover";
constexpr const char* GaugeBehaviourKind = "GaugeBehaviour";
constexpr const char* DamagePanelKind = "DamagePanel";
constexpr const char* EnemySummonKind = "EnemySummon";
constexpr const char* TutorialPopupKind = "TutorialPopup";

// Scene objects by name.
constexpr const char* AutoButtonName = "AutoButton";
constexpr const char* SpeedButtonName = "SpeedButton";
// The same text as the kind above but with another use: this one is the name of a scene object for
// Find, the other a registered component kind.
constexpr const char* PauseButtonName = "PauseButton";
constexpr const char* TapAreasName = "FormationTapDetectionAreas";
constexpr std::array<const char*, 3> MemberNames{"Member1", "Member2", "Member3"};
constexpr const char* PanelTapAreasName = "FormationPanelTapDetectionAreas";
constexpr const char* PrismGaugeTouchAreaName = "PrismGaugeTouchArea";
constexpr const char* DamagePopupRootName = "DamagePopupRoot";
constexpr const char* SummonName = "System_Summon_E1";
constexpr const char* TutorialBattleName = "Tutorial_Battle";
constexpr const char* PopupRootName = "PopupRoot";

struct Entry {
    const char* key;
    PauseManager record;
};

/// The registry, in its order of creation.
std::array<Entry, 8>& Records() {
    // The array is fixed and static, so references from Record stay valid between calls. A new
    // reason needs an entry here and a larger array size; without the entry Record would return
    // the first record, and its targets would mix with those of the character action menu.
    static std::array<Entry, 8> records{{{PauseManager::CharacterActionMenuKey, {}},
                                         {PauseManager::PauseMenuKey, {}},
                                         {PauseManager::PreTreasureOpenKey, {}},
                                         {PauseManager::TreasureOpenKey, {}},
                                         {PauseManager::ActiveSkillKey, {}},
                                         {PauseManager::PrismBurstKey, {}},
                                         {PauseManager::CutinKey, {}},
                                         {PauseManager::TutorialPopupKey, {}}}};
    return records;
}

PauseManager& Record(std::string_view key) {
    for (Entry& entry : Records())
        if (key == entry.key) return entry.record;
    return Records().front().record;  // only the key constants are passed here
}

/// Objects that showed the grey-out before the pause menu or a tutorial popup began.
std::vector<engine::Ref<engine::Object>>& InactiveVisibleListBeforePauseMenu() {
    // The pause menu and the tutorial popup share this list, and the end of either empties it. The
    // entries are references that turn empty when their object is destroyed, so such objects are
    // skipped at the restore.
    static std::vector<engine::Ref<engine::Object>> remembered;
    return remembered;
}

// Entry is a template parameter here and in the next templates, not the registry struct above. A
// destroyed entry gives nullptr and so matches no living target.
template <typename T, typename Entry>
bool Lists(const std::vector<engine::Ref<Entry>>& list, const T* target) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == target; });
}

template <typename Entry, typename T>
void Unlist(std::vector<engine::Ref<Entry>>& list, const T* target) {
    std::erase_if(list, [&](const auto& entry) { return entry.Get() == target; });
}

/// Drops the destroyed entries, empties the list, then restarts each entry that no reason lists.
template <typename Entry, typename Listed, typename Restart>
void BulkResume(std::vector<engine::Ref<Entry>>& list, Listed&& listed, Restart&& restart) {
    std::erase_if(list, [](const auto& entry) { return !entry; });
    // The list must be empty before the registry is asked: this record is searched too, and a
    // target still listed in it would count as paused and stay stopped. Looping over the copy also
    // keeps the loop valid if a restart changes the list.
    const std::vector<engine::Ref<Entry>> copy = std::move(list);
    list.clear();
    // Example: the active skill and the pause menu both list an enemy. When the menu ends, the
    // skill's record still lists it and it stays stopped; when the skill ends, no record does and
    // it restarts.
    for (const auto& entry : copy)
        if (Entry* target = entry.Get(); target && !listed(target)) restart(*target);
}

engine::Runtime* Current() { return engine::Runtime::Current(); }

Scene ActiveScene() {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    return manager ? manager->ActiveScene() : Scene::None;
}

bool InBattleScene() { return ActiveScene() == Scene::Battle; }

std::vector<engine::Component*> AllNamed(const engine::Runtime& runtime, const char* kind) {
    return engine::FindComponentsNamed(runtime, kind);
}

engine::Component* FirstNamed(const engine::Runtime& runtime, const char* kind) {
    const std::vector<engine::Component*> found = AllNamed(runtime, kind);
    return found.empty() ? nullptr : found.front();
}

// This and the next two helpers turn null into null, and the pause and resume methods ignore null.
// Lookups can therefore be nested in one call even when the scene lacks the object.
engine::Object* ObjectOf(engine::Component* component) { return component ? &component->GetObject() : nullptr; }

PauseBehaviour* PauseOf(const engine::Object* object) { return object ? object->GetComponent<PauseBehaviour>() : nullptr; }

engine::Button* ButtonOf(const engine::Object* object) { return object ? object->GetComponent<engine::Button>() : nullptr; }

/// The active components of T on the object and below it; none without the object.
template <typename T>
std::vector<T*> Under(const engine::Object* object) {
    if (!object || !object->ActiveInHierarchy()) return {};
    return engine::FindComponents<T>(*object);
}

template <typename T>
T* FirstUnder(const engine::Object* object) {
    const std::vector<T*> found = Under<T>(object);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Button*> MemberButtons(const engine::Runtime& runtime) {
    std::vector<engine::Button*> buttons;
    const engine::Object* areas = runtime.Find(TapAreasName);
    if (!areas) return buttons;
    for (const char* name : MemberNames) {
        const engine::Object* member = areas->Find(name);
        // A member that is missing, inactive or without a button is left out, so the result can
        // hold fewer than three buttons, or none.
        if (member && member->ActiveInHierarchy())
            if (engine::Button* button = ButtonOf(member)) buttons.push_back(button);
    }
    return buttons;
}

std::vector<engine::Object*> AliveMainAndActive(const engine::Runtime& runtime) {
    const auto* party = runtime.FindObjectOfType<BattlePartyBehaviour>();
    return party ? party->GetAliveMainAndActiveList() : std::vector<engine::Object*>{};
}

std::vector<engine::Object*> AliveMain(const engine::Runtime& runtime) {
    const auto* party = runtime.FindObjectOfType<BattlePartyBehaviour>();
    return party ? party->GetAliveMainList() : std::vector<engine::Object*>{};
}

// The look of the scene.
void GreyOut(engine::Object* object, bool recursive, bool tutorialTint = false) {
    // With recursive false the object alone changes; the restore of remembered objects relies on
    // this, as it must not grey the children that were bright.
    if (object) SceneObjectExtentions::SetInactiveVisible(*object, true, recursive, tutorialTint);
}

// Takes the whole subtree, so a begin calls it after GreyOutScene to pick out what stays bright.
// In the other order the grey would cover it again.
void LightUp(engine::Object* object) {
    if (object) SceneObjectExtentions::SetInactiveVisible(*object, false, true, false);
}

std::vector<engine::Object*> ActiveRoots(const engine::Runtime& runtime) {
    std::vector<engine::Object*> roots = runtime.Roots();
    // Inactive roots are dropped here, so neither greying, lighting nor remembering visits the
    // objects below them.
    std::erase_if(roots, [](const engine::Object* root) { return !root->ActiveInHierarchy(); });
    return roots;
}

void GreyOutScene(const engine::Runtime& runtime, bool tutorialTint = false) {
    for (engine::Object* root : ActiveRoots(runtime)) GreyOut(root, true, tutorialTint);
}

void LightUpScene(const engine::Runtime& runtime) {
    for (engine::Object* root : ActiveRoots(runtime)) LightUp(root);
}

// Walks down the active objects and makes a separate entry for each one that is grey, parent and
// child alike, because the restore treats them one at a time.
void RememberGreyedOut(engine::Object& object) {
    if (SceneObjectExtentions::IsInactiveVisible(object, false))
        InactiveVisibleListBeforePauseMenu().emplace_back(object);
    for (engine::Object* child : object.Children())
        if (child->ActiveInHierarchy()) RememberGreyedOut(*child);
}

void RememberGreyedOut(const engine::Runtime& runtime) {
    for (engine::Object* root : ActiveRoots(runtime)) RememberGreyedOut(*root);
}

/// Lights up the scene, then greys out again each remembered object that still exists, alone.
void LightUpAndRestoreRemembered(const engine::Runtime& runtime) {
    // Lighting comes first, since it covers whole subtrees and would wipe out the grey restored by
    // the next line. The list is then emptied, ready for the next begin.
    LightUpScene(runtime);
    for (const auto& remembered : InactiveVisibleListBeforePauseMenu()) GreyOut(remembered.Get(), false);
    InactiveVisibleListBeforePauseMenu().clear();
}

// The look that goes with ReleaseControls and the released gauges: what works again during a skill
// or a burst should not appear greyed out.
void LightUpControls(const engine::Runtime& runtime) {
    for (engine::Component* gauge : AllNamed(runtime, GaugeBehaviourKind)) LightUp(ObjectOf(gauge));
    LightUp(ObjectOf(FirstNamed(runtime, PauseButtonKind)));
    LightUp(runtime.Find(SpeedButtonName));
    LightUp(runtime.Find(AutoButtonName));
}

// Releases shared by several begins.
void ReleaseBehaviours(PauseManager& record, const auto& behaviours) {
    for (auto* behaviour : behaviours) record.ResumeBehaviour(behaviour);
}

void ReleaseCharactersOf(PauseManager& record, const std::vector<engine::Object*>& objects) {
    for (const engine::Object* object : objects) record.ResumeCharacter(PauseOf(object));
}

void ReleaseTutorialScript(PauseManager& record, const engine::Runtime& runtime) {
    const engine::Object* tutorial = runtime.Find(TutorialBattleName);
    if (!tutorial) return;
    // PauseAll does not list these two as behaviours. ResumeBehaviour then finds no record that
    // holds them and simply enables them.
    record.ResumeBehaviour(tutorial->GetComponent<TvActionScript>());
    record.ResumeBehaviour(tutorial->GetComponent<TvActionTime>());
}

// The treasure opening passes false: the animators of the summon effect go on there, while the
// object named SummonName stays paused.
void ReleaseSummons(PauseManager& record, const engine::Runtime& runtime, bool withSummon) {
    ReleaseBehaviours(record, Under<engine::Animator>(ObjectOf(FirstNamed(runtime, SummonElementEffectKind))));
    if (withSummon) record.ResumeCharacter(PauseOf(runtime.Find(SummonName)));
}

void ReleaseDamagePopups(PauseManager& record, const engine::Runtime& runtime) {
    // PauseAll stops the popups as characters, since they carry a PauseBehaviour, so they are
    // released through the character list too.
    for (PauseBehaviour* popup : Under<PauseBehaviour>(runtime.Find(DamagePopupRootName)))
        record.ResumeCharacter(popup);
}

void ReleaseControls(PauseManager& record, const engine::Runtime& runtime) {
    // The pause button reads whether the battle is enabled. Releasing the battle together with the
    // button makes a tap during this reason open the pause menu; with the battle off, the tap
    // would close the popups and resume.
    record.ResumeBehaviour(Battle::Instance());
    record.ResumeBehaviour(FirstNamed(runtime, PauseButtonKind));
    record.ResumeBehaviour(ButtonOf(runtime.Find(SpeedButtonName)));
    record.ResumeBehaviour(ButtonOf(runtime.Find(AutoButtonName)));
}

/// The gauges, pickups and drops, whose frame motion starts again.
void ReleasePickups(PauseManager& record, const engine::Runtime& runtime) {
    ReleaseBehaviours(record, AllNamed(runtime, GaugeBehaviourKind));
    ReleaseBehaviours(record, engine::FindComponents<MaterialVacuum>(runtime));
    ReleaseBehaviours(record, engine::FindComponents<MaterialPrism>(runtime));
    ReleaseBehaviours(record, engine::FindComponents<TreasureVacuum>(runtime));
    ReleaseBehaviours(record, engine::FindComponents<TreasurePrism>(runtime));
    // A drop was stopped in two ways, its behaviour and the motion of its body, and the record
    // tracks the behaviour alone. The motion needs its own call.
    for (DropBound* drop : engine::FindComponents<DropBound>(runtime)) {
        record.ResumeBehaviour(drop);
        drop->Pause(false);
    }
    ReleaseBehaviours(record, engine::FindComponents<PrismVacuum>(runtime));
    ReleaseBehaviours(record, engine::FindComponents<Prism>(runtime));
}

void SetPanelsLocked(bool locked) {
    // Panel numbers run from 1 to PanelCount inclusive, not from 0. Unlocking deletes the Pause
    // condition by its type.
    for (int32_t panel = 1; panel <= FormationPanelCondition::PanelCount; ++panel) {
        if (locked)
            FormationPanelCondition::SetConditionByPanelNo(panel, FormationPanelCondition::ConditionType::Pause);
        else
            FormationPanelCondition::DeleteConditionByPanelNo(panel, FormationPanelCondition::ConditionType::Pause);
    }
}

/// The buttons and scroll views of the scene, the only things a tutorial popup outside the battle stops.
std::vector<engine::Component*> SceneControls(const engine::Runtime& runtime) {
    std::vector<engine::Component*> controls;
    for (engine::Button* button : engine::FindComponents<engine::Button>(runtime)) controls.push_back(button);
    for (engine::ScrollRect* view : engine::FindComponents<engine::ScrollRect>(runtime)) controls.push_back(view);
    return controls;
}

/// Lights up the scene and bulk-resumes the reason.
void EndWithLightUp(std::string_view key) {
    // The record is settled even without a runtime; just the lighting depends on one.
    if (engine::Runtime* runtime = Current()) LightUpScene(*runtime);
    Record(key).ResumeAll();
}

}  // namespace

// One record.

void PauseManager::PauseBehaviourTarget(engine::Component* target) {
    // The test for a double entry looks at this record alone. A target that another reason has
    // already stopped is listed here as well, and that second entry keeps it stopped when the
    // other reason ends. Whether the target was enabled before is not stored.
    if (!target || Lists(pausingBehaviourList, target)) return;
    target->SetEnabled(false);
    pausingBehaviourList.emplace_back(*target);
}

void PauseManager::PauseCharacter(PauseBehaviour* target) {
    // A character is one entry although CharacterPause switches many parts, so the test also
    // spares a listed one a second pass through all of them.
    if (!target || Lists(pausingCharacterList, target)) return;
    target->CharacterPause(true);
    pausingCharacterList.emplace_back(*target);
}

void PauseManager::PauseTween(engine::Object* target) {
    if (!target || Lists(pausingTweenList, target)) return;
    target->GetRuntime().Tweens().SetObjectPaused(*target, true);
    pausingTweenList.emplace_back(*target);
}

void PauseManager::ResumeBehaviour(engine::Component* target) {
    if (!target) return;
    // The target leaves this list before the question below, which searches this record too. It is
    // then enabled if no record lists it, even when this one never did: a release is more than the
    // undoing of an entry.
    Unlist(pausingBehaviourList, target);
    if (!IsPausingAnyBehaviour(target)) target->SetEnabled(true);
}

void PauseManager::ResumeCharacter(PauseBehaviour* target) {
    if (!target) return;
    Unlist(pausingCharacterList, target);
    if (!IsPausingAnyCharacter(target)) target->CharacterPause(false);
}

void PauseManager::ResumeTween(engine::Object* target) {
    if (!target) return;
    Unlist(pausingTweenList, target);
    if (!IsPausingAnyTween(target)) target->GetRuntime().Tweens().SetObjectPaused(*target, false);
}

void PauseManager::ResumeCharacters() {
    BulkResume(pausingCharacterList, IsPausingAnyCharacter,
               [](PauseBehaviour& target) { target.CharacterPause(false); });
}

void PauseManager::ResumeTweens() {
    BulkResume(pausingTweenList, IsPausingAnyTween,
               [](engine::Object& target) { target.GetRuntime().Tweens().SetObjectPaused(target, false); });
}

void PauseManager::ResumeBehaviours() {
    BulkResume(pausingBehaviourList, IsPausingAnyBehaviour,
               [](engine::Component& target) { target.SetEnabled(true); });
}

// For a record that lists nothing this changes no object, so an end without its begin, or a second
// end, restarts nothing.
void PauseManager::ResumeAll() {
    ResumeCharacters();
    ResumeTweens();
    ResumeBehaviours();
}

// Forgets the targets without restarting them: what was stopped stays stopped, and later resumes
// of other reasons no longer wait for this record.
void PauseManager::Clear() {
    pausingCharacterList.clear();
    pausingTweenList.clear();
    pausingBehaviourList.clear();
}

bool PauseManager::hasPausedObjects() const {
    return !pausingCharacterList.empty() || !pausingTweenList.empty() || !pausingBehaviourList.empty();
}

void PauseManager::PauseAll() {
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    // A null target is ignored, so the long list below needs no test for parts that the scene does
    // not have at the moment.
    const auto off = [this](engine::Component* target) { PauseBehaviourTarget(target); };
    const auto offAll = [this](const auto& targets) {
        for (auto* target : targets) PauseBehaviourTarget(target);
    };
    Battle* battle = Battle::Instance();
    off(battle);
    // This loop covers whatever carries a PauseBehaviour, such as party members, enemies and
    // damage popups. The other lines add the parts that have no such switch: controls, effects,
    // pickups, gauges and the ground.
    for (PauseBehaviour* character : engine::FindComponents<PauseBehaviour>(runtime)) PauseCharacter(character);
    off(runtime.FindObjectOfType<FormationPanelTraceController>());
    offAll(AllNamed(runtime, FormationPanelKind));
    // Stopped here for every reason that uses PauseAll. The begins that must leave the player a
    // way into or out of the pause menu release it again; those of the character action menu and
    // the tutorial popup do not.
    off(FirstNamed(runtime, PauseButtonKind));
    off(ButtonOf(runtime.Find(AutoButtonName)));
    off(ButtonOf(runtime.Find(SpeedButtonName)));
    offAll(MemberButtons(runtime));
    offAll(Under<engine::Button>(runtime.Find(CharacterMenu::ObjectName)));
    offAll(Under<engine::Button>(runtime.Find(PanelTapAreasName)));
    if (const engine::Object* area = runtime.Find(PrismGaugeTouchAreaName)) off(area->GetComponent<ButtonExtra>());
    off(runtime.FindObjectOfType<ScrollBgManager>());
    offAll(Under<engine::Animator>(ObjectOf(FirstNamed(runtime, SummonElementEffectKind))));
    offAll(Under<engine::Animator>(ObjectOf(FirstNamed(runtime, ActionWindowKind))));
    off(FirstUnder<engine::Animator>(ObjectOf(FirstNamed(runtime, SoloCutinEffectKind))));
    off(FirstUnder<engine::Animator>(ObjectOf(runtime.FindObjectOfType<QuestStartEffect>())));
    off(FirstUnder<engine::Animator>(ObjectOf(runtime.FindObjectOfType<QuestReloadEffect>())));
    off(FirstUnder<engine::Animator>(ObjectOf(runtime.FindObjectOfType<QuestClearEffect>())));
    // The effect's own behaviour and the animator below it are two separate entries; stopping one
    // would leave the other running.
    if (WarningEffect* warning = runtime.FindObjectOfType<WarningEffect>()) {
        off(warning);
        off(FirstUnder<engine::Animator>(&warning->GetObject()));
    }
    off(runtime.FindObjectOfType<PrismVacuum>());
    offAll(engine::FindComponents<Prism>(runtime));
    offAll(engine::FindComponents<TreasureVacuum>(runtime));
    offAll(engine::FindComponents<TreasurePrism>(runtime));
    for (DropBound* drop : engine::FindComponents<DropBound>(runtime)) {
        // Pause stops the motion of the body but not the physics, so the behaviour is switched off
        // as well, which ends its updates.
        drop->Pause(true);
        off(drop);
    }
    offAll(engine::FindComponents<MaterialVacuum>(runtime));
    offAll(engine::FindComponents<MaterialPrism>(runtime));
    off(runtime.FindObjectOfType<BattleHeaderUI>());
    off(runtime.FindObjectOfType<EnemyWaveCreator>());
    off(FirstNamed(runtime, FormationStatusKind));
    offAll(engine::FindComponents<BossActionView>(runtime));
    offAll(AllNamed(runtime, TimeAutoRecoverKind));
    // The animator sits on the display object that the gauge refers to, not on the gauge, and a
    // gauge without a display is skipped.
    for (const BossChildGauge* gauge : engine::FindComponents<BossChildGauge>(runtime))
        if (const engine::Object* display = gauge->GaugeUI()) off(display->GetComponent<engine::Animator>());
    offAll(AllNamed(runtime, GaugeBehaviourKind));
    // Switching the battle behaviour off does not reach the tweens on its object, hence the extra
    // entry. The begins below release the behaviour but not this entry, so those tweens stand
    // until the reason ends.
    PauseTween(ObjectOf(battle));
    offAll(AllNamed(runtime, DamagePanelKind));
    offAll(AllNamed(runtime, EnemySummonKind));
    offAll(engine::FindComponents<ScrollBgMaterialManager>(runtime));
}

// The registry.

PauseManager* PauseManager::GetManagerDictionary(std::string_view key) {
    // Unlike Record, which falls back to the first entry, this lookup reports an unknown key and
    // returns nullptr, so a caller has to test the result.
    for (Entry& entry : Records())
        if (key == entry.key) return &entry.record;
    engine::Log(engine::LogLevel::Error, "PauseManager: no pause reason \"" + std::string(key) + "\"");
    return nullptr;
}

// Drops all entries of all reasons and the remembered grey objects, without restarting or lighting
// anything. Afterwards IsPausingAnyone is false, whatever state the objects themselves are in.
void PauseManager::ClearAll() {
    for (Entry& entry : Records()) entry.record.Clear();
    InactiveVisibleListBeforePauseMenu().clear();
}

bool PauseManager::IsPausingAnyone() {
    const auto& records = Records();
    return std::any_of(records.begin(), records.end(), [](const Entry& entry) { return entry.record.hasPausedObjects(); });
}

// Like the two questions after it, this one searches all reasons, the asking record included. That
// is why the resume methods take the target off their own list first.
bool PauseManager::IsPausingAnyCharacter(const PauseBehaviour* target) {
    const auto& records = Records();
    return std::any_of(records.begin(), records.end(),
                       [&](const Entry& entry) { return Lists(entry.record.pausingCharacterList, target); });
}

bool PauseManager::IsPausingAnyTween(const engine::Object* target) {
    const auto& records = Records();
    return std::any_of(records.begin(), records.end(),
                       [&](const Entry& entry) { return Lists(entry.record.pausingTweenList, target); });
}

bool PauseManager::IsPausingAnyBehaviour(const engine::Component* target) {
    const auto& records = Records();
    return std::any_of(records.begin(), records.end(),
                       [&](const Entry& entry) { return Lists(entry.record.pausingBehaviourList, target); });
}

// The reasons.

void PauseManager::PauseForCharacterActionMenuStart() {
    // Without a runtime the begin leaves both the record and the look of the scene alone. The
    // other begins start with the same test.
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    PauseManager& record = Record(CharacterActionMenuKey);
    // PauseAll has to come before the releases. In the other order it would stop again what should
    // go on.
    record.PauseAll();
    // From here on the parts that run on behind the menu are released: the battle, the living
    // party, the gauges, the damage popups and the buttons for choosing a member or a panel.
    // Enemies and the ground are not among them.
    record.ResumeBehaviour(Battle::Instance());
    ReleaseBehaviours(record, MemberButtons(runtime));
    ReleaseTutorialScript(record, runtime);
    ReleaseSummons(record, runtime, true);
    ReleaseBehaviours(record, AllNamed(runtime, GaugeBehaviourKind));
    ReleaseDamagePopups(record, runtime);
    ReleaseCharactersOf(record, AliveMainAndActive(runtime));
    ReleaseBehaviours(record, Under<engine::Button>(runtime.Find(CharacterMenu::ObjectName)));
    ReleaseBehaviours(record, Under<engine::Button>(runtime.Find(PanelTapAreasName)));
    GreyOutScene(runtime);
}

void PauseManager::ResumeForCharacterActionMenuEnd() { EndWithLightUp(CharacterActionMenuKey); }

void PauseManager::PauseForPauseMenuStart() {
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    PauseManager& record = Record(PauseMenuKey);
    record.PauseAll();
    // The button is released but the battle is not. This pair is what tells PauseButton::OnTap
    // that the next tap should close the menu and resume.
    record.ResumeBehaviour(FirstNamed(runtime, PauseButtonKind));
    // Must run before the scene is greyed out; afterwards all active objects would count as grey
    // before the menu and would stay grey when it closes.
    RememberGreyedOut(runtime);
    GreyOutScene(runtime);
    LightUp(runtime.Find(PauseButtonName));
}

void PauseManager::ResumeForPauseMenuEnd() {
    // The menu can open while a skill has the scene greyed out. That grey comes back here, and the
    // enemies stay stopped because the skill's record still lists them.
    if (engine::Runtime* runtime = Current()) LightUpAndRestoreRemembered(*runtime);
    Record(PauseMenuKey).ResumeAll();
}

void PauseManager::PausePreTreasureOpen() {
    engine::Runtime* current = Current();
    if (!current) return;
    PauseManager& record = Record(PreTreasureOpenKey);
    // This reason does not use PauseAll: the ground and the enemies stop, while the party, the
    // controls and the look of the scene stay as they are.
    record.PauseBehaviourTarget(current->FindObjectOfType<ScrollBgManager>());
    for (const EnemyActionNormal* enemy : engine::FindComponents<EnemyActionNormal>(*current))
        record.PauseCharacter(PauseOf(&enemy->GetObject()));
}

void PauseManager::ResumePreTreasureOpen() { Record(PreTreasureOpenKey).ResumeAll(); }

void PauseManager::PauseForTreasureOpenStart(engine::Object* treasure, engine::Object* bar) {
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    PauseManager& record = Record(TreasureOpenKey);
    record.PauseAll();
    // A null treasure is allowed: it has no PauseBehaviour to release, and the script lookup and
    // the lighting below skip it as well.
    record.ResumeCharacter(PauseOf(treasure));
    if (bar)
        for (engine::Component* gauge : AllNamed(runtime, GaugeBehaviourKind))
            if (&gauge->GetObject() == bar) record.ResumeBehaviour(gauge);
    record.ResumeBehaviour(Battle::Instance());
    engine::Component* pauseButton = FirstNamed(runtime, PauseButtonKind);
    record.ResumeBehaviour(pauseButton);
    ReleaseBehaviours(record, AllNamed(runtime, GaugeBehaviourKind));
    ReleaseDamagePopups(record, runtime);
    // Effects that the treasure's script has created are objects of their own with their own pause
    // switch. Without this release they would stand still while the treasure opens.
    if (const TvActionScript* script = treasure ? treasure->GetComponent<TvActionScript>() : nullptr)
        ReleaseCharactersOf(record, script->GetCreateEffectList());
    ReleaseCharactersOf(record, AliveMainAndActive(runtime));
    ReleaseSummons(record, runtime, false);
    GreyOutScene(runtime);
    for (engine::Component* gauge : AllNamed(runtime, GaugeBehaviourKind)) LightUp(ObjectOf(gauge));
    LightUp(ObjectOf(pauseButton));
    LightUp(bar);
    LightUp(treasure);
}

void PauseManager::ResumeForTreasureOpenEnd() { EndWithLightUp(TreasureOpenKey); }

void PauseManager::PauseForActiveSkillStart(engine::Object* actor) {
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    PauseManager& record = Record(ActiveSkillKey);
    record.PauseAll();
    // The actor is released by itself because the party list below holds living members, and the
    // actor need not be one of them.
    record.ResumeCharacter(PauseOf(actor));
    ReleaseControls(record, runtime);
    ReleaseCharactersOf(record, AliveMainAndActive(runtime));
    ReleaseSummons(record, runtime, true);
    // Pickups and drops that are already under way fly on during the skill, together with the
    // vacuums and gauges they feed.
    ReleasePickups(record, runtime);
    ReleaseDamagePopups(record, runtime);
    GreyOutScene(runtime);
    // The actor and the controls stand out against the grey scene. The other party members run on
    // too, but stay grey.
    LightUp(actor);
    LightUpControls(runtime);
}

void PauseManager::ResumeForActiveSkillEnd() { EndWithLightUp(ActiveSkillKey); }

void PauseManager::PauseForPrismBurstStart(const std::vector<engine::Object*>& actors) {
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    PauseManager& record = Record(PrismBurstKey);
    record.PauseAll();
    // Main members run on at once. An active member who is not in this list stays in the burst's
    // record until ResumeCharacterForPrismBurst or the end of the burst releases it.
    ReleaseCharactersOf(record, AliveMain(runtime));
    ReleaseControls(record, runtime);
    ReleaseSummons(record, runtime, true);
    ReleaseTutorialScript(Record(CharacterActionMenuKey), runtime);
    ReleasePickups(record, runtime);
    ReleaseDamagePopups(record, runtime);
    GreyOutScene(runtime);
    // On the skill's record: a member this reason still lists (one coming from the bench) stays paused.
    ReleaseCharactersOf(Record(ActiveSkillKey), AliveMainAndActive(runtime));
    // The actors are chosen by the caller and lit after the grey-out; a null entry is skipped.
    for (engine::Object* actor : actors) LightUp(actor);
    LightUpControls(runtime);
}

void PauseManager::ResumeForPrismBurstEnd() { EndWithLightUp(PrismBurstKey); }

void PauseManager::PauseForCutinStart() {
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    PauseManager& record = Record(CutinKey);
    record.PauseAll();
    // PauseAll has also stopped the animator of the cut-in itself, which must run again or the
    // cut-in would stand still on the screen.
    record.ResumeBehaviour(FirstUnder<engine::Animator>(ObjectOf(FirstNamed(runtime, SoloCutinEffectKind))));
    ReleaseControls(record, runtime);
    ReleaseBehaviours(record, Under<engine::Animator>(ObjectOf(FirstNamed(runtime, ActionWindowKind))));
}

// The begin of the cut-in leaves the look of the scene alone, so its end does not light anything
// up. Doing so would wipe out the grey of a skill that is still running.
void PauseManager::ResumeForCutinEnd() { Record(CutinKey).ResumeAll(); }

void PauseManager::PauseForTutorialPopupStart() {
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    PauseManager& record = Record(TutorialPopupKey);
    const Scene scene = ActiveScene();
    // In the battle the whole machinery stops. In other scenes the record receives just the
    // buttons and scroll views, so their animations go on.
    if (scene == Scene::Battle)
        record.PauseAll();
    else
        for (engine::Component* control : SceneControls(runtime)) record.PauseBehaviourTarget(control);
    RememberGreyedOut(runtime);
    // The tutorial tint is asked for in the battle and on the quest map; other scenes get the
    // plain grey.
    GreyOutScene(runtime, scene == Scene::Battle || scene == Scene::QuestMap);
    ReleaseTutorialScript(record, runtime);
    if (scene == Scene::Battle) SetPanelsLocked(true);
    // The popup stands in the scene that was just greyed out, so its root has to be lit again.
    if (FirstNamed(runtime, TutorialPopupKind)) LightUp(runtime.Find(PopupRootName));
}

void PauseManager::ResumeForTutorialPopupEnd() {
    engine::Runtime* current = Current();
    if (!current) return;
    const engine::Runtime& runtime = *current;
    PauseManager& record = Record(TutorialPopupKey);
    LightUpAndRestoreRemembered(runtime);
    if (!InBattleScene()) {
        // The controls are searched afresh instead of taken from the record, so one that appeared
        // while the popup was open is enabled too, unless another reason lists it.
        for (engine::Component* control : SceneControls(runtime)) record.ResumeBehaviour(control);
        return;
    }
    record.ResumeAll();
    SetPanelsLocked(false);
}

// This and the next two methods change one character in a reason that is already running. A member
// held by both the burst and the skill needs both releases: after the first, the other record
// still lists it and it stays paused.
void PauseManager::PauseCharacterForPrismBurst(PauseBehaviour* target) { Record(PrismBurstKey).PauseCharacter(target); }

void PauseManager::ResumeCharacterForPrismBurst(PauseBehaviour* target) { Record(PrismBurstKey).ResumeCharacter(target); }

void PauseManager::ResumeCharacterForActiveSkill(PauseBehaviour* target) { Record(ActiveSkillKey).ResumeCharacter(target); }

void PauseManager::ResumeDamageAnimationForPrismBurst() {
    engine::Runtime* current = Current();
    if (!current) return;
    engine::Runtime& runtime = *current;
    // Works past the records: the damage parts run again while their characters stay listed as
    // paused, and the lists do not change. The usual resume at the end of the reason therefore
    // still takes place.
    for (const CharaDamage* damage : engine::FindComponents<CharaDamage>(runtime)) {
        if (auto* additive = damage->GetObject().GetComponent<CharaAddiveColorAnimationBehaviour>())
            additive->SetEnabled(true);
        // A handle of 0 is skipped. Otherwise that single tween is resumed by its handle, and the
        // character's other tweens stay paused.
        if (damage->DamageShakeTween() != 0) runtime.Tweens().SetPaused(damage->DamageShakeTween(), false);
    }
    for (SkeletonSlotColorAnimation* slots : engine::FindComponents<SkeletonSlotColorAnimation>(runtime))
        slots->SetEnabled(true);
    // For the boss gauge the name limits the call to the shake, so other tweens on the gauge keep
    // their state. A view without a gauge is skipped.
    for (const BossActionView* view : engine::FindComponents<BossActionView>(runtime))
        if (const engine::Object* gauge = view->Gauge())
            runtime.Tweens().SetObjectPaused(*gauge, engine::TweenRunner::ShakeName, false);
}
