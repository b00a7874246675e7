// A new player's tutorial through the whole client against the development server, whose fixture
// player "tutorial" starts every registration with a party and the whole tutorial still to play: the
// login, the download with the opening, the tutorial scene's first story, the first battle, the story
// after it, home, the gacha's free draw played with taps through its opening, its cards and its results,
// home again and the party's guide up to its step; the server's log holds the reports in the order they
// were played. The road saves pictures of the draw's opening, its first card and its results.
#include "TutorialRoadFixture.h"

#include "battle/flow/Battle.h"
#include "content/download/AssetDownload.h"
#include "content/SoundManager.h"
#include "content/download/DownloadAnim.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottun.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaDirector.h"
#include "gacha/GachaResult.h"
#include "gacha/GachaRoot.h"
#include "gacha/GachaTapSkip.h"
#include "net/ResponseData.h"
#include "quest/results/QuestResult.h"
#include "roster/party/Party.h"
#include "scenario/view/Avg.h"
#include "settings/tutorial/MyPageGuidTutorial.h"
#include "settings/tutorial/TutorialActionScript.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/MessageWindow.h"
#include "shell/TutorialSteps.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryGacha.h"
#include "ui/AnimatorExtentions.h"
#include "ui/Thum205x115.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

class TutorialRoadInClientTest : public app_test::TutorialRoadFixture {
protected:
    /// Frames between two taps on the draw's opening or a card, and the frames each may take at most.
    static constexpr int TapFrames = 20;
    static constexpr int OpeningFrames = 900;
    static constexpr int RevealFrames = 6000;

    /// A picture of the draw's screen in the test's scratch folder, noted in the test's record.
    void TutorialRoadShoot(const std::string& name) {
        const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / ("tutorial_draw_" + name + ".png");
        ASSERT_NO_FATAL_FAILURE(SaveScreenshot(path));
        RecordProperty("tutorial_draw_" + name, path.string());
    }

    /// Steps until a story view opens under the popup root, then taps the screen's middle until it
    /// has gone; false when none opened or it never ended.
    bool TutorialRoadReadStory() {
        if (!StepUntil([] { return TutorialRoadShown<Avg>() != nullptr; })) return false;
        const engine::Ref<Avg> story = TutorialRoadShown<Avg>();
        for (int tap = 0; tap < StoryTaps && story; ++tap) {
            app->Step(StoryTapFrames);
            if (story) app->Tap({screenWidth / 2.0f, screenHeight / 2.0f});
        }
        return StepUntil([&] { return !story; }, 30);
    }

