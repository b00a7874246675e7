#pragma once
// The player's progress through the guided tutorial and the one-time function descriptions: which step
// is the one to play now, the reports of played steps to the game server, the tutorial's message window
// and description popups, and the tutorial's side of the back-key gate.

#include "engine/SingletonComponent.h"
#include "net/FriendRecords.h"
#include "shell/TutorialSteps.h"

#include <functional>
#include <optional>

/// Lives on a persistent object from start-up, across scenes; registers itself as the client's
/// TutorialSteps while it is the one instance. The rows are replaced at each login. Main thread only.
class TutorialManager final : public SingletonComponent<TutorialManager>, public TutorialSteps {
public:
    ~TutorialManager() override;

    bool IsPlayTutorial(TutorialType type) const override;
    bool IsTutorialEnd() const override;
    bool IsTutorialScene() const override;
    bool IsPlayDescriptionOfFunction(DescriptionOfFunctionType type) const override;

    /// Stores the rows; unless the tutorial has ended, the back key is held until step 8 is done.
    void SetActivetutorialList(const net::wire::List<net::wire::TutorialProgress>& rows) override;
    void SetDescriptionOfFunctionProgressList(
        const net::wire::List<net::wire::DescriptionOfFunctionProgress>& rows) override;
    void SetupTutorial(Action endAction) override;
    /// A step is marked done, and endAction run, only after the server has taken the report.
    void PlayTutorial(TutorialType type, Action endAction, Action failureAction = {}) override;
    void PlayTutorialLocal(TutorialType type, Action endAction) override;
    /// On success runs endAction, then replaces the whole user record with the answer's.
    void TutorialEnd(Action endAction) override;
    void PlayDescriptionOfFunction(DescriptionOfFunctionType type, Action endAction) override;
    bool OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType type, Action endAction) override;
    MessageWindow* OpenMessageWindowPopup(SystemMessageType type, Action endAction, bool black) override;

    const net::wire::List<net::wire::TutorialProgress>& ActiveTutorialList() const { return m_ActiveTutorialList; }
    const net::wire::List<net::wire::DescriptionOfFunctionProgress>& DescriptionOfFunctionProgressList() const {
        return m_DescriptionOfFunctionProgressList;
    }

protected:
    void SetUpInstance() override;
    void OnDestroy() override;

private:
    net::wire::TutorialProgress* FindTutorialRow(TutorialType type);
    const net::wire::TutorialProgress* FindTutorialRow(TutorialType type) const;
    /// Whether a row with an integer id below the step is undone.
    bool EarlierStepUndone(TutorialType type) const;
    /// The back key is released once step 10 has become the step to play.
    void ReleaseBackKeyBeforeTheLastStep() const;

    net::wire::List<net::wire::TutorialProgress> m_ActiveTutorialList;
    net::wire::List<net::wire::DescriptionOfFunctionProgress> m_DescriptionOfFunctionProgressList;
    Action SetupEnd;
};
