#pragma once
// The download road in a test: the frame-stepped runtime with the base scene and the sample bundles,
// a fake native part, recorded popups and screens, a cache folder of its own, clean bookkeeping,
// and the development server over HTTPS on a free loopback port serving the folder "served".

#include "content/MasterData.h"
#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "content/download/ContentDownloadViews.h"
#include "devserver/core/ContentCatalogue.h"
#include "devserver/core/DevServer.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "net/request/NetworkIndicator.h"
#include "net_request/RecordingSeams.h"
#include "platform/FakeNative.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/HTTPService.h"
#include "sdk_net/NetFixture.h"
#include "sdk_net/TestCertificates.h"
#include "shell/ViewTestSupport.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace content_download_test {

namespace fs = std::filesystem;

class DownloadFixture : public sdk_net_test::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(bundles && source) << "the test runs under CTest, which names the source and the sample bundles";
        sourceDir = source;
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = fs::temp_directory_path() / ("content_download_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder / "served");

        const auto loaded = GameConfig::Load(sourceDir / "data/builtin/settings.json");
        ASSERT_TRUE(loaded) << loaded.Error();
        GameConfig::SetPersistentDataPath(folder.string());
        fs::create_directories(GameConfig::GameCachePath());
        PlayerCaches::Reset();
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        MasterData::Reset();
        NetworkIndicator::Reset();
        Tessera::NativeBridge::Install(&native);
        Tessera::Network::Config::SetExtraCaFile(certificates.caFile);

        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(fs::path(bundles).parent_path()));
        SetViewActionScripts(&scripts);
        InputListener::Reset();
        engine::RegisterEngineComponents(runtime.runtime.Registry());
        RegisterShellControls(runtime.runtime.Registry());
        RegisterShellViews(runtime.runtime.Registry());
        RegisterContentDownloadViews(runtime.runtime.Registry());
        BuildBaseScene(runtime.runtime);
    }

    void TearDown() override {
        // The views go while the seams and stores they call are still in place.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.DestroyImmediate(*root);
        Tessera::Network::HTTPService::Clean();
        server.reset();
        Tessera::NativeBridge::Install(nullptr);
        MasterData::Reset();
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        PlayerCaches::Reset();
        GameConfig::Reset();
        fs::remove_all(folder);
        NetFixture::TearDown();
    }

    /// The server over HTTPS with fault injection, serving the folder "served".
    void StartServer() {
        auto keys = devserver::ServerKeyPair::FromPem(devserver::ServerKeyPair::Generate(1024).PrivateKeyPem());
        ASSERT_TRUE(keys);
        devserver::DevServerOptions options;
        options.tlsCertificate = certificates.certificateFile;
        options.tlsKey = certificates.keyFile;
        options.dataFolder = (sourceDir / "data/devserver").string();
        options.contentFolders = {(folder / "served").string()};
        options.control = true;
        server = std::make_unique<devserver::DevServer>(std::move(options), std::move(*keys), devserver::UserStore());
        const auto started = server->Start(0);
        ASSERT_TRUE(started) << started.Error();
        port = *started;
    }
    /// Host and folder of the download URLs, without scheme.
    std::string DownloadUri() const { return "127.0.0.1:" + std::to_string(port) + "/download"; }

    /// A fault of the server's downloads; cleared by ClearFaults.
    void SetDownloadFault(nlohmann::json fault) {
        fault["path"] = "download";
        Control("control/fault", fault.dump());
    }
    void ClearFaults() { Control("control/clear", "{}"); }

    /// Whether a popup of that node (or the retry popup, "SystemErrorRetry") has been opened.
    int Opened(const std::string& node) const {
        return static_cast<int>(std::count_if(seams.popups.opened.begin(), seams.popups.opened.end(),
                                              [&](const net_request_test::OpenedMessage& m) { return m.popup.node == node; }));
    }

    fs::path sourceDir;
    fs::path folder;
    int port = 0;
    platform::FakeNative native{runtime.runtime.Messages()};
    net_request_test::RecordingSeams seams;
    sdk_net_test::TestCertificates certificates{{"localhost"}, {"127.0.0.1"}};
    std::unique_ptr<devserver::DevServer> server;

private:
    void Control(const std::string& path, const std::string& body) {
        ASSERT_EQ(PostAndWait("https://127.0.0.1:" + std::to_string(port) + "/" + path, body), 200) << path;
    }

    shell_testing::SeamReset seamReset_;
    ViewActionScripts scripts{3};
};

}  // namespace content_download_test
