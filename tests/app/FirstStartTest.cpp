// A new player's first start from the splash to the home scene, driven by frames and taps only, and
// the second start of the same device, and what the logged-in client reaches through the seams it
// registered; the agreement screen is a stand-in that agrees at once.
#include "ClientLoginFixture.h"

#include "battle/flow/Battle.h"
#include "battle/flow/PauseMenu.h"
#include "battle/flow/PauseMenuInputListener.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"

#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "content/MasterData.h"
#include "content/ResourceEnums.h"
#include "content/SaveResourceMetadata.h"
#include "content/SoundManager.h"
#include "content/Thum256x256TextureResource.h"
#include "devserver/core/ContentCatalogue.h"
#include "engine/Bundle.h"
#include "events/top/EventQuestResultExpire.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/ResultScreens.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/storage/BindablePreferences.h"
#include "sdk/storage/SceneCache.h"
#include "sdk/storage/SceneTransitionSupport.h"
#include "shell/AchievementManager.h"
#include "shell/PopupSurroundings.h"
#include "shell/SystemMessages.h"
#include "state/GameConfig.h"
#include "content/MasterQuestGroup.h"
#include "gacha/Gacha.h"
#include "gacha/GachaRoot.h"
#include "home/ExpApGauge.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/routes/EpisodePackInfo.h"
#include "quest/routes/ScenarioGroup.h"
#include "state/progress/QuestProgressClock.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "content/download/AssetDownload.h"
#include "content/download/DownloadIndicator.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/ScriptedInputSource.h"
#include "engine/Text.h"
#include "sdk/accounts/StoredPreferences.h"
#include "engine/RectTransform.h"
#include "home/MainMenu.h"
#include "home/MainMenuLeftArea.h"
#include "home/MainMenuRightArea.h"
#include "home/MyPage.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "battle/flow/ScrollBgManager.h"
#include "shell/InputListener.h"
#include "shell/CommonPopup.h"
#include "shell/NetworkIndicatorPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/AccountScreens.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/scenes/Title.h"
#include "shell/scenes/UserName.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/EffectWaitingAnimation.h"
#include "script/GachaPort.h"
#include "shell/TimeUtil.h"
#include "engine/FramePhase.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

namespace fs = std::filesystem;
using Scene = SceneList::Scene;
using Tessera::Accounts::StoredPreferences;

/// Whether `expected` appears in `paths` in this order (other paths may lie between).
bool InOrder(const std::vector<std::string>& paths, const std::vector<std::string>& expected) {
    // The search position only moves forward, so each expected path must lie after the match
    // before it. With paths {a, b, a}, the expected list {a, a} matches at 0 and 2, while {b, b}
    // fails because the second search starts past the only b. An empty expected list is in order
    // by definition.
    auto at = paths.begin();
    for (const std::string& path : expected) {
        at = std::find(at, paths.end(), path);
        if (at == paths.end()) return false;
        // Stepping past the match makes a path listed twice need two separate requests.
        ++at;
    }
    return true;
}

// An absent path gives paths.size(), not -1. A caller that indexes with the result must check it
// against the size first, and a less-than comparison of two results proves an order only where the
// right-hand path is known to be present.
std::ptrdiff_t IndexOf(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) - paths.begin();
}

