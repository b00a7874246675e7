// The results popup in the battle scene after a clear: what its creation shows, where the members go,
// which gauges it builds, and what its OK and Retry lead to.
#include "BattleSceneFixture.h"

#include "battle/party/BattlePartyBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "content/MasterItem.h"
#include "content/MasterQuestEventEpisode.h"
#include "content/MasterQuestEventPeriod.h"
#include "content/MasterQuestEvent.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterRank.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "net/DateTime.h"
#include "net/RewardRecords.h"
#include "quest/map/QuestEvents.h"
#include "quest/QuestComponents.h"
#include "quest/entry/UnlockItemConfirm.h"
#include "quest/results/FollowOffer.h"
#include "quest/results/QuestResult.h"
#include "quest/results/QuestResultAnswers.h"
#include "quest/results/QuestResultExpGauge.h"
#include "quest/results/QuestResultRetryConfirm.h"
#include "shell/CommonPopup.h"
#include "shell/ProvisionalCharacters.h"
#include "shell/TutorialSteps.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryReward.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The two own members take this id and the next one, and AddMembers and RemoveMembers are both
// given it with the count 3. Keep the two calls in step, or members of one test stay behind for
// the next.
constexpr int32_t QuestResultFirstChara = 10001;
constexpr int32_t QuestResultQuestId = 7101;
constexpr int32_t QuestResultGroupId = 7101;
// Used in the retry cases alone, as the id of the key item, of the held stock and of the episode's
// reward, so that the three refer to one item.
constexpr int32_t QuestResultUnlockItem = 7150;

// Answers yes for a single tutorial type and only while the flag is set, so a test that leaves it
// alone runs as if no tutorial were being played.
struct QuestResultTutorial final : TutorialSteps {
    bool IsPlayTutorial(TutorialType type) const override { return latterHalf && type == TutorialType::EpisodeLatterHarf; }
    bool latterHalf = false;
};

struct QuestResultRemoval final : ProvisionalCharacters {
    bool IsDeleteCharacterPaty() const override { return pending; }
    bool pending = false;
};

struct QuestResultEvents final : QuestEvents {
    // The event points are ignored; the other two arguments become one line of text. The bool is
    // promoted to an integer by std::to_string, so Open's true and 3 are recorded as "points 1 3".
    void CreateEventQuestResult(const net::wire::EventPoint& /*eventPoint*/, bool admissionFlag,
                                int32_t pointRewardListCount) override {
        shown.push_back("points " + std::to_string(admissionFlag) + " " + std::to_string(pointRewardListCount));
    }
    // Goes into the same list as the points popup, so one comparison of the list checks which of
    // the two was asked for, how often and in what order.
    void CreateEventQuestResultExpire() override { shown.push_back("expired"); }
    std::vector<std::string> shown;
};

// Opens nothing: it notes what was offered and keeps the callback, which lets a test check the
// state while the offer is still open and then end it by calling leave itself.
struct QuestResultFollow final : FollowOffer {
    void Open(int32_t followCount, const std::string& friendName, int32_t friendRank, std::function<void()> leave) override {
        offered = std::to_string(followCount) + " " + friendName + " " + std::to_string(friendRank);
        // The parameter hides the member of the same name, so the member has to be reached through
        // this.
        this->leave = std::move(leave);
    }
    std::string offered;
    std::function<void()> leave;
};

// The wire record holds its numbers and flags as strings, hence the conversions. The drop type is
// passed on as given, so a test can mix several and show whether they matter to the sum.
std::shared_ptr<TemporaryReward> QuestResultReward(const char* type, int32_t id, int32_t number, const char* drop,
                                                   bool firstClear) {
    net::wire::Reward row;
    row.reward_type = type;
    row.reward_id = std::to_string(id);
    row.reward_num = std::to_string(number);
    row.drop_type = drop;
    row.is_first_clear = firstClear ? "1" : "0";
    return std::make_shared<TemporaryReward>(row);
}

