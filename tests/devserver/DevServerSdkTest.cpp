// The development server driven through the client's SDK layer over HTTPS: the main road from the
// terms check to a file downloaded by hash, and the transport or result code of every injected fault.
#include "devserver/core/DevServer.h"

#include "SdkClient.h"
#include "devserver/core/GameApi.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "engine/Preferences.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/Config.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPService.h"
#include "sdk/storage/ApplicationCache.h"
#include "sdk_net/NetFixture.h"
#include "sdk_net/TestCertificates.h"
#include "state/GameConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using devserver::DevServer;
using devserver_test::CallOutcome;
using devserver_test::SdkClient;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        static constexpr char digits[] = "0123456789abcdef";
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

nlohmann::json Payload(const CallOutcome& outcome) {
    const auto envelope = nlohmann::json::parse(outcome.response.Text(), nullptr, false);
    return envelope.is_object() ? envelope.value("d", nlohmann::json::object()) : nlohmann::json::object();
}

const std::string& ServerKeyPem() {
    static const std::string pem = devserver::ServerKeyPair::Generate(2048).PrivateKeyPem();
    return pem;
}

class DevServerSdkTest : public sdk_net_test::NetFixture {
protected:
    /// A master archive the test makes, listed by an index as tools/pack lists its archives.
    static constexpr const char* ArchiveHash = "7c3e2f0a9b8d1c6e5f4a3b2c1d0e9f8a7b6c5d4e3f2a1b0c9d8e7f6a5b4c3d2e";
    static constexpr const char* ArchiveBytes = "PK archive stand-in";