// Adds popup helpers, a per-frame recorder of the request indicators and a collector of error
// lines to the login fixture. The test framework builds a new fixture for each test, so the
// recorded icons and the collector start empty every time.
class FirstStartTest : public app_test::ClientLoginFixture {
protected:
    /// The topmost active message popup, on the error root or the popup root.
    static CommonPopup* MessagePopup() {
        // The error root is searched first, so an error popup is returned ahead of an ordinary one
        // when both are open.
        for (engine::Object* root : {PopupBase::ErrorParentNode(), PopupBase::ParentNode()}) {
            if (!root) continue;
            for (CommonPopup* popup : root->GetComponentsInChildren<CommonPopup>())
                if (popup->GetObject().ActiveInHierarchy()) return popup;
        }
        return nullptr;
    }
    // Joins every text part below the active node with a newline after each, so a test can look
    // for a word or number without knowing which label holds it. A popup with no active node gives
    // an empty string.
    static std::string TextOf(CommonPopup& popup) {
        std::string text;
        if (engine::Object* node = popup.ActiveNode())
            for (auto* part : node->GetComponentsInChildren<engine::Text>()) text += part->GetText() + "\n";
        return text;
    }
    // The ASSERT macros need a void function and leave only this helper when they fail; a caller
    // that must stop as well has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    void TapOk(CommonPopup& popup) {
        engine::Object* node = popup.ActiveNode();
        ASSERT_NE(node, nullptr);
        engine::Button* ok = nullptr;
        // The loop has no early exit, so the last button with the OK name is the one tapped.
        for (engine::Button* button : node->GetComponentsInChildren<engine::Button>())
            if (button->GetObject().Name() == CommonPopup::OkButtonName) ok = button;
        ASSERT_NE(ok, nullptr) << "the popup has an OK button";
        // Frames run between finding the button and tapping it, so the tap goes to the place the
        // button has after them and not to where it stood when the popup was found.
        app->Step(15);
        TapOn(ok->GetObject());
    }

    /// A request indicator's waiting effect as seen in the frames it was shown.
    struct IndicatorIcon {
        // Tells the indicators apart from frame to frame: the recorder compares it with each view
        // it meets.
        engine::Ref<NetworkIndicatorPopup> view;
        bool carriesEffect = false;
        float handedTime = 0;  // the motion time the indicator was built with
        // The first time is -1 when the view had no effect body on first sight, and the last time
        // stays 0 until a body is seen.
        float firstTime = 0, lastTime = 0;
    };
    /// Notes, after every frame, each request indicator's waiting effect.
    void WatchIndicatorIcons() {
        // The hook keeps a pointer to the fixture and writes into its icons, so the fixture has to
        // outlive the frames of the runtime it is added to.
        app->Runtime().AddPhaseHook(engine::FramePhase::Render, [this] {
            engine::Object* root = PopupBase::ParentNode();
            if (!root) return;
            for (NetworkIndicatorPopup* view : root->GetComponentsInChildren<NetworkIndicatorPopup>(true)) {
                engine::Object* position = view->IconPosition();
                const auto* body = position ? position->GetComponentInChildren<CharacterBodyImage>(true) : nullptr;
                // One entry is kept per view, in the order of first sight. That order is what lets
                // a test compare each indicator with the one before it.
                auto seen = std::find_if(icons.begin(), icons.end(), [&](const IndicatorIcon& icon) { return icon.view == view; });
                if (seen == icons.end()) {
                    // This is judged once, in the first frame the view is seen: the body must
                    // exist, its character and motion must both be the effect, the motion must
                    // repeat and a sprite must already be set. A picture that arrived a frame late
                    // would leave the flag false for good.
                    IndicatorIcon icon{view, body && body->CharaName() == "e10999" && body->getMotionName() == "e10999" &&
                                                 body->GetMotionRepeat(false) && body->Image()->GetSprite(),
                                       NetworkIndicator::LastAnimationTime()};
                    icon.firstTime = body ? body->MotionSecTime() : -1;
                    // The insertion may move the vector's storage, so the iterator is taken anew
                    // from its result before the line below writes through it.
                    seen = icons.insert(icons.end(), icon);
                }
                // Overwritten in every frame, so once the view is gone this holds the motion time
                // of the last frame it was seen in.
                if (body) seen->lastTime = body->MotionSecTime();
            }
        });
    }

    void WatchFirstClient() override { WatchIndicatorIcons(); }

    /// The error lines logged while it lives; it goes with the fixture, after TearDown has stopped the
    /// client's threads.
    class ErrorLines {
    public:
        // The sink holds a pointer to this object. That is why the destructor takes the sink away
        // and copying is forbidden: a sink left behind would write into a destroyed string.
        ErrorLines() {
            engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
                if (level != engine::LogLevel::Error) return;
                // Lines can come from the client's threads as well as the test's own, and the lock
                // keeps the text and its newline together.
                std::lock_guard lock(mutex_);
                (lines_ += line) += '\n';
            });
        }
        ~ErrorLines() { engine::SetLogSink({}); }
        ErrorLines(const ErrorLines&) = delete;
        ErrorLines& operator=(const ErrorLines&) = delete;
        // Returns a copy made under the lock, so the caller can compare it while other threads go
        // on logging.
        std::string Lines() {
            std::lock_guard lock(mutex_);
            return lines_;
        }

    private:
        std::mutex mutex_;
        std::string lines_;
    };

    // Filled by the render hook, one entry per indicator in order of appearance.
    std::vector<IndicatorIcon> icons;
    // Empty until a test emplaces it, so the log sink is left alone in tests that do not judge the
    // error lines.
    std::optional<ErrorLines> errorLines;
};