// Sets the three fields the tests rely on: the record's own id, the character it is of, and the
// level. The same id in the before and after lists is what makes two records a pair.
std::shared_ptr<SaveCharacter> QuestResultCharacter(int32_t id, int32_t charaId, int32_t level) {
    auto character = std::make_shared<SaveCharacter>();
    character->id = id;
    character->chara_id = charaId;
    character->lv = level;
    return character;
}

class QuestResultTest : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // has to be asked for here before anything is built on the scene.
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterQuestComponents(test.runtime.Registry());
        SetTutorialSteps(&tutorial);
        SetProvisionalCharacters(&removal);
        SetFollowOffer(&follow);
        SetQuestEvents(&events);
        MasterData::questGroup().push_back(std::make_shared<MasterQuestGroup>(
            QuestResultGroupId, 0, 1, "霧の谷の見張り塔", 0, 0, RouteUnlockType{}));
        // The second argument comes to 0, 100 and 200 for ranks 1 to 3. The experience used in the
        // tests fits that: 150 goes with rank 2 here, and 240 with rank 3 in the touch area test.
        for (int32_t rank = 1; rank <= 3; ++rank)
            MasterData::rank()[rank] = std::make_shared<MasterRank>(rank, (rank - 1) * 100, 10, 10, 10);
        // Several of these values come back in the checks: VeryHard as the icon under key 3, 12 as
        // "AP 12" and 250 as the quest's part of the glint. The 0 after the 30 is what the touch
        // area test replaces with 40 to have experience to run.
        SetQuest(std::make_shared<MasterQuest>(QuestResultQuestId, QuestResultGroupId, Difficulty::VeryHard, 12, 30, 0,
                                               250, 5, 0));
        auto before = std::make_shared<SaveUser>();
        before->Rank = 2;
        before->Experience = 150;
        SaveData::BeforeQuestEnd::User() = before;
        // A copy, not the same pointer: a test can raise the current user's rank, or the earlier
        // one's, without changing the other. Left alone, the two are equal and the quest has
        // brought no experience.
        SaveData::User() = std::make_shared<SaveUser>(*before);
    }
    void TearDown() override {
        SetFollowOffer(nullptr);
        SetQuestEvents(nullptr);
        SetProvisionalCharacters(nullptr);
        SetTutorialSteps(nullptr);
        RemoveMembers(QuestResultFirstChara, 3);
        SaveData::Reset();
        MasterData::Reset();
        BattleSceneTest::TearDown();
    }

    // Stores a fresh SaveQuest under the fixed id, so a second call replaces the quest made in
    // SetUp together with any parent set on it. Call it before the battle is entered, and set the
    // parent afterwards.
    static void SetQuest(std::shared_ptr<const MasterQuest> master) {
        auto quest = std::make_shared<SaveQuest>();
        quest->master = std::move(master);
        SaveData::QuestList()[QuestResultQuestId] = quest;
        TemporaryData::BattleData().SetRawQuestId(QuestResultQuestId);
    }
    /// Two own members with their records before and after (the second's left out when asked) and a
    /// guest; the battle entered.
    Battle* EnterWithMembers(bool secondHasRecords = true) {
        AddMembers(QuestResultFirstChara, 3);
        auto& party = TemporaryData::BattleData().CharacterList();
        // Only the first two members get a user character id. The third is left without one and so
        // counts as the guest, which the wait below expects as two own members and one other.
        for (int32_t i = 0; i < 2; ++i) {
            party[i]->m_UserCharacterId = 500 + i;
            // The id has been set by now, so the second member is still an own one and is merely
            // without records. Skipping earlier would turn it into a second guest.
            if (i == 1 && !secondHasRecords) continue;
            // Levels 9 before and 11 after; the ids 500 and 501 are the ones just given to the
            // party members, and tie each record to its member.
            SaveData::BeforeQuestEnd::CharacterList().push_back(QuestResultCharacter(500 + i, QuestResultFirstChara + i, 9));
            SaveData::CharacterList().push_back(QuestResultCharacter(500 + i, QuestResultFirstChara + i, 11));
        }
        // Null tells the caller that the battle was not entered; the tests assert on it before
        // they go on.
        if (!EnterBattle()) return nullptr;
        // The party object may not exist on the first frames, so it is looked up again on each
        // step and its lists are read only once it is there.
        StepUntil([] {
            const auto* party = engine::Runtime::Current()->FindObjectOfType<BattlePartyBehaviour>();
            return party && party->GetMyAllMemberList().size() == 2 && party->GetNotMyAllMemberList().size() == 1;
        });
        return Battle::Instance();
    }
    QuestResult* Open(bool canFollow = false) {
        net::wire::EventPoint points;
        popup = QuestResult::Create(canFollow, 4, "リオ", 37, points, true, 3, [this] { ++oks; }, [this] { ++retries; });
        // Creation alone does not start the popup's run. A failed creation is handed on as null
        // for the caller's assertion.
        if (popup) popup->Appear();
        return popup;
    }
    /// Steps with a thirtieth of a second each until the buttons show.
    bool StepUntilButtons() {
        // At a thirtieth of a second per frame, the 600 frames below allow 20 seconds of game time
        // for the landing and the experience run. The step is put back to 0 before returning,
        // whether or not the buttons came.
        test.clock.SetFrameStep(1.0 / 30);
        const bool shown = StepUntil([&] {
            const engine::Button* ok = popup ? popup->NodeGroup().OkButton.Get() : nullptr;
            return ok && ok->GetObject().ActiveSelf();
        }, 600);
        test.clock.SetFrameStep(0);
        return shown;
    }
    // An unset reference reads as hidden, so a false answer covers both a node that is switched
    // off and one that is not there.
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->GetObject().ActiveSelf(); }
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    // The placeholder keeps a missing text apart from an empty one, which matters where a test
    // expects "" as for the new rank.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // Null when no common popup is open; the retry cases use that as the answer to whether a
    // notice came up.
    CommonPopup* OpenCommonPopup() const {
        return PopupBase::ParentNode()->GetComponentInChildren<CommonPopup>();
    }
    /// Presses the common popup's OK and steps until it has gone.
    void CloseCommonPopup() {
        CommonPopup* common = OpenCommonPopup();
        ASSERT_NE(common, nullptr);
        // The popup is destroyed while the steps run. The engine reference turns false at that
        // point, whereas the raw pointer could not be asked.
        engine::Ref<CommonPopup> ref(common);
        common->InvokeClickOkEvent();
        test.clock.SetFrameStep(1.0 / 30);
        // At most 120 frames of a thirtieth, which is 4 seconds. The callers check what follows
        // the closing, so this must not return right after the press.
        StepUntil([&] { return !ref; }, 120);
        test.clock.SetFrameStep(0);
    }

    void PressBackKey() {
        testing_support::PointerScript keys(test);
        // The key press is only queued on the scripted source; the step after it is the frame in
        // which the game reads it, while the script is still alive.
        keys.Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }

    QuestResultTutorial tutorial;
    QuestResultRemoval removal;
    QuestResultFollow follow;
    QuestResultEvents events;
    // Set by Open and not owned here. It is null until then, which StepUntilButtons allows for.
    QuestResult* popup = nullptr;
    int oks = 0;
    int retries = 0;
};