    /// Taps the middle of the object's rectangle, whatever lies over it; false when it is not shown.
    bool TutorialRoadTapMiddle(const engine::Object* target) {
        const auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !target->ActiveInHierarchy()) return false;
        const auto corners = rect->WorldCorners();
        app->Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        return true;
    }

    /// Presses the named button as a tap on it would. The sample battle's tap areas of the panels lie
    /// over the members' tap areas and the prism gauge's and take every touch there.
    void TutorialRoadPress(const char* name) {
        engine::Object* object = app->Runtime().Find(name);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (button && button->Interactable() && object->ActiveInHierarchy()) button->OnClick().Raise();
    }

    /// Does what the sample battle's guide asks with the message it shows: a message read by touch is
    /// tapped; the others ask for a trace over the first three panels, the first face, the skill
    /// button or the prism gauge.
    void TutorialRoadAnswer(const MessageWindow& window) {
        engine::Runtime& runtime = app->Runtime();
        if (const engine::Button* area = window.NodeGroup().TouchArea.Get();
            area && area->GetObject().ActiveInHierarchy()) {
            TutorialRoadTapMiddle(&area->GetObject());
            return;
        }
        switch (window.MessageId()) {
        case 201:
            if (const engine::Object* board = runtime.Find("FormationPanelBoard"); board && board->Children().size() >= 3)
                DragOver({board->Children()[0], board->Children()[1], board->Children()[2]});
            break;
        case 203: TutorialRoadPress("Member1"); break;
        case 204: TutorialRoadTapMiddle(runtime.Find("Ref_Skill_Button")); break;
        case 205: TutorialRoadPress("PrismGaugeTouchArea"); break;
        default: break;
        }
    }

    /// Turns the description popup's pages with its right arrow, then closes it.
    void TutorialRoadReadPages(const TutorialPopup& popup) {
        // The right arrow hides on the last page.
        if (!TutorialRoadTapMiddle(popup.GetObject().Find(TutorialPopup::ArrowRPath)))
            TutorialRoadTapMiddle(popup.GetObject().Find(TutorialPopup::CloseButtonPath));
    }

    /// The tutorial battle to its clear on automatic play: whenever the guide waits, the test does what
    /// its message asks, and it reads the description that the boss's fall opens; the ids of the
    /// messages and descriptions are noted, and how many objects the guide had lit by each message.
    bool TutorialRoadFightTheBattle(std::vector<int32_t>& messages, std::vector<int32_t>& descriptions,
                                    std::vector<std::size_t>& litAtMessage) {
        engine::Ref<MessageWindow> message;
        engine::Ref<TutorialPopup> description;
        int frames = 0;
        const auto fight = [&] {
            const auto* guide = app->Runtime().FindObjectOfType<TutorialActionScript>();
            MessageWindow* window = TutorialRoadShown<MessageWindow>();
            if (window != message.Get()) {
                message = window;
                if (window) messages.push_back(window->MessageId());
                if (window) litAtMessage.push_back(guide ? guide->AdditiveObjList.size() : 0);
            }
            TutorialPopup* popup = TutorialRoadShown<TutorialPopup>();
            if (popup != description.Get()) {
                description = popup;
                if (popup) descriptions.push_back(popup->TutorialId());
            }
            if (++frames % StoryTapFrames == 0) {
                if (popup) TutorialRoadReadPages(*popup);
                else if (window && guide && guide->TutorialWait) TutorialRoadAnswer(*window);
            }
            return State() == Battle::Status::Clear;
        };
        if (!StepFramesUntil(fight, FightFrames)) return false;
        // The clear reports the tutorial step to the server, whose answer comes in real time.
        return StepUntil([&] {
            fight();
            return !GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone);
        });
    }

    static bool TutorialRoadInScene(const ClientApp& client, Scene scene) {
        return client.ActiveScene() == scene && !client.SwitchingScene();
    }
};

