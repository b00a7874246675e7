// The engine-request pool as the client registers it: WWWWorker over the web-client transport,
// against a loopback server that serves a picture, a bundle and a missing page.
#include "sdk/accounts/WebClientTransport.h"

#include "engine/Asset.h"
#include "engine/Bundle.h"
#include "engine/FileBytes.h"
#include "sdk/accounts/WWWCreator.h"
#include "sdk/accounts/WWWWorker.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/HTTPService.h"
#include "sdk_net/LoopbackServer.h"
#include "sdk_net/NetFixture.h"
#include "sdk_net/Outcome.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace Tessera::Network;
using sdk_net_test::Outcome;

// The transport and the worker factory are registered through static calls, so SetUp installs them
// for each test and TearDown takes them out again.
class WebClientTransportTest : public sdk_net_test::NetFixture {
protected:
    static constexpr float UnreachableTimeout = 24 * 3600;

    void SetUp() override {
        NetFixture::SetUp();
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // Skipping here returns from SetUp before anything is served or registered. The test body
        // is then not run but TearDown still is, so TearDown has to work after a partial set-up.
        if (!source || !bundles) GTEST_SKIP() << "run through ctest, which names the source and the sample bundles";
        picture = *engine::ReadFileBytes(std::filesystem::path(source) /
                                         "data/sample/Download/UiPopup/Pack_NetworkIndicator/Sprites/Spinner.png");
        bundle = *engine::ReadFileBytes(std::filesystem::path(bundles) / "UiPopup/Pack_NetworkIndicator.assetbundle");
        server.Http().Get("/picture.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(picture, "image/png");
        });
        server.Http().Get("/bundle", [this](const httplib::Request&, httplib::Response& response) {
            ++bundleTransfers;
            response.set_content(bundle, "application/octet-stream");
        });
        server.Start();
        WWWCreator::UseTransport(&transport);
        HTTPService::SetWwwWorkerFactory(WWWWorker::AddTo);
    }
    void TearDown() override {
        // Cleaned first, while factory and transport are still in place. Both are cleared
        // afterwards because the transport is a member of this fixture, and the registered pointer
        // would dangle once the test object is destroyed.
        HTTPService::Clean();
        HTTPService::SetWwwWorkerFactory({});
        WWWCreator::UseTransport(nullptr);
        NetFixture::TearDown();
    }

    /// Sends a GET of the type and steps until it is answered. The worker's time-out counts frames of
    /// the test clock, which the loop steps far faster than real time: it is set out of reach.
    Outcome Fetch(const std::string& path, HTTPRequestType type, std::int32_t version = 1) {
        Outcome outcome;
        Tessera::Network::Config::SetMaxTimeout(UnreachableTimeout);
        auto request = std::make_shared<HTTPRequest>(server.Url(path), HTTPMethod::Get, type);
        request->SetTimeout(UnreachableTimeout);
        request->SetBundleVersion(version);
        outcome.Watch(*request);
        request->Send();
        // An expectation rather than an assertion, since a function that returns a value cannot
        // use ASSERT. The tests therefore assert the count of responses or errors before they
        // touch outcome.response.
        EXPECT_TRUE(StepUntil([&] { return outcome.Answered(); })) << path;
        return outcome;
    }

    // Declared ahead of the server: members are destroyed in reverse order, so the server goes
    // before the data its handlers use.
    std::string picture, bundle;
    // Atomic because the handler counts on a server thread while the test reads on its own.
    std::atomic<int> bundleTransfers{0};
    sdk_net_test::LoopbackServer server;
    WebClientTransport transport;
};

TEST_F(WebClientTransportTest, ATextureRequestIsAnsweredWithTheDecodedPicture) {
    const Outcome outcome = Fetch("/picture.png", HTTPRequestType::Texture);
    ASSERT_EQ(outcome.responses, 1);
    ASSERT_NE(outcome.response->Texture(), nullptr);
    EXPECT_EQ(outcome.response->Texture()->width, 128);
    EXPECT_EQ(outcome.response->Status(), HTTPStatus::OK);
}

TEST_F(WebClientTransportTest, ABundleIsFetchedOncePerVersion) {
    const Outcome first = Fetch("/bundle", HTTPRequestType::AssetBundle);
    ASSERT_EQ(first.responses, 1);
    ASSERT_NE(first.response->Bundle(), nullptr);
    EXPECT_TRUE(first.response->Bundle()->Contains("NetworkIndicator.prefab"));
    // Same address and version 1 again: the answer has to be the very bundle of the first fetch,
    // and the transfer count stays at 1. Version 2 then brings it to 2.
    const Outcome again = Fetch("/bundle", HTTPRequestType::AssetBundle);
    ASSERT_EQ(again.responses, 1);
    EXPECT_EQ(again.response->Bundle(), first.response->Bundle()) << "kept by address and version";
    EXPECT_EQ(bundleTransfers.load(), 1);
    const Outcome newer = Fetch("/bundle", HTTPRequestType::AssetBundle, 2);
    ASSERT_EQ(newer.responses, 1);
    EXPECT_EQ(bundleTransfers.load(), 2) << "another version is fetched again";
}

TEST_F(WebClientTransportTest, ABundleWhoseChecksumDiffersIsRefused) {
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bundle.data()), static_cast<uInt>(bundle.size())));
    // Never sent: it tells CanGetWWWResponse which type of answer is wanted.
    const HTTPRequest request(server.Url("/bundle"), HTTPMethod::Get, HTTPRequestType::AssetBundle);
    std::int32_t version = 0;
    for (const std::uint32_t checksum : {crc + 1, crc}) {
        // The version goes up with each try, 1 for the wrong checksum and 2 for the right one, so
        // a bundle kept from one try cannot answer the other.
        const auto www = WWWCreator().CreateAssetBundle(server.Url("/bundle"), ++version, checksum);
        ASSERT_TRUE(StepUntil([&] { return www->IsDone(); }));
        EXPECT_EQ(WWWWorker::CanGetWWWResponse(request, *www), checksum == crc) << checksum;
    }
}

// No handler is registered for /missing, so the server answers 404. The request ends as an error,
// yet its response object still carries the status and an error text.
TEST_F(WebClientTransportTest, AMissingPageFailsWithItsStatusThroughTheErrorHandler) {
    const Outcome outcome = Fetch("/missing", HTTPRequestType::Texture);
    ASSERT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.response->Status(), HTTPStatus::NotFound);
    EXPECT_TRUE(outcome.response->HasErrorText());
}

}  // namespace