TEST_F(QuestResultTest, CreationShowsTheQuestTheRanksTheGlintOfEveryGlintRewardAndTheRetryCost) {
    ASSERT_NE(EnterWithMembers(), nullptr);
    auto& rewards = Battle::Instance()->RewardList();
    // Three rewards share id 3 but differ in drop type and first clear, and all three count: 250 +
    // 40 + 7 + 5 = 302. The fourth has id 9, so its 100 must stay out of the sum.
    rewards = {QuestResultReward("Item", 3, 40, "0", true), QuestResultReward("Item", 3, 7, "2", false),
               QuestResultReward("Item", 3, 5, "1", false), QuestResultReward("Item", 9, 100, "2", false)};
    ASSERT_NE(Open(), nullptr);
    const QuestResult_NodeGroup& nodes = popup->NodeGroup();
    EXPECT_EQ(TextOf(nodes.QuestTitle), "霧の谷の見張り塔");
    // Goes through the whole dictionary, so it checks that the icon of key 3 is lit and also that
    // no other one is.
    for (const auto& [difficulty, icon] : nodes.DifficultyLabelDictionary) {
        EXPECT_EQ(Shown(icon), difficulty == 3) << difficulty;
    }
    // Creation shows the state before the quest: the old rank is written, while the new rank is
    // empty and the arrow hidden until there is a rise to show.
    EXPECT_EQ(TextOf(nodes.OldRankText), "2");
    EXPECT_EQ(TextOf(nodes.NewRankText), "");
    EXPECT_FALSE(Shown(nodes.RankArrow));
    EXPECT_FLOAT_EQ(nodes.RankGauge->FillAmount(), SaveData::BeforeQuestEnd::User()->GetExpRateToNextRank());
    EXPECT_FALSE(Shown(nodes.RankMaxLabel));
    EXPECT_EQ(TextOf(nodes.ExpText), "0");
    EXPECT_EQ(TextOf(nodes.GlintText), "302") << "250 of the quest and 40, 7 and 5 of the glint rewards";
    EXPECT_EQ(TextOf(nodes.RetryApText), "AP 12");
    EXPECT_FALSE(Shown(nodes.OkButton));
    EXPECT_FALSE(Shown(nodes.RetryButton));
    EXPECT_FALSE(Shown(nodes.ScreenTouchDetectArea));
}

