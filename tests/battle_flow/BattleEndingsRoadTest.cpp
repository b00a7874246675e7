// The battle's endings against the development server on loopback, through the real request road: the
// failure and the continue, the give-up, the retry, a quest end that fails for good and the starts
// sent from outside the entry form.
#include "BattleSceneFixture.h"
#include "MasterArchiveInstaller.h"
#include "net_request/RequestRoadFixture.h"

#include "battle/flow/GameOverConfirm.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PopupBattleContinueConfirm.h"
#include "battle/flow/Prism.h"
#include "battle/flow/QuestFailedEffect.h"
#include "battle/flow/QuestResultScreens.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/PcActionStatus.h"
#include "content/MasterData.h"
#include "content/MasterQuestCondition.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Button.h"
#include "net/request/NetworkErrorCode.h"
#include "shell/PopupBase.h"
#include "shell/TutorialSteps.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Status = Battle::Status;
using Scene = SceneList::Scene;

/// The tutorial as the endings ask it: one pending step, the descriptions asked for, and reports that
/// succeed or fail as told.
class BattleEndingsRoadTutorial final : public TutorialSteps {
public:
    // With nothing pending, no tutorial step is reported as due, which is the state most tests
    // leave it in.
    bool IsPlayTutorial(TutorialType type) const override { return pending && *pending == type; }
    // The report is noted and answered within the call, by the failure action when reportFails is
    // set and by the end action otherwise. An empty action is allowed.
    void PlayTutorial(TutorialType type, Action endAction, Action failureAction) override {
        played.push_back(type);
        const Action& action = reportFails ? failureAction : endAction;
        if (action) action();
    }
    // The request is only noted. The end action is not called, and false is returned.
    bool OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType type, Action /*endAction*/) override {
        descriptions.push_back(type);
        return false;
    }
    std::optional<TutorialType> pending;
    bool reportFails = false;
    std::vector<TutorialType> played;
    std::vector<DescriptionOfFunctionType> descriptions;
};

/// Results that stay open: the test presses their buttons.
class BattleEndingsRoadResults final : public QuestResultScreens {
public:
    // Nothing is shown and neither action is called, so the battle stays at its results until the
    // test calls ok or retry itself.
    void OpenResults(const Results& /*results*/, Action okAction, Action retryAction) override {
        ++opened;
        ok = std::move(okAction);
        retry = std::move(retryAction);
    }
    int opened = 0;
    Action ok;
    Action retry;
};

/// The client's neighbours as start-up registers them: the battle's preload and its leaving.
class BattleEndingsRoadNeighbours final : public SceneNeighbours {
public:
    std::optional<engine::Routine> BattlePreload() override { return Battle::Preload(); }
    void JumpBattleToNextScene() override {
        // There may be no battle when the call comes, and then there is nothing to leave.
        if (Battle* battle = Battle::Instance()) battle->JumpToNextScene();
    }
};

// Drives a whole battle over real HTTP against the local server. The tutorial, the result screens
// and the neighbouring scenes are replaced by the members below. Faults set on the server decide
// how a request is answered, and its log of calls shows what was really sent.
class BattleEndingsRoadTest : public net_request_test::RequestRoadFixture {
protected:
    void SetUp() override {
        if (!std::getenv(battle_flow_testing::SampleBundlesVariable))
            GTEST_SKIP() << battle_flow_testing::SampleBundlesVariable << " is not set (run through ctest)";
        RequestRoadFixture::SetUp();
        battle_flow_testing::PrepareBattleScene(runtime.runtime, neighbours);
        SetTutorialSteps(&tutorial);
        SetQuestResultScreens(&results);
        // The stored data goes below the test's own folder, which keeps a backup file of one test
        // from being found by another.
        GameConfig::SetPersistentDataPath((folder / "data").string());
        std::filesystem::create_directories(GameConfig::GameCachePath());
        SignIn();
        // The log is cleared after the sign-in, so the counts in the tests contain only requests
        // sent by the battle and by the test itself.
        ASSERT_EQ(PostAndWait(GameConfig::GetBaseUrl() + "control/requests/clear", "{}"), 200);
    }
    void TearDown() override {
        SetQuestResultScreens(nullptr);
        SetTutorialSteps(nullptr);
        PauseManager::ClearAll();
        MasterData::Reset();
        SetSceneNeighbours(nullptr);
        battle_flow_testing::ResetBattleSceneStores();
        SoundManager::UseAudio(nullptr);
        RequestRoadFixture::TearDown();
    }

