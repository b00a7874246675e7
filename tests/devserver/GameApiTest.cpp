#include "devserver/core/GameApi.h"

#include "content/ZipEntryReader.h"
#include "devserver/core/ContentCatalogue.h"
#include "devserver/core/Envelope.h"
#include "devserver/core/EventPointRules.h"
#include "devserver/core/EventTopRules.h"
#include "devserver/core/EnhancementTables.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/PossessionTables.h"
#include "devserver/core/RewardTables.h"
#include "devserver/core/ShopTables.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/signing/SignatureRules.h"
#include "devserver/signing/WireBytes.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace {

using devserver::ApiAnswer;
using devserver::ApiRequest;
using devserver::GameApi;
using devserver::SignatureRules;

const devserver::ServerKeyPair& Keys() {
    static const devserver::ServerKeyPair keys = devserver::ServerKeyPair::Generate(2048);
    return keys;
}

std::int32_t Code(const ApiAnswer& answer) { return nlohmann::json::parse(answer.body)["r"].get<std::int32_t>(); }

std::string HeaderOf(const ApiAnswer& answer, const std::string& name) {
    for (const auto& [key, value] : answer.headers)
        if (key == name) return value;
    return {};
}

/// The requests a client sends, made with the server's own rules; the client's SDK meets the server
/// in DevServerSdkTest.
struct GameApiTest : testing::Test {
    /// Each request carries a new id, as the client's do: a repeated id is a retry of the same call.
    ApiRequest Request(std::string path, std::map<std::string, std::string> headers = {}, std::string body = {}) {
        if (headers.emplace("x-request-id", NextRequestId()).second) lastRequestId = headers["x-request-id"];
        return {std::move(path), "127.0.0.1:8080", std::move(headers), std::move(body)};
    }
    std::string NextRequestId() {
        char id[33];
        std::snprintf(id, sizeof id, "%032x", ++requests);
        return id;
    }
    std::string Mask(const std::string& random) {
        return Tessera::Accounts::MaskData::Create(Keys().PublicKeyXml(), random)->ToString();
    }

    /// Registers "name"; keeps the search id and the common key the client would derive.
    std::int32_t Register(const std::string& name) {
        const std::string random = Tessera::Accounts::RandomString::Create(32).ToString();
        const ApiAnswer answer = api.Answer(Request("user/regist", {{"x-mask-data", Mask(random)}},
                                                    nlohmann::json{{"Name", name}}.dump()));
        if (Code(answer) != 0) return Code(answer);
        const auto payload = nlohmann::json::parse(answer.body)["d"];
        searchId = payload["UserMaster"]["search_id"];
        const std::string authorizationKey = payload["Extra"]["AuthorizationKey"];
        commonKey = devserver::MaskWith(*devserver::DecodeBase64(authorizationKey), random);
        return 0;
    }
    std::map<std::string, std::string> LoginHeaders(std::int32_t count) {
        return {{"x-search-id", searchId},
                {"x-auth-count", std::to_string(count)},
                {"x-authorization", SignatureRules::Sign(commonKey, searchId + "-" + std::to_string(count) + "-")},
                {"x-mask-data", Mask(Tessera::Accounts::RandomString::Create(32).ToString())}};
    }

    /// Registers, logs in with the given mask data's random string and keeps the session key.
    void SignIn(const std::string& random = Tessera::Accounts::RandomString::Create(32).ToString()) {
        ASSERT_EQ(Register("a"), 0);
        auto login = LoginHeaders(1);
        login["x-mask-data"] = Mask(random);
        const ApiAnswer answer = api.Answer(Request("user/login", login));
        ASSERT_EQ(Code(answer), 0);
        const std::string common(commonKey.begin(), commonKey.end());
        const auto masked = devserver::DecodeBase64(HeaderOf(answer, "X-SESSION-KEY"));
        ASSERT_TRUE(masked);
        sessionKey = devserver::MaskWith(devserver::MaskWith(*masked, common), random);
    }
    ApiRequest SignedFor(const std::string& url, const std::string& path, std::string body = {}) {
        const std::string id = NextRequestId();
        lastRequestId = id;
        return Request(path,
                       {{"x-search-id", searchId},
                        {"x-request-id", id},
                        {"x-signature", SignatureRules::Sign(sessionKey, url + "-" + id + "-")}},
                       std::move(body));
    }
    /// A signed session call; its payload `d`, or null when the code is not 0.
    nlohmann::json Call(const std::string& path, std::string body = {}) {
        const auto envelope = nlohmann::json::parse(api.Answer(SignedFor("127.0.0.1:8080/" + path, path, std::move(body))).body);
        return envelope["r"] == 0 ? envelope["d"] : nlohmann::json();
    }
    void UseRepositoryFixtures() {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
        auto loaded = devserver::Fixtures::Load(std::filesystem::path(source) / "data/devserver");
        ASSERT_TRUE(loaded) << loaded.Error();
        fixtures = std::move(*loaded);
    }

    devserver::UserStore users;
    devserver::Fixtures fixtures;
    devserver::ContentCatalogue content{{}};
    GameApi api{Keys(), users, fixtures, content};
    std::string searchId;
    std::vector<std::uint8_t> commonKey;
    std::vector<std::uint8_t> sessionKey;
    unsigned requests = 0;
    std::string lastRequestId;
};

TEST_F(GameApiTest, RegistrationGivesTheNameAndANewSearchIdAndIsNotSigned) {
    ASSERT_EQ(Register(" Alice "), 0);
    const auto user = users.Find(searchId);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->commonKey, commonKey) << "the client's unmasked key is the server's";
    EXPECT_EQ(nlohmann::json::parse(user->state)["UserMaster"]["name"], " Alice ") << "the name as typed";
}

TEST_F(GameApiTest, RegistrationRefusesABlankNameAndMaskDataItCannotRead) {
    EXPECT_EQ(Register(" \t "), GameApi::BanWord);
    EXPECT_EQ(Code(api.Answer(Request("user/regist", {{"x-mask-data", "AAAA"}}, R"({"Name":"a"})"))),
              GameApi::IllegalRequest);
    EXPECT_EQ(users.Count(), 0u);
}

struct LoginCase {
    const char* name;
    std::function<void(std::map<std::string, std::string>&)> spoil;
    std::int32_t code;
};

void PrintTo(const LoginCase& param, std::ostream* out) { *out << param.name; }

class GameApiLoginRefusal : public GameApiTest, public testing::WithParamInterface<LoginCase> {};