    void SetUp() override {
        NetFixture::SetUp();
        folder = fs::temp_directory_path() / ("devserver_sdk_" + std::to_string(::getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "master");
        std::ofstream(folder / "master" / ArchiveHash, std::ios::binary) << ArchiveBytes;
        std::ofstream(folder / "master" / "index.json")
            << nlohmann::json::array({{{"name", "rank"}, {"hash", ArchiveHash}, {"size", 19}}}).dump();

        Tessera::Accounts::Config::Reset();
        Tessera::ApplicationCache::Reset();
        preferences = std::make_unique<engine::Preferences>(folder / "prefs");
        ASSERT_TRUE(preferences->Load());
        Tessera::Accounts::Config::UsePreferences(preferences.get());
        Tessera::Network::Config::SetExtraCaFile(certificates.caFile);

        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(source && bundles) << "the test runs under CTest, which names the source and the sample bundles";
        sampleBundles = bundles;
        auto keys = devserver::ServerKeyPair::FromPem(ServerKeyPem());
        ASSERT_TRUE(keys);
        publicKey = keys->PublicKeyXml();
        devserver::DevServerOptions options;
        options.tlsCertificate = certificates.certificateFile;
        options.tlsKey = certificates.keyFile;
        options.dataFolder = (fs::path(source) / "data/devserver").string();
        options.contentFolders = {sampleBundles.string(), (folder / "master").string()};
        options.control = true;
        options.masterFolder = (fs::path(source) / "data/sample/master").string();
        server = std::make_unique<DevServer>(std::move(options), std::move(*keys), devserver::UserStore());
        const auto port = server->Start(0);
        ASSERT_TRUE(port) << port.Error();
        client = std::make_unique<SdkClient>("https://127.0.0.1:" + std::to_string(*port) + "/", publicKey, "127.0.0.1",
                                             [this](const std::function<bool()>& done) { return StepUntil(done, 20); });
    }

    void TearDown() override {
        Tessera::Network::HTTPService::Clean();
        server.reset();
        Tessera::Accounts::Config::UsePreferences(nullptr);
        Tessera::Accounts::Config::Reset();
        Tessera::ApplicationCache::Reset();
        preferences.reset();
        fs::remove_all(folder);
        NetFixture::TearDown();
    }

    void SignIn() {
        ASSERT_EQ(client->Register("テスト"), 0);
        ASSERT_EQ(client->Login(), 0);
    }

    void SetFault(const nlohmann::json& fault) {
        ASSERT_EQ(client->Call("control/fault", fault.dump()).response.Status(), Tessera::Network::HTTPStatus::OK);
    }

    /// The first entry of the master list, with the download URL the content download builds from it.
    nlohmann::json ListedArchive(std::int32_t expectedResult = 0) {
        const CallOutcome listed = client->Call("master/list");
        EXPECT_EQ(SdkClient::ResultCode(listed), expectedResult);
        const auto list = Payload(listed).value("MasterList", nlohmann::json::array());
        return list.empty() ? nlohmann::json::object() : list.front();
    }

    sdk_net_test::TestCertificates certificates{{"localhost"}, {"127.0.0.1"}};
    fs::path folder;
    fs::path sampleBundles;
    std::string publicKey;
    std::unique_ptr<engine::Preferences> preferences;
    std::unique_ptr<DevServer> server;
    std::unique_ptr<SdkClient> client;
};

TEST_F(DevServerSdkTest, AnswersTheTermsPageWithItsVersion) {
    const CallOutcome term = client->Call("other/term");
    EXPECT_FALSE(term.viaErrorHandler);
    EXPECT_EQ(term.response.Status(), Tessera::Network::HTTPStatus::OK);
    EXPECT_EQ(term.response.GetHeader("X-TERM-VERSION"), "1");
    EXPECT_NE(term.response.Text().find("<html"), std::string::npos);
}

TEST_F(DevServerSdkTest, RegistersLogsInListsTheMastersAndServesAFileByItsHash) {
    SignIn();
    EXPECT_NE(client->SearchId(), "0");
    EXPECT_TRUE(client->HasSession());
    EXPECT_EQ(Tessera::Accounts::AuthCount::Resolve().Value(), 1);

    const nlohmann::json archive = ListedArchive();
    EXPECT_EQ(archive.value("name", ""), "rank");
    EXPECT_EQ(archive.value("hash", ""), ArchiveHash);
    EXPECT_EQ(archive.value("id", 0), 3) << "the id the fixture gives the table";
    EXPECT_EQ(archive.value("version", 0), 1);
    const std::string uri = archive.value("uri", "");
    const auto urlOf = [&](const std::string& hash) {
        return GameConfig::DataDownloadScheme() + "://" + uri + "/" + hash;
    };

    const CallOutcome archiveDownload = client->Download(urlOf(ArchiveHash), folder / "cache" / ArchiveHash);
    ASSERT_FALSE(archiveDownload.viaErrorHandler) << archiveDownload.response.ErrorText();
    EXPECT_EQ(ReadBytes(folder / "cache" / ArchiveHash), ArchiveBytes);

    const std::string bundle = ReadBytes(sampleBundles / "UiScene/Pack_Title.assetbundle");
    ASSERT_FALSE(bundle.empty());
    const std::string hash = Sha256Hex(bundle);
    const CallOutcome download = client->Download(urlOf(hash), folder / "cache" / hash);
    ASSERT_FALSE(download.viaErrorHandler) << download.response.ErrorText();
    EXPECT_EQ(Sha256Hex(ReadBytes(folder / "cache" / hash)), hash);

    EXPECT_EQ(client->Download(urlOf(std::string(64, '0')), folder / "cache" / "missing").response.Status(),
              Tessera::Network::HTTPStatus::NotFound);
}

TEST_F(DevServerSdkTest, AnswersTheRestOfTheMainRoadSigned) {
    SignIn();
    const CallOutcome data = client->Call("user/data");
    ASSERT_EQ(SdkClient::ResultCode(data), 0);
    EXPECT_EQ(data.response.GetHeader("Content-Encoding"), "gzip") << "decoded by the client's transport";
    EXPECT_EQ(Payload(data).value("UserItemList", nlohmann::json::array()).size(), 6u) << "the starter state";
    EXPECT_TRUE(Payload(data).value("Extra", nlohmann::json::object()).value("IsBeginner", false));

    const CallOutcome resume = client->Call("quest/resume", {}, {{"X-MASTER-HASH", std::string(1024, 'a')}});
    ASSERT_EQ(SdkClient::ResultCode(resume), 0);
    EXPECT_EQ(Payload(resume)["UserQuest"].value("quest_id", "x"), "");

    const CallOutcome bonus = client->Call("user/loginBonus");
    ASSERT_EQ(SdkClient::ResultCode(bonus), 0);
    EXPECT_EQ(Payload(bonus)["UserMaster"].value("name", ""), "テスト") << "the user's own profile";
    EXPECT_EQ(Payload(bonus)["UserMaster"].value("search_id", ""), client->SearchId());

    for (const char* path : {"application/resume", "push_notification/setToken", "push_notification/setConfig"})
        EXPECT_EQ(SdkClient::ResultCode(client->Call(path, R"({"Token":"token"})")), 0) << path;
}

TEST_F(DevServerSdkTest, RefusesAPathWithoutFixtureWithACodeTheClientDoesNotHandle) {
    SignIn();
    const CallOutcome outcome = client->Call("guild/search", R"({"SearchId":1})");
    EXPECT_EQ(outcome.response.Status(), Tessera::Network::HTTPStatus::OK);
    EXPECT_EQ(SdkClient::ResultCode(outcome), 999);
}

TEST_F(DevServerSdkTest, ServesTheFriendCallsOverTheFixturesPlayersAndKeepsTheUsersFollows) {
    SignIn();
    const auto searchIds = [](const nlohmann::json& list) {
        std::vector<std::string> ids;
        for (const auto& record : list) ids.push_back(record["FriendMaster"].value("search_id", ""));
        return ids;
    };
    const nlohmann::json helpers = Payload(client->Call("friend/list", R"({"limit":20,"offset":0,"target":18,"option":1})"));
    EXPECT_EQ(searchIds(helpers["FollowListOrderLoginAt"]), (std::vector<std::string>{"500000101", "500000102"}))
        << "a new user follows whom the fixture lists";
    EXPECT_EQ(helpers.value("FollowCount", -1), 2);

    EXPECT_EQ(SdkClient::ResultCode(client->Call("friend/follow", R"({"SearchId":"500000201"})")), 0);
    EXPECT_EQ(SdkClient::ResultCode(client->Call("friend/follow", R"({"SearchId":"500000201"})")), 402);
    const nlohmann::json follows = Payload(client->Call("friend/list", R"({"limit":20,"offset":0,"target":1,"option":0})"));
    EXPECT_EQ(searchIds(follows["FollowListOrderFollowTime"]).front(), "500000201");
    EXPECT_EQ(follows.value("FollowCount", -1), 3);

    EXPECT_EQ(SdkClient::ResultCode(client->Call("friend/search", R"({"SearchId":)" + client->SearchId() + "}")), 406);
    EXPECT_EQ(SdkClient::ResultCode(client->Call("friend/search", R"({"SearchId":1})")), 405);
    EXPECT_EQ(SdkClient::ResultCode(client->Call("user/update", R"({"Name":"禁止語さん","Comment":""})")), 13);
    EXPECT_EQ(SdkClient::ResultCode(client->Call("user/update", R"({"Name":"ノア","Comment":"やあ"})")), 0);
    const nlohmann::json bonus = Payload(client->Call("user/loginBonus"));
    EXPECT_EQ(bonus["UserMaster"].value("name", ""), "ノア");
    EXPECT_EQ(bonus["UserMaster"].value("comment", ""), "やあ");
}

TEST_F(DevServerSdkTest, RefusesCallsWithoutASessionAndAReusedAuthCount) {
    EXPECT_EQ(SdkClient::ResultCode(client->Call("user/data")), 5) << "no session yet";
    SignIn();
    Tessera::Accounts::AuthCount::Store(Tessera::Accounts::AuthCount::Create(0), true);
    EXPECT_EQ(client->Login(), 3) << "count 1 was used by the first login";
    Tessera::Accounts::AuthCount::Store(Tessera::Accounts::AuthCount::Create(1), true);
    EXPECT_EQ(client->Login(), 0);
    EXPECT_EQ(SdkClient::ResultCode(client->Call("user/data")), 0) << "the new session signs";
}

TEST_F(DevServerSdkTest, AnOutdatedMasterFaultListsNewerVersions) {
    SignIn();
    const std::int32_t current = ListedArchive().value("version", 0);
    SetFault({{"path", "master/list"}, {"outdatedMaster", true}});
    EXPECT_EQ(ListedArchive().value("version", 0), current + 1);
    ASSERT_EQ(client->Call("control/clear").response.Status(), Tessera::Network::HTTPStatus::OK);
    EXPECT_EQ(ListedArchive().value("version", 0), current);
}

TEST_F(DevServerSdkTest, ListsTheRequestsItReceivedInArrivalOrderUntilCleared) {
    SignIn();
    const std::string uri = ListedArchive().value("uri", "");
    ASSERT_FALSE(client->Download(GameConfig::DataDownloadScheme() + "://" + uri + "/" + ArchiveHash,
                                  folder / "cache" / ArchiveHash).viaErrorHandler);
    const std::string control = "https://127.0.0.1:" + std::to_string(server->Port()) + "/control/requests";
    ASSERT_FALSE(client->Download(control, folder / "requests.json").viaErrorHandler);
    const auto requests = nlohmann::json::parse(ReadBytes(folder / "requests.json"));
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0]["path"], "user/regist");
    EXPECT_TRUE(requests[0]["headers"].contains("X-MASK-DATA"));
    EXPECT_EQ(requests[1]["path"], "user/login");
    EXPECT_EQ(requests[1]["headers"].value("X-SEARCH-ID", ""), client->SearchId());
    EXPECT_EQ(requests[2]["path"], "master/list");
    EXPECT_EQ(requests[3]["path"], std::string("download/") + ArchiveHash);

    ASSERT_EQ(client->Call("control/requests/clear").response.Status(), Tessera::Network::HTTPStatus::OK);
    ASSERT_FALSE(client->Download(control, folder / "requests.json").viaErrorHandler);
    EXPECT_EQ(ReadBytes(folder / "requests.json"), "[]");
}