TEST_F(TutorialRoadInClientTest, ANewPlayerPlaysTheOpeningTheStoriesTheFirstBattleTheFreeDrawAndThePartyStepInOrder) {
    Control("/control/player", {{"player", "tutorial"}});
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(Register("テスト"));

    // The first download asks first, and the opening plays over the download popup.
    CommonPopup* ask = StepUntilQuestion(CommonPopupMiddleNode::DownloadCheck);
    ASSERT_NE(ask, nullptr) << "a player who has not seen the opening is asked before the download";
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::Opening));
    EXPECT_FALSE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialStart)) << "the login played step 1";
    ask->InvokeClickYesEvent();
    bool openingSeen = false;
    bool downloadSeen = false;
    ASSERT_TRUE(StepUntil([&] {
        openingSeen = openingSeen || TutorialRoadShown<DownloadAnim>() != nullptr;
        downloadSeen = downloadSeen || TutorialRoadShown<AssetDownload>() != nullptr;
        return TutorialRoadInScene(*app, Scene::Tutorial);
    })) << "the login hands the new player over to the tutorial scene";
    EXPECT_TRUE(downloadSeen);
    EXPECT_TRUE(openingSeen) << "the opening plays over the download";
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeFirstHarf));

    // The story before the first battle, then step 3 and the battle of quest 1 without a friend.
    ASSERT_TRUE(TutorialRoadReadStory()) << "the tutorial scene plays the story before the battle";
    ASSERT_TRUE(StepUntil([&] { return TutorialRoadInScene(*app, Scene::Battle); }))
        << "once the story is recorded the tutorial scene starts the first battle";
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone));
    for (const auto& request : Requests())
        if (request.value("path", "") == "quest/start") {
            const auto body = nlohmann::json::parse(request.value("body", ""), nullptr, false);
            EXPECT_EQ(body["QuestId"], 1);
            EXPECT_TRUE(body["FriendParty"].is_null()) << "the tutorial's battle has no support friend";
        }
    EXPECT_EQ(TutorialRoadLog(),
              (std::vector<std::string>{"user/login", "step 1", "step 2", "step 3", "quest/start"}));

    // The first battle: its guide pauses, lights and shows its messages and waits for each to be read.
    ASSERT_NO_FATAL_FAILURE(Automatic());
    std::vector<int32_t> messages;
    std::vector<int32_t> descriptions;
    std::vector<std::size_t> lit;
    ASSERT_TRUE(TutorialRoadFightTheBattle(messages, descriptions, lit))
        << "the tutorial battle is cleared and step 4 recorded; the battle " << static_cast<int>(State());
    EXPECT_EQ(messages, (std::vector<int32_t>{201, 202, 203, 204, 205})) << "the guide's messages, each read";
    ASSERT_EQ(lit.size(), messages.size());
    EXPECT_EQ(lit[0], 4u) << "the first member and the three panels of its trace";
    for (std::size_t i = 1; i < lit.size(); ++i) EXPECT_GT(lit[i], lit[i - 1]) << "message " << messages[i] << " lights more";
    EXPECT_EQ(descriptions, (std::vector<int32_t>{static_cast<int32_t>(DescriptionOfFunctionType::BattleEnd)}))
        << "the boss's fall opens the battle's closing description";

    // Leaving the battle through the results: the tutorial scene again with the story after the battle,
    // step 5 and home.
    ASSERT_TRUE(AcceptQuestResults());
    const QuestResult* results = QuestResult::Instance();
    ASSERT_NE(results, nullptr);
    const engine::Button* retry = results->NodeGroup().RetryButton.Get();
    EXPECT_TRUE(retry && !retry->GetObject().ActiveInHierarchy()) << "the tutorial's battle offers no retry";
    ASSERT_TRUE(StepUntil([&] { return TutorialRoadInScene(*app, Scene::Tutorial); }))
        << "leaving the first battle goes back to the tutorial scene";
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeLatterHarf));
    ASSERT_TRUE(TutorialRoadReadStory()) << "the tutorial scene plays the story after the battle";
    ASSERT_TRUE(StepUntil([&] { return TutorialRoadInScene(*app, Scene::MyPage); }))
        << "once that story is recorded the player goes home";
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialGacha));

    // Home: the gacha's message, then the mask whose guide lifts the gacha button with the cursor.
    const MyPageGuidTutorial* guide = TutorialRoadHomeGuide(SystemMessageType::TutorialInductionGacha);
    ASSERT_NE(guide, nullptr) << "the home screen's mask carries the guide, which takes the gacha button";
    EXPECT_EQ(guide->Ref_Button()->Name(), MyPageGuidTutorial::GachaButtonName);
    EXPECT_EQ(guide->Ref_Button()->Parent(), &guide->GetObject()) << "the button is lifted above the mask";
    EXPECT_EQ(guide->GetObject().Children().size(), 2u) << "the button and the cursor";

    // The lifted button takes the tap: the guide goes with it and the gacha opens on the tutorial's
    // group alone, without the treasure hunt's check, stripped to its buy button.
    const engine::Ref<engine::Object> guideObject(&guide->GetObject());
    app->Step(15);
    TapOn(*guide->Ref_Button());
    EXPECT_FALSE(guideObject) << "the guide goes with the button's tap";
    ASSERT_TRUE(ReachScene(Scene::Gacha));
    ASSERT_TRUE(StepUntil([] { return Gacha::Instance() != nullptr; }));
    const GachaBuyBottunGroup* buttons = GachaBuyBottunGroup::Instance();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->CurrentGroupId(), 3);
    ASSERT_TRUE(TutorialRoadReadMessage(SystemMessageType::TutorialGachaInfo)) << "the gacha's message";
    for (const char* removed : {"MainMenu", "freeJem", "Glint", "button_charalist"})
        EXPECT_EQ(app->Runtime().Find(removed), nullptr) << removed << " is removed in the tutorial";
    engine::Object* slot = app->Runtime().Find(Gacha::TutorialSlotName);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(StepUntil([&] { return slot->Find("TutorialCursor2(Clone)") != nullptr; })) << "the cursor points at it";
    EXPECT_NEAR(slot->Find("TutorialCursor2(Clone)")->Position().x, slot->Position().x + Gacha::TutorialCursorOffsetX, 0.01)
        << "110 units left of the slot";
    const GachaBuyBottun* draw = slot->GetComponent<GachaBuyBottun>();
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->GachaData()->price(), 0) << "the tutorial's ten draws are free";
    TapOn(*slot);
    ASSERT_TRUE(StepUntil([&] {
        const auto paths = Paths(Requests());
        return std::find(paths.begin(), paths.end(), "gacha/start") != paths.end();
    })) << "the free draw is sent at once";

    for (const auto& request : Requests()) {
        if (request.value("path", "") != "gacha/start") continue;
        EXPECT_EQ(nlohmann::json::parse(request.value("body", ""), nullptr, false), (nlohmann::json{{"GachaId", "4"}}));
    }

    // The server's answer is applied: the gacha step is marked played here without a report of its own.
    ASSERT_TRUE(StepUntil([&] { return !GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialGacha); }))
        << "the draw's answer marks the gacha step";
    // The presentation opens and plays with taps: the tap area moves the opening on beat by beat and
    // through the change stages, then each reward's card is tapped on to its white-out.
    ASSERT_TRUE(StepUntil([] { return GachaRoot::Instance() && GachaRoot::Instance()->SkipObject(); }))
        << "the draw is presented with its skip button";
    const engine::Ref<GachaRoot> root = GachaRoot::Instance();
    const engine::Ref<engine::Object> skip = root->SkipObject();
    app->Step(40);
    ASSERT_NO_FATAL_FAILURE(TutorialRoadShoot("opening"));
    const auto* opening = root->GetComponent<engine::Animator>();
    ASSERT_NE(opening, nullptr);
    const float beforeFirstTap = AnimatorExtentions::GetTime(*opening);
    float afterFirstTap = -1;
    int openingTaps = 0;
    int openingFrames = 0;
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            if (!root || root->CurrentAnim() || HasFatalFailure()) return true;
            const GachaTapSkip* area = root->GetObject().GetComponentInChildren<GachaTapSkip>();
            if (area && openingFrames++ % TapFrames == 0) {
                TapOn(area->GetObject());
                const auto* animator = root ? root->GetComponent<engine::Animator>() : nullptr;
                if (++openingTaps == 1 && animator) afterFirstTap = AnimatorExtentions::GetTime(*animator);
            }
            return false;
        },
        OpeningFrames))
        << "the opening ends in the first card";
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(beforeFirstTap, GachaTapSkip::FirstBeat);
    EXPECT_GE(afterFirstTap, GachaTapSkip::FirstBeat) << "the first tap moves the opening on to its first beat";
    EXPECT_GE(openingTaps, 3) << "the opening's beats were tapped through";

    std::vector<net::wire::PresentType> revealed;
    std::vector<bool> skipShown;
    std::vector<bool> heldBefore;
    engine::Ref<GachaDirector> card;
    int cardFrames = 0;
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            if (!root || HasFatalFailure()) return true;
            engine::Object* current = root->CurrentAnim();
            GachaDirector* shown = current ? current->GetComponent<GachaDirector>() : nullptr;
            if (shown && shown != card.Get()) {
                card = shown;
                cardFrames = 0;
                revealed.push_back(shown->GetPresentType());
                skipShown.push_back(skip && skip->ActiveSelf());
                heldBefore.push_back(!shown->IsNew);
            }
            if (!card || ++cardFrames % TapFrames != 0) return false;
            if (revealed.size() == 1 && cardFrames == TapFrames) TutorialRoadShoot("reveal");
            if (const engine::Object* area = card->GetObject().Find("Button")) TapOn(*area);
            return false;
        },
        RevealFrames))
        << "the cards are tapped through; " << revealed.size() << " shown";
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(revealed, std::vector<net::wire::PresentType>(10, net::wire::PresentType::Character))
        << "the tutorial's ten characters, each with its card";
    EXPECT_EQ(skipShown, heldBefore) << "the skip button shows only over a character held before";
    EXPECT_NE(std::count(heldBefore.begin(), heldBefore.end(), false), 0) << "some of the ten are new";

    // The results list the ten and offer only the blue close, which goes home without the close sound
    // and without the scene's music.
    GachaResult* drawResults = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        engine::Object* shown = app->Runtime().Find(GachaResult::ObjectName);
        drawResults = shown ? shown->GetComponent<GachaResult>() : nullptr;
        return drawResults && drawResults->GetInputListener();
    })) << "the last card opens the results";
    const engine::Object& popup = drawResults->GetObject();
    const auto shownInPopup = [&popup](const char* name) {
        const engine::Object* found = popup.FindDescendant(name);
        return found && found->ActiveInHierarchy();
    };
    EXPECT_TRUE(shownInPopup(GachaResult::BlueCloseName));
    EXPECT_FALSE(shownInPopup(GachaResult::RedCloseName));
    EXPECT_FALSE(shownInPopup(GachaResult::RetryName)) << "no retry in the tutorial";
    const engine::Object* rows = popup.FindDescendant(GachaResult::AreaName);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetComponentsInChildren<Thum205x115>().size(), 10u) << "a thumbnail per reward";
    app->Step(30);
    ASSERT_NO_FATAL_FAILURE(TutorialRoadShoot("results"));
    ASSERT_NO_FATAL_FAILURE(TapOn(*popup.FindDescendant(GachaResult::BlueCloseName)));
    app->Step(1);
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->IsPlayingSe("se_cmn_popup_close"));
    EXPECT_NE(sound->GetCurrentBgmName(), Gacha::Bgm) << "not the gacha scene's music";
    ASSERT_TRUE(ReachScene(Scene::MyPage)) << "closing the tutorial's results goes home";
    const auto held = [](int32_t charaId) {
        const auto& list = SaveData::CharacterList();
        return std::any_of(list.begin(), list.end(), [&](const auto& row) { return row && row->chara_id == charaId; });
    };
    for (const int32_t drawn : {10005, 10009, 10010}) EXPECT_TRUE(held(drawn)) << drawn << " joined";
    EXPECT_FALSE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialGacha)) << "home with the gacha step marked";
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialParty));
    EXPECT_EQ(TutorialRoadLog(), (std::vector<std::string>{"user/login", "step 1", "step 2", "step 3", "quest/start",
                                                           "quest/end", "step 4", "step 5"}))
        << "the gacha's step is marked by the draw's answer, without a report of its own";
    const auto paths = Paths(Requests());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "treasure/getActiveTreasure"), 0) << "not in the tutorial";

    // Home leads on to the party: its message, the guide on the menu's party button, and the party
    // scene's guide through Recommend and Save up to step 7; the road ends there, in the party scene.
    const MyPageGuidTutorial* partyGuide = TutorialRoadHomeGuide(SystemMessageType::TutorialPartyInfo);
    ASSERT_NE(partyGuide, nullptr) << "home's guide takes the party button next";
    EXPECT_EQ(partyGuide->Ref_Button()->Name(), MyPageGuidTutorial::PartyButtonName);
    app->Step(15);
    ASSERT_NO_FATAL_FAILURE(TapOn(*partyGuide->Ref_Button()));
    ASSERT_TRUE(ReachScene(Scene::Party));
    Party* party = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (party = TutorialRoadPartyTakingInput()) != nullptr; }));
    std::vector<int32_t> partyMessages;
    nlohmann::json recommended;
    ASSERT_TRUE(TutorialRoadPartyGuide(*party, partyMessages, recommended))
        << "the party's guide so far: " << testing::PrintToString(partyMessages);
    EXPECT_EQ(partyMessages, (std::vector<int32_t>{211, 212, 213, 214, 215}));
    EXPECT_EQ(TutorialRoadLog(), (std::vector<std::string>{"user/login", "step 1", "step 2", "step 3", "quest/start",
                                                           "quest/end", "step 4", "step 5", "party/save", "step 7"}));
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeSecondHarf)) << "the second episode is next";
    StopClient();
}

}  // namespace