TEST_P(GameApiLoginRefusal, AnswersTheCodeAndNoSessionKey) {
    ASSERT_EQ(Register("a"), 0);
    auto headers = LoginHeaders(1);
    GetParam().spoil(headers);
    const ApiAnswer answer = api.Answer(Request("user/login", headers));
    EXPECT_EQ(Code(answer), GetParam().code);
    EXPECT_EQ(HeaderOf(answer, "X-SESSION-KEY"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Headers, GameApiLoginRefusal,
    testing::Values(LoginCase{"UnknownSearchId", [](auto& h) { h["x-search-id"] = "42"; }, 4},
                    LoginCase{"AuthorizationOfAnotherCount", [](auto& h) { h["x-auth-count"] = "2"; }, 4},
                    LoginCase{"CountNotANumber", [](auto& h) { h["x-auth-count"] = "one"; }, 4},
                    LoginCase{"MaskDataNotForThisKey", [](auto& h) { h["x-mask-data"] = "AAAA"; }, 302}),
    [](const testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

TEST_F(GameApiTest, ALoginWithAUsedCountIsToldTheServersCount) {
    ASSERT_EQ(Register("a"), 0);
    ASSERT_EQ(Code(api.Answer(Request("user/login", LoginHeaders(5)))), 0);
    const ApiAnswer again = api.Answer(Request("user/login", LoginHeaders(5)));
    EXPECT_EQ(Code(again), GameApi::InvalidAuthCount);
    EXPECT_EQ(HeaderOf(again, "X-AUTH-COUNT"), "5");
    EXPECT_EQ(Code(api.Answer(Request("user/login", LoginHeaders(6)))), 0);
}

TEST_F(GameApiTest, ASessionCallMustBeSignedForItsOwnUrl) {
    SignIn();
    const ApiAnswer data = api.Answer(SignedFor("127.0.0.1:8080/user/data", "user/data"));
    EXPECT_EQ(Code(data), 0);
    EXPECT_EQ(HeaderOf(data, "X-SIGNATURE"), SignatureRules::SignResponse(sessionKey, lastRequestId));
    EXPECT_EQ(Code(api.Answer(SignedFor("127.0.0.1:8080/quest/resume", "user/data"))),
              GameApi::RequestSignatureUnmatched);
    EXPECT_EQ(Code(api.Answer(Request("user/data", {{"x-search-id", searchId}}))), GameApi::RequestSignatureUnmatched);
}

TEST_F(GameApiTest, TheGachaListAndTheUserDataAnswerTheSameGroups) {
    UseRepositoryFixtures();
    SignIn();
    const auto list = Call("gacha/list");
    ASSERT_EQ(list["GachaGroupList"].size(), 2u);
    EXPECT_EQ(list["GachaGroupList"][0]["id"], "1");
    EXPECT_EQ(Call("user/data")["GachaGroupList"], list["GachaGroupList"]);
    EXPECT_EQ(Call("treasure/getActiveTreasure")["TreasureInfo"]["TreasureHuntID"], 1);
}

TEST_F(GameApiTest, TheTreasureInfoListsTheUsersNewStepsOnceAndKeepsThemForTheUser) {
    UseRepositoryFixtures();
    SignIn();
    ASSERT_TRUE(api.SetTreasure(searchId, 7, 3));
    const auto first = Call("treasure/getTreasureInfo")["TreasureInfo"];
    EXPECT_EQ(first["TreasureHuntID"], 1);
    EXPECT_EQ(first["Point"], 7);
    EXPECT_EQ(first["UserTreasureHuntGetReward"].size(), 3u);
    const auto second = Call("treasure/getTreasureInfo")["TreasureInfo"];
    EXPECT_EQ(second["Point"], 7);
    EXPECT_EQ(second["UserTreasureHuntGetReward"].size(), 0u);
    EXPECT_FALSE(api.SetTreasure("42", 1, std::nullopt));
}

TEST_F(GameApiTest, ResumeReportsTheQuestInProgressUntilItIsGivenUp) {
    UseRepositoryFixtures();
    SignIn();
    EXPECT_EQ(Call("quest/resume")["UserQuest"]["quest_id"], "");
    ASSERT_TRUE(api.SetQuestInProgress(searchId, "1"));
    EXPECT_EQ(Call("quest/resume")["UserQuest"]["quest_id"], "1");

    const auto restart = Call("quest/restart");
    EXPECT_FALSE(restart.value("StagePlacementList", nlohmann::json::array()).empty());
    EXPECT_FALSE(restart.value("MonsterBaseList", nlohmann::json::array()).empty());
    EXPECT_EQ(Call("quest/resume")["UserQuest"]["quest_id"], "1") << "a restart keeps the quest";

    EXPECT_EQ(Call("quest/giveup"), nlohmann::json::object());
    EXPECT_EQ(Call("quest/resume")["UserQuest"]["quest_id"], "");
    EXPECT_FALSE(api.SetQuestInProgress("42", "1")) << "no such user";
}

TEST_F(GameApiTest, TheRepositorysQuestCallsStartContinueAndEndAQuest) {
    UseRepositoryFixtures();
    SignIn();
    const auto start = Call("quest/start", R"({"QuestId": 1, "CurrentPartyNumber": 1, "FriendSearchId": null})");
    EXPECT_FALSE(start.value("StagePlacementList", nlohmann::json::array()).empty());
    EXPECT_EQ(start["UserMaster"]["search_id"], searchId);
    EXPECT_EQ(Call("quest/resume")["UserQuest"]["quest_id"], "1");

    EXPECT_EQ(Call("quest/continue", R"({"ContinueWay": 1})")["UserItem"]["item_id"], "5");
    const auto gems = Call("quest/continue", R"({"ContinueWay": 3})");
    EXPECT_EQ(gems["Extra"]["ContinueCnt"], 2);
    EXPECT_TRUE(gems["UserVirtualMoneySummary"].is_object());
    EXPECT_EQ(Code(api.Answer(SignedFor("127.0.0.1:8080/quest/continue", "quest/continue", R"({"ContinueWay": 5})"))),
              GameApi::IllegalRequest);

    EXPECT_EQ(Call("quest/gameover"), nlohmann::json::object());
    const auto end = Call("quest/end", R"({"KilledIdList": []})");
    EXPECT_TRUE(end.contains("PointRewardList"));
    EXPECT_TRUE(end.contains("EventPoint"));
    EXPECT_EQ(end["UserMaster"]["search_id"], searchId);
    EXPECT_EQ(Call("quest/resume")["UserQuest"]["quest_id"], "");
}

/// The login bonus answer as "<IsLoginBonus> sheet/loop/day [event:day ...]".
std::string GameApiLoginBonus(const nlohmann::json& payload) {
    const auto& bonus = payload["UserLoginBonus"];
    std::string text = std::string(payload["Extra"]["IsLoginBonus"].get<bool>() ? "granted " : "none ") +
                       bonus["login_bonus_sheet_id"].get<std::string>() + "/" + bonus["loop_cnt"].get<std::string>() +
                       "/" + bonus["days"].get<std::string>();
    for (const auto& event : payload["UserLoginBonusEventList"])
        text += " " + event["login_bonus_event_id"].get<std::string>() + ":" + event["days"].get<std::string>();
    return text;
}

TEST_F(GameApiTest, TheFirstLoginBonusCallOfADayGrantsTheNextDay) {
    UseRepositoryFixtures();
    SignIn();
    EXPECT_EQ(GameApiLoginBonus(Call("user/loginBonus")), "granted 1/1/1");
    EXPECT_EQ(GameApiLoginBonus(Call("user/loginBonus")), "none 1/1/1") << "the same day";
    api.SetClockOffset(std::chrono::hours(24));
    EXPECT_EQ(GameApiLoginBonus(Call("user/loginBonus")), "granted 1/1/2");

    ASSERT_TRUE(api.SetNextLoginBonus(searchId, {2, 1, 7, {{9, 3}, {5, 1}}}));
    EXPECT_EQ(GameApiLoginBonus(Call("user/loginBonus")), "granted 2/1/7 9:3 5:1") << "set, on a granted day";
    EXPECT_EQ(GameApiLoginBonus(Call("user/loginBonus")), "none 2/1/7");
    api.SetClockOffset(std::chrono::hours(48));
    EXPECT_EQ(GameApiLoginBonus(Call("user/loginBonus")), "granted 2/2/1") << "day 7 is followed by the next loop";
    EXPECT_FALSE(api.SetNextLoginBonus("42", {}));
}

/// The login bonus answer's rewards as "<type>:<id>x<number> <record>" rows.
std::vector<std::string> GameApiBonusRewards(const nlohmann::json& payload) {
    std::vector<std::string> rows;
    for (const auto& row : payload["RewardList"]) {
        std::string text = row["reward_type"].get<std::string>() + ":" + row["reward_id"].get<std::string>() + "x" +
                           row["reward_num"].get<std::string>();
        for (const char* record : {"UserItem", "UserMaterial", "UserEquipment", "UserVirtualMoneySummary", "UserPresent"})
            if (row.contains(record)) text += std::string(" ") + record;
        rows.push_back(text);
    }
    return rows;
}

TEST_F(GameApiTest, ALoginBonusGrantsTheDaysRowsOfItsSheetAndOfEachEventOnce) {
    UseRepositoryFixtures();
    devserver::RewardTables rewards;
    for (const devserver::GrantedThing thing : {devserver::GrantedThing{1, 2, 50}, {2, 1, 3}, {1, 3, 1000}, {2, 2, 2}, {1, 4, 1},
                                                {1, 2, 100}, {1, 4, 1}, {2, 3, 3}})
        rewards.AddSheetRow(1, thing);
    rewards.AddEventRow(5, {1, 5, 1});
    rewards.AddEventRow(5, {3, 30001, 1});
    api.UseRewardTables(rewards);
    SignIn();
    const auto first = Call("user/loginBonus");
    EXPECT_EQ(GameApiBonusRewards(first), (std::vector<std::string>{"1:2x50 UserVirtualMoneySummary"})) << "day 1 is row 1";
    EXPECT_EQ(first["RewardList"][0]["UserVirtualMoneySummary"]["free_amount"], "350");
    EXPECT_EQ(GameApiBonusRewards(Call("user/loginBonus")), std::vector<std::string>{}) << "the same day grants nothing";

    ASSERT_TRUE(api.SetNextLoginBonus(searchId, {1, 1, 7, {{5, 2}}}));
    EXPECT_EQ(GameApiBonusRewards(Call("user/loginBonus")),
              (std::vector<std::string>{"1:4x1 UserItem", "2:3x3 UserMaterial", "3:30001x1 UserEquipment"}))
        << "day 7 is rows 7 and 8, an event its day's row";
    const auto data = Call("user/data");
    const auto held = [&data](const char* list, const char* key, const char* id) {
        for (const auto& row : data[list])
            if (row.value(key, "") == id) return row.value("number", "");
        return std::string();
    };
    EXPECT_EQ(held("UserMaterialList", "material_id", "3"), "3");
    EXPECT_EQ(held("UserItemList", "item_id", "2"), "") << "gems are no stack, the starter's nor the bonus's";

    rewards.AddSheetRow(2, {9, 1, 1});
    ASSERT_TRUE(api.SetNextLoginBonus(searchId, {2, 1, 1, {}}));
    const std::string before = *api.UserState(searchId);
    EXPECT_EQ(Code(api.Answer(SignedFor("127.0.0.1:8080/user/loginBonus", "user/loginBonus"))), GameApi::IllegalRequest)
        << "a row of no present kind";
    EXPECT_EQ(*api.UserState(searchId), before);
}

TEST_F(GameApiTest, TreasureStepsPutTheirRewardsIntoTheBoxOnceAndARetriedWalkKeepsItsFirstAnswer) {
    UseRepositoryFixtures();
    auto rewards = devserver::RewardTables::Load(std::filesystem::path(std::getenv("CLIENT_SOURCE_DIR")) / "data/sample/master");
    ASSERT_TRUE(rewards) << rewards.Error();
    api.UseRewardTables(*rewards);
    SignIn();
    ASSERT_TRUE(api.SetTreasure(searchId, 2, std::nullopt));
    ASSERT_TRUE(api.SetTreasure(searchId, 1, std::nullopt));
    ASSERT_TRUE(api.SetTreasure(searchId, 3, std::nullopt));
    const auto box = Call("present/list", R"({"limit": 20, "offset": 0, "target": 1})")["UserPresentList"];
    std::vector<std::string> given;
    for (const auto& present : box) given.push_back(present["present_type"].get<std::string>() + ":" + present["present_id"].get<std::string>());
    EXPECT_EQ(given, (std::vector<std::string>{"1:2", "2:1", "1:5"})) << "steps 1 to 3, each once";

    const ApiRequest walk = SignedFor("127.0.0.1:8080/treasure/getTreasureInfo", "treasure/getTreasureInfo");
    const ApiAnswer first = api.Answer(walk);
    const auto steps = nlohmann::json::parse(first.body)["d"]["TreasureInfo"]["UserTreasureHuntGetReward"];
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[2]["item_id"], 5);
    EXPECT_EQ(api.Answer(walk).body, first.body) << "the lost answer's retry walks again";
    EXPECT_EQ(Call("treasure/getTreasureInfo")["TreasureInfo"]["UserTreasureHuntGetReward"].size(), 0u);
}

TEST_F(GameApiTest, TheUserDataReportsNoDrawsForADailyGachaDrawnOnAnEarlierServerDay) {
    UseRepositoryFixtures();
    ASSERT_TRUE(api.StartRegistrationsAs("drawer"));
    SignIn();
    const auto count = [this] {
        const auto data = Call("user/data");
        for (const auto& row : data["UserGachaHistoryList"])
            if (row.value("gacha_id", nlohmann::json()) == 3) return row["draw_cnt"].get<int>();
        return -1;
    };
    ASSERT_FALSE(Call("gacha/start", R"({"GachaId": "3"})").is_null());
    EXPECT_EQ(count(), 1);
    api.SetClockOffset(std::chrono::hours(24));
    EXPECT_EQ(count(), 0) << "the gacha's daily draw is open again";
}

TEST_F(GameApiTest, TheClockOffsetMovesEveryReportedTime) {
    const auto hour = std::chrono::system_clock::now() + std::chrono::hours(1);
    api.SetClockOffset(std::chrono::hours(2));
    SignIn();
    const auto envelope = nlohmann::json::parse(api.Answer(SignedFor("127.0.0.1:8080/user/data", "user/data")).body);
    // The format sorts as text: both times lie more than an hour ahead of the real clock.
    EXPECT_GT(envelope["t"].get<std::string>(), devserver::Envelope::FormatTime(hour));
    const auto user = users.Find(searchId);
    ASSERT_TRUE(user);
    EXPECT_GT(nlohmann::json::parse(user->state)["UserMaster"]["login_at"].get<std::string>(),
              devserver::Envelope::FormatTime(hour));
}

TEST_F(GameApiTest, ASetMasterVersionOutdatesExactlyThatTable) {
    UseRepositoryFixtures();
    const auto folder = std::filesystem::temp_directory_path() / ("gameapi_master_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "index.json") << R"([{"name":"item","hash":")" << std::string(64, 'a')
                                         << R"(","size":1},{"name":"rank","hash":")" << std::string(64, 'b')
                                         << R"(","size":1}])";
    for (const char digit : {'a', 'b'}) std::ofstream(folder / std::string(64, digit)) << "x";
    content = devserver::ContentCatalogue({folder});
    SignIn();
    api.SetMasterVersion(3, 7);
    const auto list = Call("master/list")["MasterList"];
    std::filesystem::remove_all(folder);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["name"], "item");
    EXPECT_EQ(list[0]["version"], 1);
    EXPECT_EQ(list[1]["id"], 3) << "rank's id in the fixtures";
    EXPECT_EQ(list[1]["version"], 7);
    EXPECT_EQ(list[1]["hash"], std::string(64, 'b')) << "the file stays";
}

struct ContentListCase {
    const char* what;
    const char* password;
    bool served;     ///< an index serves its own "resource" table
    bool listed;     ///< the server lists the table it made
};
void PrintTo(const ContentListCase& list, std::ostream* out) { *out << list.what; }

class GameApiContentList : public GameApiTest, public testing::WithParamInterface<ContentListCase> {};

TEST_P(GameApiContentList, NamesTheContentFilesForTheHostUnlessAnIndexServesTheTable) {
    const auto folder = std::filesystem::temp_directory_path() / ("gameapi_content_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "bundles/Se");
    std::filesystem::create_directories(folder / "master");
    std::ofstream(folder / "bundles/Se/battle.acb") << "sheet";
    const std::string served(64, 'e');
    std::ofstream(folder / "master/index.json")
        << (GetParam().served ? R"([{"name":"resource","hash":")" + served + R"(","size":1}])" : std::string("[]"));
    if (GetParam().served) std::ofstream(folder / "master" / served) << "x";
    content = devserver::ContentCatalogue({folder / "bundles", folder / "master"});
    api.ListContentFiles(GetParam().password);
    SignIn();
    const auto list = Call("master/list")["MasterList"];
    const auto sheet = content.ContentFiles();
    std::filesystem::remove_all(folder);
    std::vector<nlohmann::json> tables;
    for (const auto& row : list)
        if (row["name"] == "resource") tables.push_back(row);
    ASSERT_EQ(tables.size(), GetParam().served || GetParam().listed ? 1u : 0u);
    if (!GetParam().listed) {
        if (GetParam().served) {
            EXPECT_EQ(tables[0]["hash"], served);
        }
        return;
    }
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(tables[0]["uri"], "127.0.0.1:8080/download");
    EXPECT_EQ(tables[0]["version"], 1);
    const auto archive = content.Read(tables[0]["hash"].get<std::string>());
    ASSERT_TRUE(archive) << "the made table is served by its hash";
    EXPECT_EQ(tables[0]["size"], archive->size());
    const auto csv = ZipEntryReader::ExtractSingleEntryFromMemory(*archive, GetParam().password);
    ASSERT_TRUE(csv) << csv.Error();
    EXPECT_EQ(*csv, "id,os,type,name,hash,size,version,uri\n1,2,16,battle.acb.bytes," + sheet[0].hash +
                        ",5,0,127.0.0.1:8080/download\n");
}

INSTANTIATE_TEST_SUITE_P(Table, GameApiContentList,
                         testing::Values(ContentListCase{"WithoutAPassword", "", false, false},
                                         ContentListCase{"WithAPassword", "secret", false, true},
                                         ContentListCase{"BesideAServedTable", "secret", true, false}),
                         testing_support::NameFromWhat{});

TEST_F(GameApiTest, TheLoginAnswersTheTutorialProgressTheClientReported) {
    UseRepositoryFixtures();
    SignIn();
    EXPECT_EQ(Call("tutorial/setTutorialProgress", R"({"progress":[{"tutorial_id":"1","done":"1"}]})"),
              nlohmann::json::object());
    EXPECT_EQ(Call("tutorial/setTutorialProgress", R"({"progress":[{"tutorial_id":"1","done":"0"},)"
                                                   R"({"tutorial_id":"2","done":"1"}]})"),
              nlohmann::json::object());
    const ApiAnswer login = api.Answer(Request("user/login", LoginHeaders(2)));
    ASSERT_EQ(Code(login), 0);
    const auto progress = nlohmann::json::parse(login.body)["d"]["TutorialProgress"];
    ASSERT_EQ(progress.size(), 10u) << "the starter's rows, each reported row replaced";
    const auto done = [&](const std::string& id) {
        for (const auto& row : progress)
            if (row["tutorial_id"] == id) return row["done"].get<std::string>();
        return std::string("absent");
    };
    EXPECT_EQ(done("1"), "0") << "the later report replaces the earlier";
    EXPECT_EQ(done("2"), "1");
}

TEST_F(GameApiTest, TheDataLinkLinksInASessionAndTheRecoveryAnswersWithoutOne) {
    UseRepositoryFixtures();
    SignIn();
    const std::string random = Tessera::Accounts::RandomString::Create(32).ToString();
    const nlohmann::json link{{"Mask", Mask(random)}, {"ServiceType", 2}, {"ServiceId", "P1"}};
    EXPECT_EQ(Call("data_link/link", link.dump()), nlohmann::json::parse(R"({"LinkError":0})"));
    EXPECT_EQ(Call("data_link/link", "{}"), nlohmann::json()) << "a body without a service is refused";

    nlohmann::json recovery = link;
    recovery["SearchId"] = "0";
    const ApiAnswer answer = api.Answer(Request("data_link/getRecoveryData", {}, recovery.dump()));
    ASSERT_EQ(Code(answer), 0);
    EXPECT_EQ(HeaderOf(answer, "X-SIGNATURE"), "") << "no session signs it";
    const auto target = nlohmann::json::parse(answer.body)["d"]["RecoveryTargetData"];
    EXPECT_EQ(target["Other"]["SearchId"], searchId);
    EXPECT_EQ(target["Other"]["Name"], "a");
}

}  // namespace

namespace {

/// The login's rows of the given list, as (id, done, active) texts.
std::vector<std::string> LoginRows(const ApiAnswer& login, const char* list, const char* idKey) {
    std::vector<std::string> rows;
    const auto body = nlohmann::json::parse(login.body);
    for (const auto& row : body["d"][list])
        rows.push_back(row[idKey].get<std::string>() + ":" + row["done"].get<std::string>() + ":" +
                       row["active_flag"].get<std::string>());
    return rows;
}

TEST_F(GameApiTest, ANewUserGetsTheFinishedTutorialAndEveryDescriptionToShow) {
    UseRepositoryFixtures();
    SignIn();
    const ApiAnswer login = api.Answer(Request("user/login", LoginHeaders(2)));
    const auto steps = LoginRows(login, "TutorialProgress", "tutorial_id");
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[9], "10:1:1");
    const auto descriptions = LoginRows(login, "DescriptionOfFunctionProgress", "description_of_function_id");
    ASSERT_EQ(descriptions.size(), 10u);
    EXPECT_EQ(descriptions[2], "3:0:1");
}

TEST_F(GameApiTest, AFreshTutorialStartsOnlyTheNextRegistrationWithEveryRowUndone) {
    UseRepositoryFixtures();
    api.StartNextTutorialAfresh();
    SignIn();
    const ApiAnswer login = api.Answer(Request("user/login", LoginHeaders(2)));
    for (const std::string& row : LoginRows(login, "TutorialProgress", "tutorial_id")) EXPECT_TRUE(row.ends_with(":0:1")) << row;
    EXPECT_EQ(nlohmann::json::parse(login.body)["d"]["UserMaster"]["tutorial"], "0");
    ASSERT_EQ(Register("b"), 0);
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["TutorialProgress"][0]["done"], "1")
        << "the next one starts finished again";
}

TEST_F(GameApiTest, TheTutorialPlayerStartsEveryRegistrationWithItsPartyAndTheWholeTutorial) {
    UseRepositoryFixtures();
    ASSERT_TRUE(api.StartRegistrationsAs("tutorial"));
    for (const char* name : {"a", "b"}) {
        SignIn();
        const ApiAnswer login = api.Answer(Request("user/login", LoginHeaders(2)));
        const auto steps = LoginRows(login, "TutorialProgress", "tutorial_id");
        ASSERT_EQ(steps.size(), 10u) << name;
        for (const std::string& row : steps) EXPECT_TRUE(row.ends_with(":0:1")) << name << " " << row;
        for (const std::string& row : LoginRows(login, "DescriptionOfFunctionProgress", "description_of_function_id"))
            EXPECT_TRUE(row.ends_with(":0:1")) << name << " " << row;
        const auto data = nlohmann::json::parse(users.Find(searchId)->state)["UserData"];
        ASSERT_EQ(data["UserPartyList"].size(), 24u) << name;
        for (std::size_t place = 0; place < 4; ++place)
            EXPECT_FALSE(data["UserPartyList"][place]["user_character_id"].is_null())
                << name << ": the first battle needs a party of four";
    }
    ASSERT_TRUE(api.StartRegistrationsAs("fighter"));
    ASSERT_EQ(Register("c"), 0);
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["TutorialProgress"][0]["done"], "1")
        << "other players keep the finished starter";
}

TEST_F(GameApiTest, ThePartyTutorialPlayerStartsWithTheFirstSixStepsDoneAndTheRestToPlay) {
    UseRepositoryFixtures();
    ASSERT_TRUE(api.StartRegistrationsAs("tutorial_party"));
    SignIn();
    const ApiAnswer login = api.Answer(Request("user/login", LoginHeaders(2)));
    EXPECT_EQ(LoginRows(login, "TutorialProgress", "tutorial_id"),
              (std::vector<std::string>{"1:1:1", "2:1:1", "3:1:1", "4:1:1", "5:1:1", "6:1:1", "7:0:1", "8:0:1", "9:0:1",
                                        "10:0:1"}));
    EXPECT_EQ(nlohmann::json::parse(login.body)["d"]["UserMaster"]["tutorial"], "0") << "the tutorial is not over";
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["UserData"]["UserPartyList"].size(), 24u);
}