TEST_F(FirstStartTest, ANewPlayerRegistersDownloadsAndReachesHomeAndTheSecondStartOnlyLogsIn) {
    // A new player's way home logs no error: every table, bundle, picture and script it asks for is there.
    errorLines.emplace();
    // A failed ASSERT inside a helper returns only from that helper. The wrapper ends the test
    // too, where it would otherwise go on with a client that never reached home.
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // Compared here, right after the arrival, so lines logged during the second start further down
    // are not part of this check.
    EXPECT_EQ(errorLines->Lines(), "");
    ASSERT_NE(Thum256x256TextureResource::Instance(), nullptr) << "the start scene carries the thumbnail set";
    EXPECT_TRUE(Thum256x256TextureResource::Instance()->IsLoadEnd());
    EXPECT_NE(Thum256x256TextureResource::Instance()->getSprite("i00002"), nullptr);
    EXPECT_TRUE(downloadPopupSeen);
    EXPECT_TRUE(boardSeen) << "the first login bonus call of the day grants one";
    EXPECT_GT(indicatorFrames, 0) << "the login's calls ran behind the indicator";
    EXPECT_EQ(accounts.agreements, 1);
    EXPECT_FALSE(MasterData::metadataList().empty()) << "the master list was read";

    // The paths are derived from this one snapshot, so an index into the paths names the same
    // entry in the requests.
    const auto requests = Requests();
    const auto paths = Paths(requests);
    EXPECT_TRUE(InOrder(paths, {"other/term", "user/regist", "user/login", "push_notification/setToken",
                                "master/list", "user/data", "quest/resume", "user/loginBonus", "present/badge"}))
        << testing::PrintToString(paths);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user/regist"), 1) << "the second tap on decide sent nothing";
    const auto login = IndexOf(paths, "user/login");
    // Guards the indexing below, since an absent login would give an index one past the last
    // request.
    ASSERT_LT(login, static_cast<std::ptrdiff_t>(requests.size()));
    const auto& headers = requests[login]["headers"];
    for (const char* header : {"X-SEARCH-ID", "X-AUTH-COUNT", "X-AUTHORIZATION", "X-MASK-DATA"})
        EXPECT_TRUE(headers.contains(header)) << header;
    // The default of "0" makes a missing header fail in the same way as a header that really
    // carries 0.
    EXPECT_NE(headers.value("X-SEARCH-ID", "0"), "0") << "the search id registration gave";

    // Every download lies between the master list and the user data, and every listed table came.
    const auto masterList = IndexOf(paths, "master/list"), userData = IndexOf(paths, "user/data");
    std::size_t downloads = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!paths[i].starts_with("download/")) continue;
        ++downloads;
        // Both bounds are strict and are checked per download, so a failure names the very file
        // that came too early or too late.
        EXPECT_GT(static_cast<std::ptrdiff_t>(i), masterList) << paths[i];
        EXPECT_LT(static_cast<std::ptrdiff_t>(i), userData) << paths[i];
    }
    // Only the tables came: the content list names every bundle and cue sheet at the version of the
    // built-in copies, so none is due.
    EXPECT_EQ(downloads, MasterData::metadataList().size());
    // Keys are the type's name, a slash and the file's name. The set drops duplicates, so the size
    // checked below counts distinct files.
    std::set<std::string> listed;
    for (const auto& row : MasterData::resourceList()) listed.insert(ResourceEnumsName(row.Type()) + "/" + row.Name());
    EXPECT_GT(listed.size(), 100u);
    for (const char* file : {"UiScene/Pack_MyPage.assetbundle.bytes", "Se/battle.acb.bytes"})
        EXPECT_TRUE(listed.contains(file)) << file;
    EXPECT_TRUE(SaveResourceMetadata::NameCache().empty()) << "no content file was recorded";

    // Every indicator carries the repeating effect, and each takes the motion on from where the one
    // before it stopped: the time handed on is the last time seen plus a step, within a step (or a
    // step or two from the start when the motion stood at its end, where it restarts without
    // advancing), and the effect starts at the time handed to it (or restarts, when that lies past the
    // end, before it is first seen).
    ASSERT_GE(icons.size(), 5u);
    // The slack is one step plus a small allowance for float rounding, because a frame may fall
    // between the hook's sample and the moment the time is handed on.
    const float step = TimeUtil::AnimationTimestep(), slack = step + 1e-4f;
    // The motion's length is 24 frame times; a time at or past it counts as standing at the end.
    const float length = 8 * 3 * CharacterBodyImage::FrameTime;
    const auto near = [slack](float a, float b) { return std::abs(a - b) <= slack; };
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const IndicatorIcon& icon = icons[i];
        EXPECT_TRUE(icon.carriesEffect) << "indicator " << i;
        // Two starts are accepted. Taking a step of 0.02 and a length of 1 as an example, an
        // indicator handed 0.50 must first show about 0.48 to 0.52, while one handed 1.01 may also
        // show exactly 0 because the motion has wrapped round.
        EXPECT_TRUE(near(icon.firstTime, icon.handedTime) || (icon.handedTime >= length && icon.firstTime == 0))
            << "indicator " << i << " starts at " << icon.firstTime << ", handed " << icon.handedTime;
        // The first indicator has no predecessor, so only its own start is checked.
        if (i == 0) continue;
        // With a last time of 0.40 and a step of 0.02 this is 0.42, and the slack then accepts a
        // handed time from about 0.40 to 0.44.
        const float next = icons[i - 1].lastTime + step;
        EXPECT_GT(icon.handedTime, 0) << "indicator " << i;
        // The second branch covers a motion that had reached its end. Being within one step of 1.5
        // steps accepts roughly 0.5 to 2.5 steps, which takes in both one and two steps from the
        // start.
        EXPECT_TRUE(near(icon.handedTime, next) || (next >= length && near(icon.handedTime, 1.5f * step)))
            << "indicator " << i << " was handed " << icon.handedTime << " after " << icons[i - 1].lastTime;
    }

    // Drops the first start's requests, so the counts of zero further down speak for the second
    // start alone.
    ClearRequests();
    // Starting the client again within the test keeps what the device has stored. The account and
    // the tables are therefore still there, and the checks below rest on that.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    EXPECT_FALSE(downloadPopupSeen);
    EXPECT_FALSE(boardSeen) << "the day's bonus was granted before";
    const auto again = Paths(Requests());
    EXPECT_TRUE(InOrder(again, {"other/term", "user/login", "master/list", "user/data", "quest/resume"}))
        << testing::PrintToString(again);
    EXPECT_EQ(std::count(again.begin(), again.end(), "user/regist"), 0);
    EXPECT_TRUE(std::none_of(again.begin(), again.end(), [](const std::string& p) { return p.starts_with("download/"); }))
        << "nothing is outdated";
    // The counter runs over both starts, so staying at 1 means the second start did not open the
    // agreement again.
    EXPECT_EQ(accounts.agreements, 1) << "the terms were agreed to before";
}