    /// The start scene with its sound service and a home stand-in.
    void HomeScene() {
        engine::Object& service = runtime.runtime.CreateObject("SoundManager");
        // The sound service has to survive the change from the start scene into the battle, where
        // the tests ask for it again.
        runtime.runtime.DontDestroyOnLoad(service);
        service.AddComponent<SoundManager>();
        manager = &BuildStartScene(runtime.runtime);
        manager->NextScene(Scene::MyPage);
        ASSERT_TRUE(LeftFor(Scene::MyPage));
    }
    /// The battle fighting, held from its clear by a prism that never reaches the gauge.
    Battle* FightingBattle() {
        HomeScene();
        // A failed assertion in HomeScene returns only from HomeScene, so the failure has to be
        // checked here before going on.
        if (HasFatalFailure()) return nullptr;
        engine::Object& prism = runtime.runtime.CreateObject("HeldPrism");
        // The prism is made in the home scene, so it must be kept over the scene change to be
        // there when the battle first tests for its clear.
        runtime.runtime.DontDestroyOnLoad(prism);
        prism.AddComponent<Prism>();
        heldPrism = &prism;
        manager->NextScene(Scene::Battle);
        // There is no battle instance until the scene has loaded, so its existence is tested
        // before its state. A battle that does not get this far within the time limit gives null.
        const bool fighting =
            AnimateUntil([] { return Battle::Instance() && Battle::Instance()->State() == Status::Battle; });
        return fighting ? Battle::Instance() : nullptr;
    }
    /// The battle cleared, its results open.
    Battle* ClearedBattle() {
        Battle* battle = FightingBattle();
        if (!battle) return nullptr;
        ReleaseClear();
        return AnimateUntil([&] { return results.opened > 0; }) ? battle : nullptr;
    }
    /// The held prism goes: the next test of the battle clears it. The sample master and its quest tree
    /// stand as a login leaves them, with the battle's quest 1 in the tree, so that the answer of
    /// "quest/end" is taken up.
    void ReleaseClear() {
        // The quest tree has to stand before the prism goes, because the battle may then clear and
        // send "quest/end" in any following step.
        SampleQuestOne();
        if (heldPrism) runtime.runtime.DestroyImmediate(*heldPrism);
    }
    void SampleQuestOne() {
        // When quest 1 is already in the tree, nothing is installed again. Otherwise the order
        // matters: the sample set is installed, then read, and only then can the tree be built
        // from it.
        if (!SaveData::QuestList().contains(1)) {
            MasterArchiveInstaller().InstallSampleSet();
            const auto read = MasterData::ReadMasterData();
            ASSERT_TRUE(read) << read.Error();
            SaveQuestTree::Build();
        }
        // Parameters a test has already stored for quest 1 are left alone; only a battle of
        // another quest gets them here.
        if (TemporaryData::BattleData().QuestId() != 1) TemporaryData::BattleData().SetRequestParam(1, 2, {}, nullptr, "0");
    }
    /// The failure's answer taken.
    void Fail(Battle& battle) {
        // The answer is awaited as well, so the server's log and the battle's state are settled
        // when this returns.
        battle.EnterFailed();
        Settle();
    }
    /// The continue popup the failure opens, started.
    PopupBattleContinueConfirm* ContinuePopup() {
        PopupBattleContinueConfirm* popup = nullptr;
        // The assignment inside the condition hands the found popup out of the loop. It stays null
        // if none opens in time.
        AnimateUntil([&] { return (popup = PopupBase::ParentNode()->GetComponentInChildren<PopupBattleContinueConfirm>()); });
        // One step lets the popup start before a test presses its buttons.
        runtime.Step();
        return popup;
    }
    /// Steps with time moving until the condition holds, for at most the given seconds of real time.
    bool AnimateUntil(const std::function<bool()>& condition, double seconds = 30) {
        // Game time moves only inside this call. It stands still again afterwards, so waiting for
        // the network does not advance the battle.
        runtime.clock.SetFrameStep(1.0 / 30);
        const bool held = StepUntil(condition, seconds);
        runtime.clock.SetFrameStep(0);
        return held;
    }
    /// Frames of a thirtieth of a second each.
    void Animate(int frames) {
        // Sixty frames, for example, are two seconds of game time.
        runtime.clock.SetFrameStep(1.0 / 30);
        runtime.Step(frames);
        runtime.clock.SetFrameStep(0);
    }
    /// Steps until no request indicator is left waiting.
    void Settle() { ASSERT_TRUE(StepUntil([] { return !NetworkIndicator::AnyShown(); }, 20)); }
    bool LeftFor(Scene scene) {
        // The new scene can already be the active one while the change is still going on, so both
        // conditions are needed.
        return AnimateUntil([&] { return manager->ActiveScene() == scene && !manager->Switching(); });
    }

