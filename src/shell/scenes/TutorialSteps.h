#pragma once
// The tutorial as the login asks about it: its progress rows, its start step, the steps still to
// play and its message window. Until the tutorial registers itself at start-up, no step is pending,
// the tutorial has ended, the start step and the message window run their actions at once, and the
// download popup's opening tutorial (which answers from here) never plays.

#include "net/FriendRecords.h"
#include "net/WireTypes.h"
#include "state/SeamRegistration.h"

#include <cstdint>
#include <functional>

enum class TutorialType : int32_t { Opening = 2, TutorialBattleDone = 4, EpisodeSecondHarf = 8 };

enum class SystemMessageType : int32_t {
    TutorialInductionGacha = 1,
    TutorialGachaInfo = 2,
    TutorialEnd = 3,
    TutorialAutoSave = 4,
    TutorialPartyInfo = 36,
};

class TutorialSteps {
public:
    virtual ~TutorialSteps() = default;
    virtual void SetActivetutorialList(const net::wire::List<net::wire::TutorialProgress>& /*rows*/) {}
    virtual void SetDescriptionOfFunctionProgressList(
        const net::wire::List<net::wire::DescriptionOfFunctionProgress>& /*rows*/) {}
    /// Plays the start step when it is pending, then runs endAction.
    virtual void SetupTutorial(std::function<void()> endAction) { endAction(); }
    /// Whether the step is still to be played (or playing).
    virtual bool IsPlayTutorial(TutorialType /*type*/) const { return false; }
    /// Reports the step as played; endAction (may be empty) runs once the server has taken it.
    virtual void PlayTutorial(TutorialType /*type*/, std::function<void()> endAction) {
        if (endAction) endAction();
    }
    virtual bool IsTutorialEnd() const { return true; }
    /// Whether the player belongs in the tutorial scene.
    virtual bool IsTutorialScene() const { return false; }
    /// Shows the message in the tutorial's message window; endAction runs when it has closed.
    virtual void OpenMessageWindowPopup(SystemMessageType /*type*/, std::function<void()> endAction,
                                        bool /*blackCover*/) {
        endAction();
    }
};

/// nullptr restores the default; the tutorial must outlive its registration.
inline void SetTutorialSteps(TutorialSteps* steps) { SeamRegistration<TutorialSteps>::Set(steps); }
inline TutorialSteps& GetTutorialSteps() { return SeamRegistration<TutorialSteps>::Get(); }