TEST_F(QuestResultTest, AtTheTopRankTheMaxLabelShowsFromCreation) {
    // Only the record from before the quest is moved to the top rank, the current user stays at 2.
    // The label at creation thus has to follow the earlier record.
    SaveData::BeforeQuestEnd::User()->Rank = MasterRank::Max();
    ASSERT_NE(EnterWithMembers(), nullptr);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(popup->NodeGroup().RankMaxLabel));
}

TEST_F(QuestResultTest, OwnMembersJumpToTheirPlacesAndShrinkWhileTheOthersGoUnscaledToTheSubMemberPlace) {
    ASSERT_NE(EnterWithMembers(), nullptr);
    const auto* party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
    ASSERT_NE(party, nullptr);
    const auto own = party->GetMyAllMemberList();
    const auto others = party->GetNotMyAllMemberList();
    ASSERT_EQ(own.size(), 2u);
    ASSERT_EQ(others.size(), 1u);
    std::vector<float> scales;
    // Taken before the popup is opened, since opening it starts the shrinking. The first entry
    // serves as the starting scale for all three members further down.
    for (const engine::Object* member : party->GetActiveMember()) scales.push_back(member->LocalScale().x);
    ASSERT_NE(Open(), nullptr);
    // A member counts as landed once its body has gone back to the "wait" motion.
    const auto landed = [](const engine::Object* member) {
        return member->GetComponentInChildren<CharacterBodyBehaviour>()->getMotionName() == "wait";
    };
    // The buttons do not wait for the guest's landing, so after they show the guest gets up to 120
    // more frames, 4 seconds, to arrive.
    ASSERT_TRUE(StepUntilButtons());
    test.clock.SetFrameStep(1.0 / 30);
    EXPECT_TRUE(StepUntil([&] { return landed(others[0]); }, 120));
    test.clock.SetFrameStep(0);
    for (size_t i = 0; i < own.size(); ++i) {
        const engine::Vector3 place = popup->NodeGroup().CharacterPositinos[i]->Position();
        // Positions may be off by one unit, scales only by 0.0001: own members must end at 0.9 of
        // the starting scale, and the guest at the full one.
        EXPECT_NEAR(own[i]->Position().x, place.x, 1) << i;
        EXPECT_NEAR(own[i]->Position().y, place.y, 1) << i;
        EXPECT_NEAR(own[i]->LocalScale().x, scales[0] * 0.9f, 1e-4) << i;
        EXPECT_TRUE(landed(own[i])) << i;
    }
    // The guest's place is an object of the scene found by its name, unlike the own members'
    // places, which come from the popup's nodes.
    const engine::Vector3 sub = test.runtime.Find("SubMemberPos")->Position();
    EXPECT_NEAR(others[0]->Position().x, sub.x, 1);
    EXPECT_NEAR(others[0]->Position().y, sub.y, 1);
    EXPECT_NEAR(others[0]->LocalScale().x, scales[0], 1e-4);
}