    /// The calls to the path the server received since the set-up, each with "headers" and "body".
    std::vector<nlohmann::json> Received(const std::string& path) {
        std::vector<nlohmann::json> calls;
        const auto answer = httplib::Client(Host, GameConfig::Port()).Get("/control/requests");
        // If the server gives no answer, the list is empty, and a test expecting a call then fails
        // on the count.
        for (const auto& entry : nlohmann::json::parse(answer ? answer->body : "[]", nullptr, false))
            if (entry.value("path", "") == path) calls.push_back(entry);
        return calls;
    }
    static nlohmann::json BodyOf(const nlohmann::json& call) {
        // The server logs the body as text, so it needs a parse of its own after the log has been
        // parsed.
        return nlohmann::json::parse(call.value("body", ""), nullptr, false);
    }

    BattleEndingsRoadNeighbours neighbours;
    BattleEndingsRoadTutorial tutorial;
    BattleEndingsRoadResults results;
    // This is set by HomeScene and null before it, so LeftFor may be used only after HomeScene has
    // run.
    Talvane::SceneManager* manager = nullptr;
    // A reference is used because the prism can be destroyed elsewhere, and releasing it again
    // must then do nothing.
    engine::Ref<engine::Object> heldPrism;
};

struct BattleEndingsRoadFailureCase {
    const char* name;
    int32_t episode;
    std::optional<int32_t> continueLimit;  // none: the episode sets no limit
    int32_t used;
    std::optional<GameOverConfirm::Type> gameOver;  // none: the continue popup
};

void PrintTo(const BattleEndingsRoadFailureCase& c, std::ostream* out) { *out << c.name; }

class BattleEndingsRoadFailure : public BattleEndingsRoadTest,
                                 public testing::WithParamInterface<BattleEndingsRoadFailureCase> {};

