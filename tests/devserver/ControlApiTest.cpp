/*
 * Exercises the server's control paths, by which a test run prepares a user, the clock, faults and
 * the recorded requests. Each request goes through `ControlApi::Handle` as method, path and body,
 * and its effect is mostly read back from the stored user state, the fault table or the request
 * log. Users are named by the `searchId` that `UserStore::Add` returned. A body that cannot be
 * used answers 400, and an unknown path or the wrong method answers 404.
 */
#include "devserver/core/ControlApi.h"

#include "devserver/core/ContentCatalogue.h"
#include "devserver/core/FaultTable.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/GameApi.h"
#include "devserver/core/RequestLog.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Members are built in the order they are declared, so the stores have to stand above `api`, which
// is given them, and `control` has to come last. Each test gets fresh stores.
struct ControlApiTest : testing::Test {
    // The pair is generated on the first call and then shared by all tests of the process, as
    // making an RSA key is slow. Being static, it also outlives each fixture that passes it on.
    static const devserver::ServerKeyPair& Keys() {
        static const devserver::ServerKeyPair keys = devserver::ServerKeyPair::Generate(1024);
        return keys;
    }

    devserver::UserStore users;
    devserver::Fixtures fixtures;
    devserver::ContentCatalogue content{{}};
    devserver::GameApi api{Keys(), users, fixtures, content};
    devserver::FaultTable faults;
    devserver::RequestLog requests;
    devserver::ControlApi control{api, faults, requests};
};

TEST_F(ControlApiTest, SetsAndClearsTheQuestOfAKnownUser) {
    const std::string searchId = users.Add({}).searchId;
    EXPECT_EQ(control.Handle("POST", "/control/quest", R"({"searchId":")" + searchId + R"(","questId":"1"})").status, 200);
    // The state is kept as text, so it is fetched and parsed again after each request; a value
    // parsed earlier would not show the change.
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["UserQuest"]["quest_id"], "1");
    // Empty text is a valid quest id here and clears the quest. The member stays in the state with
    // an empty value.
    EXPECT_EQ(control.Handle("POST", "/control/quest", R"({"searchId":")" + searchId + R"(","questId":""})").status, 200);
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["UserQuest"]["quest_id"], "");
}

TEST_F(ControlApiTest, GivesAKnownUserTheFixturesPartyKeepingItsOtherData) {
    const std::string searchId =
        users.Add({}, R"({"UserData":{"UserItemList":[{"id":"1"}],"UserCharacterList":[{"id":"9"}]}})").searchId;
    // Sent before the fixture is set, so a known user alone is not enough. The same body succeeds
    // once there is a party to give.
    EXPECT_EQ(control.Handle("POST", "/control/party", R"({"searchId":")" + searchId + R"("})").status, 400)
        << "no party fixture";
    fixtures.SetPartyState(R"({"UserCharacterList":[{"id":"1","chara_id":"10001"}],
                                "UserPartyList":[{"id":"1","party_number":"1","user_character_id":"1"}]})");
    EXPECT_EQ(control.Handle("POST", "/control/party", R"({"searchId":")" + searchId + R"("})").status, 200);
    const auto data = nlohmann::json::parse(users.Find(searchId)->state)["UserData"];
    // The character list is replaced, not merged: the user's former character 9 is gone. The party
    // refers to its character by id, so both lists have to come from the same fixture.
    EXPECT_EQ(data["UserCharacterList"], nlohmann::json::parse(R"([{"id":"1","chara_id":"10001"}])"));
    EXPECT_EQ(data["UserPartyList"][0]["user_character_id"], "1");
    // The fixture has no item list, so the user's own is kept.
    EXPECT_EQ(data["UserItemList"], nlohmann::json::parse(R"([{"id":"1"}])"));
    EXPECT_EQ(control.Handle("POST", "/control/party", R"({"searchId":"42"})").status, 400) << "no such user";
    EXPECT_EQ(control.Handle("POST", "/control/party", R"({"searchId":42})").status, 400);
}

