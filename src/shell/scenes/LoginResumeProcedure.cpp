/*
 * Decides where a login ends once the server has said whether a quest is in progress. Without a
 * quest it hands off to the opening, the tutorial, the quest map or the player's page; with one it
 * either gives the quest up first or enters the battle again. A battle comes from the local backup
 * when there is one, else from a restart by the server. The backup file and the session's battle
 * data are shared by these roads, so each road clears or fills them before it leaves.
 */
#include "shell/scenes/Login.h"

#include "content/download/DownloadAnim.h"
#include "content/download/DownloadLogo.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/ResponseData.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/ResultScreens.h"
#include "sdk/core/TryParseInt32.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/TutorialSteps.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/PartyQueries.h"
#include "state/possession/SaveParty.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <chrono>
#include <ctime>

namespace {

using SceneList::Scene;

constexpr auto BackupLifetime = std::chrono::days(30);

// The hand-off is logged even when there is no scene manager to make the change.
void Switch(Scene scene) {
    if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(scene);
    Login::LogHandOff("to " + SceneList::Name(scene));
}

/// The application clock's time, which has no zone, taken as device-local time.
std::chrono::sys_time<std::chrono::microseconds> ApplicationTimeUtc() {
    const DateTime local = Talvane::ApplicationTime::GetApplicationTime();
    const auto day = date::floor<date::days>(local);
    const date::year_month_day ymd(day);
    const date::hh_mm_ss<std::chrono::microseconds> time(local - day);
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so 5 March 2024 becomes 124, 2 and 5.
    parts.tm_year = static_cast<int>(ymd.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    // A negative value lets mktime work out itself whether daylight saving time applies on that
    // date.
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    // mktime cannot place dates outside time_t's range; they are read as universal time.
    if (seconds == static_cast<std::time_t>(-1))
        return std::chrono::sys_time<std::chrono::microseconds>(local.time_since_epoch());
    // std::tm holds whole seconds, so the fraction is added back here: 12:00:07.25 goes through
    // mktime as 12:00:07 and regains its 250000 microseconds.
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::from_time_t(seconds)) +
           time.subseconds();
}

// A backup created on 1 March at 12:00 UTC is stale after 31 March 12:00 UTC; at exactly thirty
// days it still counts as fresh. The application clock is turned into UTC first, because the
// file's time is in UTC.
bool BackupIsStale() {
    // Without a file there is no age to judge; the restart road decides.
    return BattleBackupFile::Exists() && BattleBackupFile::GetCreationTimeUtc() + BackupLifetime < ApplicationTimeUtc();
}

// A failed deletion is logged and nothing more, so the callers go on to their scene or popup.
void DeleteBackup() {
    if (auto deleted = BattleBackupFile::Delete(); !deleted)
        engine::Log(engine::LogLevel::Error, "battle backup: " + deleted.Error());
}

}  // namespace

// The tests go from no quest, through a backup too old to use, to a quest that can be resumed;
// only the last one involves the player.
void Login::OnQuestResumeSuccess(NetworkIndicator& indicator) {
    // Copied, because the popup handlers below use it after this answer has been dealt with.
    const net::wire::UserQuest userQuest = indicator.ReceivedData()->UserQuest;
    // A missing id and an empty one both mean that no quest is in progress, so there is nothing to
    // give up.
    if (userQuest.quest_id.value_or("").empty()) {
        JumpToMypageProcedure::Start(false);
        return;
    }
    if (BackupIsStale()) {
        JumpToMypageProcedure::Start(true);
        return;
    }
    TutorialSteps& tutorial = GetTutorialSteps();
    // Outside the tutorial battle the player chooses between resuming and giving up. While that
    // step is still to be played there is no choice: a message is shown and the battle resumes.
    if (!tutorial.IsPlayTutorial(TutorialType::TutorialBattleDone)) {
        CommonPopup::Open(
            CommonPopupMiddleNode::BattleResumeConfirm,
            [userQuest](CommonPopup& popup) {
                ResumeBattleProcedure::Start(userQuest);
                popup.Disappear();
            },
            [](CommonPopup& popup) {
                JumpToMypageProcedure::Start(true);
                popup.Disappear();
            });
        return;
    }
    tutorial.OpenMessageWindowPopup(
        SystemMessageType::TutorialAutoSave, [userQuest] { ResumeBattleProcedure::Start(userQuest); }, false);
}

void Login::onOutsidePeriodError() { JumpToMypageProcedure::Start(true); }

void Login::JumpToMypageProcedure::Start(bool giveup) {
    if (!giveup) {
        HandOff();
        return;
    }
    // The hand-off waits for the server to confirm the give-up, so the local backup is not deleted
    // before that.
    auto indicator = NetworkIndicator::Create("quest/giveup");
    indicator->SetSuccessAction(onQuestGiveupSuccess);
    indicator->Appear();
}

void Login::JumpToMypageProcedure::onQuestGiveupSuccess(NetworkIndicator&) { HandOff(); }