TEST_P(BattleEndingsRoadFailure, SendsTheGameOverSlidesTheHudOutAndOffersAContinueOrTheGameOverOnce) {
    const BattleEndingsRoadFailureCase& c = GetParam();
    // The row is added only when the case names a limit. No row means unlimited continues, whereas
    // a limit of 0 means that none is allowed.
    if (c.continueLimit)
        MasterData::questCondition().push_back(
            std::make_shared<MasterQuestCondition>(1, 7, MasterQuestCondition::TYPE_CONTINUE, *c.continueLimit));
    auto episode = std::make_shared<SaveQuestEpisode>();
    episode->master = std::make_shared<MasterQuestEpisode>(3, 1, 3, 1, 7, "", 0);
    // Episode 3 is registered in each case. The case without an episode uses id 0, which is not in
    // the list, so its limit of 0 has no effect and the continue is offered.
    SaveData::QuestEpisodeList()[3] = episode;
    TemporaryData::QuestData().episode_id = c.episode;
    Battle* battle = FightingBattle();
    ASSERT_NE(battle, nullptr);
    // The count is set before the failure, which holds it against the limit: 2 of 3 leaves one
    // continue, 3 of 3 leaves none.
    TemporaryData::BattleData().UseContinueCount = c.used;
    Fail(*battle);
    EXPECT_EQ(battle->State(), Status::Failed);
    EXPECT_EQ(Received("quest/gameover").size(), 1u);
    EXPECT_TRUE(battle->IsSlidingOrOut());
    engine::Object& popups = *PopupBase::ParentNode();
    // Either popup ends the wait, so that a wrong choice shows up in the checks below and not as a
    // timeout.
    ASSERT_TRUE(AnimateUntil([&] {
        return popups.GetComponentInChildren<PopupBattleContinueConfirm>() || popups.GetComponentInChildren<GameOverConfirm>();
    }));
    runtime.Step();
    EXPECT_TRUE(runtime.runtime.FindObjectOfType<QuestFailedEffect>()->IsShowing());
    auto* gameOver = popups.GetComponentInChildren<GameOverConfirm>();
    // Exactly one of the two popups may be open.
    EXPECT_EQ(popups.GetComponentInChildren<PopupBattleContinueConfirm>() != nullptr, !c.gameOver);
    ASSERT_EQ(gameOver != nullptr, c.gameOver.has_value());
    // Two more seconds pass before the count, so a description asked for again in a later frame
    // would be noticed.
    Animate(60);
    EXPECT_EQ(tutorial.descriptions, std::vector<DescriptionOfFunctionType>{DescriptionOfFunctionType::BattleLoss});
    // The cases that offer a continue are finished here; what follows belongs to the game over
    // popup.
    if (!gameOver) return;
    // An allowance that is used up and one that never existed share the popup but show different
    // texts.
    const char* shown = *c.gameOver == GameOverConfirm::Type::Continue_Zero ? GameOverConfirm::ContinueZeroTextName
                                                                            : GameOverConfirm::ContinueCanNotTextName;
    EXPECT_TRUE(gameOver->GetObject().FindDescendant(shown)->ActiveSelf());
    // Confirming the game over gives the quest up on the server, and only then is the battle left
    // for the quest map.
    gameOver->GetObject().FindDescendant(GameOverConfirm::OkButtonName)->GetComponent<engine::Button>()->OnClick().Raise();
    Settle();
    EXPECT_EQ(Received("quest/giveup").size(), 1u);
    EXPECT_TRUE(LeftFor(Scene::QuestMap));
}

// The last three cases mark the borders: limit 0 gives the text for no continue allowed, 2 used of
// 3 still offers one, and 3 used of 3 gives the text for none left.
INSTANTIATE_TEST_SUITE_P(
    Episodes, BattleEndingsRoadFailure,
    testing::Values(BattleEndingsRoadFailureCase{"NoEpisode", 0, 0, 9, std::nullopt},
                    BattleEndingsRoadFailureCase{"NoLimit", 3, std::nullopt, 9, std::nullopt},
                    BattleEndingsRoadFailureCase{"NoneAllowed", 3, 0, 0, GameOverConfirm::Type::Continue_CanNot},
                    BattleEndingsRoadFailureCase{"OneLeft", 3, 3, 2, std::nullopt},
                    BattleEndingsRoadFailureCase{"AllUsed", 3, 3, 3, GameOverConfirm::Type::Continue_Zero}),
    [](const testing::TestParamInfo<BattleEndingsRoadFailureCase>& info) { return std::string(info.param.name); });

class BattleEndingsRoadContinue : public BattleEndingsRoadTest, public testing::WithParamInterface<int> {};

