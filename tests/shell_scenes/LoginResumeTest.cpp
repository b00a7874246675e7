// The end of the login: the first scene by the tutorial's state, the resume of a quest in progress
// from the battle backup or by the server's restart, the age rule, the damaged backup and the
// opening of a new player's first login.
#include "shell/scenes/Login.h"

#include "LoginFixture.h"
#include "content/download/DownloadAnim.h"
#include "content/download/DownloadLogo.h"
#include "engine/Button.h"

#include <chrono>

namespace {

using login_testing::LoginFixture;
using SceneList::Scene;

// Counted in seconds, 86400 a day, the unit the tests hand to MoveServerClock: 29 * Day falls
// inside the thirty-day limit and 30 * Day + 60 just past it.
constexpr long long Day = 24 * 60 * 60;
// Text, as SetQuestInProgress takes it; the tests read the same quest back from the battle record
// as the number 1.
constexpr const char* QuestId = "1";

// Helpers for logins that find a quest in progress. A test prepares the road, optionally saves a
// backup, then starts the login once through WaitForPopup or LoginAndSettle.
class LoginResumeTest : public LoginFixture {
protected:
    /// The road up to a quest in progress, with the device's masters current.
    void StartWithQuest(const char* questId = QuestId) {
        // A failed ASSERT in a helper leaves just that helper, so each call is wrapped to stop
        // this one too; the tests wrap StartWithQuest for the same reason.
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        SetQuestInProgress(questId);
    }
    // Writes a real backup file through the game's own BattleBackupFile, for quest 1 to match
    // QuestId. The second assertion makes sure the file is there, so that a later check for its
    // absence proves a deletion.
    static void SaveBackup() {
        TemporaryBattleData record;
        record.SetRequestParam(1, 1, {}, nullptr, "0");
        ASSERT_TRUE(BattleBackupFile::Save(record));
        ASSERT_TRUE(BattleBackupFile::Exists());
    }
    // Starts the login itself, so a test calls it once and without LoginAndSettle. It gives
    // nullptr when the popup has not appeared within SwitchFrames; callers assert on that before
    // they click.
    CommonPopup* WaitForPopup(CommonPopupMiddleNode node) {
        Login::Start();
        return StepFrames([&] { return PopupOf(node) != nullptr; }, SwitchFrames) ? PopupOf(node) : nullptr;
    }
    // Does not start a login: it steps frames after a click has let the login go on, and answers
    // false when the scene is not reached in time.
    bool Settle(Scene scene) { return StepFrames([&] { return InScene(scene); }, SwitchFrames); }
    // Looks at the requests made so far, so a false result means something only once the login has
    // settled or some frames have been stepped.
    bool Sent(const std::string& path) { return FirstRequest(path).has_value(); }
};

// One tutorial state and the scene a login without a quest in progress must end in.
struct FirstSceneCase {
    const char* name;
    bool episodeSecondHalf;
    bool tutorialScene;
    Scene scene;
};

class FirstScene : public LoginFixture, public testing::WithParamInterface<FirstSceneCase> {};

TEST_P(FirstScene, WithoutAQuestInProgressTheTutorialStateChoosesTheScene) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    if (GetParam().episodeSecondHalf) tutorial.pending = {TutorialType::EpisodeSecondHarf};
    tutorial.tutorialScene = GetParam().tutorialScene;
    // Set beforehand, so that the false expected below shows the login clearing a flag left over
    // from before.
    TemporaryData::BattleData().SetBackupLoad(true);
    ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(GetParam().scene); }));
    EXPECT_FALSE(TemporaryData::BattleData().BackupLoad());
    EXPECT_FALSE(FirstRequest("quest/giveup"));
}

// The second row sets both flags and still expects the quest map: the pending second half of the
// episode wins over the tutorial scene. The names become test name suffixes, so they hold letters
// and digits alone.
INSTANTIATE_TEST_SUITE_P(
    TutorialStates, FirstScene,
    testing::Values(FirstSceneCase{"Home", false, false, Scene::MyPage},
                    FirstSceneCase{"QuestMapForTheSecondHalf", true, true, Scene::QuestMap},
                    FirstSceneCase{"TutorialScene", false, true, Scene::Tutorial}),
    [](const testing::TestParamInfo<FirstSceneCase>& info) { return std::string(info.param.name); });

TEST_F(LoginResumeTest, ABackupOf29DaysIsOfferedAndYesResumesTheBattleFromIt) {
    ASSERT_NO_FATAL_FAILURE(StartWithQuest());
    ASSERT_NO_FATAL_FAILURE(SaveBackup());
    // Moved after the save, so the file itself stays untouched and the server's time makes it 29
    // days old.
    MoveServerClock(29 * Day);
    CommonPopup* question = WaitForPopup(CommonPopupMiddleNode::BattleResumeConfirm);
    ASSERT_NE(question, nullptr);
    question->InvokeClickYesEvent();
    ASSERT_TRUE(Settle(Scene::Battle));
    // The flag separates this road from a restart, which reaches the same scene with it false. No
    // quest/giveup or quest/restart goes out, since the battle comes from the local file.
    EXPECT_TRUE(TemporaryData::BattleData().BackupLoad());
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 1);
    EXPECT_TRUE(BattleBackupFile::Exists()) << "the battle goes on saving it";
    EXPECT_FALSE(Sent("quest/giveup"));
    EXPECT_FALSE(Sent("quest/restart"));
}

