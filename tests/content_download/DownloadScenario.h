#pragma once
// The server side of a download test: master tables packed into archives and content files, both
// served by hash, with the server's master list and the content table "resource.csv" that list them.

#include "DownloadFixture.h"
#include "content/MasterMetadata.h"
#include "content/MasterResource.h"
#include "content/download/AssetDownload.h"
#include "content/download/DownloadIndicator.h"
#include "engine/Text.h"
#include "pack/MasterPacker.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace content_download_test {

struct ServedFile {
    int32_t id;
    int32_t os;
    std::string name;  ///< within the area Bgm
};

class DownloadScenario : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        if (HasFatalFailure()) return;
        StartServer();
    }

    /// Serves tables "t01" … and "resource" (tables in all) listing the content files, writes each
    /// file of this platform (another platform's file is listed but never served), and makes the
    /// server's master list.
    void Serve(int tables, const std::vector<ServedFile>& files) {
        std::string resource = "id,os,type,name,hash,size,version,uri\n";
        for (const ServedFile& file : files) {
            const fs::path path = folder / "served/files" / file.name;
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << "content of " << file.name << " " << std::string(100, 'x');
            const std::string hash = file.os == SaveResourceMetadata::OsType ? devserver::ContentCatalogue::FileHash(path)
                                                                            : std::string(64, '0');
            resource += std::to_string(file.id) + "," + std::to_string(file.os) + ",1," + file.name + "," + hash + "," +
                        std::to_string(fs::file_size(path)) + ",1," + DownloadUri() + "\n";
        }
        const fs::path sources = folder / "tables";
        fs::create_directories(sources);
        std::ofstream(sources / "resource.csv") << resource;
        for (int t = 1; t < tables; ++t)
            std::ofstream(sources / ("t" + std::string(t < 10 ? "0" : "") + std::to_string(t) + ".csv"))
                << "id,value\n1," << t << "\n";
        auto packed = pack::PackMasterTables(sources, folder / "served/master", GameConfig::ZipPassword());
        ASSERT_TRUE(packed) << packed.Error();
        int32_t id = 0;
        for (const pack::MasterArchive& archive : *packed)
            MasterData::metadataList().emplace_back(++id, archive.name, archive.hash, static_cast<int32_t>(archive.size), 1,
                                                    DownloadUri());
    }

    /// The popup shown, with the batches it makes recorded as they appear.
    void Open() {
        popup = AssetDownload::Create();
        ASSERT_TRUE(popup);
        popup->SetCompletedAction([this] { ++completions; });
        popup->Appear();
    }

    /// Steps until done or the real seconds have passed, noting each new batch: its size and the
    /// percentage the bar shows when it appears.
    bool StepRecording(const std::function<bool()>& done, double seconds = 30) {
        return StepUntil([&] {
            Record();
            return done();
        }, seconds);
    }
    bool Completed() const { return completions > 0; }

    std::vector<std::size_t> batchSizes;
    std::vector<std::string> barAtBatchStart;
    engine::Ref<AssetDownload> popup;
    int completions = 0;

private:
    void Record() {
        for (engine::Object* child : PopupRoot().Children()) {
            const auto* indicator = child->GetComponent<DownloadIndicator>();
            if (!indicator || !indicator->Batch() || !seen_.insert(indicator->Batch()).second) continue;
            batchSizes.push_back(indicator->Batch()->requests.size());
            barAtBatchStart.push_back(popup ? popup->NodeGroup().PercentageText->GetText() : "");
        }
    }
    engine::Object& PopupRoot() { return *runtime.runtime.Find("SystemCanvas/PopupRoot"); }

    /// Held weakly, so that a batch still goes with its indicator. The shared state a weak handle keeps
    /// is never reused, so a new batch at a destroyed one's address still counts as new.
    std::set<std::weak_ptr<DownloadBatch>, std::owner_less<>> seen_;
};

}  // namespace content_download_test