TEST_P(BattleEndingsRoadContinue, TheContinueBringsTheMusicBackAtItsPositionAndTracesAfterTheScaledWait) {
    const int speed = GetParam();
    // The speed has to be stored before the battle is entered, because the first frame takes it
    // up.
    PlayerCaches::SetInt("BattleSystemSpeed", speed);
    Battle* battle = FightingBattle();
    ASSERT_NE(battle, nullptr);
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayBgm("bgm001", 0, 0);
    // The track has to run for at least half a second, otherwise resuming at its position would
    // look the same as starting from the beginning.
    AnimateUntil([&] { return sound.GetCurrentBgmPlayingTimeMs() >= 500; });
    // The continue is paid with this one potion through the potion button.
    auto potion = std::make_shared<SaveItem>();
    potion->ItemId = 5;
    potion->Number = 1;
    SaveData::ItemList().push_back(potion);
    const std::int64_t position = sound.GetCurrentBgmPlayingTimeMs();
    TemporaryBattleData& record = TemporaryData::BattleData();
    // HP and prism are brought down before the failure, so the full values at the end can only
    // come from the continue.
    for (const auto& member : record.CharacterList())
        if (member) member->SetHp(1);
    record.SetPrism(0);
    Fail(*battle);
    PopupBattleContinueConfirm* popup = ContinuePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(sound.IsPlayingBgm()) << "the failed effect fades the music out";

    popup->GetObject().FindDescendant(PopupBattleContinueConfirm::PotionButtonName)->GetComponent<engine::Button>()->OnClick().Raise();
    Settle();
    ASSERT_EQ(Received("quest/continue").size(), 1u);
    // From here on the frames are stepped by hand at 0.05 s, since the times of single events are
    // measured.
    runtime.clock.SetFrameStep(0.05);
    runtime.Step();
    EXPECT_EQ(sound.GetCurrentBgmName(), "bgm001");
    EXPECT_GE(sound.GetCurrentBgmPlayingTimeMs(), position);
    // The music may be up to 200 ms past the noted position, so neither a restart from zero nor a
    // jump ahead passes.
    EXPECT_LT(sound.GetCurrentBgmPlayingTimeMs(), position + 200);
    const SoundPlayer& music = sound.BgmPlayer(sound.CurrentBgmPlayerIndex());
    // One step into the fade of one second the volume is still near its beginning, about 0.05.
    EXPECT_LT(music.FadeVolume(), 0.2f);

    const auto* trace = runtime.runtime.FindObjectOfType<FormationPanelTraceController>();
    ASSERT_NE(trace, nullptr);
    // A value of -1 means not seen yet. The clock starts at 0.05 because one step has already been
    // taken since the answer.
    double boardGone = -1;
    double traced = -1;
    double now = 0.05;
    for (int frame = 0; frame < 200 && traced < 0; ++frame, now += 0.05) {
        if (boardGone < 0 && !battle->GetObject().Find("ActionScriptPlayers/FormationPanelBoard")) boardGone = now;
        // Once the panels can be traced no further step is taken, so the noted time is that of the
        // frame in which it was first seen.
        if (trace->Interactable()) traced = now;
        else runtime.Step();
        if (std::abs(now - 1.0) < 0.01) {
            EXPECT_NEAR(music.FadeVolume(), 1.0f, 0.01f) << "a fade of one second";
        }
    }
    ASSERT_GE(boardGone, 0);
    ASSERT_GE(traced, 0);
    // The wait grows with the speed: 0.8 s at speed 1 and 1.6 s at speed 2. The tolerance covers
    // two steps of 0.05 s.
    EXPECT_NEAR(traced - boardGone, 0.8 * speed, 0.11);
    EXPECT_EQ(battle->State(), Status::Battle);
    // The party came back: every member at full HP, the gauge full, the main members on the starting panels.
    for (const auto& member : record.CharacterList()) {
        if (member) {
            EXPECT_EQ(member->Hp(), member->BaseMaxHp());
        }
    }
    EXPECT_FLOAT_EQ(record.Prism(), TemporaryBattleData::MAX_PRISM);
    const auto* party = runtime.runtime.FindObjectOfType<BattlePartyBehaviour>();
    ASSERT_NE(party, nullptr);
    const std::vector<int32_t> starting{2, 4, 8};
    const auto main = party->GetMainMemberList();
    // The comparison stops at the shorter of the two lists, so a party with fewer main members is
    // checked as far as it goes.
    for (std::size_t slot = 0; slot < main.size() && slot < starting.size(); ++slot)
        EXPECT_EQ(main[slot]->GetComponent<PcActionStatus>()->LastPanelMoveData().GetDestinationPanelNumber(), starting[slot]);
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), speed);
    // The time scale follows the stored speed after the continue, but the scene's sound effects
    // are at ratio 1 at both speeds.
    EXPECT_EQ(sound.SceneSePlayer().FrequencyRatio(), 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BattleEndingsRoadContinue, testing::Values(1, 2));