TEST_F(FirstStartTest, TheTitleHasTheIndicatorsTheDownloadPopupAndTheWaitingAnimationDecodedBeforeItsTouch) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NE(ReachTitle(), nullptr) << "the splash leads to the title";
    const std::string effect =
        CharacterResource::GetPath(CharacterManager::ResourceName("e", EffectWaitingAnimation::EffectId));
    // Each pair is a bundle and an asset inside it. The effect's bundle appears twice because its
    // picture and its motion are cached under separate keys.
    for (const auto& [bundle, inside] : {std::pair<std::string, std::string>{NetworkIndicatorPopup::BundlePath,
                                                                             NetworkIndicatorPopup::TemplatePath},
                                         {AssetDownload::BundlePath, AssetDownload::TemplatePath},
                                         {DownloadIndicator::BundlePath, DownloadIndicator::TemplatePath},
                                         {effect, "Image/all_0.png"},
                                         {effect, "Other/all_motion.bytes"}}) {
        const std::string key = AssetBundleCache::GetAssetNameByAssetPath(bundle + "/" + inside);
        // The title is never touched here, so nothing from the login can have put these assets in
        // the cache. A key that does not arrive fails by name and the loop still checks the
        // others.
        EXPECT_TRUE(StepUntil([&] { return AssetBundleCache::IsCached(key); })) << key;
    }
}

