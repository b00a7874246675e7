/*
 * Lets a test put bundles where AssetBundleCache looks for them. Files are packed into archive
 * bytes in memory, then written either under the scratch built-in folder or into the cache folder
 * under a hash, the latter with a row in SaveResourceMetadata. Both writers take the full content
 * path and cut its first nine characters, "Download/". The cache, the download step and the
 * bookkeeping are global state, so SetUp points them at this fixture and TearDown lets go of them
 * again.
 */
#pragma once
// A bundle cache with a scratch built-in folder and cache folder, bundles written by the test, and
// the download step passed or not at the test's choice.

#include "BookkeepingFixture.h"
#include "content/AssetBundleCache.h"
#include "content/AssetDownloadFlow.h"
#include "content/IAssetBundleBorrowable.h"
#include "content/MasterResource.h"
#include "content/ResourceEnums.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "engine/EngineComponents.h"
#include "engine/FileBytes.h"
#include "support/TestRuntime.h"

#include <cstdlib>
#include <string>
#include <vector>

struct TestBorrower : IAssetBundleBorrowable {};

struct TestDownloadFlow : AssetDownloadFlow {
    // Starts as not passed; a test may flip it midway, since each call reads the current value.
    bool passed = false;
    bool PassedAssetDownloadFlow() const override { return passed; }
};

struct BundleCacheFixture : BookkeepingFixture {
    void SetUp() override {
        // Comes first because it sets the persistent data path and creates the data folder that
        // WriteCacheFile writes into.
        BookkeepingFixture::SetUp();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path() / "builtin"));
        SetAssetDownloadFlow(&flow);
        engine::RegisterEngineComponents(runtime.runtime.Registry());
    }
    void TearDown() override {
        // The registered pointer leads to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        SetAssetDownloadFlow(nullptr);
        AssetBundleCache::Reset();
        BookkeepingFixture::TearDown();
    }

    /// A 4 x 4 picture.
    static std::string Png() {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        auto bytes = engine::ReadFileBytes(std::filesystem::path(source ? source : ".") /
                                           "data/sample/Download/UiScene/Pack_Title/Sprites/Background.png");
        // Records a failure but lets the test go on with empty bytes.
        EXPECT_TRUE(bytes) << "the sample picture is missing";
        return bytes.value_or(std::string());
    }
    static engine::BundleFile File(std::string name, std::string bytes, std::string settings = {}) {
        return {std::move(name), std::string(), std::move(settings), std::move(bytes)};
    }
    static std::string Archive(std::vector<engine::BundleFile> files) {
        // The kind follows from the file name only where it was left empty, as File leaves it; a
        // kind set by the test stays.
        for (auto& file : files)
            if (file.kind.empty()) file.kind = engine::AssetLoaders::Default()->KindOfFile(file.name);
        return engine::BundleArchive::Write(files);
    }
    /// The built-in copy of a content path ("Download/UiPopup/Pack_X").
    void WriteBuiltin(const std::string& path, std::vector<engine::BundleFile> files) const {
        WriteFile(folder.Path() / "builtin/BuildInAndroid" / (path.substr(9) + ".assetbundle"), Archive(std::move(files)));
    }
    /// A downloaded copy under a hash, with its bookkeeping row.
    void WriteDownloaded(const std::string& path, char hashDigit, std::vector<engine::BundleFile> files,
                         int32_t id = 1) const {
        WriteDownloadedBytes(path, hashDigit, Archive(std::move(files)), id);
    }
    // Takes the bytes as they are, so a test can store something that is no archive; the row
    // records their real size.
    void WriteDownloadedBytes(const std::string& path, char hashDigit, const std::string& bytes, int32_t id = 1) const {
        const std::string rest = path.substr(9);
        const std::string area = rest.substr(0, rest.find('/'));
        // "Download/Character/Pack_c10001" gives the area "Character" and the name
        // "Pack_c10001.assetbundle.bytes". A path without a slash after its area makes this substr
        // throw.
        const std::string name = rest.substr(area.size() + 1) + ".assetbundle.bytes";
        WriteCacheFile(HashOf(hashDigit), bytes);
        SaveResourceMetadata::WriteMetadata(MasterResource(id, SaveResourceMetadata::OsType, ParseResourceEnums(area),
                                                           name, HashOf(hashDigit), static_cast<int32_t>(bytes.size()),
                                                           1, "host/path"));
    }
    static void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    /// How many log lines contain the text.
    int Logged(const std::string& text) const {
        int count = 0;
        // Searches on from one character past each match, so overlapping matches count too: "aa"
        // in "aaa" gives 2.
        for (std::size_t at = logged.find(text); at != std::string::npos; at = logged.find(text, at + 1)) ++count;
        return count;
    }
    /// A text asset whose bytes tell which copy it came from.
    static engine::BundleFile Text(std::string name, std::string text) { return File(std::move(name), std::move(text)); }

    TestDownloadFlow flow;
    testing_support::TestRuntime runtime;
};
