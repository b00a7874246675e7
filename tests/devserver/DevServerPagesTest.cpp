// The development server's web pages: the fixtures' pages by path with their stylesheets and pictures,
// the commerce pages only to an Android client, their place in the request log and the faults of their paths.
#include "devserver/core/DevServer.h"

#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace {

using devserver::DevServer;

class DevServerPagesTest : public testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
        devserver::DevServerOptions options;
        options.dataFolder = std::string(source) + "/data/devserver";
        options.control = true;
        server = std::make_unique<DevServer>(options, devserver::ServerKeyPair::Generate(1024), devserver::UserStore());
        const auto started = server->Start(0);
        ASSERT_TRUE(started) << started.Error();
        port = *started;
    }

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        return client;
    }
    void SetFault(const nlohmann::json& fault) {
        const auto set = Client().Post("/control/fault", fault.dump(), "application/json");
        ASSERT_TRUE(set);
        ASSERT_EQ(set->status, 200) << set->body;
    }

    std::unique_ptr<DevServer> server;
    int port = 0;
};

struct PageCase {
    const char* name;
    const char* path;
    const char* osType;  ///< nullptr: no header
    int status;
    const char* text;    ///< found in the body of a 200
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class DevServerPageAnswers : public DevServerPagesTest, public testing::WithParamInterface<PageCase> {};

TEST_P(DevServerPageAnswers, ServeTheFixturePageOrRefuseIt) {
    const PageCase& page = GetParam();
    httplib::Headers headers;
    if (page.osType) headers.emplace("X-OS-TYPE", page.osType);
    const auto response = Client().Get(page.path, headers);
    ASSERT_TRUE(response) << httplib::to_string(response.error());
    EXPECT_EQ(response->status, page.status);
    if (page.status == 200) {
        EXPECT_NE(response->body.find(page.text), std::string::npos) << response->body;
        EXPECT_EQ(response->get_header_value("Content-Type"), "text/html; charset=utf-8");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DevServerPageAnswers,
    testing::Values(PageCase{"NoticeList", "/information/list", nullptr, 200, "お知らせ"},
                    PageCase{"OneNotice", "/information/1", nullptr, 200, "開発用サーバーのお知らせ"},
                    PageCase{"UnknownNotice", "/information/2", nullptr, 404, ""},
                    PageCase{"MonsterGuide", "/other/monsterGuide", nullptr, 200, "モンスター図鑑"},
                    PageCase{"CommerceForAndroid", "/other/specialCommercial", "2", 200, "特定商取引法"},
                    PageCase{"CommerceWithoutOsType", "/other/specialCommercial", nullptr, 400, ""},
                    PageCase{"CommerceForAnotherOs", "/other/specialCommercial", "1", 400, ""},
                    PageCase{"FundsForAndroid", "/other/fundSettlement", "2", 200, "資金決済法"},
                    PageCase{"FundsWithoutOsType", "/other/fundSettlement", nullptr, 400, ""},
                    PageCase{"GuideIgnoresTheOsType", "/other/monsterGuide", "1", 200, "モンスター図鑑"}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

TEST_F(DevServerPagesTest, LogsEveryPageRequestWithItsHeaders) {
    ASSERT_TRUE(Client().Get("/information/list"));
    ASSERT_TRUE(Client().Get("/other/fundSettlement", {{"X-OS-TYPE", "2"}, {"Accept", "text/html"}}));
    ASSERT_TRUE(Client().Get("/information/9"));
    const auto log = Client().Get("/control/requests");
    ASSERT_TRUE(log);
    const auto entries = nlohmann::json::parse(log->body);
    ASSERT_EQ(entries.size(), 3u) << entries.dump();
    EXPECT_EQ(entries[0]["path"], "information/list");
    EXPECT_EQ(entries[0]["headers"], nlohmann::json::object());
    EXPECT_EQ(entries[1]["path"], "other/fundSettlement");
    EXPECT_EQ(entries[1]["headers"], (nlohmann::json{{"X-OS-TYPE", "2"}})) << "only the X- headers are kept";
    EXPECT_EQ(entries[2]["path"], "information/9") << "a missing page is logged too";
}

TEST_F(DevServerPagesTest, ServesThePagesStylesheetAndPicturesWithTheirContentTypes) {
    const auto stylesheet = Client().Get("/style/pages.css");
    ASSERT_TRUE(stylesheet);
    EXPECT_EQ(stylesheet->status, 200);
    EXPECT_EQ(stylesheet->get_header_value("Content-Type"), "text/css; charset=utf-8");
    EXPECT_NE(stylesheet->body.find("h1"), std::string::npos);
    const auto picture = Client().Get("/image/monster.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    EXPECT_TRUE(picture->body.starts_with("\x89PNG"));
    const auto missing = Client().Get("/image/absent.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST_F(DevServerPagesTest, APagePathTakesTheStatusFaultOfItsPath) {
    ASSERT_NO_FATAL_FAILURE(SetFault({{"path", "information/list"}, {"status", 503}}));
    const auto faulted = Client().Get("/information/list");
    ASSERT_TRUE(faulted);
    EXPECT_EQ(faulted->status, 503);
    const auto other = Client().Get("/information/1");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 200) << "the fault is the path's alone";
}

TEST_F(DevServerPagesTest, APagePathTakesTheDropAndTruncateFaults) {
    ASSERT_NO_FATAL_FAILURE(SetFault({{"path", "/information/list"}, {"drop", true}}));
    EXPECT_FALSE(Client().Get("/information/list")) << "no answer at all";
    ASSERT_NO_FATAL_FAILURE(SetFault({{"path", "other/monsterGuide"}, {"truncate", true}}));
    const auto cut = Client().Get("/other/monsterGuide");
    EXPECT_FALSE(cut && cut->status == 200 && cut->body.find("</html>") != std::string::npos) << "half a page";
}

}  // namespace
