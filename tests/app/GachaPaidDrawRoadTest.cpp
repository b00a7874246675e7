// A paid draw in the whole client against the development server: the player "drawer" confirms a single
// draw of 50 gems in the gacha scene; then a draw whose answer the connection lost is retried and
// counted once, in the client's mirror and on the server, also after a restart. A ten-draw of 500 gems
// is presented and skipped from its opening to its results, whose close brings the scene's music back.
// The daily ticket draw, used up on one server day, is open again on the next with the ticket of that
// day's login bonus.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottun.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "content/SoundManager.h"
#include "gacha/GachaConfirm.h"
#include "gacha/GachaResult.h"
#include "gacha/GachaRoot.h"
#include "gacha/GachaSideButton.h"
#include "gacha/GachaSkipButton.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaGroup.h"
#include "ui/Thum205x115.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Makes draws by taps and compares what they leave in three places: the requests sent, the
// client's own lists and the state the server reports. The helpers build on each other: ToGacha
// comes first, ToGroup where another group is needed, then DrawOnce, SkipPresentation and
// CloseResults, each starting from the screen the one before it left. They assert inside void
// functions, which ends only the helper, so the tests wrap them in ASSERT_NO_FATAL_FAILURE to stop
// as well. Player, faults and clock are set on the server through Control, and a restart shows
// which results outlast the running client.
class GachaPaidDrawRoadTest : public app_test::ClientLoginFixture {
protected:
    // Also false when there is no scene or no blocker in it, so a false result alone doesn't show
    // that the scene is there.
    static bool Blocked() {
        const Gacha* scene = Gacha::Instance();
        const engine::Object* blocker = scene ? scene->GetObject().FindDescendant(Gacha::RaycastName) : nullptr;
        return blocker && blocker->ActiveSelf();
    }
    /// From home through its gacha button to the scene's buy buttons.
    void ToGacha() {
        const auto* manager = Talvane::SceneManager::Instance();
        MainMenu* home = manager && manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
        ASSERT_TRUE(home && home->RightArea());
        app->Step(15);
        TapOn(home->RightArea()->NodeGroup().GuildButton->GetObject());
        ASSERT_TRUE(ReachScene(SceneList::Scene::Gacha));
        // The view exists before it takes input, so the wait is for its input listener; a tap sent
        // earlier could be lost.
        ASSERT_TRUE(StepUntil([] { return Gacha::Instance() && Gacha::Instance()->GetInputListener(); }));
        app->Step(15);
    }
    /// Taps the side button of the group, unless it is shown, and waits until its buy buttons show.
    void ToGroup(int32_t group) {
        // The group already shown needs no tap, and the wait below would have no change to see.
        if (GachaBuyBottunGroup::Instance()->CurrentGroupId() == group) return;
        GachaSideButton* side = nullptr;
        for (GachaSideButton* button : Gacha::Instance()->GetObject().GetComponentsInChildren<GachaSideButton>())
            if (button->GachaGroupNo == group) side = button;
        // Gathered only for the failure message, which then names the groups that were on offer.
        std::string shown;
        for (GachaSideButton* button : Gacha::Instance()->GetObject().GetComponentsInChildren<GachaSideButton>())
            shown += " " + std::to_string(button->GachaGroupNo);
        ASSERT_NE(side, nullptr) << "no side button of group " << group << "; the side buttons:" << shown;
        TapOn(*side->GetObject().Find(GachaSideButton::ButtonName));
        ASSERT_TRUE(StepUntil([&] { return GachaBuyBottunGroup::Instance()->CurrentGroupId() == group; }));
        app->Step(15);
    }
    /// The client's count of today's draws of the gacha.
    static int32_t DrawsToday(int32_t gacha) {
        // Adds up the rows of the gacha, so several rows count together and an absent list gives
        // 0.
        int32_t count = 0;
        if (const auto* rows = TemporaryData::GachaHistoryList())
            for (const auto& row : *rows)
                if (row.gacha_id == gacha) count += row.draw_cnt;
        return count;
    }
    /// Taps the draw button of the gacha and, in its confirmation, the draw.
    void DrawOnce(int32_t gacha = 1) {
        // The slot is found by the gacha its button draws and not by its place, because a group
        // need not fill all three slots.
        engine::Object* slot = nullptr;
        for (const char* path : {"Ref_gacha_button_run_base1", "Ref_gacha_button_run_base2", "Ref_gacha_button_run_base3"}) {
            engine::Object* found = GachaBuyBottunGroup::Instance()->GetObject().Find(path);
            const GachaBuyBottun* button = found ? found->GetComponent<GachaBuyBottun>() : nullptr;
            if (button && button->GachaData() && button->GachaData()->id() == gacha) slot = found;
        }
        ASSERT_NE(slot, nullptr) << "no button draws gacha " << gacha;
        TapOn(*slot);
        GachaConfirm* confirm = nullptr;
        // The popup is looked up anew on each step and counts only once it has its input listener,
        // so that the tap on the draw is taken.
        ASSERT_TRUE(StepUntil([&] {
            confirm = app->Runtime().FindObjectOfType<GachaConfirm>();
            return confirm && confirm->GetInputListener();
        }, 30));
        ASSERT_FALSE(confirm->Short());
        TapOn(*confirm->GetObject().Find(GachaConfirm::GachaButtonPath));
        // Checked straight after the tap, without a wait: the scene has to be closed to input
        // while the draw is under way.
        EXPECT_TRUE(Blocked());
    }
    /// Taps the skip button once the opening runs; the presentation ends and releases the scene.
    void SkipPresentation() {
        GachaSkipButton* skip = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            skip = GachaRoot::Instance() ? GachaRoot::Instance()->GetGachaSkipButton() : nullptr;
            return skip != nullptr;
        })) << "the draw's presentation opens with its skip button";
        // Lets the opening run for 20 frames, so that the skip interrupts something. The assert
        // after it makes sure that the presentation, and with it the button, has not ended
        // meanwhile.
        app->Step(20);
        ASSERT_NE(GachaRoot::Instance(), nullptr) << "the opening still runs";
        TapOn(*skip->GetObject().Find(GachaSkipButton::ButtonName));
        // Both must hold together: the presentation can be gone while the blocker still lies over
        // the scene.
        ASSERT_TRUE(StepUntil([] { return GachaRoot::Instance() == nullptr && !Blocked(); }))
            << "the skip ends the presentation and releases the scene";
    }
    // Searches by name at each call and gives null before the popup is made and after it is gone,
    // so the waits can poll it.
    GachaResult* Results() const {
        engine::Object* shown = app->Runtime().Find(GachaResult::ObjectName);
        return shown ? shown->GetComponent<GachaResult>() : nullptr;
    }
    /// Taps the shown close button of the results popup and steps until it has gone.
    void CloseResults() {
        ASSERT_TRUE(StepUntil([&] { return Results() && Results()->GetInputListener(); })) << "the results popup shows";
        const engine::Object* close = nullptr;
        // The popup has two close buttons; the one active in the hierarchy is the one a player
        // could tap.
        for (const char* name : {GachaResult::RedCloseName, GachaResult::BlueCloseName})
            if (const engine::Object* found = Results()->GetObject().FindDescendant(name); found && found->ActiveInHierarchy())
                close = found;
        ASSERT_NE(close, nullptr);
        TapOn(*close);
        ASSERT_TRUE(StepUntil([&] { return Results() == nullptr; })) << "the results popup closes";
    }
    static CommonPopup* Shown(CommonPopupSmallNode small) {
        // Error popups hang under a root of their own, so both are searched. A missing root counts
        // as one without popups.
        for (const engine::Object* root : {PopupBase::ParentNode(), PopupBase::ErrorParentNode()})
            for (CommonPopup* popup : root ? root->GetComponentsInChildren<CommonPopup>() : std::vector<CommonPopup*>{})
                if (!popup->IsRunningDisappearEnumeartor() && popup->HasStartedAppear() && popup->SmallNode() == small)
                    return popup;
        return nullptr;
    }
    // Asks the server directly, past the client's own network code, so a mistake in the client's
    // mirror can't hide here. The player is named by the search id in the stored preferences. A
    // failed call or a status other than 200 gives a null value, and parsing is told not to throw.
    nlohmann::json ServerState() {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path(certificates.ca.c_str());
        // The connection is checked against the test's own authority, set on the line before;
        // without it the verification would refuse the server's certificate.
        client.enable_server_certificate_verification(true);
        const nlohmann::json body{{"searchId", Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey())}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        return answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    }
    // Counts from the last ClearRequests on, so a test clears right before the draws it wants to
    // count.
    int Draws(const std::string& path) {
        const auto paths = Paths(Requests());
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    /// The client's draw counters of gacha 1 and of its group.
    static std::pair<int32_t, int32_t> Counters() {
        std::pair<int32_t, int32_t> counts{0, 0};
        if (const auto* rows = TemporaryData::GachaHistoryList())
            for (const auto& row : *rows)
                if (row.gacha_id == 1) counts.first += row.draw_cnt;
        if (const auto* rows = TemporaryData::GachaGroupHistoryList())
            for (const auto& row : *rows)
                if (row.gacha_group_id == 1) counts.second += row.draw_cnt;
        return counts;
    }
    /// The same on the server, with its gems and characters.
    struct Held {
        int gachaDraws = 0;
        int groupDraws = 0;
        std::string freeGems;
        std::size_t characters = 0;
    };
    Held OnServer() {
        const nlohmann::json state = ServerState();
        const nlohmann::json data = state.value("UserData", nlohmann::json::object());
        Held held;
        // The id is accepted as a number or as text, so 1 and "1" both match.
        for (const auto& row : data.value("UserGachaHistoryList", nlohmann::json::array()))
            if (const nlohmann::json id = row.value("gacha_id", nlohmann::json()); id == 1 || id == "1")
                held.gachaDraws += row.value("draw_cnt", 0);
        // Unlike the rows above, these are not filtered by id: the sum is that of group 1 only
        // because the test that reads it draws from no other group.
        for (const auto& row : data.value("UserGachaGroupHistoryList", nlohmann::json::array()))
            held.groupDraws += row.value("draw_cnt", 0);
        // The amount stays text as the server sends it, which is why the tests compare it with
        // "550" and not with 550.
        held.freeGems = state.value("UserVirtualMoneySummary", nlohmann::json::object()).value("free_amount", "");
        held.characters = data.value("UserCharacterList", nlohmann::json::array()).size();
        return held;
    }
};