TEST_F(ControlApiTest, SetsTheNextLoginBonusOfAKnownUser) {
    const std::string searchId = users.Add({}).searchId;
    EXPECT_EQ(control.Handle("POST", "/control/loginBonus",
                             R"({"searchId":")" + searchId +
                                 R"(","loopCnt":3,"days":7,"events":[{"login_bonus_event_id":2,"days":4}]})")
                  .status,
              200);
    // The request gives no sheet, and 1 is stored for it. The events change shape on the way in,
    // from an object with named members to a pair of id and days, here `[2,4]`.
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["LoginBonus"]["next"],
              nlohmann::json::parse(R"({"sheet_id":1,"loop_cnt":3,"days":7,"events":[[2,4]]})"));
}

TEST_F(ControlApiTest, ForcesTheResultOfAKnownUsersNextPurchasesAndAnswersTheUsersState) {
    const std::string searchId = users.Add({}, R"({"UserMaster":{"name":"A"}})").searchId;
    // Asks for result code 14 for the next three purchases. The state keeps both numbers together,
    // so the count can be told apart from the code.
    EXPECT_EQ(control.Handle("POST", "/control/purchase",
                             R"({"searchId":")" + searchId + R"(","resultCode":14,"count":3})")
                  .status,
              200);
    // This path returns the whole state as its body, which lets a caller outside the process look
    // at what the other tests read straight from the store.
    const auto state = control.Handle("POST", "/control/user", R"({"searchId":")" + searchId + R"("})");
    ASSERT_EQ(state.status, 200);
    const auto kept = nlohmann::json::parse(state.body);
    EXPECT_EQ(kept["Shop"]["forced"], nlohmann::json::parse(R"({"code":14,"count":3})"));
    // The forced result is added beside the existing data and does not replace it.
    EXPECT_EQ(kept["UserMaster"]["name"], "A");
}

TEST_F(ControlApiTest, SetsAKnownUsersTreasureStepsWithOrWithoutTheNewOnes) {
    const std::string searchId = users.Add({}).searchId;
    // Parses the state anew at each call, so the same name gives the value after the latest
    // request.
    const auto treasure = [&] { return nlohmann::json::parse(users.Find(searchId)->state)["Treasure"]; };
    EXPECT_EQ(control.Handle("POST", "/control/treasure", R"({"searchId":")" + searchId + R"(","point":7,"new":3})").status,
              200);
    EXPECT_EQ(treasure(), nlohmann::json::parse(R"({"Point":7,"New":3})"));
    EXPECT_EQ(control.Handle("POST", "/control/treasure", R"({"searchId":")" + searchId + R"(","point":9})").status, 200);
    // Leaving out `new` removes the 3 set before, so the request replaces both values as a whole.
    // Keeping the old one would give `{"Point":9,"New":3}`.
    EXPECT_EQ(treasure(), nlohmann::json::parse(R"({"Point":9})"));
}

TEST_F(ControlApiTest, SetsAKnownUsersPointsAndJoinOfAnEventEachWhenGiven) {
    const std::string searchId = users.Add({}).searchId;
    const auto events = [&] { return nlohmann::json::parse(users.Find(searchId)->state)["Events"]; };
    // `rest` starts with a comma, since the body built here already holds the search id and its
    // closing quote.
    const auto post = [&](const std::string& rest) {
        return control.Handle("POST", "/control/event", R"({"searchId":")" + searchId + "\"" + rest + "}").status;
    };
    EXPECT_EQ(post(R"(,"eventId":1,"points":120)"), 200);
    EXPECT_EQ(events(), nlohmann::json::parse(R"({"1":{"point":120}})"));
    EXPECT_EQ(post(R"(,"eventId":1,"joined":true)"), 200);
    EXPECT_EQ(post(R"(,"eventId":2,"points":0,"joined":false)"), 200);
    // Unlike the treasure request, this one changes just the members it is given: event 1 keeps
    // its 120 points when only `joined` is sent. Zero and false are stored as real values and not
    // taken for missing ones. The events are keyed by their id as text.
    EXPECT_EQ(events(), nlohmann::json::parse(R"({"1":{"point":120,"joined":true},"2":{"point":0,"joined":false}})"));
    // In turn: no event id, an id as text, negative points, a fraction, and a number in place of a
    // bool. Types are checked strictly, so 1 does not pass for true.
    for (const char* bad : {R"(,"points":1)", R"(,"eventId":"1")", R"(,"eventId":1,"points":-1)",
                            R"(,"eventId":1,"points":1.5)", R"(,"eventId":1,"joined":1)"})
        EXPECT_EQ(post(bad), 400) << bad;
    EXPECT_EQ(control.Handle("POST", "/control/event", R"({"searchId":"42","eventId":1})").status, 400) << "no such user";
}

