// The development server's data link calls over the users' states: links per user and service, the
// take-over's credentials masked for the request, and the answers' error codes.
#include "devserver/core/DataLinkRules.h"

#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/signing/WireBytes.h"
#include "sdk/accounts/MaskData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace {

using devserver::DataLinkRules;
using devserver::UserRecord;
using nlohmann::json;

const devserver::ServerKeyPair& LinkKeys() {
    static const devserver::ServerKeyPair keys = devserver::ServerKeyPair::Generate(1024);
    return keys;
}

constexpr const char* LinkRandom = "abcdefghijklmnopqrstuvwxyz012345";

struct DataLinkRulesTest : testing::Test {
    /// A user with the summary's fields in its state.
    UserRecord AddUser(const std::string& name, std::vector<std::uint8_t> key) {
        const json state{{"UserMaster", {{"name", name}, {"rank", "12"}, {"login_at", "2026-01-02 03:04:05"}}},
                         {"UserData", {{"UserItemList", json::array({{{"item_id", "3"}, {"number", "450"}}})}}},
                         {"UserVirtualMoneySummary", {{"free_amount", "100"}, {"google_amount", "20"}}}};
        UserRecord user = users.Add(std::move(key), state.dump());
        user.authCount = 6;
        users.Update(user);
        return user;
    }
    static std::string Body(std::int32_t service, const std::string& id, bool masked = true) {
        json body{{"ServiceType", service}, {"ServiceId", id}};
        if (masked) body["Mask"] = Tessera::Accounts::MaskData::Create(LinkKeys().PublicKeyXml(), LinkRandom)->ToString();
        return body.dump();
    }
    /// A call of the user, whose state is kept as the server keeps it.
    json Call(const std::string& path, const std::string& body, const UserRecord& user) {
        UserRecord current = *users.Find(user.searchId);
        json state = json::parse(current.state);
        auto answer = rules.Answer(path, body, current, state);
        EXPECT_TRUE(answer) << (answer ? "" : answer.Error());
        current.state = state.dump();
        users.Update(current);
        return answer ? *answer : json();
    }
    json Links(const UserRecord& user) { return json::parse(users.Find(user.searchId)->state).value("DataLinks", json::object()); }

    devserver::UserStore users;
    DataLinkRules rules{LinkKeys(), users};
    UserRecord alice = AddUser("Alice", {1, 2, 3, 4});
    UserRecord bob = AddUser("Bob", {9, 8, 7, 6});
};

TEST_F(DataLinkRulesTest, TheStatusListsEveryServiceAndWhatTheUserLinks) {
    Call("data_link/link", Body(2, "P1"), alice);
    EXPECT_EQ(Call("data_link/getStatus", R"({"ServiceType":0})", alice)["DataLinkStatus"],
              json::parse(R"([{"ServiceType":1,"IsLinked":false},{"ServiceType":2,"IsLinked":true},)"
                          R"({"ServiceType":3,"IsLinked":false},{"ServiceType":4,"IsLinked":false}])"));
}

TEST_F(DataLinkRulesTest, ALinkIsMadeOncePerServiceAndAnotherIdIsRefused) {
    EXPECT_EQ(Call("data_link/link", Body(2, "P1"), alice), json::parse(R"({"LinkError":0})"));
    EXPECT_EQ(Call("data_link/link", Body(2, "P1"), alice), json::parse(R"({"LinkError":0})")) << "the same id again";
    EXPECT_EQ(Call("data_link/link", Body(2, "P2"), alice), json::parse(R"({"LinkError":1000})"));
    EXPECT_EQ(Call("data_link/link", Body(4, "fb"), alice), json::parse(R"({"LinkError":0})")) << "another service";
    EXPECT_EQ(Links(alice), json::parse(R"({"2":"P1","4":"fb"})"));
}