TEST_F(FirstStartTest, ABadLoginSignatureShowsItsPopupAndALaterTapOnTheTitleLogsIn) {
    // The fault is set before the client starts, so the first login already meets it. It names
    // only the login path, which lets the registration before it succeed.
    Control("/control/fault", {{"path", "user/login"}, {"badSignature", true}});
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(Register("テスト"));
    ASSERT_TRUE(StepUntil([] { return MessagePopup() != nullptr; })) << "the signature popup opens";
    CommonPopup& popup = *MessagePopup();
    EXPECT_NE(TextOf(popup).find("9995"), std::string::npos) << TextOf(popup);
    // The client stays on the title while the popup is open, so the title pointer taken above can
    // be used again for the second touch.
    EXPECT_EQ(app->ActiveScene(), Scene::Title);

    // Cleared before the popup is answered, so that no login sent after the tap can meet the
    // fault.
    Control("/control/clear", nlohmann::json::object());
    TapOk(popup);
    // Waits for the popup to go first, since a touch meant for the title could otherwise land on
    // it.
    ASSERT_TRUE(StepUntil([] { return MessagePopup() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(ReachHome()) << "the later tap logs in";
    const auto paths = Paths(Requests());
    // One registration across both attempts shows that the second touch logs in with the account
    // made before the failure.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user/regist"), 1);
}

TEST_F(FirstStartTest, TheLoggedInClientAnswersThroughTheSeamsItRegistered) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());

    // The message window's table is the master table the login read.
    const auto message = GetSystemMessages().Find(101);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text1, "ガチャで仲間を増やそう！");

    // The achievements button's road asks the server for the achieved challenges.
    ClearRequests();
    AchievementManager::Instance().StartChallengeListRequest();
    // Seeing the request is not enough, because the count read below depends on its answer. The
    // wait therefore also requires that no indicator is shown any more.
    ASSERT_TRUE(StepUntil([&] {
        const auto paths = Paths(Requests());
        return std::find(paths.begin(), paths.end(), "challenge/achievement") != paths.end() && !NetworkIndicator::AnyShown();
    })) << "challenge/achievement is sent and answered";
    const auto sent = Requests();
    const auto achievement = IndexOf(Paths(sent), "challenge/achievement");
    // A request without a body parses as an empty object and both values fall back to 0, so the
    // expectations fail instead of the parse throwing.
    const auto body = nlohmann::json::parse(sent[achievement].value("body", "{}"));
    EXPECT_EQ(body.value("limit", 0), AchievementManager::MAX_ACHIEVEMENT_COUNT);
    EXPECT_EQ(body.value("target", 0), AchievementManager::ClearQuestTarget);
    EXPECT_EQ(AchievementManager::Instance().ReportCountAll(), 2) << "the two ids the server answered";

    // The sound service draws a menu voice from the session's table the login read.
    ASSERT_NE(SoundManager::Instance(), nullptr);
    const int voice = SoundManager::Instance()->PlayVoiceSimple("c10001", VoiceType::MainIn, -1);
    // Either index passes, so the test does not depend on which of the two voices is drawn.
    EXPECT_TRUE(voice == 0 || voice == 1) << voice;

    // The SDK's observable preferences write the engine's own store.
    Tessera::BindablePreferences::SetString("BindableCheck", "written");
    EXPECT_TRUE(Tessera::BindablePreferences::Save());
    EXPECT_EQ(StoredPreferences::GetString("BindableCheck"), "written");

    // The engine-request pool fetches a bundle from the server.
    const auto bundleFile = fs::path(std::getenv("CLIENT_SAMPLE_BUNDLES")) / "UiScene/Pack_MyPage.assetbundle";
    // The download address ends in the file's hash, so the hash is computed from the same sample
    // file the test expects back. The bundle request type is what lets the response be read as a
    // bundle.
    auto request = std::make_shared<Tessera::Network::HTTPRequest>(
        GameConfig::GetBaseUrl() + "download/" + devserver::ContentCatalogue::FileHash(bundleFile),
        Tessera::Network::HTTPMethod::Get, Tessera::Network::HTTPRequestType::AssetBundle);
    // Both handlers write to these locals by reference while the frames below run. The failure
    // flag ends the wait early, and the null check after it then reports the failure.
    std::shared_ptr<engine::Bundle> fetched;
    bool failed = false;
    request->SetResponseHandler([&](Tessera::Network::HTTPRequest&, const Tessera::Network::HTTPResponse& response) {
        fetched = response.Bundle();
    });
    request->SetErrorHandler([&](Tessera::Network::HTTPRequest&, const Tessera::Network::HTTPResponse&) { failed = true; });
    request->Send();
    ASSERT_TRUE(StepUntil([&] { return fetched || failed; }, 20));
    ASSERT_NE(fetched, nullptr);
    EXPECT_TRUE(fetched->Contains("MyPage.prefab"));

    // The SDK's scene transitions see the manager's scenes; the scene cache goes with the scene.
    EXPECT_EQ(Tessera::SceneTransitionSupport::GetPrevSceneName(nullptr), "MyPage");
    // A mark for the end of the test, like the episode id set below: both must be gone once the
    // client is back on the title.
    Tessera::SceneCache::Instance()->Set<int32_t>("home", 1);
    ASSERT_NE(TemporaryData::GachaList(), nullptr) << "the login read the gacha catalogue";
    TemporaryData::QuestData().episode_id = 2;

    // The quest rules judge event periods at the quest map's start that the session record keeps.
    const DateTime mapStart = ParseDateTimeLeniently(net::wire::Text("2026-12-10 12:00:00"));
    TemporaryData::QuestData().QuestMapStartAt = mapStart;
    // The value was written to the session record and is read back through the registered clock,
    // which shows that the clock looks at that same record.
    EXPECT_EQ(GetQuestProgressClock().QuestMapStartAt(), mapStart);
    // The pack of episode 2 comes from the built-in bundles: its route's first point is group 3's.
    const EpisodePackInfo pack(2);
    // The sizes are asserted and not merely expected, because the lines below index into both
    // lists.
    ASSERT_EQ(pack.RouteInfoList().size(), 1u);
    ASSERT_EQ(pack.RouteInfoList()[0].SymbolInfoList.size(), 3u);
    const SymbolInfo& branch = pack.RouteInfoList()[0].SymbolInfoList[1];
    ASSERT_NE(branch.QuestGroup, nullptr);
    EXPECT_EQ(branch.QuestGroup->master->id(), 3);
    ASSERT_NE(pack.GetScenarioGroupFromQuestGroup(3), nullptr);
    EXPECT_TRUE(pack.GetScenarioGroupFromQuestGroup(3)->BeforeAnabasis());

    // The gacha words reach a draw presentation below the scene manager, which the scene sees.
    engine::Object* sceneManager = Talvane::SceneManager::Instance() ? &Talvane::SceneManager::Instance()->GetObject() : nullptr;
    ASSERT_NE(sceneManager, nullptr);
    // Checked before the presentation exists, so the later true can only be caused by the object
    // created in between.
    EXPECT_FALSE(GetSceneNeighbours().DrawPresentationOpen(*sceneManager));
    engine::Object& presentation = sceneManager->CreateChild(GachaRoot::ObjectName);
    presentation.AddComponent<GachaRoot>();
    EXPECT_EQ(GetGachaPort().GachaRoot(), &presentation);
    EXPECT_TRUE(GetSceneNeighbours().DrawPresentationOpen(*sceneManager));
    // Destroyed at once and without running a frame, so the lookup on the next line must already
    // find nothing.
    presentation.GetRuntime().DestroyImmediate(presentation);
    EXPECT_EQ(GetGachaPort().GachaRoot(), nullptr);

    // The popups learn from the event screens, through the scene manager, whether an event result is open.
    EXPECT_FALSE(GetPopupSurroundings().EventQuestResultOpen());
    const engine::Ref<EventQuestResultExpire> notice = EventQuestResultExpire::Create();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(GetPopupSurroundings().EventQuestResultOpen());
    notice->DisappearImmediately();
    // One frame runs before the check, which gives the runtime the chance to take the dismissed
    // notice away.
    app->Step();
    EXPECT_FALSE(GetPopupSurroundings().EventQuestResultOpen());

    // Back on the title, nothing of the session is left.
    GetResultScreens().NextSceneTitle();
    // The call above only asks for the title; the session's state is judged after the scene has
    // been reached.
    ASSERT_TRUE(ReachScene(Scene::Title));
    EXPECT_FALSE(Tessera::SceneCache::Instance()->Contains("home"));
    EXPECT_EQ(TemporaryData::GachaList(), nullptr);
    // It was set to 2 above, so 0 means the quest data was reset.
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
}

}  // namespace