TEST_F(BattleEndingsRoadTest, AGiveUpIsHeldBackOnlyWhileOneIsUnderWayAndItsSuccessLeavesForTheQuestMap) {
    Battle* battle = FightingBattle();
    ASSERT_NE(battle, nullptr);
    // The backup is written by hand, so that keeping it after a refusal and deleting it after a
    // success can both be observed.
    ASSERT_TRUE(BattleBackupFile::Save(TemporaryData::BattleData()));
    SetFault({{"path", "quest/giveup"}, {"result", 9001}});
    // Both calls come without a step in between, so the second one arrives while the first request
    // is still under way.
    battle->Giveup();
    battle->Giveup();
    Settle();
    EXPECT_EQ(Received("quest/giveup").size(), 1u) << "one request while one is under way";
    EXPECT_TRUE(BattleBackupFile::Exists());
    ClearFaults();
    battle->Giveup();
    battle->Giveup();
    Settle();
    // One refused request and one successful one make 2; the doubled call was held back both
    // times.
    EXPECT_EQ(Received("quest/giveup").size(), 2u) << "a refused give-up can be sent again";
    EXPECT_FALSE(BattleBackupFile::Exists());
    EXPECT_TRUE(TemporaryData::QuestData().isRetired);
    EXPECT_TRUE(LeftFor(Scene::QuestMap));
}

TEST_F(BattleEndingsRoadTest, AGiveUpAwaitingItsResendIsNotSentTwiceAndARefusalAfterTheResendFreesIt) {
    Battle* battle = FightingBattle();
    ASSERT_NE(battle, nullptr);
    // A timeout, unlike the refusal 9001, offers to send the same request again, and the give-up
    // counts as under way while that popup is open.
    SetFault({{"path", "quest/giveup"}, {"result", static_cast<int>(NetworkErrorCode::Timeout)}});
    battle->Giveup();
    Settle();
    ASSERT_FALSE(seams.popups.opened.empty());
    ASSERT_TRUE(seams.popups.opened.back().retry) << "the retry popup is offered";
    battle->Giveup();
    Settle();
    EXPECT_EQ(Received("quest/giveup").size(), 1u) << "held while its resend is offered";

    // The fault is exchanged before the popup is confirmed, so that the resend itself meets a
    // final refusal.
    SetFault({{"path", "quest/giveup"}, {"result", 9001}});
    seams.popups.PressOk();
    Settle();
    EXPECT_EQ(Received("quest/giveup").size(), 2u) << "the resend went";
    ClearFaults();
    battle->Giveup();
    Settle();
    EXPECT_EQ(Received("quest/giveup").size(), 3u) << "a refusal of the resend frees the next give-up";
    EXPECT_TRUE(LeftFor(Scene::QuestMap));
}