TEST_F(GameApiTest, ASavedTeamListIsWhatLaterLoginsReportAndARefusedSaveChangesNothing) {
    UseRepositoryFixtures();
    SignIn();
    nlohmann::json rows = Call("user/data")["UserPartyList"];
    ASSERT_EQ(rows.size(), 24u);
    rows[20]["user_character_id"] = "2";  // Wind's leader
    rows[20]["user_equipment_id_1"] = "7";
    rows[2]["user_character_id"] = "4";  // Free_1's open third place
    rows[3]["user_character_id"] = nullptr;
    rows[3]["user_element_stone_id"] = nullptr;
    const nlohmann::json body = {{"UserPartyList", rows}, {"UserMaster", {{"current_party_number", "6"}}}};
    EXPECT_EQ(Call("party/save", body.dump())["UserPartyList"], rows) << "the rows as saved";
    EXPECT_EQ(Call("user/data")["UserPartyList"], rows);

    nlohmann::json refused = body;
    refused["UserPartyList"][0]["user_character_id"] = "99";
    refused["UserMaster"]["current_party_number"] = "1";
    const auto envelope = nlohmann::json::parse(
        api.Answer(SignedFor("127.0.0.1:8080/party/save", "party/save", refused.dump())).body);
    EXPECT_EQ(envelope["r"], 302) << "a character the user lacks";
    EXPECT_EQ(Call("user/data")["UserPartyList"], rows);

    const ApiAnswer login = api.Answer(Request("user/login", LoginHeaders(2)));
    EXPECT_EQ(nlohmann::json::parse(login.body)["d"]["UserMaster"]["current_party_number"], "6")
        << "the save's, not the refused one's";
}