namespace {

// Gives null while there is no scene manager, no menu object or no menu component on it. Each
// scene has its own menu, so the result must be fetched again after every scene switch.
MainMenu* ShownMainMenu() {
    const auto* manager = Talvane::SceneManager::Instance();
    return manager && manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
}

TEST_F(FirstStartTest, HomeArrivesWithTheMenuOpenAndItsQuestButtonLeadsToTheMapWhereTheMenuButtonOpensIt) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* home = ShownMainMenu();
    ASSERT_NE(home, nullptr) << "the registered main menu is the overlay";
    EXPECT_TRUE(home->IsOpen()) << "open at once on arrival";
    ASSERT_NE(home->LeftArea(), nullptr);
    ASSERT_NE(home->RightArea(), nullptr);
    const auto paths = Paths(Requests());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "tutorial/setTutorialProgress"), 0) << "the tutorial had ended";

    app->Step(15);
    TapOn(home->RightArea()->NodeGroup().QuestButton->GetObject());
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    MainMenu* map = ShownMainMenu();
    ASSERT_NE(map, nullptr);
    // Only the addresses are compared. The home menu belongs to the scene that was left and must
    // not be used any more.
    EXPECT_NE(map, home) << "each scene has an overlay of its own";
    EXPECT_FALSE(map->IsOpen());
    app->Step(5);
    TapOn(*map->NodeGroup().MenuButton);
    EXPECT_TRUE(map->IsOpen());
    // The left area is missing on the quest map even with the menu open, while home has one; code
    // shared by both scenes has to allow for null.
    EXPECT_EQ(map->LeftArea(), nullptr);
}

TEST_F(FirstStartTest, TheQuestMapAsksTheRegisteredMenuAndGaugeAndItsBackKeyLeadsHomeOnlyWithTheMenuButtonOn) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* home = ShownMainMenu();
    ASSERT_NE(home, nullptr);
    app->Step(15);
    TapOn(home->RightArea()->NodeGroup().QuestButton->GetObject());
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    const Map* map = Map::Instance(app->Runtime());
    ASSERT_NE(map, nullptr) << "the scene's view is the quest map";
    const engine::Object* gaugeNode = map->GetObject().FindDescendant("Ref_ExpApGaugeNode");
    ASSERT_NE(gaugeNode, nullptr);
    EXPECT_NE(gaugeNode->GetComponentInChildren<ExpApGauge>(), nullptr) << "the home folder's gauge";
    MainMenu* menu = ShownMainMenu();
    ASSERT_NE(menu, nullptr);
    // The quest code reaches the menu through this interface and not through the menu class. The
    // test changes the state here and reads it back from the real button.
    QuestMainMenu& asked = GetQuestMainMenu();
    EXPECT_TRUE(asked.Exists());
    EXPECT_FALSE(asked.IsOpen());
    auto* button = menu->NodeGroup().MenuButton->GetComponent<engine::Button>();
    // The button's state also decides about the back key: while it is off, the key press below
    // must leave the client on the map.
    asked.SetMenuButtonInteractable(false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(asked.IsMenuButtonInteractable());
    app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
    // Gives the key press two frames to take effect, so that remaining on the map means it was
    // ignored and not merely unprocessed.
    app->Step(2);
    EXPECT_EQ(app->ActiveScene(), Scene::QuestMap);
    asked.SetMenuButtonInteractable(true);
    // The same key with the button on again. It shows that the press works at all, without which
    // the check above would prove little.
    app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
    EXPECT_TRUE(ReachScene(Scene::MyPage));
}