TEST_F(ControlApiTest, ScriptsTheNextEnhancementOfAKnownUser) {
    const std::string searchId = users.Add({}, R"({"UserMaster":{"name":"A"}})").searchId;
    EXPECT_EQ(control.Handle("POST", "/control/enhancement", R"({"searchId":")" + searchId + R"(","skillRise":true})").status, 200);
    // `skillRise` may be left out, and the request is still accepted for a known user.
    EXPECT_EQ(control.Handle("POST", "/control/enhancement", R"({"searchId":")" + searchId + R"("})").status, 200);
}

TEST_F(ControlApiTest, NamesTheNextCombinesSurvivorOfAKnownUser) {
    const std::string searchId = users.Add({}, R"({"UserMaster":{"name":"A"}})").searchId;
    // The survivor is given as a number; the refusal cases below show that the same value as text
    // is turned down.
    EXPECT_EQ(control.Handle("POST", "/control/alchemy", R"({"searchId":")" + searchId + R"(","survivor":3})").status, 200);
}

TEST_F(ControlApiTest, ReportsAndClearsTheRequestsAndFaults) {
    // Puts an entry into the log directly, as no game request is made here. The control path then
    // has to list it with its path.
    requests.Record("user/login", {{"x-search-id", "1"}}, "");
    const auto listed = control.Handle("GET", "/control/requests", "");
    ASSERT_EQ(listed.status, 200);
    EXPECT_EQ(nlohmann::json::parse(listed.body)[0]["path"], "user/login");
    EXPECT_EQ(control.Handle("POST", "/control/requests/clear", "").status, 200);
    // The cleared log answers an empty JSON array and not an empty body, so a caller can parse it
    // in either case.
    EXPECT_EQ(control.Handle("GET", "/control/requests", "").body, "[]");

    EXPECT_EQ(control.Handle("POST", "/control/fault", R"({"path":"user/login","badSignature":true})").status, 200);
    EXPECT_TRUE(faults.Find("user/login"));
    // This path drops the faults, whereas the one above empties the request log. The fault is
    // looked up before and after, so the second check cannot pass just because it was never set.
    EXPECT_EQ(control.Handle("POST", "/control/clear", "").status, 200);
    EXPECT_FALSE(faults.Find("user/login"));
}

struct RefusedCase {
    const char* name;
    const char* method;
    const char* path;
    const char* body;
    int status;
};

void PrintTo(const RefusedCase& param, std::ostream* out) { *out << param.name; }

// `ControlApiTest` is already a gtest fixture, so only the parameter interface is added.
// `TestWithParam` would bring in a second `testing::Test` base.
class ControlApiRefusal : public ControlApiTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ControlApiRefusal, AnswersTheStatusWithAReason) {
    const auto answer = control.Handle(GetParam().method, GetParam().path, GetParam().body);
    EXPECT_EQ(answer.status, GetParam().status);
    // A refusal has to say something in its body, whatever the wording, so that a caller learns
    // more than the status.
    EXPECT_FALSE(answer.body.empty());
}

