/*
 * Gives each test a small quest map world made in code, with bundle files written into a temporary
 * folder instead of the sample bundles. SetUp clears the static state, points the bundle cache at
 * the folder, creates the scene objects and adds the rows. A test then writes the episode's pack
 * and calls Open12, which builds the quest tree, opens the route map and runs one step. Extra rows
 * and packs must therefore come before Open12. TearDown clears the same static state while the
 * fixture's members still exist.
 */
#pragma once
// A bare quest map tree with its map character, symbols sym001 to sym013 and episode 12's rows, over
// route map packs the test writes: for the tests that open route maps.

#include "QuestTreeRows.h"
#include "content/AssetBundleCache.h"
#include "content/IAssetBundleBorrowable.h"
#include "content/MasterQuestEpisode.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "quest/QuestComponents.h"
#include "quest/routes/EpisodeQuest.h"
#include "quest/routes/MiniChara.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryData.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quest_testing {

using nlohmann::json;

// Both anchors sit at the middle of the parent, so the position given is an offset from the
// parent's centre. Without children the key is left out altogether.
inline json EpisodeQuestNode(const std::string& name, engine::Vector2 at = {}, json children = json::array()) {
    json node{{"name", name},
              {"components",
               json::array({{{"type", "RectTransform"},
                             {"fields", {{"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"anchoredPosition", {at.x, at.y}}}}}})}};
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

// The icon child is wrapped in an array because children is a list even when it holds a single
// node.
inline json EpisodeQuestPoint(const std::string& name, engine::Vector2 at) {
    return EpisodeQuestNode(name, at, json::array({EpisodeQuestNode("Icon")}));
}

/// A bare quest map tree ("QuestMap" ... "ContentsRoot" with its nodes and the symbols sym001 to
/// sym013) over packs the test writes; episode 12 (main, symbol 12) has group 121 on route 0 and 122
/// and 123 on route 1.
class EpisodeQuestTest : public quest_rows::QuestTreeTest {
protected:
    // The component types are registered before any object or pack is made, so that type names
    // such as RectTransform in the packs are known. The quest tree is not built here, which leaves
    // a test free to add rows of its own first.
    void SetUp() override {
        QuestTreeTest::SetUp();
        EpisodeQuest::Reset();
        TemporaryData::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path()));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());
        engine::Object& map = test.Create("QuestMap");
        engine::Object& content = Chain(map, {"ViewNode", "Scroll View", "Viewport", "Content"});
        // Sits directly under the scrolled content, which Content() relies on when it asks for the
        // parent.
        contentsRoot = &test.Create("ContentsRoot", &content);
        for (const char* name : {"AreaRect", "Route", "Effect", "Popup", "Next"})
            test.Create(name, contentsRoot).AddComponent<engine::RectTransform>();
        symbols = &test.Create("Symbol", contentsRoot);
        for (int32_t id = 1; id <= 13; ++id) {
            engine::Object& symbol = test.Create(fmt::format("sym{:03}", id), symbols);
            symbol.AddComponent<engine::RectTransform>();
            // Gives each symbol a place of its own; sym012, the one of episode 12, lies at (1200,
            // 600).
            symbol.SetLocalPosition({100.0f * id, 50.0f * id, 0});
            symbol.AddComponent<engine::Button>();
            engine::Object& icon = test.Create("Icon", &symbol);
            icon.AddComponent<engine::RectTransform>();
            icon.AddComponent<engine::Image>();
        }
        engine::Object& chara = test.Create(MiniChara::ObjectName, contentsRoot);
        chara.AddComponent<engine::RectTransform>();
        chara.AddComponent<MiniChara>();
        WriteQuestMapPack();
        quest_rows::Symbol(12);
        quest_rows::Episode(12, 1, 1, 12);
        // The order of the rows matters: on route 1, s1 means group 122 and s2 means 123. The
        // quests are 1210, 1220 and 1230.
        for (const auto& [group, route] : {std::pair{121, 0}, {122, 1}, {123, 1}}) {
            quest_rows::Group(group, 12, route);
            quest_rows::Quest(group * 10, group);
        }
    }
    // The borrower still holds the quest map pack at this point, so the cache is reset here,
    // before the members are destroyed.
    void TearDown() override {
        EpisodeQuest::Reset();
        TemporaryData::Reset();
        AssetBundleCache::Reset();
        QuestTreeTest::TearDown();
    }

    // Creates each name under the one before it and returns the last object; an empty list returns
    // the root itself.
    engine::Object& Chain(engine::Object& root, std::initializer_list<const char*> names) {
        engine::Object* at = &root;
        for (const char* name : names) {
            at = &test.Create(name, at);
            at->AddComponent<engine::RectTransform>();
        }
        return *at;
    }

    /// The route map's spot, framed back button and start image; lent for the test.
    void WriteQuestMapPack() {
        const auto spot = EpisodeQuestNode("RouteSpot");
        // A copy of the plain node, so that the image is added to the spot's template alone.
        json image = spot;
        image["components"].push_back({{"type", "Image"}});
        const std::vector<engine::BundleFile> files{{"RouteSpot.prefab", "template", "", image.dump()},
                                                    {"RouteBackButton2.prefab", "template", "", EpisodeQuestNode("RouteBackButton2").dump()},
                                                    {"StartImage.prefab", "template", "", EpisodeQuestNode("StartImage").dump()}};
        const auto file = folder.Path() / "BuildInAndroid/UiScene/Pack_QuestMap.assetbundle";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << engine::BundleArchive::Write(files);
        // The file has to be complete before the loan. A failure here leaves only this function,
        // but gtest then skips the test body.
        ASSERT_TRUE(AssetBundleCache::LendAssetBundle(EpisodeQuest::QuestMapBundle, borrower));
    }

    // The pack name must start with "Download/", whose nine characters are cut off to get the path
    // below BuildInAndroid. The children become those of the routes template, in the order given.
    void WritePack(const std::string& pack, json children) const {
        const json root{{"name", "routes"}, {"children", std::move(children)}};
        const std::vector<engine::BundleFile> files{{"routes.prefab", "template", "", root.dump()}};
        const auto file = folder.Path() / "BuildInAndroid" / (pack.substr(9) + ".assetbundle");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << engine::BundleArchive::Write(files);
    }
    /// Episode 12's pack with route 1 from start over the points of groups 122 and 123 to the end.
    void WriteEpisode12(const std::string& order = "Order") const {
        WritePack("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym012",
                  json::array({EpisodeQuestNode(order),
                               EpisodeQuestNode("route1", {}, json::array({EpisodeQuestPoint("start", {-100, 0}),
                                                                           EpisodeQuestPoint("p1_s1", {0, 40}),
                                                                           EpisodeQuestPoint("p2_s2", {60, 40}),
                                                                           EpisodeQuestPoint("end", {100, 0})}))}));
    }
    // Reads the built tree, so the id must have a row and SaveQuestTree::Build must have run, as
    // Open12 does first.
    const MasterQuestEpisode& Master(int32_t id) const { return *quest_rows::EpisodeNode(id)->master; }
    // Returns what Create gave without checking it; the single step gives the new view its first
    // update.
    EpisodeQuest* Open12() {
        SaveQuestTree::Build();
        EpisodeQuest* view = EpisodeQuest::Create(Master(12));
        test.Step();
        return view;
    }

    // Expects an Icon child with an image, as SetUp gives the symbols.
    static float IconAlpha(const engine::Object& symbol) { return symbol.Find("Icon")->GetComponent<engine::Image>()->Alpha(); }
    engine::Object& Content() const { return *contentsRoot->Parent(); }

    // Declared before the runtime and so destroyed after it: the files outlast the objects made
    // from them.
    TempFolder folder;
    testing_support::TestRuntime test;
    // An empty borrower whose only task is to keep the quest map pack lent while a test runs.
    struct Borrower : IAssetBundleBorrowable {
    } borrower;
    // Both pointers refer to objects of the runtime's tree and own nothing.
    engine::Object* contentsRoot = nullptr;
    engine::Object* symbols = nullptr;
};

}  // namespace quest_testing