TEST_F(BattleEndingsRoadTest, AContinueAfterAFailureHeardWithoutMusicServicePlaysTheFirstTrack) {
    Battle* battle = FightingBattle();
    ASSERT_NE(battle, nullptr);
    auto potion = std::make_shared<SaveItem>();
    potion->ItemId = 5;
    potion->Number = 1;
    SaveData::ItemList().push_back(potion);
    // The service goes before the failure, so the failure finds no music to note.
    runtime.runtime.DestroyImmediate(SoundManager::Instance()->GetObject());
    Fail(*battle);
    // A new service is in place before the continue is pressed. It has nothing to resume, so the
    // first track has to be started.
    engine::Object& service = runtime.runtime.CreateObject("SoundManager");
    runtime.runtime.DontDestroyOnLoad(service);
    SoundManager& sound = service.AddComponent<SoundManager>();
    PopupBattleContinueConfirm* popup = ContinuePopup();
    ASSERT_NE(popup, nullptr);
    popup->GetObject().FindDescendant(PopupBattleContinueConfirm::PotionButtonName)->GetComponent<engine::Button>()->OnClick().Raise();
    Settle();
    ASSERT_EQ(Received("quest/continue").size(), 1u);
    Animate(2);
    EXPECT_EQ(sound.GetCurrentBgmName(), "bgm001") << "no music number was noted at the failure";
}