// 4294967296 is 2^32, one more than an unsigned 32-bit number can hold, so the id has to be
// checked before it is narrowed. The two 404 cases have a well-formed body: one path is unknown,
// and the other exists but is answered for GET alone. The names become part of the test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ControlApiRefusal,
    testing::Values(RefusedCase{"QuestOfAnUnknownUser", "POST", "/control/quest", R"({"searchId":"42","questId":"1"})", 400},
                    RefusedCase{"QuestIdNotText", "POST", "/control/quest", R"({"searchId":"42","questId":1})", 400},
                    RefusedCase{"LoginBonusOfAnUnknownUser", "POST", "/control/loginBonus", R"({"searchId":"42"})", 400},
                    RefusedCase{"LoginBonusDaysNotAnInteger", "POST", "/control/loginBonus", R"({"searchId":"1","days":"7"})", 400},
                    RefusedCase{"LoginBonusEventWithoutDays", "POST", "/control/loginBonus",
                                R"({"searchId":"1","events":[{"login_bonus_event_id":1}]})", 400},
                    RefusedCase{"ClockNotAnInteger", "POST", "/control/clock", R"({"offsetSeconds":"60"})", 400},
                    RefusedCase{"PurchaseOfAnUnknownUser", "POST", "/control/purchase",
                                R"({"searchId":"42","resultCode":14,"count":1})", 400},
                    RefusedCase{"PurchaseCountNotAnInteger", "POST", "/control/purchase",
                                R"({"searchId":"1","resultCode":14,"count":"1"})", 400},
                    RefusedCase{"TreasureOfAnUnknownUser", "POST", "/control/treasure", R"({"searchId":"42","point":1})", 400},
                    RefusedCase{"TreasurePointNotAnInteger", "POST", "/control/treasure", R"({"searchId":"1","point":"1"})", 400},
                    RefusedCase{"TreasureNewBelowZero", "POST", "/control/treasure",
                                R"({"searchId":"1","point":1,"new":-1})", 400},
                    RefusedCase{"StateOfAnUnknownUser", "POST", "/control/user", R"({"searchId":"42"})", 400},
                    RefusedCase{"EnhancementOfAnUnknownUser", "POST", "/control/enhancement", R"({"searchId":"42","skillRise":true})", 400},
                    RefusedCase{"EnhancementRiseNotABool", "POST", "/control/enhancement", R"({"searchId":"1","skillRise":1})", 400},
                    RefusedCase{"AlchemyOfAnUnknownUser", "POST", "/control/alchemy", R"({"searchId":"42","survivor":3})", 400},
                    RefusedCase{"AlchemySurvivorNotAnInteger", "POST", "/control/alchemy", R"({"searchId":"1","survivor":"3"})", 400},
                    RefusedCase{"MasterVersionMissing", "POST", "/control/master", R"({"id":3})", 400},
                    RefusedCase{"MasterIdTooLarge", "POST", "/control/master", R"({"id":4294967296,"version":1})", 400},
                    RefusedCase{"BodyNotJson", "POST", "/control/clock", "{", 400},
                    RefusedCase{"FaultWithoutPath", "POST", "/control/fault", "{}", 400},
                    RefusedCase{"UnknownPath", "POST", "/control/nothing", "{}", 404},
                    RefusedCase{"RequestsByPost", "POST", "/control/requests", "{}", 404}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(ControlApiTest, RegistrationsStartAsAKnownFixturePlayer) {
    // The name has to be registered in the fixtures first; "nobody" below is refused because it
    // was not.
    fixtures.SetPlayerState("fighter", R"({"UserCharacterList":[],"UserPartyList":[]})");
    EXPECT_EQ(control.Handle("POST", "/control/player", R"({"player":"fighter"})").status, 200);
    // Empty text is accepted although no fixture has that name, so it must be let through before
    // the name is looked up.
    EXPECT_EQ(control.Handle("POST", "/control/player", R"({"player":""})").status, 200);
    EXPECT_EQ(control.Handle("POST", "/control/player", R"({"player":"nobody"})").status, 400);
    EXPECT_EQ(control.Handle("POST", "/control/player", R"({"player":1})").status, 400);
}

TEST_F(ControlApiTest, AsksForASignInAtTheNextUnlinkWithoutABody) {
    // The request carries no data, so an empty body must not be turned down as bad JSON. The path
    // answers POST alone, and a GET is treated like an unknown path.
    EXPECT_EQ(control.Handle("POST", "/control/dataLink/relogin", "").status, 200);
    EXPECT_EQ(control.Handle("GET", "/control/dataLink/relogin", "").status, 404);
}

TEST_F(ControlApiTest, StartsTheNextTutorialAfreshWithoutABody) {
    // An empty body is enough here too, and reading the path with GET gives 404 instead of setting
    // anything off.
    EXPECT_EQ(control.Handle("POST", "/control/tutorial/fresh", "").status, 200);
    EXPECT_EQ(control.Handle("GET", "/control/tutorial/fresh", "").status, 404);
}

}  // namespace