// The parameter says whether the second own member has its records from before and after the
// quest.
class QuestResultGaugePlaces : public QuestResultTest, public testing::WithParamInterface<bool> {};

TEST_P(QuestResultGaugePlaces, EachOwnMemberWithBothRecordsGetsAGaugeAndOneWithoutGetsNone) {
    const bool secondHasRecords = GetParam();
    ASSERT_NE(EnterWithMembers(secondHasRecords), nullptr);
    ASSERT_NE(Open(), nullptr);
    const auto& places = popup->NodeGroup().ExpGaugePositions;
    EXPECT_NE(places[0]->GetComponentInChildren<QuestResultExpGauge>(), nullptr);
    // Compares two truth values, so the one line demands a gauge in the first run and none in the
    // second.
    EXPECT_EQ(places[1]->GetComponentInChildren<QuestResultExpGauge>() != nullptr, secondHasRecords);
    EXPECT_EQ(places[2]->GetComponentInChildren<QuestResultExpGauge>(), nullptr) << "the guest has none";
    // Counting over the whole popup also catches a gauge hung anywhere but at the three places
    // looked at above.
    EXPECT_EQ(popup->GetObject().GetComponentsInChildren<QuestResultExpGauge>().size(), secondHasRecords ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Records, QuestResultGaugePlaces, testing::Values(true, false));

TEST_F(QuestResultTest, WithoutExperienceTheButtonsComeAfterTheLandingWithoutTheTouchArea) {
    ASSERT_NE(EnterWithMembers(), nullptr);
    ASSERT_NE(Open(), nullptr);
    // SetUp's quest brings no experience and the two users are equal, so there is nothing to run
    // and nothing to skip: the buttons come with the touch area still hidden.
    ASSERT_TRUE(StepUntilButtons());
    EXPECT_TRUE(Shown(popup->NodeGroup().RetryButton));
    EXPECT_FALSE(Shown(popup->NodeGroup().ScreenTouchDetectArea));
    EXPECT_FALSE(popup->ReflectExpRunning());
}

TEST_F(QuestResultTest, DuringTheLatterEpisodeTutorialRetryStaysHiddenAndOkMovesToTheMiddle) {
    // Set before the popup is created, so that the answer is the same whenever the popup asks for
    // it.
    tutorial.latterHalf = true;
    ASSERT_NE(EnterWithMembers(), nullptr);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(StepUntilButtons());
    EXPECT_FALSE(Shown(popup->NodeGroup().RetryButton));
    // With Retry hidden, OK stands alone and has to be at the local x of 0.
    EXPECT_EQ(popup->NodeGroup().OkButton->GetObject().LocalPosition().x, 0);
}

class QuestResultOk : public QuestResultTest, public testing::WithParamInterface<bool> {};

TEST_P(QuestResultOk, LeavesAtOnceOrAfterTheFollowOfferWhenTheFriendCanBeFollowed) {
    const bool canFollow = GetParam();
    ASSERT_NE(EnterWithMembers(), nullptr);
    ASSERT_NE(Open(canFollow), nullptr);
    ASSERT_TRUE(StepUntilButtons());
    // Raises the click event directly, so the handler runs at once and its effect can be read
    // without a step.
    popup->NodeGroup().OkButton->OnClick().Raise();
    // When the friend can be followed, OK only opens the offer and the count stays 0. It becomes 1
    // when the offer's leave callback is run, and not before.
    EXPECT_EQ(oks, canFollow ? 0 : 1);
    EXPECT_EQ(follow.offered, canFollow ? "4 リオ 37" : "");
    if (!canFollow) return;
    // Calling an empty std::function throws, so the callback is asserted first.
    ASSERT_TRUE(follow.leave);
    follow.leave();
    EXPECT_EQ(oks, 1);
}

INSTANTIATE_TEST_SUITE_P(Follow, QuestResultOk, testing::Values(false, true));

TEST_F(QuestResultTest, TheRetryButtonAsksFirstAndYesRetriesWhileNoOnlyCloses) {
    ASSERT_NE(EnterWithMembers(), nullptr);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(StepUntilButtons());
    // No comes first on purpose: the second round then also shows that a declined question leaves
    // the same popup and its Retry button usable.
    for (const bool yes : {false, true}) {
        popup->NodeGroup().RetryButton->OnClick().Raise();
        auto* confirm = PopupBase::ParentNode()->GetComponentInChildren<QuestResultRetryConfirm>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->ParentView(), popup);
        test.Step(20);
        (yes ? confirm->NodeGroup().YesButton : confirm->NodeGroup().NoButton)->OnClick().Raise();
        EXPECT_TRUE(confirm->IsRunningDisappearEnumeartor());
        // Read straight after the press, while the question is still disappearing: Yes retries at
        // once and does not wait for it to go.
        EXPECT_EQ(retries, yes ? 1 : 0);
        // Gives the question time to disappear. Otherwise the next round's lookup could find the
        // old one instead of the new.
        test.Step(30);
    }
}