TEST_F(DataLinkRulesTest, AnIdOfAnotherUserIsOfferedWithItsCredentialsMaskedForTheRequest) {
    Call("data_link/link", Body(2, "P1"), bob);
    const json answer = Call("data_link/link", Body(2, "P1"), alice);
    EXPECT_EQ(answer["LinkError"], 0);
    const json confirm = answer["MigrateConfirmData"];
    EXPECT_EQ(confirm["Other"], json::parse(R"({"SearchId":")" + bob.searchId + R"(","Name":"Bob","Rank":12,)"
                                            R"("LoginAt":"2026-01-02 03:04:05","GlintNumber":450,"GemNumber":120,"ServiceType":2})"));
    EXPECT_EQ(confirm["Self"]["SearchId"], alice.searchId);
    EXPECT_EQ(confirm["MigrateInfo"]["SearchId"], bob.searchId);
    EXPECT_EQ(confirm["MigrateInfo"]["AuthCount"], 6);
    const auto masked = devserver::DecodeBase64(confirm["MigrateInfo"]["AuthorizationKey"].get<std::string>());
    ASSERT_TRUE(masked);
    EXPECT_EQ(devserver::MaskWith(*masked, LinkRandom), (std::vector<std::uint8_t>{9, 8, 7, 6}));
    EXPECT_TRUE(Links(alice).empty()) << "no link is made";
}

TEST_F(DataLinkRulesTest, AnOverwriteMovesTheOfferedLinkOnceAndAMigrateLogIsKept) {
    Call("data_link/link", Body(2, "P1"), bob);
    ASSERT_TRUE(Call("data_link/link", Body(2, "P1"), alice).contains("MigrateConfirmData"));
    EXPECT_EQ(Call("data_link/saveMigrateLog", Body(2, "P1", false), alice), json::object());
    EXPECT_EQ(json::parse(users.Find(alice.searchId)->state)["MigrateLog"][0]["SearchId"], bob.searchId);
    EXPECT_EQ(Call("data_link/overwrite", Body(2, "P1", false), alice), json::object());
    EXPECT_EQ(Links(alice), json::parse(R"({"2":"P1"})"));
    EXPECT_TRUE(Links(bob).empty());

    // The offer is used up: Bob cannot take the id back without being offered it.
    UserRecord current = *users.Find(bob.searchId);
    json state = json::parse(current.state);
    EXPECT_FALSE(rules.Answer("data_link/overwrite", Body(2, "P1", false), current, state));
    EXPECT_EQ(Links(alice), json::parse(R"({"2":"P1"})"));
}

TEST_F(DataLinkRulesTest, AnOverwriteOfAnIdNotOfferedOrByACallerLinkingAnotherIdMovesNothing) {
    Call("data_link/link", Body(2, "P1"), bob);
    UserRecord current = *users.Find(alice.searchId);
    json state = json::parse(current.state);
    EXPECT_FALSE(rules.Answer("data_link/overwrite", Body(2, "P1", false), current, state)) << "no link offered it";
    EXPECT_EQ(Links(bob), json::parse(R"({"2":"P1"})"));

    Call("data_link/link", Body(2, "P2"), alice);
    EXPECT_EQ(Call("data_link/overwrite", Body(2, "P1", false), alice), json::parse(R"({"LinkError":1000})"))
        << "the check a link makes";
    EXPECT_EQ(Links(alice), json::parse(R"({"2":"P2"})"));
    EXPECT_EQ(Links(bob), json::parse(R"({"2":"P1"})"));
}

TEST_F(DataLinkRulesTest, AnUnlinkRemovesTheLinkUnlessASignInIsAskedForOnce) {
    Call("data_link/link", Body(2, "P1"), alice);
    rules.ReloginNextUnlink();
    EXPECT_EQ(Call("data_link/unlink", R"({"ServiceType":2,"AuthCode":null})", alice), json::parse(R"({"UnlinkError":1003})"));
    EXPECT_FALSE(Links(alice).empty());
    EXPECT_EQ(Call("data_link/unlink", R"({"ServiceType":2,"AuthCode":"c"})", alice), json::parse(R"({"UnlinkError":0})"));
    EXPECT_TRUE(Links(alice).empty());
}