TEST_F(GachaPaidDrawRoadTest, ADrawerTakesAPaidSingleDrawAndALostAnswerIsRetriedAndCountedOnce) {
    // Set before the first start, because the gems checked on arrival at home already depend on
    // the chosen player.
    Control("/control/player", {{"player", "drawer"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    EXPECT_EQ(SaveData::GetFreeGemValue(), 650) << "the drawer's 600 free gems and the first login bonus's 50";
    const std::size_t characters = SaveData::CharacterList().size();
    ASSERT_NO_FATAL_FAILURE(ToGacha());
    ClearRequests();

    ASSERT_NO_FATAL_FAILURE(DrawOnce());
    ASSERT_NO_FATAL_FAILURE(SkipPresentation());
    ASSERT_NO_FATAL_FAILURE(CloseResults());
    const nlohmann::json requests = Requests();
    const auto sent = std::find_if(requests.begin(), requests.end(),
                                   [](const nlohmann::json& call) { return call.value("path", "") == "gacha/start"; });
    ASSERT_NE(sent, requests.end());
    // Both sides are parsed, so spacing doesn't matter, but the type does: the id must go out as
    // the text "1".
    EXPECT_EQ(nlohmann::json::parse(sent->value("body", "{}"), nullptr, false), nlohmann::json::parse(R"({"GachaId": "1"})"));
    EXPECT_EQ(Draws("gacha/start"), 1);
    // 650 less the 50 of one draw.
    EXPECT_EQ(SaveData::GetFreeGemValue(), 600);
    EXPECT_EQ(Counters(), (std::pair<int32_t, int32_t>{1, 1}));
    EXPECT_EQ(SaveData::CharacterList().size(), characters + 1) << "the drawn character joined";
    EXPECT_TRUE(Gacha::Instance()->GetInputListener() != nullptr);

    // The server takes the second draw and the answer never arrives.
    Control("/control/fault", {{"path", "gacha/start"}, {"applyThenDrop", true}});
    ASSERT_NO_FATAL_FAILURE(DrawOnce());
    CommonPopup* retry = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (retry = Shown(CommonPopupSmallNode::SystemErrorRetry)) != nullptr; }));
    EXPECT_FALSE(Blocked()) << "the scene is released behind the error's popup";
    EXPECT_EQ(SaveData::GetFreeGemValue(), 600) << "nothing of the lost answer is applied";
    // Without this the retried request would meet the same fault and lose its answer again.
    Control("/control/clear", nlohmann::json::object());
    app->Step(15);
    // Forgets the request whose answer was lost, so the count of 1 further down is that of the
    // retry alone.
    ClearRequests();
    bool blockedAgain = false;
    engine::Object* yes = retry->GetObject().FindDescendant(CommonPopup::YesButtonName);
    ASSERT_NE(yes, nullptr);
    TapOn(*yes);
    // This wait comes before SkipPresentation because the scene was released for the popup: it
    // shows that the retry's answer takes the scene over again.
    ASSERT_TRUE(StepUntil([&] { return blockedAgain = blockedAgain || Blocked(); })) << "the retried answer blocks the scene again";
    ASSERT_NO_FATAL_FAILURE(SkipPresentation());
    EXPECT_EQ(Draws("gacha/start"), 1);
    const Held server = OnServer();
    // 650 less two draws of 50. Had the retry been taken as a draw of its own, 500 would be left
    // and the counters would stand at 3.
    EXPECT_EQ(server.freeGems, "550") << "charged once";
    EXPECT_EQ(server.gachaDraws, 2);
    EXPECT_EQ(server.groupDraws, 2);
    EXPECT_EQ(server.characters, characters + 1) << "the second reward was held already: its awakening item";
    EXPECT_EQ(SaveData::GetFreeGemValue(), 550);
    // The client goes from one draw to two in a single step, from the retried answer, and now
    // agrees with the server.
    EXPECT_EQ(Counters(), (std::pair<int32_t, int32_t>{2, 2}));
    EXPECT_EQ(SaveData::CharacterList().size(), characters + 1);

    // After the restart the same totals must come from a fresh login and not from the answers
    // applied so far.
    StopClient();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(SaveData::GetFreeGemValue(), 550);
    EXPECT_EQ(SaveData::CharacterList().size(), characters + 1);
    ASSERT_NO_FATAL_FAILURE(ToGacha());
    EXPECT_EQ(Counters(), (std::pair<int32_t, int32_t>{2, 2}));
}