TEST_F(QuestResultTest, TheTouchAreaSkipsOnceToTheButtonsAndTheBackKeyDoesNothing) {
    // Replaces SetUp's quest with one that brings 40 experience. Together with the raised user
    // below there is a run to be skipped, from rank 2 with 150 to rank 3 with 240.
    SetQuest(std::make_shared<MasterQuest>(QuestResultQuestId, QuestResultGroupId, Difficulty::Normal, 12, 30, 40, 250, 5, 0));
    SaveData::User()->Rank = 3;
    SaveData::User()->Experience = 240;
    ASSERT_NE(EnterWithMembers(), nullptr);
    ASSERT_NE(Open(), nullptr);
    const QuestResult_NodeGroup& nodes = popup->NodeGroup();
    test.clock.SetFrameStep(1.0 / 30);
    // The area shows only while there is a run to skip, so it marks the moment at which experience
    // is being counted and the buttons are still hidden.
    ASSERT_TRUE(StepUntil([&] { return Shown(nodes.ScreenTouchDetectArea); }, 300));
    test.clock.SetFrameStep(0);
    EXPECT_TRUE(popup->ReflectExpRunning());
    EXPECT_FALSE(Shown(nodes.OkButton));
    PressBackKey();
    EXPECT_FALSE(popup->IsRunningDisappearEnumeartor()) << "the results popup has no back key";
    // The touch ends the run within the call and puts the final values in place: new rank 3 and
    // the gauge at the current user's rate. The buttons take one more frame, hence the step before
    // they are checked.
    nodes.ScreenTouchDetectArea->OnClick().Raise();
    EXPECT_FALSE(popup->ReflectExpRunning());
    EXPECT_EQ(TextOf(nodes.NewRankText), "3");
    EXPECT_FLOAT_EQ(nodes.RankGauge->FillAmount(), SaveData::User()->GetExpRateToNextRank());
    test.Step();
    EXPECT_TRUE(Shown(nodes.OkButton)) << "no member grew a skill";
    EXPECT_FALSE(Shown(nodes.ScreenTouchDetectArea));
    // The area is hidden by now, but its event can still be raised; a second skip must change
    // nothing and call neither callback.
    nodes.ScreenTouchDetectArea->OnClick().Raise();
    EXPECT_TRUE(Shown(nodes.OkButton));
    EXPECT_EQ(oks + retries, 0);
}