TEST_F(FirstStartTest, HomeArrivesOnTheRollingStageUnderItsMusicWithTheCarriageEffectAndTheMenuButtonBack) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const auto* manager = Talvane::SceneManager::Instance();
    MyPage* page = manager ? manager->GetObject().GetComponentInChildren<MyPage>() : nullptr;
    ASSERT_NE(page, nullptr) << "the home scene's view is the home screen";
    EXPECT_TRUE(page->Arrived());
    ASSERT_TRUE(page->NodeGroup().Bg);
    ASSERT_EQ(page->NodeGroup().Bg->ChildCount(), 1u) << "the stage stands under Ref_Bg";
    // The suffix is asked from the home screen itself, so the check follows whichever stage it has
    // chosen.
    EXPECT_TRUE(AssetBundleCache::IsLoaded(MyPage::StageBundlePrefix + MyPage::BgStageSuffix()));
    EXPECT_FLOAT_EQ(ScrollBgManager::GroundScrollSpeed(), 30) << "a fifth of the battle's ground";
    EXPECT_TRUE(ScrollBgManager::IsDoingScroll());
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), MyPage::HomeBgm);
    EXPECT_NE(app->Runtime().Find("MyPageEffect_IN"), nullptr) << "the carriage plays its effect";
    MainMenu* menu = ShownMainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->NodeGroup().MenuButton);
    EXPECT_TRUE(menu->NodeGroup().MenuButton->GetComponent<engine::Button>()->Interactable())
        << "the login bonus sequence has closed";
}

TEST_F(FirstStartTest, TheGachaButtonSwitchesToTheGachaWithItsMusic) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* home = ShownMainMenu();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->RightArea(), nullptr);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    // Checked before the tap, so the equality after it shows that the tap changed the music.
    EXPECT_NE(SoundManager::Instance()->GetCurrentBgmName(), MainMenuRightArea::GachaBgm) << "home plays other music";
    app->Step(15);
    // The button that leads to the gacha is the field named GuildButton.
    TapOn(home->RightArea()->NodeGroup().GuildButton->GetObject());
    // The music is judged before the scene is waited for, because it must change with the tap and
    // not with the arrival.
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), MainMenuRightArea::GachaBgm);
    EXPECT_TRUE(ReachScene(Scene::Gacha)) << "the gacha's scene shows its view";
    // The scene can be active before the gacha object exists, which is why there are two waits.
    EXPECT_TRUE(StepUntil([] { return Gacha::Instance() != nullptr; })) << "once its list has come";
}

TEST_F(FirstStartTest, AFreshTutorialReportsItsStartHoldsTheBackKeyAndEndsOnTheTutorialScene) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    // Set before the title is touched, so the login that follows already finds a fresh tutorial.
    Control("/control/tutorial/fresh", nlohmann::json::object());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(Register("テスト"));
    // The question is answered by hand here because this login does not end at home but on the
    // tutorial scene.
    CommonPopup* check = StepUntilQuestion(CommonPopupMiddleNode::DownloadCheck);
    ASSERT_NE(check, nullptr) << "the opening asks before the first download";
    engine::Object* yes = check->ActiveNode()->Find(CommonPopup::YesButtonName);
    ASSERT_NE(yes, nullptr);
    app->Step(15);
    TapOn(*yes);
    // The scene counts as reached only when the switch is over too, since the active scene alone
    // does not say that the transition has finished.
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Tutorial && !app->SwitchingScene(); }))
        << "the login ends on the tutorial scene";
    EXPECT_FALSE(InputListener::m_AndroidBackButtonEndTutorial) << "the back key is held until step 8";

    const auto requests = Requests();
    // The recorded body is JSON kept as text, so it is parsed a second time. The tutorial ids in
    // it are strings, "1" and not 1.
    std::vector<std::string> reported;
    for (const auto& request : requests)
        if (request["path"] == "tutorial/setTutorialProgress")
            reported.push_back(nlohmann::json::parse(request["body"].get<std::string>())["tutorial_id"]);
    // Comparing the whole list fixes the order and also rules out a step that is reported twice.
    EXPECT_EQ(reported, (std::vector<std::string>{"1", "2"})) << "the start in the set-up, then the opening";
    const auto paths = Paths(requests);
    EXPECT_LT(IndexOf(paths, "master/list"), IndexOf(paths, "tutorial/setTutorialProgress"));
}