// Both roads, with and without a give-up, meet here. The backup goes first, so that a later login
// does not load a battle that is over.
void Login::JumpToMypageProcedure::HandOff() {
    DeleteBackup();
    TemporaryData::BattleData().SetBackupLoad(false);
    TutorialSteps& tutorial = GetTutorialSteps();
    if (tutorial.IsPlayTutorial(TutorialType::Opening)) {
        tutorial.PlayTutorial(TutorialType::Opening, {});
        PlayOpening();
        return;
    }
    // The order decides when several steps are open: the opening was tested above, then the quest
    // map step, and the general tutorial scene comes last.
    if (tutorial.IsPlayTutorial(TutorialType::EpisodeSecondHarf)) Switch(Scene::QuestMap);
    else if (tutorial.IsTutorialScene()) Switch(Scene::Tutorial);
    else Switch(Scene::MyPage);
}

void Login::JumpToMypageProcedure::PlayOpening() {
    // Logged here because the opening is where the login ends. The later switch to the tutorial
    // scene finds the start time cleared and adds no second line.
    LogHandOff("to the opening");
    const auto enterTutorial = [] {
        if (!GetTutorialSteps().IsTutorialEnd()) Switch(Scene::Tutorial);
    };
    // A view whose template is missing is skipped, so that the road still reaches the tutorial.
    const auto showLogo = [enterTutorial] {
        engine::Object* root = PopupBase::ParentNode();
        DownloadLogo* logo = DownloadLogo::Create(root, enterTutorial);
        if (!logo) {
            enterTutorial();
            return;
        }
        // Local position and scale are relative to the parent, so they are set after the logo has
        // been attached.
        logo->GetObject().SetParent(root, true);
        logo->Appear();
        logo->GetObject().SetLocalPosition({});
        logo->GetObject().SetLocalScale(engine::Vector3::One());
    };
    engine::Object* root = PopupBase::ParentNode();
    // The views run as a chain: the animation's completion shows the logo, and the logo's
    // completion enters the tutorial. The lambdas hold one another by value, since they run after
    // this method has returned.
    DownloadAnim* opening = DownloadAnim::Create(root, showLogo);
    if (!opening) {
        showLogo();
        return;
    }
    opening->GetObject().SetParent(root, true);
    opening->Appear();
}

// A backup file takes precedence over the server: the restart request is sent only when there is
// none.
void Login::ResumeBattleProcedure::Start(const net::wire::UserQuest& userQuest) {
    if (BattleBackupFile::Exists()) {
        auto loaded = BattleBackupFile::Load();
        if (!loaded) {
            onError(loaded.Error());
            return;
        }
        // The flag belongs to the battle record, so it is set after the loaded record has replaced
        // the old one; set earlier, it would be lost with it.
        TemporaryData::SetBattleData(std::move(*loaded));
        TemporaryData::BattleData().SetBackupLoad(true);
        Switch(Scene::Battle);
        return;
    }
    // The tutorial battle is not restarted by the server: without a backup it is given up, and the
    // hand-off picks the scene.
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone)) {
        JumpToMypageProcedure::Start(true);
        return;
    }
    // An id such as "1203" is parsed to 1203 here and carried along by value, as the restart's
    // success action needs it later.
    const auto questId = Tessera::TryParseInt32(userQuest.quest_id.value_or(""));
    if (!questId) {
        FailToTitle("login: the quest in progress '" + userQuest.quest_id.value_or("") + "' is not a number");
        return;
    }
    auto indicator = NetworkIndicator::Create("quest/restart");
    indicator->SetSuccessAction([id = *questId](NetworkIndicator& done) { onQuestRestartSuccess(done, id); });
    indicator->Appear();
}

void Login::ResumeBattleProcedure::onQuestRestartSuccess(NetworkIndicator& indicator, int32_t questId) {
    const auto members = PartyQueries::GetFirstPartyMembersIncludedGuest(questId);
    // The battle record builds its members from the session's parties, as for a start from the form.
    TemporaryData::QuestData().SetParties(members);
    TemporaryData::BattleData().SetRequestParam(questId, static_cast<int32_t>(SaveData::User()->CurrentPartyAttribute()),
                                                members, nullptr, "0");
    // This road enters the battle through the scene neighbours instead of Switch, so it has to log
    // its hand-off itself.
    LogHandOff("to the restarted battle");
    GetSceneNeighbours().OnRequestQuestStartSuccess(*indicator.ReceivedData());
}

void Login::ResumeBattleProcedure::onError(const std::string& message) {
    engine::Log(engine::LogLevel::Error, message);
    // An empty record replaces the session's battle data, so nothing of an earlier battle stays
    // there after the failed load.
    TemporaryData::SetBattleData(TemporaryBattleData());
    CommonPopup::Open(CommonPopupMiddleNode::BattleBackupLoadFailed, [](CommonPopup& popup) {
        popup.Disappear();
        GetResultScreens().PlayTitleReturn();
    });
    // Kept, the same damaged file would meet every later login.
    DeleteBackup();
    LogHandOff("to the backup failure");
}
