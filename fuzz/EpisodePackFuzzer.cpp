// Episode packs from outside: route templates whose node names come from the bytes, read with the
// episode pack reader and both of its lookups; every name is also read as the route map reads its
// music and picture numbers and its pack path.
//
// Input: lines; a line starting with a tab names a child of the last root child, any other line a root
// child. Every pack holds a script for scenarios 1 to 3.

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "quest/routes/EpisodePackInfo.h"
#include "quest/routes/EpisodeQuest.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

/// Episode 1 (section 1, chapter 1, symbol 1) with groups on routes 0, 0, 1 and 2; quest 10 of group 1
/// is cleared.
struct Episode {
    std::filesystem::path builtin;
    std::filesystem::path pack;
    Episode() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        MasterData::questEpisode().push_back(std::make_shared<MasterQuestEpisode>(1, 1, 1, 1, 0, "", 0));
        int32_t id = 1;
        for (const int32_t route : {0, 0, 1, 2}) {
            MasterData::questGroup().push_back(std::make_shared<MasterQuestGroup>(id, 1, route, "", 1, 1, RouteUnlockType::None));
            MasterData::quest().push_back(std::make_shared<MasterQuest>(id * 10, id, Difficulty::Normal, 0, 0, 0, 0, 0, 0));
            ++id;
        }
        SaveQuestTree::Build();
        SaveData::QuestList().at(10)->cleared = true;
        char pattern[] = "/tmp/episode-pack-fuzzer-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        builtin = pattern;
        pack = builtin / "BuildInAndroid/EpisodeMain/Pack_sc01_ch01_ep01_sym001.assetbundle";
        std::filesystem::create_directories(pack.parent_path());
    }
    ~Episode() {
        std::error_code ignored;
        std::filesystem::remove_all(builtin, ignored);
    }
};

nlohmann::json Node(std::string_view name) { return {{"name", std::string(name)}}; }

std::string RouteTemplate(std::string_view bytes) {
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        if (line.starts_with('\t') && !children.empty()) {
            children.back()["children"].push_back(Node(line.substr(1)));
        } else {
            children.push_back(Node(line));
            children.back()["children"] = nlohmann::json::array();
        }
        start = end + 1;
    }
    return nlohmann::json{{"name", "routes"}, {"children", children}}.dump(-1, ' ', false,
                                                                           nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Episode episode;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<engine::BundleFile> files{{"routes.prefab", "template", "", RouteTemplate(bytes)}};
    for (const char* folder : {"01", "02", "03"})
        files.push_back({std::string(folder) + "/before_anabasis.bytes", "text", "", "<name=A>,line,<end=1>"});
    std::ofstream(episode.pack, std::ios::binary | std::ios::trunc) << engine::BundleArchive::Write(files);

    // A fresh cache, so that no template of an earlier input is kept.
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(episode.builtin));
    const EpisodePackInfo reader(1);
    for (int32_t group = 0; group <= 5; ++group) reader.GetScenarioGroupFromQuestGroup(group);
    reader.GetClearedScenarioGroups();
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view name = bytes.substr(start, end - start);
        EpisodeQuest::NumberPart(name, "bgm");
        EpisodeQuest::PackBundlePath(name);
        start = end + 1;
    }
    return 0;
}
