#pragma once
// The login road of the whole client for tests that need a logged-in player: the terms agreed at once,
// the title's start, the registration, the way to the home scene (past the day's login bonus board),
// and a battle resumed at the next login from a backup the test wrote.

#include "ClientRoadFixture.h"

#include "shell/CommonPopup.h"
#include "shell/scenes/AccountScreens.h"

#include <cstdint>
#include <functional>

class NetworkIndicatorPopup;
class PauseMenu;
class QuestEntryForm;
class Title;
class UserName;
struct TemporaryBattleData;

namespace app_test {

/// The terms agreement, answered "agree" as soon as it opens; every other screen is the one the client
/// registered, which this stands in front of while a client runs.
class AgreeingAccountScreens final : public AccountScreens {
public:
    ~AgreeingAccountScreens() override { Uncover(); }
    /// In front of the screens the running client registered.
    void Cover();
    /// The client's own screens back, before the client goes.
    void Uncover();

    void Auth() override;
    void OpenAgreement() override;
    void OpenSupport() override;
    void AppearRecoveryView(std::function<void()> afterTakeOver) override;
    void AutoRecovery(std::function<void()> onSuccess, std::function<void()> onCancel) override;
    static Title* ShownTitle();
    int agreements = 0;

private:
    AccountScreens* registered_ = nullptr;
};

class ClientLoginFixture : public ClientRoadFixture {
protected:
    /// The shown title once the splash has led to it; nullptr when it never did.
    Title* ReachTitle();
    void TouchToStart(Title& title);
    /// Steps until the popup root or the error popup root shows a message popup with that middle node;
    /// nullptr when none came.
    CommonPopup* StepUntilQuestion(CommonPopupMiddleNode node);
    /// The same for a message popup with that small node.
    CommonPopup* StepUntilNotice(CommonPopupSmallNode node);
    /// Taps the OK button of the message popup's shown node.
    void TapOk(const CommonPopup& popup);
    /// On the quest map with its episode chosen: the episode's route map as an episode list's choice
    /// opens it, then the group's entry form over it as its battle icon opens it, stepped until it has
    /// appeared; nullptr (a failure) when either does not open.
    QuestEntryForm* OpenEntryForm(int32_t groupId);
    /// From the title: the start, then yes to the login's offer of the battle in progress.
    void AcceptTheBattleInProgress();
    static UserName* RegistrationPopup();
    /// Types the name into the registration popup and taps its decide button.
    void Register(const std::string& name);
    /// The request indicator's view under the popup root; nullptr when none is shown.
    static NetworkIndicatorPopup* ShownIndicator();
    /// What ReachHome allows of the home scene's first frame.
    enum class HomeRequests { None, MayHaveStarted };
    /// Steps until the home scene is shown; notes whether the download popup and the request indicator
    /// showed on the way. No indicator may be left on home, unless home itself may already have started
    /// a request (a purchase resumed on arrival).
    void ReachHome(HomeRequests home = HomeRequests::None);
    /// From the splash through the terms, the agreement and the registration to the home scene.
    void FirstStartToHome();
    /// Called once the first client has started, before its splash.
    virtual void WatchFirstClient() {}
    void ClientStarted() override { accounts.Cover(); }
    void ClientStopping() override { accounts.Uncover(); }
    /// After the first start: quest 1 in progress on the server and the record as the battle backup;
    /// then a new client logs in, accepts the battle in progress (`started` runs before its first frame)
    /// and reaches the resumed battle, which opens paused with the pause menu (returned in `menu`).
    void ResumeBattle(const TemporaryBattleData& record, PauseMenu*& menu, const std::function<void()>& started = {});
    /// After the first start: the sample party and the sample boss quest (3) in progress on the server;
    /// then a new client (seed 7) logs in and accepts the battle in progress.
    void BossQuestInProgress();
    /// Steps until the results popup of a cleared quest offers its OK, then presses it; false when the
    /// OK never came.
    bool AcceptQuestResults();

    AgreeingAccountScreens accounts;
    /// The last ReachHome met the day's login bonus board.
    bool boardSeen = false;
    bool downloadPopupSeen = false;
    int indicatorFrames = 0;

private:
    CommonPopup* StepUntilPopup(const std::function<bool(const CommonPopup&)>& wanted);
};

}  // namespace app_test
