/*
 * Sets up a signed-in client with a built base scene, so that tests can open the challenge list
 * popup and drive it frame by frame. SetUp fills the static registries and master data, registers
 * the views, builds the scene and signs in; TearDown takes this down again in a fixed order. The
 * helpers follow one pattern: raise a click or open a popup, step the runtime until a condition
 * holds, then look at the popup or at the requests the server recorded.
 */
#pragma once
// The challenge list's views on the base scene with the sample bundles, signed in to the development
// server on loopback: its scripted challenges answer the list, receive and equip calls.

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "events/challenge/ChallengeViews.h"
#include "events/challengelist/ChallengeList.h"
#include "events/present/ReceiveResultPopups.h"
#include "net/RewardRecords.h"
#include "net_request/RequestRoadFixture.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterManager.h"
#include "script/ScriptComponents.h"
#include "shell/BaseScene.h"
#include "shell/InputListener.h"
#include "shell/PopupSurroundings.h"
#include "shell/ShellControls.h"
#include "shell/SystemMessages.h"
#include "shell/TutorialWait.h"
#include "shell/ViewActionScripts.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace challenge_list_test {

class ChallengeListFixture : public net_request_test::RequestRoadFixture {
protected:
    static constexpr int SectionFrames = 3;
    /// The item and the material the scripted rewards give.
    static constexpr int32_t RewardItemId = 3;
    static constexpr int32_t RewardMaterialId = 40001;

    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // The skip leaves before the base SetUp has run, and gtest still calls TearDown, which is
        // why TearDown looks at the same variable first.
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        RequestRoadFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        MasterData::Reset();
        MasterData::itemList().insert_or_assign(RewardItemId,
                                                std::make_shared<MasterItem>(RewardItemId, "Coin", ItemType::Key, ""));
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        SetViewActionScripts(&scripts);
        InputListener::Reset();
        // Registration comes before BuildBaseScene and the Create calls below, which put
        // components on objects.
        engine::ComponentRegistry& registry = runtime.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterShellControls(registry);
        RegisterShellViews(registry);
        RegisterScriptComponents(registry);
        RegisterUiViews(registry);
        RegisterChallengeViews(registry);
        RegisterEventsPresentViews(registry);
        RegisterEventsChallengeListViews(registry);
        runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime.runtime);
        runtime.Create("CharaMotionSpriteResouces").AddComponent<CharaMotionSpriteResouces>();
        runtime.Create("CharacterManager").AddComponent<CharacterManager>();
        ASSERT_NO_FATAL_FAILURE(SignIn());
        SaveData::IsBeginner() = false;
    }
    void TearDown() override {
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) return;
        // The scene is destroyed and one frame stepped while the server, the bundles and the
        // installed scripts are still there; they are released afterwards.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.Destroy(*root);
        runtime.Step();
        RequestRoadFixture::TearDown();
        AssetBundleCache::Reset();
        // The installed pointer refers to this fixture's own member, so it must be cleared before
        // the fixture goes away.
        SetViewActionScripts(nullptr);
        SetPopupSurroundings(nullptr);
        SetSystemMessages(nullptr);
        SetTutorialWait(nullptr);
        InputListener::Reset();
        MasterData::Reset();
    }

    /// The popup created and shown, stepped until its first page has appeared.
    ChallengeList* Open(ChallengeListForm form) {
        ChallengeList* list = ChallengeList::Create(form);
        EXPECT_TRUE(list);
        if (!list) return nullptr;
        list->Appear();
        EXPECT_TRUE(WaitSettled(*list));
        return list;
    }
    /// Steps until no request waits and no page switch runs, with a page shown.
    bool WaitSettled(ChallengeList& list) {
        // The popup may be destroyed while the frames run. The reference then reads as false, and
        // the condition below stays false instead of touching a dead object.
        const engine::Ref<ChallengeList> held(&list);
        return StepUntil(
            [&] {
                return held && !NetworkIndicator::AnyShown() && !held->IsSwitchingPage() && held->PageView() &&
                       !held->PageView()->IsRunningAppearEnumeartor() && held->GetInputListener();
            },
            20);
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step();
    }
    /// A button's click, as its listener hears it.
    static void Click(const engine::Ref<engine::Button>& button) {
        // A fatal assertion here ends Click alone; the calling test runs on, marked as failed.
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    /// The bodies the server saw on the path, in order.
    std::vector<nlohmann::json> Bodies(const std::string& path) {
        // The record is fetched with a separate client, so this query does not pass through the
        // game's own request code. If the fetch fails the result is empty, and a test that expects
        // requests fails on the size.
        httplib::Client client(Host, server->Port());
        const auto answer = client.Get("/control/requests");
        std::vector<nlohmann::json> bodies;
        if (!answer) return bodies;
        for (const auto& entry : nlohmann::json::parse(answer->body, nullptr, false))
            if (entry.value("path", "") == path) bodies.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false));
        return bodies;
    }
    /// The topmost result popup, once it stands.
    ReceiveResultMulti* WaitResult() {
        ReceiveResultMulti* result = nullptr;
        StepUntil(
            [&] {
                // The search is repeated after each step because the popup appears some frames
                // after the answer; having an input listener is the sign that it can be clicked.
                result = runtime.runtime.FindObjectOfType<ReceiveResultMulti>();
                return result && result->GetInputListener();
            },
            20);
        return result;
    }

    ViewActionScripts scripts{SectionFrames};
};

}  // namespace challenge_list_test
