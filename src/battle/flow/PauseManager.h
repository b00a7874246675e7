#pragma once
// The battle's pause reasons. Each reason is a record of what it has stopped: pausable objects
// through their pause behaviour, plain behaviours through their enabled switch, and the tweens of
// objects. An object moves again only when no reason lists it, so reasons overlap freely. The eight
// records live in a class-wide registry made on first use. Main thread only.

#include "engine/Ref.h"

#include <string_view>
#include <vector>

class PauseBehaviour;

namespace engine {
class Component;
class Object;
}  // namespace engine

class PauseManager {
public:
    static constexpr const char* CharacterActionMenuKey = "CharacterActionMenu";
    static constexpr const char* PauseMenuKey = "PauseMenu";
    static constexpr const char* PreTreasureOpenKey = "PreTreasureOpen";
    static constexpr const char* TreasureOpenKey = "TreasureOpen";
    static constexpr const char* ActiveSkillKey = "ActiveSkill";
    static constexpr const char* PrismBurstKey = "PrismBurst";
    static constexpr const char* CutinKey = "Cutin";
    static constexpr const char* TutorialPopupKey = "TutorialPopup";

    // One reason's record. A target that is none is ignored; a target is listed at most once.
    /// Switches the behaviour off and lists it. (Named apart from the class PauseBehaviour.)
    void PauseBehaviourTarget(engine::Component* target);
    void PauseCharacter(PauseBehaviour* target);
    /// Pauses the tweens of the object itself (not of its descendants) and lists it.
    void PauseTween(engine::Object* target);
    /// Unlists the target here, then restarts it unless some reason lists it. Also releases a target
    /// this reason never held.
    void ResumeBehaviour(engine::Component* target);
    void ResumeCharacter(PauseBehaviour* target);
    void ResumeTween(engine::Object* target);
    /// Drop the destroyed entries, empty the list, then restart each entry no reason lists.
    void ResumeCharacters();
    void ResumeTweens();
    void ResumeBehaviours();
    void ResumeAll();
    /// Forgets the lists; restarts nothing.
    void Clear();
    bool hasPausedObjects() const;
    /// The battle-wide sweep onto this record.
    void PauseAll();

    /// The record of a reason; none, with a log line, for a key that is not one of the eight.
    static PauseManager* GetManagerDictionary(std::string_view key);
    /// Clears every record and the remembered tints; restarts nothing.
    static void ClearAll();
    static bool IsPausingAnyone();
    static bool IsPausingAnyCharacter(const PauseBehaviour* target);
    static bool IsPausingAnyTween(const engine::Object* target);
    static bool IsPausingAnyBehaviour(const engine::Component* target);

    static void PauseForCharacterActionMenuStart();
    static void ResumeForCharacterActionMenuEnd();
    static void PauseForPauseMenuStart();
    static void ResumeForPauseMenuEnd();
    static void PausePreTreasureOpen();
    static void ResumePreTreasureOpen();
    static void PauseForTreasureOpenStart(engine::Object* treasure, engine::Object* bar);
    static void ResumeForTreasureOpenEnd();
    static void PauseForActiveSkillStart(engine::Object* actor);
    static void ResumeForActiveSkillEnd();
    static void PauseForPrismBurstStart(const std::vector<engine::Object*>& actors);
    static void ResumeForPrismBurstEnd();
    static void PauseForCutinStart();
    static void ResumeForCutinEnd();
    static void PauseForTutorialPopupStart();
    static void ResumeForTutorialPopupEnd();

    static void PauseCharacterForPrismBurst(PauseBehaviour* target);
    static void ResumeCharacterForPrismBurst(PauseBehaviour* target);
    static void ResumeCharacterForActiveSkill(PauseBehaviour* target);
    /// Lets hit animations play during a burst or after a cut-in; touches no record.
    static void ResumeDamageAnimationForPrismBurst();

private:
    std::vector<engine::Ref<PauseBehaviour>> pausingCharacterList;
    std::vector<engine::Ref<engine::Object>> pausingTweenList;
    std::vector<engine::Ref<engine::Component>> pausingBehaviourList;
};
