/*
 * Builds the whole client around a friend screen: master data, resident bundles, component
 * registry, base scene, native bridge and a signed-in session against the development server.
 * Tests derive from the fixture, open a screen, drive it with the click helpers and wait with
 * Settle or WaitFor, which step the runtime until requests have finished. What the client sent is
 * read back from the server with Bodies. Much of the state is global, so SetUp and TearDown depend
 * on their order. The server can also be given a temporary copy of its data with a chosen number
 * of followed players.
 */
#pragma once
// The profile, the friend lists and the friend search on the base scene with the sample bundles,
// signed in to the development server on loopback, whose "friend/list" fixture gives the other
// players; a test may ask for a fixture of its own number of followed players.

#include "PossessionRows.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/MessageRouter.h"
#include "engine/Object.h"
#include "events/challenge/ChallengeViews.h"
#include "events/challengelist/ChallengeList.h"
#include "events/present/ReceiveResultPopups.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendSearch.h"
#include "home/friends/HomeFriendsViews.h"
#include "home/friends/Profile.h"
#include "net_request/RequestRoadFixture.h"
#include "platform/FakeNative.h"
#include "script/ScriptComponents.h"
#include "sdk/core/NativeBridge.h"
#include "shell/BaseScene.h"
#include "shell/InputListener.h"
#include "shell/ShellControls.h"
#include "shell/ViewActionScripts.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace friend_screens_test {

// The constructor's count picks the data: the default -1 keeps the sample fixture, 0 gives an
// empty followed list, and a larger number gives that many players.
class FriendScreensFixture : public net_request_test::RequestRoadFixture {
protected:
    static constexpr int SectionFrames = 3;
    /// Players of the sample fixture: followed by a new user, and only recommended.
    static constexpr const char* FollowedPlayer = "500000101";
    static constexpr const char* RecommendedPlayer = "500000201";

    /// With a count, the followed players of the fixture are that many copies of its first one.
    explicit FriendScreensFixture(int followedPlayers = -1) : followedPlayers_(followedPlayers) {}