TEST_F(GameApiTest, OneReportedRecordMarksItsRowAndKeepsItsActiveFlag) {
    UseRepositoryFixtures();
    api.StartNextTutorialAfresh();
    SignIn();
    EXPECT_EQ(Call("tutorial/setTutorialProgress", R"({"tutorial_id":"1","done":"1","active_flag":null})"),
              nlohmann::json::object());
    EXPECT_EQ(Call("tutorial/setDescriptionOfFunctionProgress",
                   R"({"description_of_function_id":"3","done":"1","active_flag":null})"),
              nlohmann::json::object());
    const ApiAnswer login = api.Answer(Request("user/login", LoginHeaders(2)));
    const auto steps = LoginRows(login, "TutorialProgress", "tutorial_id");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "1:1:1"), 1);
    EXPECT_EQ(steps.size(), 10u);
    const auto descriptions = LoginRows(login, "DescriptionOfFunctionProgress", "description_of_function_id");
    EXPECT_EQ(std::count(descriptions.begin(), descriptions.end(), "3:1:1"), 1);
}

TEST_F(GameApiTest, TheEndOfTheTutorialAnswersTheUserRecordWithItsFlagSet) {
    UseRepositoryFixtures();
    api.StartNextTutorialAfresh();
    SignIn();
    const auto payload = Call("tutorial/tutorialDone");
    EXPECT_EQ(payload["UserMaster"]["tutorial"], "1");
    EXPECT_EQ(payload["UserMaster"]["name"], "a");
}

}  // namespace