TEST_F(GachaPaidDrawRoadTest, ADrawersTenDrawSkipsItsOpeningAndKeepsTheNewCharactersAlsoAfterARestart) {
    Control("/control/player", {{"player", "drawer"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    EXPECT_EQ(SaveData::GetFreeGemValue(), 650);
    const std::size_t before = SaveData::CharacterList().size();
    ASSERT_NO_FATAL_FAILURE(ToGacha());
    ClearRequests();

    // Gacha 2 is the ten-draw; its button stands in the group shown on arrival, so no side button
    // is tapped first.
    ASSERT_NO_FATAL_FAILURE(DrawOnce(2));
    ASSERT_NO_FATAL_FAILURE(SkipPresentation());
    // No wait is needed: when SkipPresentation returns, the results must be up already.
    ASSERT_NE(Results(), nullptr);
    EXPECT_EQ(Results()->RewardList.size(), 10u) << "the results list the whole draw";
    const engine::Object* rows = Results()->GetObject().FindDescendant(GachaResult::AreaName);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetComponentsInChildren<Thum205x115>().size(), 10u) << "ten rows, one thumbnail per reward";
    const engine::Object* single = Results()->GetObject().FindDescendant(GachaResult::SingleAreaName);
    ASSERT_NE(single, nullptr);
    // The popup has a separate area for a single reward, which must stay empty so that no reward
    // of the ten shows twice.
    EXPECT_TRUE(single->GetComponentsInChildren<Thum205x115>().empty());
    ASSERT_NO_FATAL_FAILURE(CloseResults());
    // Waited for, because the music may change some frames after the popup has gone.
    ASSERT_TRUE(StepUntil([] { return SoundManager::Instance() && SoundManager::Instance()->GetCurrentBgmName() == "bgm004"; }))
        << "closing the results brings the scene's music back";
    EXPECT_EQ(Draws("gacha/start"), 1);
    // 650 less the 500 of the ten-draw.
    EXPECT_EQ(SaveData::GetFreeGemValue(), 150);
    const std::size_t after = SaveData::CharacterList().size();
    // Not a fixed number: a reward that is held already adds no character, so ten rewards may
    // bring fewer than ten new ones.
    EXPECT_GT(after, before) << "the new characters joined";
    const Held server = OnServer();
    EXPECT_EQ(server.freeGems, "150");
    // The exact check is this one: however many joined, client and server must count the same.
    EXPECT_EQ(server.characters, after);

    StopClient();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(SaveData::GetFreeGemValue(), 150);
    EXPECT_EQ(SaveData::CharacterList().size(), after);
}

TEST_F(GachaPaidDrawRoadTest, TheDailyTicketDrawUsedUpOnOneServerDayIsOpenAgainOnTheNext) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_NO_FATAL_FAILURE(ToGacha());
    // The ticket's gacha 3 has its button in group 2, while the scene opens on group 1.
    ASSERT_NO_FATAL_FAILURE(ToGroup(2));
    ASSERT_NO_FATAL_FAILURE(DrawOnce(3)) << "the starter's ticket";
    ASSERT_NO_FATAL_FAILURE(SkipPresentation());
    ASSERT_NO_FATAL_FAILURE(CloseResults());
    EXPECT_EQ(DrawsToday(3), 1);

    // The next server day, whose login bonus is its sheet's day 5: a ticket.
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    // Bonus and clock are both set before the restart, since it is the next login that reads them
    // and hands the bonus out.
    Control("/control/loginBonus", {{"searchId", searchId}, {"sheetId", 1}, {"loopCnt", 1}, {"days", 5}});
    // 24 * 60 * 60 is 86400 seconds, a full day, so the date changes by one whatever the hour at
    // which the test runs.
    Control("/control/clock", {{"offsetSeconds", 24 * 60 * 60}});
    StopClient();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(DrawsToday(3), 0) << "the login's lists count no draw of yesterday";
    // Gives 0 when the list has no row for item 4. The starter's ticket went into the first draw,
    // so a 1 here must be the bonus's.
    const auto tickets = [] {
        for (const auto& item : SaveData::ItemList())
            if (item && item->ItemId == 4) return item->Number;
        return 0;
    };
    EXPECT_EQ(tickets(), 1) << "the day's login bonus, its sheet's day 5, gave a ticket";
    ASSERT_NO_FATAL_FAILURE(ToGacha());
    ASSERT_NO_FATAL_FAILURE(ToGroup(2));
    // Drops the requests of the login and of the way to group 2, so that only the draw below is
    // counted.
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(DrawOnce(3)) << "the day's ticket draw";
    ASSERT_NO_FATAL_FAILURE(SkipPresentation());
    ASSERT_NO_FATAL_FAILURE(CloseResults());
    EXPECT_EQ(Draws("gacha/start"), 1);
    // 1 and not 2: the draw of the day before must not be added to this day's.
    EXPECT_EQ(DrawsToday(3), 1);
    const nlohmann::json server = ServerState();
    // Ids and numbers are text in these rows. Two tickets came in, the starter's and the bonus's,
    // and two were drawn with, so the row of item 4 must read "0".
    for (const auto& row : server["UserData"]["UserItemList"]) {
        if (row.value("item_id", "") == "4") {
            EXPECT_EQ(row.value("number", ""), "0") << "each ticket spent once";
        }
    }
}

}  // namespace