struct QuestResultEventCase {
    const char* name;
    QuestEventType type;
    bool duringPeriod;
    std::vector<std::string> shown;
    bool retry;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const QuestResultEventCase& c, std::ostream* out) { *out << c.name; }

class QuestResultEvent : public QuestResultTest, public testing::WithParamInterface<QuestResultEventCase> {};

TEST_P(QuestResultEvent, TheEpisodesEventDecidesThePopupOverTheButtons) {
    const QuestResultEventCase& c = GetParam();
    constexpr int32_t period = 71;
    MasterData::questEventPeriod().insert_or_assign(
        period, std::make_shared<MasterQuestEventPeriod>(period, "", c.type, 0, "2030-01-01 00:00:00", "2030-01-01 00:00:00",
                                                         "2030-02-01 00:00:00", "2030-02-01 00:00:00", 0));
    // The period runs from the first of January to the first of February 2030. The fifteenth of
    // January lies inside it, the first of March after its end.
    SaveData::ServerTime() = ParseDateTimeLeniently(c.duringPeriod ? "2030-01-15 00:00:00" : "2030-03-01 00:00:00");
    auto episode = std::make_shared<SaveQuestEpisode>();
    // The event is reached from the quest through its parents: quest, group, episode, and from the
    // episode's period id to the period added above. The local pointers keep the group and the
    // episode alive for the whole test.
    episode->master = std::make_shared<MasterQuestEventEpisode>(200071, period, 1, 1, 0, "", 0, 0, 0, 0, 0);
    auto group = std::make_shared<SaveQuestGroup>();
    group->parent = episode;
    SaveData::QuestList()[QuestResultQuestId]->parent = group;
    ASSERT_NE(EnterWithMembers(), nullptr);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(StepUntilButtons());
    // Compares the whole list, so a popup shown twice, or one shown for a kind that should have
    // none, fails too.
    EXPECT_EQ(events.shown, c.shown);
    EXPECT_EQ(Shown(popup->NodeGroup().RetryButton), c.retry);
}

// "Ended" has the same type as "Scenario" and differs only in the server time, yet it shows the
// expiry and loses Retry. "OtherKind" expects an empty list and keeps Retry.
INSTANTIATE_TEST_SUITE_P(
    Events, QuestResultEvent,
    testing::Values(QuestResultEventCase{"Scenario", QuestEventType::ScenarioEvent, true, {"points 1 3"}, true},
                    QuestResultEventCase{"Boss", QuestEventType::BossEvent, true, {"points 1 3"}, true},
                    QuestResultEventCase{"Ranking", QuestEventType::RankingEvent, true, {"points 1 3"}, true},
                    QuestResultEventCase{"Ended", QuestEventType::ScenarioEvent, false, {"expired"}, false},
                    QuestResultEventCase{"OtherKind", QuestEventType::KeyEvent, true, {}, true}),
    [](const testing::TestParamInfo<QuestResultEventCase>& info) { return std::string(info.param.name); });

// What stands before the retry, then the outcome. The first count of retries is taken before any
// confirmation is answered, and the last field is the count of OKs once the notice has been
// closed.
struct QuestResultRetryCase {
    const char* name;
    bool removal;
    std::optional<int32_t> unlockItemsHeld;  // none: the quest needs no unlock item
    int32_t broughtByTheEpisode;
    int retries;
    std::optional<CommonPopupSmallNode> notice;
    bool confirmation;
    int oksAfterTheNotice;
};