namespace {

TEST_F(GameApiTest, RegistrationsStartAsTheFixturePlayerUntilSetBackAndAnUnknownPlayerChangesNothing) {
    UseRepositoryFixtures();
    ASSERT_TRUE(api.StartRegistrationsAs("fighter"));
    EXPECT_FALSE(api.StartRegistrationsAs("nobody"));
    ASSERT_EQ(Register("a"), 0);
    const auto fighter = nlohmann::json::parse(users.Find(searchId)->state)["UserData"];
    EXPECT_EQ(fighter["UserCharacterList"].size(), 4u);
    EXPECT_EQ(fighter["UserPartyList"].size(), 24u);
    EXPECT_FALSE(fighter["UserItemList"].empty()) << "the starter's items stay";
    ASSERT_EQ(Register("b"), 0);
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["UserData"]["UserCharacterList"].size(), 4u)
        << "every registration, not only the next";
    ASSERT_TRUE(api.StartRegistrationsAs("weak"));
    ASSERT_EQ(Register("c"), 0);
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["UserData"]["UserCharacterList"].size(), 1u);
    ASSERT_TRUE(api.StartRegistrationsAs(""));
    ASSERT_EQ(Register("d"), 0);
    EXPECT_EQ(nlohmann::json::parse(users.Find(searchId)->state)["UserData"]["UserCharacterList"].size(), 4u)
        << "the starter's own four";
}

TEST_F(GameApiTest, TheVeteranStartsAsTheFighterWithTheFirstTwoEpisodesAndTheirQuestsCleared) {
    UseRepositoryFixtures();
    ASSERT_TRUE(api.StartRegistrationsAs("veteran"));
    SignIn();
    const auto data = Call("user/data");
    EXPECT_EQ(data["UserCharacterList"].size(), 4u);
    ASSERT_EQ(data["UserQuestEpisodeList"].size(), 2u);
    for (std::size_t episode = 0; episode < 2; ++episode) {
        EXPECT_EQ(data["UserQuestEpisodeList"][episode]["quest_episode_id"], std::to_string(episode + 1));
        EXPECT_EQ(data["UserQuestEpisodeList"][episode]["cleared_cnt"], "1");
    }
    ASSERT_EQ(data["UserQuestHistoryList"].size(), 1u);
    EXPECT_EQ(data["UserQuestHistoryList"][0]["cleared_quest"], "7") << "quests 1 to 3";
    ASSERT_TRUE(api.StartRegistrationsAs("fighter"));
    SignIn();
    EXPECT_TRUE(Call("user/data")["UserQuestEpisodeList"].empty()) << "the fighter has cleared nothing";
}