TEST_F(BattleEndingsRoadTest, ARetryStartsTheQuestAgainWithTheStoredParametersAndRebuildsTheBattleAtTheStoredSpeed) {
    MasterArchiveInstaller().InstallSampleSet();
    // The hash is taken from the installed set before the battle, to be compared with the header
    // the retry sends.
    const auto hash = MasterData::CalcImportantMasterHash();
    ASSERT_TRUE(hash) << hash.Error();
    PlayerCaches::SetInt("BattleSystemSpeed", 2);
    // These are the parameters the retry has to repeat. They already name quest 1, so the release
    // of the clear leaves them as they are.
    TemporaryData::BattleData().SetRequestParam(1, 2, {}, nullptr, "0");
    ASSERT_NE(ClearedBattle(), nullptr);
    ASSERT_TRUE(results.retry);
    // The old battle is kept only as an address, to recognise that a different one has taken its
    // place. It must not be used after the scene changes.
    const Battle* cleared = Battle::Instance();
    results.retry();
    Settle();
    const auto starts = Received("quest/start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["headers"].value("X-MASTER-HASH", ""), *hash);
    const nlohmann::json body = BodyOf(starts[0]);
    EXPECT_EQ(body.value("QuestId", 0), 1);
    // A start without a friend sends the field as null; leaving the field out would not be the
    // same.
    EXPECT_TRUE(body.contains("FriendSearchId") && body["FriendSearchId"].is_null()) << body.dump();
    EXPECT_TRUE(BattleBackupFile::Exists());
    bool blackOut = false;
    ASSERT_TRUE(AnimateUntil([&] {
        // The black-out is there only during the change, so having been seen once is remembered
        // over the frames.
        blackOut = blackOut || PopupBase::ParentNode()->Find("QuestResultBlackOut(Clone)");
        return Battle::Instance() && Battle::Instance() != cleared && Battle::Instance()->State() == Status::Battle;
    }));
    EXPECT_TRUE(blackOut);
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
}

TEST_F(BattleEndingsRoadTest, ARefusedRetryShowsItsMessageAndLeavesForTheQuestMap) {
    TemporaryData::BattleData().SetRequestParam(1, 2, {}, nullptr, "0");
    ASSERT_NE(ClearedBattle(), nullptr);
    // The fault is set after the clear and only for the start path, so the quest end before it
    // went through normally.
    SetFault({{"path", "quest/start"}, {"result", 311}});
    results.retry();
    Settle();
    ASSERT_FALSE(seams.popups.opened.empty());
    // The battle is left only once the message has been confirmed.
    seams.popups.PressOk();
    EXPECT_TRUE(LeftFor(Scene::QuestMap));
}

TEST_F(BattleEndingsRoadTest, AQuestEndThatFailsForGoodOffersTheRetryPopupWhoseYesSendsItAgain) {
    ASSERT_NE(FightingBattle(), nullptr);
    ASSERT_TRUE(BattleBackupFile::Save(TemporaryData::BattleData()));
    // The fault has to be in place before the clear is released, since the quest end is sent
    // without any action of the test.
    SetFault({{"path", "quest/end"}, {"result", 9001}});
    ReleaseClear();
    ASSERT_TRUE(AnimateUntil([&] { return Received("quest/end").size() == 1; }));
    Settle();
    ASSERT_TRUE(AnimateUntil([&] { return !seams.popups.opened.empty() && seams.popups.opened.back().retry; }, 5));
    EXPECT_EQ(results.opened, 0);
    EXPECT_TRUE(BattleBackupFile::Exists()) << "a no keeps it for the next login";
    // One second passes with the popup open, which would reveal a resend that does not wait for
    // the answer.
    Animate(30);
    EXPECT_EQ(Received("quest/end").size(), 1u) << "nothing is sent until yes";

    ClearFaults();
    seams.popups.PressOk();
    Settle();
    EXPECT_EQ(Received("quest/end").size(), 2u);
    // The confirmed resend succeeds, and with it the results open and the backup is deleted.
    EXPECT_TRUE(AnimateUntil([&] { return results.opened == 1; }, 5));
    EXPECT_FALSE(BattleBackupFile::Exists());
}

TEST_F(BattleEndingsRoadTest, AQuestEndAnswerTheMirrorCannotTakeLeadsToTheTitleInsteadOfTheResults) {
    ASSERT_NE(FightingBattle(), nullptr);
    ASSERT_NO_FATAL_FAILURE(SampleQuestOne());
    // Without the quest in the tree, the server's successful answer has no place where it could be
    // taken up.
    SaveData::QuestList().erase(1);
    // The prism is destroyed directly here. ReleaseClear would build the quest tree again and
    // bring back the quest just erased.
    runtime.runtime.DestroyImmediate(*heldPrism);
    ASSERT_TRUE(AnimateUntil([&] { return Received("quest/end").size() == 1; }));
    Settle();
    ASSERT_TRUE(AnimateUntil([&] { return !seams.popups.opened.empty(); }, 5));
    const net_request_test::OpenedMessage& error = seams.popups.opened.back();
    EXPECT_EQ(error.popup.node, "SystemErrorOk");
    EXPECT_TRUE(error.popup.errorRoot);
    // Ten more frames give wrongly opened results the chance to appear before their count is
    // checked.
    Animate(10);
    EXPECT_EQ(results.opened, 0) << "no results of the quest as it was before";
    seams.popups.PressOk();
    EXPECT_TRUE(LeftFor(Scene::Title)) << "the login brings the mirror up to date";
}

TEST_F(BattleEndingsRoadTest, AFailedTutorialReportStillOpensTheResults) {
    // The report is answered by its failure action, which has to lead on to the results just as a
    // success does.
    tutorial.reportFails = true;
    ASSERT_NE(ClearedBattle(), nullptr);
    EXPECT_EQ(tutorial.played, std::vector<TutorialType>{TutorialType::TutorialBattleDone});
    EXPECT_EQ(results.opened, 1);
}

TEST_F(BattleEndingsRoadTest, WithTheLatterEpisodePendingTheLeavingGoesToTheTutorial) {
    ASSERT_NE(ClearedBattle(), nullptr);
    // The step becomes pending only after the results are open, so it is the leaving through ok
    // that has to ask for it.
    tutorial.pending = TutorialType::EpisodeLatterHarf;
    results.ok();
    EXPECT_TRUE(LeftFor(Scene::Tutorial));
}

TEST_F(BattleEndingsRoadTest, AStartFromOutsideTheEntryFormSendsNoMasterHashAndEntersTheBattle) {
    HomeScene();
    // The request is sent from the home scene, without a battle and without the entry form, and
    // has to change into the battle by itself.
    Battle::RequestQuestNoFrend(1);
    Settle();
    const auto starts = Received("quest/start");
    ASSERT_EQ(starts.size(), 1u);
    // This start carries no hash header, in contrast to the retry, which has to send one.
    EXPECT_FALSE(starts[0]["headers"].contains("X-MASTER-HASH"));
    EXPECT_EQ(BodyOf(starts[0]).value("QuestId", 0), 1);
    EXPECT_TRUE(BattleBackupFile::Exists());
    EXPECT_TRUE(LeftFor(Scene::Battle));
}

}  // namespace