struct FaultCase {
    const char* name;
    nlohmann::json fault;
    const char* path;  ///< an API path, or "download" for a file by hash
    float timeoutSeconds;
    bool viaErrorHandler;
    int status;
    std::int32_t result;  ///< the game's result code; unused for downloads
};

void PrintTo(const FaultCase& param, std::ostream* out) { *out << param.name; }

TEST_F(DevServerSdkTest, ASaleAppliedThenDroppedAndRetriedWithItsRequestIdIsAnsweredAndCountedOnce) {
    SignIn();
    const auto heldGlint = [this] {
        const nlohmann::json data = Payload(client->Call("user/data"));
        for (const auto& row : data.value("UserItemList", nlohmann::json::array()))
            if (row.value("item_id", "") == "3") return row.value("number", "");
        return std::string();
    };
    const std::string before = heldGlint();
    ASSERT_FALSE(before.empty());
    SetFault({{"path", "equipment/sell"}, {"applyThenDrop", true}});
    const std::string body = R"({"UserEquipmentIds": [1, 9]})";
    const CallOutcome dropped = client->Call("equipment/sell", body);
    EXPECT_EQ(SdkClient::ResultCode(dropped), SdkClient::BadRequest);
    ASSERT_TRUE(dropped.requestId);
    ASSERT_EQ(client->Call("control/clear").response.Status(), Tessera::Network::HTTPStatus::OK);
    const CallOutcome retried = client->Call("equipment/sell", body, {}, -1, *dropped.requestId);
    ASSERT_EQ(SdkClient::ResultCode(retried), 0) << "the retry carries the first call's signature";
    const std::string after = std::to_string(std::stoll(before) + 100 + 50);
    EXPECT_EQ(Payload(retried)["UserItem"].value("number", ""), after);
    EXPECT_EQ(heldGlint(), after) << "the glint counted once";
    EXPECT_EQ(SdkClient::ResultCode(client->Call("equipment/sell", body)), devserver::GameApi::IllegalRequest)
        << "a new call for the sold pieces";
}