    void SetUp() override {
        // Checked before anything is built, so a skipped test leaves nothing to undo; TearDown
        // makes the same check because it runs after a skip as well.
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        // Done before the base SetUp, so that serverData already names the copy when the base
        // runs. The assert wrapper is needed since a fatal failure inside a helper only ends the
        // helper.
        if (followedPlayers_ >= 0) {
            ASSERT_NO_FATAL_FAILURE(WriteServerData());
        }
        RequestRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        // Comes after the base SetUp, so the test starts from just the characters and constants
        // added below.
        MasterData::Reset();
        // The characters the fixture's players lead with.
        for (int32_t chara : {10001, 10002, 10003, 10004}) possession_rows::AddChara(chara, 100, Attribute::Fire);
        for (const char* constant : {"AWAKE_CHARA_BASE_RATE_1", "AWAKE_CHARA_BASE_RATE_2", "AWAKE_CHARA_BASE_RATE_3"})
            possession_rows::SetConstant(constant, "10");
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        SetViewActionScripts(&scripts);
        InputListener::Reset();
        // The component types are registered before BuildBaseScene puts the scene together from
        // them.
        engine::ComponentRegistry& registry = runtime.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterShellControls(registry);
        RegisterShellViews(registry);
        RegisterScriptComponents(registry);
        RegisterUiViews(registry);
        RegisterChallengeViews(registry);
        RegisterEventsPresentViews(registry);
        RegisterEventsChallengeListViews(registry);
        RegisterHomeFriendsViews(registry);
        runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime.runtime);
        // The bridge is given a pointer to a member of this fixture, so TearDown has to take it
        // out again before the fixture is destroyed. The same holds for the view action scripts.
        Tessera::NativeBridge::Install(&native);
        ASSERT_NO_FATAL_FAILURE(SignIn());
        // Set after signing in, so that nothing the sign-in stores can replace it.
        SaveData::IsBeginner() = false;
    }
    void TearDown() override {
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) return;
        // The scene goes first, and one more step runs while the bridge, the scripts and the
        // bundle cache are still in place for objects that are on their way out.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.Destroy(*root);
        runtime.Step();
        Tessera::NativeBridge::Install(nullptr);
        RequestRoadFixture::TearDown();
        AssetBundleCache::Reset();
        SetViewActionScripts(nullptr);
        InputListener::Reset();
        MasterData::Reset();
        // Empty unless a count was given, so a test on the sample data deletes nothing.
        if (!serverData.empty()) std::filesystem::remove_all(serverData);
    }

    /// Steps until no request waits and the condition holds.
    bool Settle(const std::function<bool()>& condition) {
        // The condition is not evaluated while a network indicator is shown, so it may read data
        // that an answer fills in. The result is false if the limit passes first.
        return StepUntil([&] { return !NetworkIndicator::AnyShown() && condition(); }, 20);
    }
    /// The popup on top with its listener, once it stands.
    template <typename T>
    T* WaitFor() {
        T* found = nullptr;
        StepUntil(
            [&] {
                // Searched anew on each pass, so a popup that is replaced during the wait is not
                // held by an old pointer. Null means that no T was found.
                found = runtime.runtime.FindObjectOfType<T>();
                return found && found->GetInputListener() && !NetworkIndicator::AnyShown();
            },
            20);
        return found;
    }
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        // Raises the button's event directly, without pointer input. A failed assert ends only
        // this helper, and the calling test goes on unless it checks for fatal failures.
        button->OnClick().Raise();
    }
    static void ClickObject(const engine::Ref<engine::Object>& node) {
        ASSERT_TRUE(node);
        engine::Button* button = node->GetComponent<engine::Button>();
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    /// The bodies the server saw on the path, in order.
    std::vector<nlohmann::json> Bodies(const std::string& path) {
        httplib::Client client(Host, server->Port());
        const auto answer = client.Get("/control/requests");
        std::vector<nlohmann::json> bodies;
        // No answer from the server gives an empty list, the same result as no request on the
        // path.
        if (!answer) return bodies;
        // Each body is logged as a string of JSON, hence the second parse. An entry without a body
        // counts as "{}" and so still adds to the number of requests.
        for (const auto& entry : nlohmann::json::parse(answer->body, nullptr, false))
            if (entry.value("path", "") == path) bodies.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false));
        return bodies;
    }
    /// The node names of the message popups opened so far.
    std::vector<std::string> Messages() const {
        std::vector<std::string> nodes;
        for (const auto& opened : seams.popups.opened) nodes.push_back(opened.popup.node);
        return nodes;
    }
    /// A record of a player of the fixture, as a list answer gives it.
    static std::shared_ptr<SaveFriendDetail> Record(const std::string& searchId, FriendStatus status) {
        // Exists in memory only and is not added to SaveData. The name follows from the id:
        // "500000101" becomes "P500000101".
        auto record = std::make_shared<SaveFriendDetail>();
        record->FriendMaster->SearchId = searchId;
        record->FriendMaster->Name = "P" + searchId;
        record->FriendStatus = status;
        return record;
    }

    ViewActionScripts scripts{SectionFrames};
    engine::MessageRouter router;
    // Declared after the router it is built with, as members are initialised in the order of
    // declaration.
    platform::FakeNative native{router};

private:
    void WriteServerData() {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(source);
        namespace fs = std::filesystem;
        // Process id and test name keep tests that run at the same time out of each other's
        // directories.
        const fs::path target = fs::temp_directory_path() / ("friend_screens_" + std::to_string(::getpid()) + "_" +
                                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(target);
        // The whole server data is copied, so the other answers stay available and the source tree
        // is not changed.
        fs::copy(fs::path(source) / "data/devserver", target, fs::copy_options::recursive);
        const fs::path list = target / "api/friend/list.json";
        nlohmann::json fixture = nlohmann::json::parse(std::ifstream(list));
        // Copied out before the list is overwritten below. The source fixture needs at least one
        // followed player, as at(0) throws on an empty array.
        const nlohmann::json first = fixture["FollowListOrderLoginAt"].at(0);
        nlohmann::json followed = nlohmann::json::array();
        // A count of 2 gives search ids 600000001 and 600000002, ids 8001 and 8002 and names "F1"
        // and "F2". FollowedPlayer's id is therefore no longer in this list.
        for (int i = 1; i <= followedPlayers_; ++i) {
            nlohmann::json player = first;
            player["FriendMaster"]["search_id"] = std::to_string(600000000 + i);
            player["FriendMaster"]["id"] = std::to_string(8000 + i);
            player["FriendMaster"]["name"] = "F" + std::to_string(i);
            player["FriendStatus"] = "1";
            followed.push_back(player);
        }
        fixture["FollowListOrderLoginAt"] = followed;
        for (nlohmann::json& recommended : fixture["RecommendList"]) recommended["FriendStatus"] = "0";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the server can read it.
        std::ofstream(list) << fixture.dump();
        serverData = target.string();
    }

    int followedPlayers_;
};

}  // namespace friend_screens_test