TEST_F(FirstStartTest, ALoginWithAQuestInProgressAndABackupResumesTheBattleViewWhoseClearEndsTheQuest) {
    TemporaryBattleData record;
    record.SetRequestParam(1, 1, {}, nullptr, "0");
    // Holds each change of status once, in order.
    std::vector<Battle::Status> states;
    PauseMenu* menu = nullptr;
    // The recorder is handed over as a callback so that it is in place before the battle's first
    // status; the list expected below begins with the fade-in.
    ASSERT_NO_FATAL_FAILURE(ResumeBattle(record, menu, [&] {
        app->Runtime().AddPhaseHook(engine::FramePhase::Render, [&states] {
            // A status is added only when it differs from the last one, so FadeIn, FadeIn, Start
            // is kept as FadeIn, Start. A status entered and left within a single frame would not
            // be seen.
            if (const Battle* battle = Battle::Instance(); battle && (states.empty() || states.back() != battle->State()))
                states.push_back(battle->State());
        });
    }));
    // Raises the click directly, so resuming does not depend on where the button lies or whether a
    // tap would reach it.
    menu->GetObject().Find(PauseMenu::ResumeButtonPath)->GetComponent<engine::Button>()->OnClick().Raise();
    // The instance is tested first because the battle may not exist in every frame of the wait.
    ASSERT_TRUE(StepUntil([] { return Battle::Instance() && Battle::Instance()->State() == Battle::Status::Clear; }));
    EXPECT_TRUE(TemporaryData::BattleData().BackupLoad());
    EXPECT_TRUE(TemporaryData::BattleData().IsBattleStart());
    // Nothing stands on the sample field yet, so the fight clears in its first frame.
    EXPECT_EQ(states, (std::vector<Battle::Status>{Battle::Status::FadeIn, Battle::Status::Start, Battle::Status::Battle,
                                                Battle::Status::Clear}))
        << "the reload effect starts in the view's first frame";

    // The clear ends the quest on the server, reports the battle tutorial step, deletes the backup and
    // shows the results, whose OK leaves through the black-out for the quest map.
    ASSERT_TRUE(AcceptQuestResults());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::QuestMap && !app->SwitchingScene(); }));
    // With the backup deleted and the quest ended, a later login has no battle left to resume.
    EXPECT_FALSE(BattleBackupFile::Exists());
    EXPECT_FALSE(TemporaryData::BattleData().BackupLoad());
    const auto requests = Requests();
    // Empty means the request was never sent, which differs from one with an empty body. If there
    // were several, the last would be kept.
    std::optional<nlohmann::json> end;
    std::vector<std::string> reported;
    for (const auto& request : requests) {
        if (request["path"] == "quest/end") end = nlohmann::json::parse(request["body"].get<std::string>());
        if (request["path"] == "tutorial/setTutorialProgress")
            reported.push_back(nlohmann::json::parse(request["body"].get<std::string>())["tutorial_id"]);
    }
    ASSERT_TRUE(end.has_value());
    // Compared with an empty array, so a null or missing list fails as well.
    EXPECT_EQ((*end)["KilledIdList"], nlohmann::json::array()) << "no drop was taken";
    EXPECT_EQ((*end)["KilledMonsterCnt"], 0);
    EXPECT_EQ(reported, std::vector<std::string>{"4"});
    const auto paths = Paths(requests);
    // Both paths are known to be present from the checks above, so the comparison really tests
    // their order.
    EXPECT_LT(IndexOf(paths, "quest/end"), IndexOf(paths, "tutorial/setTutorialProgress"));
}


TEST_F(FirstStartTest, ALoginWithAQuestInProgressAndNoBackupRestartsTheQuestAndEntersTheBattle) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // The first start stored this id on the device, and it tells the server which player's quest
    // to mark as in progress.
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    Control("/control/quest", {{"searchId", searchId}, {"questId", "1"}});
    // The missing backup is what sends the login to the restart; with a backup it would resume the
    // saved battle.
    ASSERT_FALSE(BattleBackupFile::Exists());
    ClearRequests();

    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(AcceptTheBattleInProgress());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }))
        << "the restart's answer is taken up and the battle entered";
    // No file existed before this start, so the one found here was written for the restarted
    // battle.
    EXPECT_TRUE(BattleBackupFile::Exists()) << "the restarted battle is backed up";
    // The backup file exists now, yet this battle was not loaded from it; the flag keeps a restart
    // apart from a resume.
    EXPECT_FALSE(TemporaryData::BattleData().BackupLoad());
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 1);
    const auto paths = Paths(Requests());
    // The requests were cleared before this start, so the restart belongs to it.
    EXPECT_NE(std::find(paths.begin(), paths.end(), "quest/restart"), paths.end());
}

}  // namespace
