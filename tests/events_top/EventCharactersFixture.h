/*
 * Gives popup tests a running base scene and a signed-in user whose data exists twice: on the
 * local server and in the static SaveData. Set-up loads the bundles, registers the component
 * types, builds the scene, signs in and then copies the answer to "user/data" into SaveData. A
 * test can then join the event, move both clocks past its end, press buttons, and compare the team
 * rows in SaveData with those the server reports through its control paths. SaveData, MasterData,
 * the bundle cache and the view scripts are static, so they outlive a test unless they are reset.
 */
#pragma once
// The event characters' popups on the base scene with the sample bundles, signed in to the development
// server on loopback, whose sample master gives event 1 its reward character; the mirror holds the
// user's characters, teams and current team as the server has them.

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/MasterRewardCharacter.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "net/ResponseData.h"
#include "net/RosterRecords.h"
#include "net_request/RequestRoadFixture.h"
#include "script/ScriptComponents.h"
#include "shell/BaseScene.h"
#include "shell/InputListener.h"
#include "shell/ShellControls.h"
#include "shell/ViewActionScripts.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/PossessionOverwrites.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace event_characters_test {

class EventCharactersFixture : public net_request_test::RequestRoadFixture {
protected:
    static constexpr int SectionFrames = 3;
    static constexpr int32_t JoinPeriod = 1;
    static constexpr int32_t JoiningChara = 10007;
    /// Event 1's end in the sample periods.
    static constexpr const char* PeriodEnd = "2027-01-15 15:00:00";