TEST_F(GameApiTest, TheStartersTenNewPiecesCombineIntoTheNamedSurvivorThenOneTransformsAndTheRestIsRefused) {
    UseRepositoryFixtures();
    auto tables = devserver::EnhancementTables::Load(std::filesystem::path(std::getenv("CLIENT_SOURCE_DIR")) / "data/sample/master");
    ASSERT_TRUE(tables) << tables.Error();
    api.UseEnhancementTables(*tables);
    ASSERT_TRUE(api.StartRegistrationsAs("veteran"));
    SignIn();
    ASSERT_TRUE(api.NameAlchemySurvivor(searchId, 14));
    EXPECT_FALSE(api.NameAlchemySurvivor("42", 14));
    const auto combined = Call("alchemy/combine", R"({"UserEquipmentIds": [13, 14, 15, 16, 17, 18, 19, 20, 21, 22]})");
    EXPECT_EQ(combined["UserEquipment"]["id"], "14");
    EXPECT_EQ(combined["UserEquipment"]["combine_cnt"], "1");
    std::map<std::string, std::string> held;
    for (const auto& item : combined["UserItemList"]) held[item["item_id"]] = item["number"];
    EXPECT_EQ(held["3"], "9500");
    EXPECT_EQ(held["15"], "2") << "two auxiliary items of R";
    EXPECT_EQ(Call("user/data")["UserEquipmentList"].size(), 13u);

    const auto transformed = Call("alchemy/transform", R"({"UserEquipmentId": 1})");
    EXPECT_EQ(transformed["UserEquipment"]["id"], "1");
    EXPECT_EQ(transformed["UserEquipment"]["combine_cnt"], "1");
    held.clear();
    for (const auto& item : transformed["UserItemList"]) held[item["item_id"]] = item["number"];
    EXPECT_EQ(held["3"], "9000");
    EXPECT_EQ(held["15"], "1");

    const auto before = Call("user/data");
    const ApiAnswer refused =
        api.Answer(SignedFor("127.0.0.1:8080/alchemy/transform", "alchemy/transform", R"({"UserEquipmentId": 14})"));
    EXPECT_EQ(Code(refused), 302) << "a combined piece";
    EXPECT_EQ(Call("user/data")["UserEquipmentList"], before["UserEquipmentList"]);
    EXPECT_EQ(Call("user/data")["UserItemList"], before["UserItemList"]);
}

TEST_F(GameApiTest, TheFightersSampleQuestEndsWithItsExperienceRewardsAndContinuesAndClearsTheQuest) {
    UseRepositoryFixtures();
    ASSERT_TRUE(api.StartRegistrationsAs("fighter"));
    SignIn();
    const auto start = Call("quest/start", R"({"QuestId": 1, "CurrentPartyNumber": 1})");
    EXPECT_EQ(start["GimmickIdList"], nlohmann::json::array({"10"}));
    EXPECT_EQ(Call("quest/continue", R"({"ContinueWay": 1})")["UserItem"]["number"], "1") << "one potion less";
    const auto end = Call("quest/end", R"({"KilledIdList": [1, 2, 10], "KilledMonsterCnt": 16, "KilledBossCnt": 1})");
    EXPECT_EQ(end["UserMaster"]["experience"], "10");
    // The four of the team rise from level 20 to 24 with 12 left; the episode's clear adds a fifth.
    ASSERT_EQ(end["UserCharacterList"].size(), 5u);
    for (std::size_t member = 0; member < 4; ++member) {
        EXPECT_EQ(end["UserCharacterList"][member]["level"], "24");
        EXPECT_EQ(end["UserCharacterList"][member]["experience"], "12");
    }
    EXPECT_EQ(end["UserCharacterList"][4]["chara_id"], "10005");
    EXPECT_EQ(end["RewardList"].size(), 3u);
    EXPECT_EQ(end["Extra"]["ContinueCnt"], 1);
    EXPECT_EQ(end["UserQuestHistory"]["cleared_quest"], "1");
    EXPECT_EQ(Call("quest/resume")["UserQuest"]["quest_id"], "");
    EXPECT_TRUE(Call("tutorial/setTutorialProgress", R"({"tutorial_id": 11, "done": 1})").is_object());
}

}  // namespace

namespace {

TEST_F(GameApiTest, ANewPlayerClearsEpisodeOnesQuestWithTheStartersPartyAndUserDataKeepsItsGains) {
    UseRepositoryFixtures();
    SignIn();
    const auto before = Call("user/data");
    ASSERT_EQ(before["UserCharacterList"].size(), 4u) << "the starter's four";
    ASSERT_EQ(before["UserElementStoneList"].size(), 4u);
    std::set<std::string> characters, stones;
    for (const auto& character : before["UserCharacterList"]) characters.insert(character["id"]);
    for (const auto& stone : before["UserElementStoneList"]) stones.insert(stone["id"]);
    ASSERT_EQ(before["UserPartyList"].size(), 24u) << "six teams of four";
    for (std::size_t place = 0; place < 4; ++place) {
        const auto& slot = before["UserPartyList"][place];
        EXPECT_EQ(slot["party_number"], "1") << "the Free_1 party";
        // The third place stays open for quest 1's guest.
        if (slot["user_character_id"].is_null() && slot["user_element_stone_id"].is_null()) continue;
        EXPECT_TRUE(characters.count(slot["user_character_id"]));
        EXPECT_TRUE(stones.count(slot["user_element_stone_id"])) << "each with its stone";
    }

    const std::string points = Call("quest/start", R"({"QuestId": 1, "CurrentPartyNumber": 1, "FriendSearchId": null})")
                                   ["UserMaster"]["action_point"];
    EXPECT_EQ(points, "17") << "quest 1 takes 5 of 22";
    const auto first = Call("quest/end", R"({"KilledIdList": [1, 2, 10]})");
    EXPECT_EQ(first["UserMaster"]["action_point"], "17");
    EXPECT_EQ(first["RewardList"].size(), 3u);
    ASSERT_EQ(first["EpisodeRewardList"].size(), 3u) << "episode 1's route 0 cleared the first time";
    EXPECT_EQ(first["EpisodeRewardList"][2]["is_new"], "True") << "a character the starter lacks";
    EXPECT_EQ(first["UserQuestEpisode"], nlohmann::json::parse(R"({"quest_episode_id": "1", "cleared_cnt": "1"})"));
    EXPECT_EQ(first["Extra"]["CanFollow"], false) << "no support friend";

    const auto after = Call("user/data");
    EXPECT_EQ(after["UserQuestHistoryList"][0]["cleared_quest"], "1");
    ASSERT_EQ(after["UserCharacterList"].size(), 5u);
    EXPECT_EQ(after["UserCharacterList"][0]["level"], "20") << "out of the party";
    EXPECT_EQ(after["UserCharacterList"][1]["level"], "24");
    EXPECT_EQ(after["UserCharacterList"][4]["chara_id"], "10005");
    std::map<std::string, std::string> items;
    for (const auto& item : after["UserItemList"]) items[item["item_id"]] = item["number"];
    EXPECT_EQ(items["3"], "11700") << "10000 held, 200 glint, a 500 drop and the episode's 1000";

    Call("quest/start", R"({"QuestId": 1, "CurrentPartyNumber": 1})");
    const auto second = Call("quest/end", R"({"KilledIdList": [1, 2, 10]})");
    EXPECT_EQ(second["RewardList"].size(), 2u) << "the first-clear bag only once";
    EXPECT_TRUE(second["EpisodeRewardList"].empty());
    EXPECT_EQ(second["UserQuestEpisode"]["cleared_cnt"], "2");

    Call("quest/start", R"({"QuestId": 3, "CurrentPartyNumber": 1})");
    const auto episodeTwo = Call("quest/end", "{}");
    EXPECT_EQ(episodeTwo["EpisodeRewardList"].size(), 2u) << "episode 2's route 0";
    EXPECT_EQ(Call("user/data")["UserQuestHistoryList"][0]["cleared_quest"], "5") << "quests 1 and 3";
}

}  // namespace