// No must end the quest on both sides: the server is told through quest/giveup, and the local file
// goes, so that the next login has nothing to offer.
TEST_F(LoginResumeTest, DecliningGivesTheQuestUpAndLandsOnTheHomeWithoutTheBackup) {
    ASSERT_NO_FATAL_FAILURE(StartWithQuest());
    ASSERT_NO_FATAL_FAILURE(SaveBackup());
    CommonPopup* question = WaitForPopup(CommonPopupMiddleNode::BattleResumeConfirm);
    ASSERT_NE(question, nullptr);
    question->InvokeClickNoEvent();
    ASSERT_TRUE(Settle(Scene::MyPage));
    EXPECT_TRUE(Sent("quest/giveup"));
    EXPECT_FALSE(BattleBackupFile::Exists());
    EXPECT_FALSE(TemporaryData::BattleData().BackupLoad());
}

TEST_F(LoginResumeTest, ABackupOlderThan30DaysIsGivenUpWithoutAsking) {
    ASSERT_NO_FATAL_FAILURE(StartWithQuest());
    ASSERT_NO_FATAL_FAILURE(SaveBackup());
    // One minute beyond thirty days, the near side of the limit being covered by the 29-day test.
    MoveServerClock(30 * Day + 60);
    bool asked = false;
    // The condition runs on each stepped frame, so it also serves as a watch: a question that
    // opened and closed before the home scene would still leave asked true.
    ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] {
        asked = asked || PopupOf(CommonPopupMiddleNode::BattleResumeConfirm);
        return InScene(Scene::MyPage);
    }));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(Sent("quest/giveup"));
    EXPECT_FALSE(BattleBackupFile::Exists());
}

TEST_F(LoginResumeTest, ADamagedBackupShowsTheFailureEmptiesTheRecordAndIsDeleted) {
    ASSERT_NO_FATAL_FAILURE(StartWithQuest());
    ASSERT_NO_FATAL_FAILURE(SaveBackup());
    // The backup's file name is kept in PlayerCaches, so it is read from there to reach the very
    // file that SaveBackup wrote.
    const std::string name = PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey());
    // The file still exists, so the question is still asked; the damage comes to light when Yes
    // makes the login read it.
    std::ofstream(BattleBackupFile::PathOf(name), std::ios::binary | std::ios::trunc) << std::string(48, 'x');
    // Fills the live record with quest 5, so that the 0 expected below proves it was replaced and
    // not merely left empty.
    TemporaryData::BattleData().SetRequestParam(5, 1, {}, nullptr, "0");
    CommonPopup* question = WaitForPopup(CommonPopupMiddleNode::BattleResumeConfirm);
    ASSERT_NE(question, nullptr);
    question->InvokeClickYesEvent();
    ASSERT_TRUE(StepFrames([&] { return PopupOf(CommonPopupMiddleNode::BattleBackupLoadFailed) != nullptr; }, 30));
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 0) << "a new, empty record";
    EXPECT_FALSE(BattleBackupFile::Exists()) << "the next login takes the road without a backup";
    EXPECT_TRUE(InScene(Scene::Title));

    Title& title = *manager->SceneView(Scene::Title)->GetComponent<Title>();
    // Switched off here so that the OK click can be seen switching it on again.
    title.NodeGroup().TouchToStart->SetInteractable(false);
    PopupOf(CommonPopupMiddleNode::BattleBackupLoadFailed)->InvokeClickOkEvent();
    EXPECT_TRUE(title.NodeGroup().TouchToStart->Interactable());
    // Gives a request that might follow the click thirty frames to show up before its absence is
    // checked.
    runtime.Step(30);
    EXPECT_FALSE(Sent("quest/restart"));
    EXPECT_FALSE(Sent("quest/giveup"));
}