    // The order matters: the master rows and resident bundles are in place before the scene is
    // built, and the scene before signing in. Without the bundle variable the test is skipped
    // before anything starts.
    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        // Set before the base set-up runs, so the path is already there for the server it brings
        // up.
        if (source) serverMasters = (std::filesystem::path(source) / "data/sample/master").string();
        RequestRoadFixture::SetUp();
        // A fatal failure inside the base set-up returns from that function alone, so it has to be
        // checked here to stop this one too.
        if (HasFatalFailure()) return;
        MasterData::Reset();
        for (const int32_t id : {10001, 10002, 10003, 10004, JoiningChara}) {
            MasterChara::Columns columns;
            columns.id = id;
            columns.name = "キャラ" + std::to_string(id);
            columns.voice_actor = "声優" + std::to_string(id);
            columns.max_level = 50;
            MasterData::charaList().insert_or_assign(id, std::make_shared<const MasterChara>(columns));
        }
        // The awakening rates the character records read.
        for (const char* name : {"AWAKE_CHARA_BASE_RATE_1", "AWAKE_CHARA_BASE_RATE_2", "AWAKE_CHARA_BASE_RATE_3"})
            MasterData::gameConstant()[name] = std::make_shared<MasterGameConstant>(name, "0");
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        // Hands out a pointer to a member of this fixture, so TearDown must take it back before
        // the fixture is destroyed.
        SetViewActionScripts(&scripts);
        InputListener::Reset();
        engine::ComponentRegistry& registry = runtime.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterShellControls(registry);
        RegisterShellViews(registry);
        RegisterScriptComponents(registry);
        RegisterUiViews(registry);
        runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime.runtime);
        ASSERT_NO_FATAL_FAILURE(SignIn());
        // Read after SignIn, which is when the id is known for this host. ServerMembers sends it
        // to name the user whose state it wants.
        searchId = Tessera::Accounts::StoredPreferences::GetString(std::string("SearchId_") + Host);
        ASSERT_NO_FATAL_FAILURE(LoadMirror());
    }
    // GoogleTest runs TearDown even after a skip in SetUp, so the same variable is tested again to
    // avoid undoing what was never set up.
    void TearDown() override {
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) return;
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.Destroy(*root);
        // One frame after destroying the roots, while the scripts, listener, bundles and master
        // rows that views may still use are in place.
        runtime.Step();
        RequestRoadFixture::TearDown();
        AssetBundleCache::Reset();
        SetViewActionScripts(nullptr);
        InputListener::Reset();
        MasterData::Reset();
    }

    /// The server's characters, teams and current team in the mirror.
    void LoadMirror() {
        auto data = Call("user/data");
        ASSERT_TRUE(data->ReceivedData());
        const net::wire::ResponseData& answer = *data->ReceivedData();
        // Both character lists are emptied first, so characters the server no longer sends don't
        // stay behind.
        SaveData::CharacterList().clear();
        SaveData::EventEndCharacterList().clear();
        PossessionOverwrites::OverwriteCharacterList(answer.UserCharacterList);
        SaveData::PartyList().clear();
        for (const auto& row : answer.UserPartyList) SaveData::PartyList().push_back(std::make_shared<SaveParty>(row));
        SaveData::User() = std::make_shared<SaveUser>(answer.UserMaster);
    }
    /// "event/setJoin" of event 1 with its answer merged; the joined character's user id.
    int32_t Join() {
        // The call must return a value, so a failure is recorded with EXPECT, not ASSERT, and 0 is
        // returned. An answer without characters gives 0 too, so a caller should check for it.
        auto joined = Call("event/setJoin", nlohmann::json{{"QuestEventPeriodId", JoinPeriod}}.dump());
        EXPECT_TRUE(joined->ReceivedData());
        if (!joined->ReceivedData() || joined->ReceivedData()->UserCharacterList.empty()) return 0;
        PossessionOverwrites::OverwriteCharacterList(joined->ReceivedData()->UserCharacterList);
        return std::stoi(joined->ReceivedData()->UserCharacterList.front().id.value_or("0"));
    }
    /// The server's and the mirror's clock a day past event 1's end.
    void PassThePeriodsEnd() {
        const auto end = TryParseDateTime(PeriodEnd);
        ASSERT_TRUE(end);
        // One day past the end, which is 2027-01-16 15:00:00, in whole seconds.
        const auto target = std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(end->time_since_epoch())) +
                            std::chrono::hours(24);
        // The server is given a distance from the real clock, not a time. If the real clock reads
        // 14:00:00 on the target day, the offset is 3600; past the target it is negative.
        const auto offset = std::chrono::duration_cast<std::chrono::seconds>(target - std::chrono::system_clock::now());
        ASSERT_EQ(PostAndWait(GameConfig::GetBaseUrl() + "control/clock",
                              nlohmann::json{{"offsetSeconds", offset.count()}}.dump()),
                  200);
        // The mirror takes the time itself, so both sides agree that the event has ended.
        SaveData::ServerTime() = *end + std::chrono::hours(24);
    }
    /// The team rows' member ids as the mirror holds them, in list order.
    static std::vector<int32_t> MirrorMembers() {
        std::vector<int32_t> members;
        for (const auto& row : SaveData::PartyList()) members.push_back(row->user_character_id);
        return members;
    }
    /// The server's team rows' character ids, "" for none, in its order.
    std::vector<std::string> ServerMembers() {
        httplib::Client client(Host, server->Port());
        const auto answer =
            client.Post("/control/user", nlohmann::json{{"searchId", searchId}}.dump(), "application/json");
        std::vector<std::string> members;
        if (!answer) return members;
        const auto state = nlohmann::json::parse(answer->body, nullptr, false);
        if (!state.is_object()) return members;
        for (const auto& row : state["UserData"]["UserPartyList"])
            members.push_back(row.value("user_character_id", nlohmann::json()).is_string()
                                  ? row["user_character_id"].get<std::string>()
                                  : "");
        return members;
    }
    /// The bodies the server saw on the path, in order.
    std::vector<nlohmann::json> Bodies(const std::string& path) {
        httplib::Client client(Host, server->Port());
        const auto answer = client.Get("/control/requests");
        std::vector<nlohmann::json> bodies;
        if (!answer) return bodies;
        for (const auto& entry : nlohmann::json::parse(answer->body, nullptr, false))
            if (entry.value("path", "") == path)
                bodies.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false));
        return bodies;
    }
    // Raises the click handlers directly, with no pointer input, so the button's position and
    // whatever covers it play no part.
    static void Click(const engine::Ref<engine::Object>& node) {
        engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }

    ViewActionScripts scripts{SectionFrames};
    std::string searchId;
};

}  // namespace event_characters_test
