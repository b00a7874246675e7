#pragma once
// The tutorial as the rest of the client asks about it: its progress rows, its steps and one-time
// function descriptions, and its message window. Until the tutorial registers itself at start-up, no
// step or description is pending, the tutorial has ended, every report runs its end action at once,
// no description popup opens and the message window runs its action at once.

#include "net/FriendRecords.h"
#include "net/WireTypes.h"
#include "state/SeamRegistration.h"

#include <cstdint>
#include <functional>

class MessageWindow;

/// The tutorial's steps in the order they are played.
enum class TutorialType : int32_t {
    TutorialStart = 1,
    Opening = 2,
    EpisodeFirstHarf = 3,
    TutorialBattleDone = 4,
    EpisodeLatterHarf = 5,
    TutorialGacha = 6,
    TutorialParty = 7,
    EpisodeSecondHarf = 8,
    TutorialSecondBattleDone = 9,
    HowToPlayPopup = 10,
};

/// The one-time description popups; each shows the pages of its own content pack.
enum class DescriptionOfFunctionType : int32_t {
    TutorialBattle = 1,
    TutorialBoss = 2,
    TutorialDone = 3,
    Map = 4,
    PartyEdit = 5,
    PartyEnhance = 6,
    PartyAwakening = 7,
    BattleLoss = 8,
    Alchemy = 9,
    BattleEnd = 10,
};

/// The system messages of the tutorial's message window.
enum class SystemMessageType : int32_t {
    TutorialInductionGacha = 1,
    TutorialGachaInfo = 2,
    TutorialEnd = 3,
    TutorialAutoSave = 4,
    TutorialPartyInfo = 36,
};

class TutorialSteps {
public:
    using Action = std::function<void()>;

    virtual ~TutorialSteps() = default;

    /// Whether the step is the one to play now.
    virtual bool IsPlayTutorial(TutorialType /*type*/) const { return false; }
    virtual bool IsTutorialEnd() const { return true; }
    /// Whether the player belongs in the tutorial scene (or the battle around it).
    virtual bool IsTutorialScene() const { return false; }
    /// Whether the description is still to be shown.
    virtual bool IsPlayDescriptionOfFunction(DescriptionOfFunctionType /*type*/) const { return false; }

    /// The login's rows; replace the earlier ones.
    virtual void SetActivetutorialList(const net::wire::List<net::wire::TutorialProgress>& /*rows*/) {}
    virtual void SetDescriptionOfFunctionProgressList(
        const net::wire::List<net::wire::DescriptionOfFunctionProgress>& /*rows*/) {}
    /// Plays the start step when it is pending, then runs endAction.
    virtual void SetupTutorial(Action endAction) { endAction(); }
    /// Reports the step as played; endAction (may be empty) runs once the server has taken it, and
    /// failureAction (may be empty) when the server refused it.
    virtual void PlayTutorial(TutorialType /*type*/, Action endAction, Action /*failureAction*/ = {}) {
        if (endAction) endAction();
    }
    /// Marks the step played here only; endAction is not run.
    virtual void PlayTutorialLocal(TutorialType /*type*/, Action /*endAction*/) {}
    /// Tells the server the tutorial is finished; endAction runs once it has taken it.
    virtual void TutorialEnd(Action endAction) { endAction(); }
    /// Reports the description as shown; endAction (may be empty) runs once the server has taken it.
    virtual void PlayDescriptionOfFunction(DescriptionOfFunctionType /*type*/, Action endAction) {
        if (endAction) endAction();
    }
    /// Shows the description popup when the description is due, and reports it; endAction (may be
    /// empty) runs when the popup has gone. False, running nothing, when it is not due.
    virtual bool OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType /*type*/, Action /*endAction*/) {
        return false;
    }
    /// Shows the message in the tutorial's message window; endAction (may be empty) runs when it has
    /// closed. nullptr when no window was shown (the action has then run).
    virtual MessageWindow* OpenMessageWindowPopup(SystemMessageType /*type*/, Action endAction, bool /*black*/) {
        if (endAction) endAction();
        return nullptr;
    }
};

/// nullptr restores the default; the tutorial must outlive its registration.
inline void SetTutorialSteps(TutorialSteps* steps) { SeamRegistration<TutorialSteps>::Set(steps); }
inline TutorialSteps& GetTutorialSteps() { return SeamRegistration<TutorialSteps>::Get(); }