TEST_F(LoginResumeTest, WithoutABackupYesRestartsTheQuestWithTheFirstTeam) {
    // The starter data is changed before StartWithQuest, ahead of the login that fetches it.
    nlohmann::json& data = Starter()["UserData"];
    data["UserCharacterList"] = nlohmann::json::parse(
        R"([{"id": "11", "chara_id": "10001", "level": "1"}, {"id": "12", "chara_id": "10001", "level": "1"}])");
    // Party 1 holds character 11 and a row whose character id 0 matches no owned character; party
    // 2 holds character 12. The restart has to cope with the 0 while it builds the first team.
    data["UserPartyList"] = nlohmann::json::parse(R"([
        {"id": "1", "party_number": "1", "user_character_id": "11"},
        {"id": "2", "party_number": "1", "user_character_id": "0"},
        {"id": "3", "party_number": "2", "user_character_id": "12"}])");
    ASSERT_NO_FATAL_FAILURE(StartWithQuest());
    MoveServerClock(400 * Day);  // no file: there is no age to judge
    CommonPopup* question = WaitForPopup(CommonPopupMiddleNode::BattleResumeConfirm);
    ASSERT_NE(question, nullptr);
    question->InvokeClickYesEvent();
    ASSERT_TRUE(Settle(Scene::Battle));
    EXPECT_TRUE(Sent("quest/restart"));
    EXPECT_FALSE(Sent("quest/giveup"));
    EXPECT_EQ(battle.starts, 1);
    EXPECT_GT(battle.placements, 0u);
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 1);
    EXPECT_EQ(PlayerCaches::GetInt("CurrentQuestID"), 1);
    // The battle was started afresh, once, and must not be taken for one loaded from a backup.
    EXPECT_FALSE(TemporaryData::BattleData().BackupLoad());
}

TEST_F(LoginResumeTest, InsideTheTutorialsFirstBattleTheAutoSaveMessageLeadsToTheResume) {
    ASSERT_NO_FATAL_FAILURE(StartWithQuest());
    ASSERT_NO_FATAL_FAILURE(SaveBackup());
    // With this step pending the player is still in the tutorial's first battle, where the resume
    // is not left to a question: Message(4) is shown and the backup is loaded.
    tutorial.pending = {TutorialType::TutorialBattleDone};
    bool asked = false;
    ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] {
        asked = asked || PopupOf(CommonPopupMiddleNode::BattleResumeConfirm);
        return InScene(Scene::Battle);
    }));
    EXPECT_FALSE(asked);
    EXPECT_NE(std::find(tutorial.steps.begin(), tutorial.steps.end(), "Message(4)"), tutorial.steps.end());
    EXPECT_TRUE(TemporaryData::BattleData().BackupLoad());
}

// Outside the tutorial a missing backup leads to a question and a possible restart; here the login
// gives the quest up by itself and goes to the home scene.
TEST_F(LoginResumeTest, InsideTheTutorialsFirstBattleWithoutABackupTheQuestIsGivenUp) {
    ASSERT_NO_FATAL_FAILURE(StartWithQuest());
    tutorial.pending = {TutorialType::TutorialBattleDone};
    ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
    EXPECT_TRUE(Sent("quest/giveup"));
    EXPECT_FALSE(Sent("quest/restart"));
}

TEST_F(LoginResumeTest, ANewPlayersFirstLoginShowsTheOpeningThenTheLogoThenEntersTheTutorial) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    tutorial.pending = {TutorialType::Opening};
    tutorial.tutorialEnd = false;
    // The parameter carries a type and no object: callers pass a null pointer cast to the wanted
    // view, and it is not dereferenced. The result is null while the popup parent or the view does
    // not exist yet, so the lambda can be polled frame by frame.
    const auto found = [&](auto* type) -> decltype(type) {
        using View = std::remove_pointer_t<decltype(type)>;
        engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<View>(true) : nullptr;
    };
    // Started directly and not through LoginAndSettle, because the checks stop at two points on
    // the way to the tutorial.
    Login::Start();
    ASSERT_TRUE(StepFrames([&] { return found(static_cast<DownloadAnim*>(nullptr)) != nullptr; }, SwitchFrames));
    // Compared at the first frame that finds the animation, and as a whole list, so a step
    // reported late or twice fails.
    EXPECT_EQ(tutorial.steps, (std::vector<std::string>{"SetupTutorial", "PlayTutorial(2)"}))
        << "the step is reported before the animation";
    EXPECT_TRUE(InScene(Scene::Title));
    const DownloadAnim& opening = *found(static_cast<DownloadAnim*>(nullptr));
    EXPECT_EQ(opening.GetObject().Parent(), PopupBase::ParentNode());
    EXPECT_TRUE(opening.HasStartedAppear());

    ASSERT_TRUE(StepFrames([&] { return found(static_cast<DownloadLogo*>(nullptr)) != nullptr; }, SwitchFrames));
    EXPECT_TRUE(InScene(Scene::Title));
    const DownloadLogo& logo = *found(static_cast<DownloadLogo*>(nullptr));
    EXPECT_EQ(logo.GetObject().Parent(), PopupBase::ParentNode());
    EXPECT_TRUE(logo.HasStartedAppear());
    // The logo must sit at its parent's origin and unscaled, so attaching it may not carry over
    // another position or size.
    EXPECT_EQ(logo.GetObject().LocalPosition(), engine::Vector3{});
    EXPECT_EQ(logo.GetObject().LocalScale(), engine::Vector3::One());
    ASSERT_TRUE(Settle(Scene::Tutorial));
}

}  // namespace