void PrintTo(const QuestResultRetryCase& c, std::ostream* out) { *out << c.name; }

class QuestResultRetry : public QuestResultTest, public testing::WithParamInterface<QuestResultRetryCase> {};

TEST_P(QuestResultRetry, TheChecksGoInTheirOrder) {
    const QuestResultRetryCase& c = GetParam();
    removal.pending = c.removal;
    if (c.unlockItemsHeld) {
        // An event quest that needs 2 of the unlock item. It has to replace the plain quest before
        // the battle is entered.
        SetQuest(std::make_shared<MasterQuestEvent>(QuestResultQuestId, QuestResultGroupId, Difficulty::Normal, 12, 30, 0,
                                                    250, 5, 0, QuestResultUnlockItem, 2, 0));
        MasterData::itemList()[QuestResultUnlockItem] =
            std::make_shared<MasterItem>(QuestResultUnlockItem, "見張り塔の鍵", ItemType::Key, "");
        auto held = std::make_shared<SaveItem>();
        held->ItemId = QuestResultUnlockItem;
        held->Number = *c.unlockItemsHeld;
        SaveData::ItemList().push_back(held);
        // What the episode clear has just brought is taken off the stock: 3 held less 1 leaves 2,
        // enough for the retry; 3 less 2 leaves 1, too few, and the error notice comes.
        if (c.broughtByTheEpisode > 0)
            TemporaryData::BattleData().AfterProcess().m_Params.EpisodeRewards = {
                QuestResultReward("Item", QuestResultUnlockItem, c.broughtByTheEpisode, "0", false)};
    }
    ASSERT_NE(EnterWithMembers(), nullptr);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(StepUntilButtons());
    // Called directly and not through the button, whose click would first ask the yes or no
    // question. This goes straight to the checks, so the case without an unlock item retries with
    // no further press.
    popup->OnRetryButtonClick();
    test.Step(20);
    EXPECT_EQ(retries, c.retries);
    CommonPopup* notice = OpenCommonPopup();
    // Asserted rather than expected, because the expected notice is dereferenced further down.
    ASSERT_EQ(notice != nullptr, c.notice.has_value());
    auto* confirmation = PopupBase::ParentNode()->GetComponentInChildren<UnlockItemConfirm>();
    ASSERT_EQ(confirmation != nullptr, c.confirmation);
    if (confirmation) {
        // Until here the retry was held back with a count of 0; the OK of the confirmation is what
        // lets it through.
        confirmation->OnOkButtonClick();
        EXPECT_EQ(retries, 1);
    }
    if (!notice) return;
    EXPECT_EQ(notice->SmallNode(), *c.notice);
    EXPECT_EQ(oks, 0) << "nothing before the notice has gone";
    CloseCommonPopup();
    EXPECT_EQ(oks, c.oksAfterTheNotice);
}

// The first case holds 5 unlock items, more than enough, and still gets the character notice: that
// check comes before the one of the items. Both notices end in the popup's OK callback instead of
// a retry.
INSTANTIATE_TEST_SUITE_P(
    Checks, QuestResultRetry,
    testing::Values(
        QuestResultRetryCase{"EndedEventCharacter", true, 5, 0, 0, CommonPopupSmallNode::DeleteCharacterConfirm, false, 1},
        QuestResultRetryCase{"NoUnlockItem", false, std::nullopt, 0, 1, std::nullopt, false, 0},
        QuestResultRetryCase{"EnoughUnlockItems", false, 3, 1, 0, std::nullopt, true, 0},
        QuestResultRetryCase{"OnlyTheEpisodeClearBroughtThem", false, 3, 2, 0, CommonPopupSmallNode::QuestUnlockError, false, 1}),
    [](const testing::TestParamInfo<QuestResultRetryCase>& info) { return std::string(info.param.name); });

}  // namespace