namespace {

TEST_F(GameApiTest, ACallThatGrantsAnswersARepeatOfItsRequestIdWithItsFirstAnswerAppliedOnce) {
    UseRepositoryFixtures();
    SignIn();
    const ApiRequest bonus = SignedFor("127.0.0.1:8080/user/loginBonus", "user/loginBonus");
    const ApiAnswer first = api.Answer(bonus);
    EXPECT_EQ(GameApiLoginBonus(nlohmann::json::parse(first.body)["d"]), "granted 1/1/1");
    const ApiAnswer repeat = api.Answer(bonus);
    EXPECT_EQ(repeat.body, first.body);
    EXPECT_EQ(HeaderOf(repeat, "X-SIGNATURE"), HeaderOf(first, "X-SIGNATURE"));
    api.SetClockOffset(std::chrono::hours(24));
    EXPECT_EQ(api.Answer(bonus).body, first.body) << "the same call, however late";
    EXPECT_EQ(GameApiLoginBonus(Call("user/loginBonus")), "granted 1/1/2") << "a new call is a new grant";
}

TEST_F(GameApiTest, OnlyCallsThatSpendOrGrantAreAnsweredFromTheirFirstAnswer) {
    for (const char* path : {"shop/googlePurchase", "shop/applePurchase", "shop/prePurchase", "quest/start",
                             "quest/continue", "quest/end", "user/apRecovery", "user/loginBonus", "present/receive",
                             "challenge/receive", "challenge/equip", "equipment/sell", "user/expandInventory",
                             "gacha/start", "friend/follow", "friend/unFollow", "friend/unFollower", "awakening/character",
                             "awakening/elementStone", "treasure/getTreasureInfo"})
        EXPECT_TRUE(GameApi::SpendsOrGrants(path)) << path;
    for (const char* path : {"user/login", "user/data", "shop/getBillingInfo", "shop/saveClientOperationLog", "equipment/lock",
                             "quest/resume", "master/list", "present/list", "challenge/list", "friend/list",
                             "friend/search"})
        EXPECT_FALSE(GameApi::SpendsOrGrants(path)) << path;
    UseRepositoryFixtures();
    SignIn();
    const ApiRequest resume = SignedFor("127.0.0.1:8080/quest/resume", "quest/resume");
    EXPECT_EQ(nlohmann::json::parse(api.Answer(resume).body)["d"]["UserQuest"]["quest_id"], "");
    ASSERT_TRUE(api.SetQuestInProgress(searchId, "3"));
    EXPECT_EQ(nlohmann::json::parse(api.Answer(resume).body)["d"]["UserQuest"]["quest_id"], "3") << "answered anew";
}

TEST_F(GameApiTest, ASaleAndAnExpansionRetriedWithTheirRequestIdsAnswerTheirFirstAnswersAppliedOnce) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    auto tables = devserver::PossessionTables::Load(std::filesystem::path(source) / "data/sample/master");
    ASSERT_TRUE(tables) << tables.Error();
    api.UsePossessionTables(*tables);
    UseRepositoryFixtures();
    SignIn();
    const auto glint = [this] {
        const nlohmann::json data = Call("user/data");
        for (const auto& row : data["UserItemList"])
            if (row["item_id"] == "3") return row["number"].get<std::string>();
        return std::string();
    };
    const std::string held = glint();
    ASSERT_FALSE(held.empty());
    const ApiRequest sale = SignedFor("127.0.0.1:8080/equipment/sell", "equipment/sell", R"({"UserEquipmentIds": [1, 9]})");
    const ApiAnswer sold = api.Answer(sale);
    ASSERT_EQ(Code(sold), 0) << sold.body;
    const std::string after = std::to_string(std::stoll(held) + 100 + 50);
    EXPECT_EQ(nlohmann::json::parse(sold.body)["d"]["UserItem"]["number"], after) << "the sample master's prices";
    EXPECT_EQ(api.Answer(sale).body, sold.body) << "the lost answer's retry";
    EXPECT_EQ(glint(), after) << "the glint counted once";
    EXPECT_EQ(Code(api.Answer(SignedFor("127.0.0.1:8080/equipment/sell", "equipment/sell", R"({"UserEquipmentIds": [1]})"))),
              GameApi::IllegalRequest)
        << "a new call for a sold piece is refused";

    const ApiRequest expansion =
        SignedFor("127.0.0.1:8080/user/expandInventory", "user/expandInventory", R"({"ExpandNumber": 2})");
    const ApiAnswer expanded = api.Answer(expansion);
    ASSERT_EQ(Code(expanded), 0) << expanded.body;
    const auto payload = nlohmann::json::parse(expanded.body)["d"];
    EXPECT_EQ(payload["UserMaster"]["inventory"], "110");
    EXPECT_EQ(payload["UserVirtualMoneySummary"]["free_amount"], "280");
    EXPECT_EQ(api.Answer(expansion).body, expanded.body);
    const auto state = nlohmann::json::parse(*api.UserState(searchId));
    EXPECT_EQ(state["UserMaster"]["inventory"], "110") << "the storage grown once";
    EXPECT_EQ(state["UserVirtualMoneySummary"]["free_amount"], "280") << "the gems taken once";
}

TEST_F(GameApiTest, AChallengeReceiveRetriedWithItsRequestIdAnswersItsFirstGrantOnce) {
    UseRepositoryFixtures();
    SignIn();
    EXPECT_EQ(Call("challenge/list", R"({"limit": 20, "offset": 0, "target": 256})")["ListItemCount"], 5);
    const ApiRequest receive = SignedFor("127.0.0.1:8080/challenge/receive", "challenge/receive",
                                         R"({"ChallengeIds": [501, 502, 503], "limit": 20, "offset": 0, "target": 256})");
    const ApiAnswer first = api.Answer(receive);
    ASSERT_EQ(Code(first), 0);
    const auto granted = nlohmann::json::parse(first.body)["d"];
    EXPECT_EQ(granted["RewardList"].size(), 3u);
    EXPECT_EQ(granted["ListItemCount"], 2);
    EXPECT_EQ(granted.value("Challenge", nlohmann::json::object()).value("id", ""), "503");
    EXPECT_EQ(api.Answer(receive).body, first.body) << "the lost answer's retry";
    const auto badge = Call("present/badge")["Extra"]["PresentBadge"];
    EXPECT_EQ(badge["limited"], 1) << "502 went into the box once";
    EXPECT_EQ(badge["limit_less"], 1) << "so did 503";
    const auto again = Call("challenge/receive", R"({"ChallengeIds": [501], "limit": 20, "offset": 0, "target": 256})");
    EXPECT_EQ(again["RewardList"], nlohmann::json::array()) << "a new call for a received challenge grants nothing";
    EXPECT_EQ(Call("user/data")["Challenge"]["id"], "503");
    EXPECT_EQ(Call("challenge/equip", R"({"ChallengeId": 101})")["Challenge"]["id"], "101");
    EXPECT_EQ(Call("user/data")["Challenge"]["id"], "101");
    EXPECT_TRUE(Call("challenge/equip", R"({"ChallengeId": 504})").is_null()) << "not cleared";
}

TEST_F(GameApiTest, ADrawRetriedWithItsRequestIdAnswersItsFirstDrawChargedOnce) {
    UseRepositoryFixtures();
    ASSERT_TRUE(api.StartRegistrationsAs("drawer"));
    SignIn();
    const ApiRequest draw = SignedFor("127.0.0.1:8080/gacha/start", "gacha/start", R"({"GachaId": "1"})");
    const ApiAnswer first = api.Answer(draw);
    ASSERT_EQ(Code(first), 0) << first.body;
    const auto drawn = nlohmann::json::parse(first.body)["d"];
    EXPECT_EQ(drawn["UserVirtualMoneySummary"]["free_amount"], "550");
    EXPECT_EQ(drawn["RewardList"][0]["reward_id"], "10005");
    EXPECT_EQ(api.Answer(draw).body, first.body) << "the lost answer's retry";
    const auto data = Call("user/data");
    EXPECT_EQ(data["UserGachaHistoryList"][0]["draw_cnt"], 1);
    EXPECT_EQ(data["UserGachaGroupHistoryList"][0]["draw_cnt"], 1);
    EXPECT_EQ(data["UserCharacterList"].size(), 2u) << "the drawn character joined once";
    const auto state = nlohmann::json::parse(*api.UserState(searchId));
    EXPECT_EQ(state["UserVirtualMoneySummary"]["free_amount"], "550");
    const ApiAnswer unknown = api.Answer(SignedFor("127.0.0.1:8080/gacha/start", "gacha/start", R"({"GachaId": "77"})"));
    EXPECT_EQ(Code(unknown), 302) << "an error envelope";
}