class DevServerFaultTest : public DevServerSdkTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(DevServerFaultTest, GivesTheClientTheCodeItsRulesExpect) {
    const FaultCase& fault = GetParam();
    SignIn();
    nlohmann::json set = fault.fault;
    set["path"] = fault.path;
    SetFault(set);
    CallOutcome outcome;
    if (std::string_view(fault.path) == "download") {
        const std::string hash = Sha256Hex(ReadBytes(sampleBundles / "UiScene/Pack_Title.assetbundle"));
        const std::string uri = ListedArchive().value("uri", "");
        outcome = client->Download(GameConfig::DataDownloadScheme() + "://" + uri + "/" + hash, folder / "cache" / hash);
        EXPECT_EQ(fs::exists(folder / "cache" / hash), !fault.viaErrorHandler) << "a failed download leaves no file";
    } else {
        outcome = client->Call(fault.path, {}, {}, fault.timeoutSeconds);
        EXPECT_EQ(SdkClient::ResultCode(outcome), fault.result);
    }
    EXPECT_EQ(outcome.viaErrorHandler, fault.viaErrorHandler);
    EXPECT_EQ(static_cast<int>(outcome.response.Status()), fault.status);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DevServerFaultTest,
    testing::Values(
        FaultCase{"ResultCode", {{"result", 700}}, "quest/resume", -1, false, 200, 700},
        FaultCase{"ServerError", {{"status", 503}}, "user/data", -1, true, 503, SdkClient::HttpStatusCodeIsNot2xx},
        FaultCase{"TruncatedBody", {{"truncate", true}}, "user/data", -1, true, 200, SdkClient::JsonExtractFrailed},
        FaultCase{"BadSignature", {{"badSignature", true}}, "user/data", -1, false, 200,
                  SdkClient::ResponseSignatureUnmatched},
        FaultCase{"DroppedConnection", {{"drop", true}}, "user/data", -1, true, 400, SdkClient::BadRequest},
        FaultCase{"AppliedThenDropped", {{"applyThenDrop", true}}, "user/data", -1, true, 400, SdkClient::BadRequest},
        FaultCase{"DelayBeyondTheTimeout", {{"delayMs", 5000}}, "user/data", 1, true, 408, SdkClient::Timeout},
        FaultCase{"DelayWithinTheTimeout", {{"delayMs", 200}}, "user/data", -1, false, 200, 0},
        FaultCase{"OutdatedMaster", {{"outdatedMaster", true}}, "quest/resume", -1, false, 200, 51},
        FaultCase{"DownloadServerError", {{"status", 500}}, "download", -1, true, 500, 0},
        FaultCase{"DownloadDropped", {{"drop", true}}, "download", -1, true, 400, 0},
        FaultCase{"DownloadTruncated", {{"truncate", true}}, "download", -1, true, 200, 0}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(DevServerSdkTest, KeepsTheUsersPushChoicesFromSetConfigAndAnswersThemToGetConfig) {
    SignIn();
    const auto config = [this] {
        const CallOutcome outcome = client->Call("push_notification/getConfig");
        EXPECT_EQ(SdkClient::ResultCode(outcome), 0);
        return Payload(outcome)["UserPushNotificationConfig"];
    };
    EXPECT_EQ(config(), nlohmann::json::parse(R"({"is_receive_announce": true, "is_receive_event": true, "is_receive_ap": true})"));
    EXPECT_EQ(SdkClient::ResultCode(client->Call("push_notification/setConfig",
                                                 R"({"ReceiveAnnounce":0,"ReceiveEvent":1,"ReceiveAp":0})")),
              0);
    EXPECT_EQ(config(), nlohmann::json::parse(R"({"is_receive_announce": false, "is_receive_event": true, "is_receive_ap": false})"));
    EXPECT_EQ(SdkClient::ResultCode(client->Call("user/setting", R"({"DeviceToken":"android"})")), 0);
    EXPECT_NE(SdkClient::ResultCode(client->Call("push_notification/setConfig", R"({"ReceiveAp":"x"})")), 0);
}

}  // namespace
