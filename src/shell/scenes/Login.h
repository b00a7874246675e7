#pragma once
// The login procedure: a chain of server calls run while the title is shown, from the handshake
// through the asset update and the user data to the first scene or a resumed battle.

#include <cstdint>
#include <string>

class NetworkIndicator;
namespace engine {
class Routine;
}  // namespace engine
namespace net::wire {
struct UserPushNotificationConfig;
struct UserQuest;
}  // namespace net::wire
namespace Tessera::Accounts {
class SessionKey;
}  // namespace Tessera::Accounts

/// Static, main thread only. Each step starts from the success action of the call before it; a step
/// that cannot go on ends on a popup.
class Login {
public:
    /// Forgets the session key and sends "user/login" with the handshake headers.
    static void Start();
    /// True from the user data step of the run's first login onward: downloaded content may be read.
    static bool PassedAssetDownloadFlow() { return passedAssetDownloadFlow_; }
    /// Reads the master and session tables on worker threads; once they are read (frames later),
    /// loads the bundles, swaps the tables in and sends "user/data".
    static void UserDataRequest();
    /// "quest/resume" with the master-data integrity header; its answer decides where the login ends.
    static void QuestResumeRequest();
    /// The give-up after the quest in progress ended outside its period.
    static void onOutsidePeriodError();

    /// The middle SystemErrorOk popup on the error root whose OK returns to the title; reason is
    /// logged. Ends a login that cannot go on with what it has.
    static void FailToTitle(const std::string& reason);
    /// Writes the client's CPU time since Start to the log, once per attempt.
    static void LogHandOff(const std::string& destination);

    /// The master list, the broken-file cleaning, the tutorial start step, the version comparison
    /// and the download.
    class UpdateAssetProcedure {
    public:
        /// The completion of the automatic account link.
        static void Start() { StartMasterListRequest(); }
        static void StartMasterListRequest();
        static void CleanBrokenAssets();
        static void CheckAssetVersions();
        static void DownloadAssets();

    private:
        static void OpenDownloadPopup();
        static void AskBeforeFirstDownload();
    };

    /// Gives the quest up when asked, then hands off to the first scene.
    class JumpToMypageProcedure {
    public:
        static void Start(bool giveup);
        static void onQuestGiveupSuccess(NetworkIndicator& indicator);

    private:
        static void HandOff();
        static void PlayOpening();
    };

    /// Enters the quest in progress again: from the battle backup, or restarted by the server.
    class ResumeBattleProcedure {
    public:
        static void Start(const net::wire::UserQuest& userQuest);
        static void onError(const std::string& message);

    private:
        static void onQuestRestartSuccess(NetworkIndicator& indicator, int32_t questId);
    };

    /// Tests only: a fresh process's state.
    static void Reset();

private:
    static void OnQuestResumeSuccess(NetworkIndicator& indicator);
    static void ApplyLoginResponse(const Tessera::Accounts::SessionKey& sessionKey, const NetworkIndicator& indicator);
    static void AfterPushSetup(const net::wire::UserPushNotificationConfig& config);
    static engine::Routine SendUserDataOnceRead();
    /// A table read ahead that cannot be used is read here as it always was; a failure ends on the title.
    static void SendUserData();
    static void OnUserDataSuccess(NetworkIndicator& indicator);

    inline static bool passedAssetDownloadFlow_ = false;
};