TEST_F(GameApiTest, TheLoginAndTheShopAnswerTheUsersOwnBillingInformation) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    auto tables = devserver::ShopTables::Load(std::filesystem::path(source) / "data/sample/master");
    ASSERT_TRUE(tables) << tables.Error();
    api.UseShop(*tables, true);
    UseRepositoryFixtures();
    ASSERT_EQ(Register("a"), 0);
    const ApiAnswer login = api.Answer(Request("user/login", LoginHeaders(1)));
    const auto billing = nlohmann::json::parse(login.body)["d"]["BillingInfo"];
    EXPECT_EQ(billing["Age"], -1) << "no birth month yet";
    EXPECT_EQ(billing["FreeGem"], 300) << "the starter's free gems";

    SignIn();
    EXPECT_EQ(Call("shop/saveBirth", R"({"Year":"1990","Month":"1"})")["BillingUserBirth"]["BillingInfo"]["Age"].get<int>() > 20,
              true);
    ASSERT_EQ(Call("shop/prePurchase", R"({"PlatformProductId":"gem_0120","ShopType":1})")["BillingPrePurchase"]["Payload"],
              searchId + ".1");
    const ApiRequest purchase = SignedFor("127.0.0.1:8080/shop/googlePurchase", "shop/googlePurchase",
                                          R"({"PlatformProductId":"gem_0120","IsSkipVerification":true})");
    const auto first = nlohmann::json::parse(api.Answer(purchase).body)["d"]["BillingGooglePurchase"];
    EXPECT_EQ(first["ResultCode"], 0);
    EXPECT_EQ(first["BillingInfo"]["PaidGem"], 120);
    EXPECT_EQ(nlohmann::json::parse(api.Answer(purchase).body)["d"]["BillingGooglePurchase"], first) << "credited once";
    EXPECT_EQ(Call("shop/getBillingInfo")["BillingInfo"]["PaidGem"], 120);
    ASSERT_TRUE(api.ForcePurchaseResult(searchId, 14, 1));
    EXPECT_EQ(nlohmann::json::parse(*api.UserState(searchId))["Shop"]["forced"]["count"], 1);
    EXPECT_FALSE(api.UserState("42"));
}

TEST_F(GameApiTest, EveryFixturePlayerHoldsTheStartersEquipmentAndLocksItOrIsRefusedWithoutChange) {
    UseRepositoryFixtures();
    for (const char* player : {"", "fighter", "weak", "tutorial", "veteran"}) {
        ASSERT_TRUE(api.StartRegistrationsAs(player));
        SignIn();
        EXPECT_EQ(Call("user/data")["UserEquipmentList"].size(), 22u) << "player '" << player << "'";
    }
    const auto locked = Call("equipment/lock", R"({"UserEquipmentIds": [1]})");
    ASSERT_EQ(locked["UserEquipmentList"].size(), 1u);
    EXPECT_EQ(locked["UserEquipmentList"][0]["locked"], "1");
    const ApiAnswer refused =
        api.Answer(SignedFor("127.0.0.1:8080/equipment/unlock", "equipment/unlock", R"({"UserEquipmentIds": [1, 99]})"));
    EXPECT_EQ(Code(refused), 302);
    EXPECT_EQ(Call("user/data")["UserEquipmentList"][0]["locked"], "1") << "the refusal changed nothing";
    EXPECT_EQ(Call("equipment/unlock", R"({"UserEquipmentIds": ["1"]})")["UserEquipmentList"][0]["locked"], "0");
    EXPECT_EQ(Call("user/data")["UserEquipmentList"][0]["locked"], "0");
}

TEST_F(GameApiTest, AnEventQuestsEndEarnsItsPointsWithTheFixturesBonusAndSendsThePassedRewardsToTheBox) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    auto tables = devserver::EventPointTables::Load(std::filesystem::path(source) / "data/sample/master");
    ASSERT_TRUE(tables) << tables.Error();
    api.UseEventPointTables(*tables);
    UseRepositoryFixtures();
    SignIn();
    ASSERT_TRUE(api.SetQuestInProgress(searchId, "200001"));
    const auto first = Call("quest/end", R"({"KilledIdList": []})");
    EXPECT_EQ(first["EventPoint"], (nlohmann::json{{"Bonus", "2"}, {"QuestClear", "100"}, {"MaxDamage", "35"},
                                                   {"Point", "235"}, {"TotalPoint", "235"}}));
    ASSERT_EQ(first["PointRewardList"].size(), 1u) << "the 100 points' reward";
    EXPECT_EQ(first["PointRewardList"][0]["present_id"], "3");
    EXPECT_EQ(first["AdmissionFlag"], false);
    EXPECT_EQ(Call("present/badge")["Extra"]["PresentBadge"]["limit_less"], 1) << "the reward waits in the box";
    ASSERT_TRUE(api.SetQuestInProgress(searchId, "200001"));
    const auto second = Call("quest/end", R"({"KilledIdList": []})");
    EXPECT_EQ(second["EventPoint"]["TotalPoint"], "470") << "the stored total grows";
    ASSERT_EQ(second["PointRewardList"].size(), 1u) << "the 300 points' reward";
    EXPECT_EQ(second["PointRewardList"][0]["present_id"], "4");
    EXPECT_EQ(devserver::EventTopRules::Points(nlohmann::json::parse(*api.UserState(searchId)), 1), 470);
}

TEST_F(GameApiTest, AnExchangeRetriedWithItsRequestIdIsMadeOnceAndTheLoginBadgesTheShopsNotOpened) {
    UseRepositoryFixtures();
    auto tables = devserver::EnhancementTables::Load(std::filesystem::path(std::getenv("CLIENT_SOURCE_DIR")) / "data/sample/master");
    ASSERT_TRUE(tables) << tables.Error();
    api.UseEnhancementTables(*tables);
    // The offers' periods are dated for mid-March 2027.
    const auto day = std::chrono::sys_days(std::chrono::year(2027) / 3 / 15) + std::chrono::hours(12);
    api.SetClockOffset(std::chrono::duration_cast<std::chrono::seconds>(day - std::chrono::system_clock::now()));
    ASSERT_TRUE(api.StartRegistrationsAs("veteran"));
    SignIn();
    EXPECT_EQ(Call("exchange/list", R"({"ExchangeId": 3})")["ExchangeRewardList"].size(), 9u);

    const ApiRequest exchange = SignedFor("127.0.0.1:8080/exchange/start", "exchange/start", R"({"ExchangeRewardId": 301})");
    const ApiAnswer first = api.Answer(exchange);
    ASSERT_EQ(Code(first), 0);
    EXPECT_EQ(api.Answer(exchange).body, first.body) << "a retry gets the first answer";
    std::map<std::string, std::string> held;
    const auto data = Call("user/data");
    for (const auto& item : data["UserItemList"]) held[item["item_id"]] = item["number"];
    EXPECT_EQ(held["3"], "9500") << "500 glint paid once";
    EXPECT_EQ(held["5"], "3") << "one potion granted once";
    const auto ended = nlohmann::json::parse(
        api.Answer(SignedFor("127.0.0.1:8080/exchange/start", "exchange/start", R"({"ExchangeRewardId": 308})")).body);
    EXPECT_EQ(ended["r"], 801);

    const auto login = nlohmann::json::parse(api.Answer(Request("user/login", LoginHeaders(2))).body);
    ASSERT_EQ(login["r"], 0);
    EXPECT_EQ(login["d"]["Notify"]["Badge"]["NewExchanges"],
              nlohmann::json::array({{{"id", "1"}, {"end_at", "2028-12-31 23:59:59"}}}))
        << "the quest shop was opened, the alchemy shop not";
}

}  // namespace