struct RecoveryCase {
    const char* name;
    bool bobLinks;
    bool ownSearchId;
    int error;
};

std::ostream& operator<<(std::ostream& out, const RecoveryCase& c) { return out << c.name; }

class DataLinkRecoveries : public DataLinkRulesTest, public testing::WithParamInterface<RecoveryCase> {};

TEST_P(DataLinkRecoveries, AnswerTheLinkedAccountOrWhyThereIsNone) {
    const RecoveryCase& c = GetParam();
    if (c.bobLinks) Call("data_link/link", Body(2, "P1"), bob);
    json body = json::parse(Body(2, "P1"));
    body["SearchId"] = c.ownSearchId ? bob.searchId : "0";
    const auto answer = rules.Recovery(body.dump());
    ASSERT_TRUE(answer) << answer.Error();
    EXPECT_EQ((*answer)["RecoveryError"], c.error);
    EXPECT_EQ(answer->contains("RecoveryTargetData"), c.error == 0);
    if (c.error != 0) return;
    const json target = (*answer)["RecoveryTargetData"];
    EXPECT_EQ(target["Other"]["SearchId"], bob.searchId);
    EXPECT_EQ(target["MigrateInfo"]["AuthCount"], 6);
    const auto masked = devserver::DecodeBase64(target["MigrateInfo"]["AuthorizationKey"].get<std::string>());
    ASSERT_TRUE(masked);
    EXPECT_EQ(devserver::MaskWith(*masked, LinkRandom), (std::vector<std::uint8_t>{9, 8, 7, 6}));
}

INSTANTIATE_TEST_SUITE_P(Devices, DataLinkRecoveries,
                         testing::Values(RecoveryCase{"Linked", true, false, 0},
                                         RecoveryCase{"NobodyLinks", false, false, DataLinkRules::DataNotExistAtDataRecovery},
                                         RecoveryCase{"TheCallersOwn", true, true, DataLinkRules::DataAlreadyExistAtRecovery}),
                         [](const testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

struct RefusedLinkCase {
    const char* name;
    const char* path;
    std::string body;
};

std::ostream& operator<<(std::ostream& out, const RefusedLinkCase& c) { return out << c.name; }

class DataLinkRefusals : public DataLinkRulesTest, public testing::WithParamInterface<RefusedLinkCase> {};

TEST_P(DataLinkRefusals, FailWithoutChangingTheState) {
    Call("data_link/link", Body(2, "P1"), bob);
    UserRecord current = *users.Find(alice.searchId);
    json state = json::parse(current.state);
    const json before = state;
    const bool recovery = std::string(GetParam().path) == "data_link/getRecoveryData";
    const auto answer = recovery ? rules.Recovery(GetParam().body) : rules.Answer(GetParam().path, GetParam().body, current, state);
    EXPECT_FALSE(answer);
    EXPECT_EQ(state, before);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, DataLinkRefusals,
    testing::Values(RefusedLinkCase{"LinkWithoutService", "data_link/link", R"({"ServiceId":"P1"})"},
                    RefusedLinkCase{"LinkOfAnUnknownService", "data_link/link", R"({"ServiceType":9,"ServiceId":"P1"})"},
                    RefusedLinkCase{"LinkWithoutId", "data_link/link", R"({"ServiceType":2})"},
                    RefusedLinkCase{"LinkOfAHeldIdWithABadMask", "data_link/link",
                                    R"({"ServiceType":2,"ServiceId":"P1","Mask":"not a mask"})"},
                    RefusedLinkCase{"UnlinkNotJson", "data_link/unlink", "{"},
                    RefusedLinkCase{"RecoveryWithoutMask", "data_link/getRecoveryData", R"({"ServiceType":2,"ServiceId":"P1"})"}),
    [](const testing::TestParamInfo<RefusedLinkCase>& info) { return std::string(info.param.name); });

}  // namespace
