// The system settings popup against the development server, over the base scene with the sample
// bundles: what it reads and stores, what it sends, and the text speed preview.
#include "settings/options/SystemSettings.h"

#include "TestSoundService.h"
#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/Screen.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Utf8.h"
#include "net/request/NetworkIndicator.h"
#include "net_request/RequestRoadFixture.h"
#include "platform/PushMessagingFake.h"
#include "quest/menus/QuestOptions.h"
#include "settings/options/SettingsOptionsViews.h"
#include "shell/BaseScene.h"
#include "shell/CommonPopup.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/PushMessagingManager.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/PlayerCaches.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

/// Counts the hubs asked for; it has none to give.
struct CountedHubs final : QuestOptions {
    // The closing tests compare this count with 0 before the server's answer and with 1 after it,
    // so a hub asked for too early or twice shows up.
    int opened = 0;
    ViewBase* CreateOption() override {
        ++opened;
        return nullptr;
    }
};

// Runs the real popup in a base scene with its requests going to the development server. Sound,
// push messaging and the hubs are replaced by members of this fixture, so a test can read what the
// popup did to each. Most tests go Open, Settle, act, Settle again, then compare the server's log
// with the store.
class SystemSettingsTest : public net_request_test::RequestRoadFixture {
protected:
    void SetUp() override {
        // The sound service's scratch folder is also the store's, set before the server's settings.
        sound.emplace(runtime, std::vector<shell_testing::TestSoundService::Cue>{{SystemSettings::SeSample, 0.5},
                                                                                 {SystemSettings::TabSe, 0.2}});
        RequestRoadFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function, so without this
        // check the rest would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(bundles) << "the test runs under CTest, which names the sample bundles";
        AssetBundleCache::Reset();
        // The built-in resources are looked for in the folder that holds the path named by the
        // environment variable, not in that path itself.
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        InputListener::Reset();
        // All four groups of component types go into the registry before the base scene is built
        // and before any popup is created, so both find their types registered.
        engine::RegisterEngineComponents(runtime.runtime.Registry());
        RegisterShellControls(runtime.runtime.Registry());
        RegisterShellViews(runtime.runtime.Registry());
        RegisterSettingsOptionsViews(runtime.runtime.Registry());
        Screen().SetResolution(1136, 640);
        BuildBaseScene(runtime.runtime);
        // The push client and the hubs are handed over as plain pointers to members of this
        // fixture. TearDown has to set both back to null before those members are destroyed.
        PushMessagingManager::UseClient(&push);
        SetQuestOptions(&hubs);
        SignIn();
        // Drops what signing in left in the server's log, so that a test's first count starts with
        // the popup's own calls.
        ClearRequests();
    }
    void TearDown() override {
        SetQuestOptions(nullptr);
        PushMessagingManager::UseClient(nullptr);
        AssetBundleCache::Reset();
        InputListener::Reset();
        RequestRoadFixture::TearDown();
        // Undoes SetUp in reverse: the service was made before the base set-up and goes only after
        // the base tear-down.
        sound.reset();
    }

    engine::Screen& Screen() { return runtime.runtime.Service<engine::InputServices>().GetScreen(); }
    static SoundManager& Sound() { return *SoundManager::Instance(); }

    /// Steps until no request indicator is left waiting, then past the popups' animations.
    void Settle() {
        // A timeout here is fatal only to this helper: the test is marked failed, but the caller
        // carries on with its next line.
        ASSERT_TRUE(StepUntil([] { return !NetworkIndicator::AnyShown(); }, 20));
        runtime.clock.SetFrameStep(-1);
        runtime.Step(12);
        // The frame step is left at 0, so a test that needs time to pass per frame has to set its
        // own step after calling Settle, as the preview test does.
        runtime.clock.SetFrameStep(0);
    }
    /// The popup on the page, shown, before the server's configuration has come.
    SystemSettings& Open(int page = 0) {
        // Creating the popup and showing it are two steps. No frame runs in here, so checks made
        // straight after Open see the stored values and not yet the server's.
        engine::Object* object = SystemSettings::Create(page);
        EXPECT_NE(object, nullptr);
        popup = object->GetComponent<SystemSettings>();
        popup->Appear();
        return *popup;
    }
    const SystemSettings_NodeGroup& Nodes() const { return popup->NodeGroup(); }

    httplib::Client Control() { return httplib::Client(Host, GameConfig::Port()); }
    void ClearRequests() { Control().Post("/control/requests/clear", "{}", "application/json"); }
    /// The settings calls the server received since the last clear, as path and body.
    std::vector<std::pair<std::string, nlohmann::json>> SettingsCalls() {
        std::vector<std::pair<std::string, nlohmann::json>> calls;
        const auto answer = Control().Get("/control/requests");
        // Without an answer from the control address the list is simply empty; this helper reports
        // no failure of its own.
        if (!answer) return calls;
        for (const auto& entry : nlohmann::json::parse(answer->body)) {
            const std::string path = entry["path"];
            // Other traffic of the session is left out, so tests can compare exact counts and
            // positions. The first test matches by prefix, the second needs the whole path.
            if (!path.starts_with("push_notification/") && path != "user/setting") continue;
            const std::string body = entry["body"];
            // An empty body becomes a JSON null, because parsing an empty string would throw.
            calls.emplace_back(path, body.empty() ? nlohmann::json() : nlohmann::json::parse(body));
        }
        return calls;
    }
    /// The server's stored choices, set outside the popup.
    void ServerChoices(int announce, int event, int ap) {
        // Each choice is 1 to receive that kind and 0 not to. The log is cleared afterwards, so
        // this call is never counted among the popup's.
        Call("push_notification/setConfig", nlohmann::json{{"ReceiveAnnounce", announce}, {"ReceiveEvent", event},
                                                           {"ReceiveAp", ap}}.dump());
        ClearRequests();
    }
    /// Whether an error or message popup is up.
    bool MessageShown() { return runtime.runtime.FindObjectOfType<CommonPopup>() != nullptr; }
    // A toggle that is missing reads as off instead of being dereferenced.
    static bool On(const engine::Ref<engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }
    // Materials are compared by pointer, so two nodes match only when they share the same object.
    // A missing node gives null.
    static std::shared_ptr<engine::Material> MaterialOf(const engine::Ref<engine::Object>& node) {
        return node ? node->GetComponent<engine::Graphic>()->GetMaterial() : nullptr;
    }

    // Optional because it has to be built inside SetUp, ahead of the base set-up, and dropped in
    // TearDown after the base has finished; a plain member could do neither.
    std::optional<shell_testing::TestSoundService> sound;
    testing_support::PointerScript pointer{runtime};
    platform::PushMessagingFake push;
    CountedHubs hubs;
    // Set by Open. It tests false once the popup has been destroyed, which the closing test uses
    // to see that it is gone.
    engine::Ref<SystemSettings> popup;
};

TEST_F(SystemSettingsTest, AFreshStoreOpensWithTheSwitchesOffAutomaticRotationAndSpeedFiveUntilTheServerAnswers) {
    // Chosen to differ from automatic rotation, which the first display toggle stands for. If
    // opening applied the default, the orientation check below would see the change.
    Screen().SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    Open();
    for (const auto* toggle : {&Nodes().m_Toggle_All, &Nodes().m_Toggle_News, &Nodes().m_Toggle_Event,
                               &Nodes().m_Toggle_Recovery})
        EXPECT_FALSE(On(*toggle));
    EXPECT_TRUE(On(Nodes().m_Toggle_DisplaySetting_1));
    EXPECT_FALSE(On(Nodes().m_Toggle_DisplaySetting_2));
    EXPECT_FALSE(On(Nodes().m_Toggle_DisplaySetting_3));
    EXPECT_EQ(Screen().Orientation(), engine::ScreenOrientation::LandscapeLeft) << "only a change applies";
    // The default is shown without being written: the key appears only once a toggle is changed.
    EXPECT_FALSE(PlayerCaches::HasKey(SystemSettings::DisplaySettingKey));
    EXPECT_FLOAT_EQ(Nodes().m_MessageSpeed->Value(), 5);
    EXPECT_FLOAT_EQ(popup->Msg(), 5);
    // At speed 5 one code point takes 0.05 / 0.6, about 0.083 seconds.
    EXPECT_NEAR(SystemSettings::PreviewInterval(popup->Msg()), 0.05 / 0.6, 1e-6);
    EXPECT_TRUE(Nodes().SystemPage->ActiveSelf());
    EXPECT_FALSE(Nodes().NotificationPage->ActiveSelf());

    Settle();
    // A new user receives every kind; the all switch is never set by the server.
    EXPECT_FALSE(On(Nodes().m_Toggle_All));
    // The answer arrives through the switches themselves, so their handlers have also written the
    // three keys checked next.
    EXPECT_TRUE(On(Nodes().m_Toggle_News) && On(Nodes().m_Toggle_Event) && On(Nodes().m_Toggle_Recovery));
    for (const char* key : {SystemSettings::PushNewsKey, SystemSettings::PushEventKey, SystemSettings::PushRecoveryKey})
        EXPECT_EQ(PlayerCaches::GetInt(key), 1) << key;
    EXPECT_FALSE(PlayerCaches::HasKey(SystemSettings::PushAllKey));
    const auto calls = SettingsCalls();
    // Three switches changed at once, yet a single user setting follows the request for the
    // configuration.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "push_notification/getConfig");
    EXPECT_EQ(calls[1], (std::pair<std::string, nlohmann::json>{"user/setting", {{"DeviceToken", "android"}}}));
    EXPECT_FALSE(MessageShown()) << "both answers taken quietly";
}

// One text in the store and the speed it has to be read as; no text means that the key is absent.
struct StoredSpeedCase {
    const char* name;
    std::optional<std::string> stored;
    float read;
};

// Needs neither server nor scene, since the stored speed is read by a static function. The store
// is emptied on both sides of each case so that no key passes from one to the next.
class SystemSettingsStoredSpeed : public testing::TestWithParam<StoredSpeedCase> {
protected:
    void SetUp() override { PlayerCaches::Reset(); }
    void TearDown() override { PlayerCaches::Reset(); }
};

TEST_P(SystemSettingsStoredSpeed, ReadsAsTheDefaultWhenNotAFiniteNumberInTheSlidersRange) {
    // Written as text, because a stored float could not stand for words such as "fast".
    if (GetParam().stored) PlayerCaches::SetString(SystemSettings::MessageSpeedKey, *GetParam().stored);
    EXPECT_FLOAT_EQ(SystemSettings::StoredMessageSpeed(), GetParam().read);
    // The preview waits for this interval, so it must be finite and above zero for every stored
    // text, including a speed of 0.
    EXPECT_TRUE(std::isfinite(SystemSettings::PreviewInterval(SystemSettings::StoredMessageSpeed())));
    EXPECT_GT(SystemSettings::PreviewInterval(SystemSettings::StoredMessageSpeed()), 0);
}

// Both ends of the range, 0 and 10, are accepted as they are. Values just outside fall back to 5
// rather than to the nearest end: -1 does not become 0, and 11 does not become 10.
INSTANTIATE_TEST_SUITE_P(Speeds, SystemSettingsStoredSpeed,
                         testing::Values(StoredSpeedCase{"Absent", std::nullopt, 5}, StoredSpeedCase{"Three", "3", 3},
                                         StoredSpeedCase{"Zero", "0", 0}, StoredSpeedCase{"Ten", "10", 10},
                                         StoredSpeedCase{"MinusOne", "-1", 5}, StoredSpeedCase{"Eleven", "11", 5},
                                         StoredSpeedCase{"NotANumber", "nan", 5}, StoredSpeedCase{"Infinite", "inf", 5},
                                         StoredSpeedCase{"Text", "fast", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSettingsTest, TheAllSwitchTurnsTheOthersOnSendsOneUserSettingAndStoresFourKeys) {
    // Matches the empty store, where every switch is off. The server's answer then changes no
    // switch, no handler runs, and the configuration request is the only call.
    ServerChoices(0, 0, 0);
    Open(1);
    Settle();
    EXPECT_TRUE(SettingsCalls().size() == 1u) << "only the configuration: nothing changed";
    ClearRequests();

    // The handler runs inside this call, so the other switches and all four keys can be checked
    // before any frame passes.
    Nodes().m_Toggle_All->SetIsOn(true);
    EXPECT_TRUE(On(Nodes().m_Toggle_News) && On(Nodes().m_Toggle_Event) && On(Nodes().m_Toggle_Recovery));
    for (const char* key : {SystemSettings::PushAllKey, SystemSettings::PushNewsKey, SystemSettings::PushEventKey,
                            SystemSettings::PushRecoveryKey})
        EXPECT_EQ(PlayerCaches::GetInt(key), 1) << key;
    Settle();
    const auto calls = SettingsCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::pair<std::string, nlohmann::json>{"user/setting", {{"DeviceToken", "android"}}}));

    // Both switches change before a frame runs, and together they add just one user setting to the
    // log.
    Nodes().m_Toggle_News->SetIsOn(false);
    Nodes().m_Toggle_Event->SetIsOn(false);
    EXPECT_TRUE(On(Nodes().m_Toggle_All)) << "the others never change the all switch";
    EXPECT_EQ(PlayerCaches::GetInt(SystemSettings::PushNewsKey), 0);
    Settle();
    // The log was not cleared in between: the first entry belongs to the all switch, the second to
    // the two switches turned off.
    ASSERT_EQ(SettingsCalls().size(), 2u);
    // The token is sent empty although the recovery switch and the all switch are still on.
    EXPECT_EQ(SettingsCalls()[1].second, (nlohmann::json{{"DeviceToken", ""}}));
    EXPECT_FALSE(MessageShown());
}

// The way in which several switches get set at once, and the keys that must then be found in the
// file.
struct SavedSwitchesCase {
    const char* name;
    bool byTheAllSwitch;  // else by the server's answer to a fresh store
    std::vector<const char*> keys;
};

// Makes the test framework print a case by its name instead of dumping its bytes.
void PrintTo(const SavedSwitchesCase& c, std::ostream* out) { *out << c.name; }

// The fixture is already a test class, so the parameter comes in through the interface alone; the
// other parameterised fixtures below do the same.
class SystemSettingsSavedSwitches : public SystemSettingsTest, public testing::WithParamInterface<SavedSwitchesCase> {};

TEST_P(SystemSettingsSavedSwitches, EverySwitchSetTogetherReachesTheFile) {
    const SavedSwitchesCase& c = GetParam();
    // With the server's choices all 0, only the all switch can turn the keys to 1. In the other
    // case the server keeps a new user's choices, which are all on.
    if (c.byTheAllSwitch) ServerChoices(0, 0, 0);
    Open(1);
    Settle();
    if (c.byTheAllSwitch) Nodes().m_Toggle_All->SetIsOn(true);
    // Emptying the store before loading it means that a 1 found below can only have come from the
    // file, not from memory.
    PlayerCaches::Reset();
    PlayerCaches::Load();
    for (const char* key : c.keys) EXPECT_EQ(PlayerCaches::GetInt(key), 1) << key << " as read back from the file";
}

// The first case leaves out the key of the all switch, because the server's answer does not write
// it.
INSTANTIATE_TEST_SUITE_P(
    Table, SystemSettingsSavedSwitches,
    testing::Values(SavedSwitchesCase{"TheServersAnswer", false,
                                      {SystemSettings::PushNewsKey, SystemSettings::PushEventKey,
                                       SystemSettings::PushRecoveryKey}},
                    SavedSwitchesCase{"TheAllSwitch", true,
                                      {SystemSettings::PushAllKey, SystemSettings::PushNewsKey,
                                       SystemSettings::PushEventKey, SystemSettings::PushRecoveryKey}}),
    [](const testing::TestParamInfo<SavedSwitchesCase>& info) { return std::string(info.param.name); });

TEST_F(SystemSettingsTest, TheServersAnswerRunsTheHandlersOfTheSwitchesItChanges) {
    // Together with the answer set below this covers each kind of change: news goes from 1 to 0,
    // event from 0 to 1, and recovery stays at 1.
    PlayerCaches::SetInt(SystemSettings::PushNewsKey, 1);
    PlayerCaches::SetInt(SystemSettings::PushEventKey, 0);
    PlayerCaches::SetInt(SystemSettings::PushRecoveryKey, 1);
    ServerChoices(0, 1, 1);
    Open();
    // No frame has run since Open, so the switches still show the store and not the server.
    EXPECT_TRUE(On(Nodes().m_Toggle_News) && !On(Nodes().m_Toggle_Event) && On(Nodes().m_Toggle_Recovery));
    Settle();
    EXPECT_FALSE(On(Nodes().m_Toggle_News));
    EXPECT_TRUE(On(Nodes().m_Toggle_Event));
    EXPECT_EQ(PlayerCaches::GetInt(SystemSettings::PushNewsKey), 0);
    EXPECT_EQ(PlayerCaches::GetInt(SystemSettings::PushEventKey), 1);
    EXPECT_EQ(PlayerCaches::GetInt(SystemSettings::PushRecoveryKey), 1);
    const auto calls = SettingsCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Two switches changed but one user setting is sent, and its token is empty with news off and
    // the other two on.
    EXPECT_EQ(calls[1], (std::pair<std::string, nlohmann::json>{"user/setting", {{"DeviceToken", ""}}}));
}

TEST_F(SystemSettingsTest, AFailedConfigurationLeavesTheSwitchesAsStored) {
    PlayerCaches::SetInt(SystemSettings::PushEventKey, 1);
    // The server still holds a new user's choices, all on. Had they been applied in spite of the
    // failure, news and recovery would be on below.
    SetFault({{"path", "push_notification/getConfig"}, {"result", 700}});
    Open();
    Settle();
    EXPECT_FALSE(On(Nodes().m_Toggle_News));
    EXPECT_TRUE(On(Nodes().m_Toggle_Event));
    EXPECT_FALSE(On(Nodes().m_Toggle_Recovery));
}

// The toggle's number counts from 1 and is also the value kept in the store.
struct OrientationCase {
    int toggle;
    engine::ScreenOrientation orientation;
};

class SystemSettingsOrientation : public SystemSettingsTest, public testing::WithParamInterface<OrientationCase> {};

TEST_P(SystemSettingsOrientation, TheToggleStoresItsNumberAndSetsTheScreen) {
    // Starts on a different toggle, so that turning the tested one on is a real change and its
    // handler runs: toggle 2 starts from 3, toggles 1 and 3 start from 2.
    PlayerCaches::SetInt(SystemSettings::DisplaySettingKey, GetParam().toggle == 2 ? 3 : 2);
    Open();
    const std::array<engine::Ref<engine::Toggle>, 3> toggles{Nodes().m_Toggle_DisplaySetting_1,
                                                             Nodes().m_Toggle_DisplaySetting_2,
                                                             Nodes().m_Toggle_DisplaySetting_3};
    // Numbers count from 1 and the array from 0, so toggle 3 is found at index 2.
    toggles[static_cast<std::size_t>(GetParam().toggle - 1)]->SetIsOn(true);
    EXPECT_EQ(PlayerCaches::GetInt(SystemSettings::DisplaySettingKey), GetParam().toggle);
    EXPECT_EQ(Screen().Orientation(), GetParam().orientation);
    for (std::size_t i = 0; i < toggles.size(); ++i)
        EXPECT_EQ(On(toggles[i]), static_cast<int>(i) + 1 == GetParam().toggle) << "one of the group";
}

INSTANTIATE_TEST_SUITE_P(Toggles, SystemSettingsOrientation,
                         testing::Values(OrientationCase{1, engine::ScreenOrientation::AutoRotation},
                                         OrientationCase{2, engine::ScreenOrientation::LandscapeRight},
                                         OrientationCase{3, engine::ScreenOrientation::LandscapeLeft}));

TEST_F(SystemSettingsTest, TheStoredOrientationIsShownAndApplied) {
    // Unlike an absent key, which leaves the screen alone, a stored number is applied as soon as
    // the popup opens.
    PlayerCaches::SetInt(SystemSettings::DisplaySettingKey, 3);
    Open();
    EXPECT_TRUE(On(Nodes().m_Toggle_DisplaySetting_3));
    EXPECT_FALSE(On(Nodes().m_Toggle_DisplaySetting_1));
    EXPECT_EQ(Screen().Orientation(), engine::ScreenOrientation::LandscapeLeft);
}

// Member pointers let one test body serve three channels: one picks the channel's nodes, the
// others read and set the matching options of the sound manager.
struct ChannelCase {
    const char* name;
    SystemSettings_NodeGroup::Channel SystemSettings_NodeGroup::*channel;
    bool (SoundManager::*muted)() const;
    float (SoundManager::*volume)() const;
    void (SoundManager::*setVolume)(float);
};

class SystemSettingsChannel : public SystemSettingsTest, public testing::WithParamInterface<ChannelCase> {};

TEST_P(SystemSettingsChannel, MutingGreysFillAndHandleAndKeepsTheVolume) {
    (Sound().*GetParam().setVolume)(0.3f);
    Open();
    const SystemSettings_NodeGroup::Channel& channel = Nodes().*GetParam().channel;
    // The option was set to 0.3 before opening, and the slider shows it on its own scale as 3.
    EXPECT_FLOAT_EQ(channel.volume->Value(), 3) << "volume times 10";
    // The switch is the reverse of the mute option: on means that the channel is heard.
    EXPECT_TRUE(On(channel.toggle));
    const auto normal = AssetBundleCache::GetMaterial(SystemSettings::DefaultMaterialPath);
    const auto grey = AssetBundleCache::GetMaterial(SystemSettings::GrayscaleMaterialPath);
    // Both must exist, because MaterialOf gives null for a missing node and two nulls would
    // compare as equal.
    ASSERT_TRUE(normal && grey);
    EXPECT_EQ(MaterialOf(channel.fill), normal);

    channel.toggle->SetIsOn(false);
    EXPECT_TRUE((Sound().*GetParam().muted)());
    // Muting is kept apart from the volume, so option and slider hold their values and the channel
    // comes back at 0.3 when it is switched on again.
    EXPECT_FLOAT_EQ((Sound().*GetParam().volume)(), 0.3f);
    EXPECT_FLOAT_EQ(channel.volume->Value(), 3);
    EXPECT_EQ(MaterialOf(channel.fill), grey);
    EXPECT_EQ(MaterialOf(channel.handle), grey);

    channel.toggle->SetIsOn(true);
    EXPECT_FALSE((Sound().*GetParam().muted)());
    EXPECT_EQ(MaterialOf(channel.handle), normal);
}

TEST_P(SystemSettingsChannel, AMutedChannelOpensGreyedWithItsSwitchOff) {
    // Keyed by the case's name, since the case itself carries no setter for muting. A new channel
    // needs an entry here too, or the lookup throws.
    const std::map<std::string, void (SoundManager::*)(bool)> mute{{"Bgm", &SoundManager::SetOptionSettingBgmMute},
                                                                   {"Se", &SoundManager::SetOptionSettingSeAndMeMute},
                                                                   {"Voice", &SoundManager::SetOptionSettingVoiceMute}};
    (Sound().*mute.at(GetParam().name))(true);
    Open();
    const SystemSettings_NodeGroup::Channel& channel = Nodes().*GetParam().channel;
    EXPECT_FALSE(On(channel.toggle));
    // Setting the switch to off while opening must not flip the option that it was read from.
    EXPECT_TRUE((Sound().*GetParam().muted)()) << "opening changes nothing";
    EXPECT_EQ(MaterialOf(channel.fill), AssetBundleCache::GetMaterial(SystemSettings::GrayscaleMaterialPath));
}

// The setters for sound effects also cover a second group, as their names say, while the getters
// used here read the sound effects alone.
INSTANTIATE_TEST_SUITE_P(
    Channels, SystemSettingsChannel,
    testing::Values(ChannelCase{"Bgm", &SystemSettings_NodeGroup::Bgm, &SoundManager::OptionSettingBgmMute,
                                &SoundManager::OptionSettingBgmVolume, &SoundManager::SetOptionSettingBgmVolume},
                    ChannelCase{"Se", &SystemSettings_NodeGroup::Se, &SoundManager::OptionSettingSeMute,
                                &SoundManager::OptionSettingSeVolume, &SoundManager::SetOptionSettingSeAndMeVolume},
                    ChannelCase{"Voice", &SystemSettings_NodeGroup::Voice, &SoundManager::OptionSettingVoiceMute,
                                &SoundManager::OptionSettingVoiceVolume, &SoundManager::SetOptionSettingVoiceVolume}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSettingsTest, TheVolumeSlidersSetTheOptionsAndTheSoundEffectPlaysASample) {
    Open();
    Settle();
    const float before = Sound().OptionSettingBgmVolume();
    EXPECT_FLOAT_EQ(Nodes().Bgm.volume->Value(), before * 10);
    // Moving the music slider is only noted at first; the option takes the new value during the
    // next frame, 7 becoming 0.7. The sliders for effects and voice set their options at once.
    Nodes().Bgm.volume->SetValue(7);
    EXPECT_FLOAT_EQ(Sound().OptionSettingBgmVolume(), before) << "the music follows once a frame";
    runtime.Step();
    EXPECT_FLOAT_EQ(Sound().OptionSettingBgmVolume(), 0.7f);

    // Nothing may be playing yet, or the check after the slider moves would prove nothing.
    EXPECT_FALSE(shell_testing::TestSoundService::Playing(SystemSettings::SeSample));
    Nodes().Se.volume->SetValue(4);
    EXPECT_FLOAT_EQ(Sound().OptionSettingSeVolume(), 0.4f);
    // The volume is already set by now; the sample is looked for after one more frame.
    runtime.Step();
    EXPECT_TRUE(shell_testing::TestSoundService::Playing(SystemSettings::SeSample));

    Nodes().Voice.volume->SetValue(2);
    EXPECT_FLOAT_EQ(Sound().OptionSettingVoiceVolume(), 0.2f);
}

TEST_F(SystemSettingsTest, TheTabsSwitchThePages) {
    Open();
    Settle();
    // Stops here if the tab is missing, since the next line dereferences it.
    ASSERT_TRUE(Nodes().NotificationTab);
    // Raises the click directly, without a pointer or a hit test, so only the tab's own handler is
    // exercised.
    Nodes().NotificationTab->OnClick().Raise();
    EXPECT_FALSE(Nodes().SystemPage->ActiveSelf());
    EXPECT_TRUE(Nodes().NotificationPage->ActiveSelf());
    EXPECT_TRUE(Nodes().NotificationHeader->ActiveSelf());
    Nodes().SystemTab->OnClick().Raise();
    EXPECT_TRUE(Nodes().SystemPage->ActiveSelf());
    EXPECT_FALSE(Nodes().NotificationHeader->ActiveSelf());
}

// The parameter is the page that the popup opens on, as closing must work the same from either.
class SystemSettingsClosing : public SystemSettingsTest, public testing::WithParamInterface<int> {};

TEST_P(SystemSettingsClosing, SendsTheChoicesThenTheTopicsThenAHub) {
    ServerChoices(1, 0, 1);
    Open(GetParam());
    Settle();
    // The server's 1, 0, 1 becomes 1, 1, 0 with these two changes. The request below must
    // therefore carry the switches as they stand now, not the configuration that was received.
    Nodes().m_Toggle_Event->SetIsOn(true);
    Nodes().m_Toggle_Recovery->SetIsOn(false);
    ClearRequests();
    Nodes().CloseButton->OnClick().Raise();
    // A second close while the first is still under way. The single request and single hub counted
    // below show that it has no effect.
    popup->OnCloseButton();
    EXPECT_TRUE(push.Calls().empty()) << "not before the server has taken them";
    EXPECT_EQ(hubs.opened, 0);
    Settle();
    EXPECT_FALSE(popup) << "the popup is gone";
    const auto calls = SettingsCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "push_notification/setConfig");
    EXPECT_EQ(calls[0].second, (nlohmann::json{{"ReceiveAnnounce", 1}, {"ReceiveEvent", 1}, {"ReceiveAp", 0}}));
    // Only the kinds that are on appear, announce before event; recovery, which is off, brings no
    // call.
    EXPECT_EQ(push.Calls(), (std::vector<std::string>{"subscribe announce", "subscribe event"}));
    EXPECT_EQ(hubs.opened, 1);
    EXPECT_FALSE(MessageShown());
}

INSTANTIATE_TEST_SUITE_P(Pages, SystemSettingsClosing, testing::Values(0, 1));

TEST_F(SystemSettingsTest, TheBackKeyClosesOnlyTheTopmostPopup) {
    Open();
    Settle();
    // Created directly and not through Open, so that the fixture's reference keeps pointing at the
    // popup underneath.
    engine::Object* other = SystemSettings::Create(0);
    ASSERT_NE(other, nullptr);
    other->GetComponent<SystemSettings>()->Appear();
    Settle();
    ClearRequests();
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    runtime.Step();
    Settle();
    EXPECT_TRUE(popup) << "the one below stays";
    // One request and one hub: a single key press was taken by one popup and did not pass on to
    // the other.
    ASSERT_EQ(SettingsCalls().size(), 1u);
    EXPECT_EQ(hubs.opened, 1);
}

TEST_F(SystemSettingsTest, AFailedSetConfigChangesNoSubscriptionAndBringsNoHub) {
    Open();
    Settle();
    // Set once the popup has its configuration, so only the request made on closing is refused.
    SetFault({{"path", "push_notification/setConfig"}, {"result", 700}});
    Nodes().CloseButton->OnClick().Raise();
    Settle();
    EXPECT_TRUE(push.Calls().empty());
    EXPECT_EQ(hubs.opened, 0);
}

TEST_F(SystemSettingsTest, AReplacedCloseActionRunsInsteadOfTheConfiguration) {
    Open();
    Settle();
    ClearRequests();
    int closed = 0;
    // The replacement takes over the whole default action: neither the choices are sent nor a hub
    // brought up, and the button runs it exactly once.
    popup->SetCloseAction([&closed] { ++closed; });
    Nodes().CloseButton->OnClick().Raise();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(SettingsCalls().empty());
    EXPECT_EQ(hubs.opened, 0);
}

TEST_F(SystemSettingsTest, TheAlchemyHandlerStoresItsKey) {
    Open();
    // Called directly instead of through a switch.
    popup->OnValueChangedAlchemy(true);
    EXPECT_EQ(PlayerCaches::GetInt(SystemSettings::PushAlchemyKey), 1);
    popup->OnValueChangedAlchemy(false);
    // The fallback of 1 is deliberate: an absent key would read as 1, so the 0 must really have
    // been stored.
    EXPECT_EQ(PlayerCaches::GetInt(SystemSettings::PushAlchemyKey, 1), 0);
}

struct PreviewCase {
    const char* name;
    float speed;
};

class SystemSettingsPreview : public SystemSettingsTest, public testing::WithParamInterface<PreviewCase> {};

// Follows the preview through two rounds. It first waits for a blank text, then notes the time of
// each change and compares the gaps between them with the interval for the speed.
TEST_P(SystemSettingsPreview, TypesOutHoldsBlanksAndStartsAgainOneCodePointAtATime) {
    PlayerCaches::SetFloat(SystemSettings::MessageSpeedKey, GetParam().speed);
    Open();
    Settle();
    // From a blank preview: the frames at which the text changes, and what it then shows.
    constexpr double frame = 1.0 / 30;
    // Settle left the step at 0, so the clock needs a step of its own before anything here is
    // timed.
    runtime.clock.SetFrameStep(frame);
    engine::Text& text = *Nodes().MessageSpeedTitle;
    const std::string full = SystemSettings::PreviewText;
    // Past the first whole text to the blank that follows it.
    for (int guard = 0; guard < 600 && text.GetText() != full; ++guard) runtime.Step();
    // The preview was already running during Settle at an unknown point. Waiting for a full text
    // and then a blank gives a known start; each loop gives up after 600 frames, which is 20
    // seconds.
    for (int guard = 0; guard < 600 && !text.GetText().empty(); ++guard) runtime.Step();
    ASSERT_TRUE(text.GetText().empty());
    const double interval = SystemSettings::PreviewInterval(GetParam().speed);
    std::vector<std::pair<double, std::string>> changes;
    std::string last = text.GetText();
    const double start = runtime.clock.Now();
    // Two rounds of eight intervals and the half-second hold, plus a margin. At speed 5 that is 2
    // * (0.667 + 0.5) + 0.2, about 2.53 seconds or 76 frames.
    while (runtime.clock.Now() - start < 2 * (8 * interval + 0.5) + 0.2) {
        runtime.Step();
        // Only frames on which the text differs are noted; the assignment inside the call updates
        // the last text and stores it in one go.
        if (text.GetText() != last) changes.emplace_back(runtime.clock.Now() - start, last = text.GetText());
    }
    // Seven code points typed one by one, then blank, then typed again.
    ASSERT_GE(changes.size(), 15u);
    // Changes 0 to 6 are the first typing, 7 is the blank, and 8 to 14 are the second typing.
    // Prefixes are cut by code point, so a character of several bytes never appears in part.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(changes[i].second, std::string(engine::FirstCodepoints(full, i + 1))) << i;
        EXPECT_EQ(changes[i + 8].second, std::string(engine::FirstCodepoints(full, i + 1))) << i;
    }
    EXPECT_EQ(changes[7].second, "");
    // Each wait ends on the first frame at or after its time.
    const auto gap = [&](std::size_t i) { return changes[i].first - (i == 0 ? 0 : changes[i - 1].first); };
    for (std::size_t i : {1u, 2u, 6u, 9u, 14u}) {
        // At speed 5 the interval of 0.083 seconds is two and a half frames, so a gap may lie
        // between 0.083 and 0.117. The small tolerance absorbs rounding in the clock's sums.
        EXPECT_GE(gap(i), interval - 1e-6) << i;
        EXPECT_LE(gap(i), interval + frame + 1e-6) << i;
    }
    EXPECT_GE(gap(7), interval + 0.5 - 1e-6) << "the whole text stays one interval and the hold";
    // Two waits follow each other here, and each may run over by up to a frame, hence two frames
    // of allowance instead of one.
    EXPECT_LE(gap(7), interval + 0.5 + 2 * frame + 1e-6);
    EXPECT_GE(gap(8), interval - 1e-6) << "blank for one interval";
    EXPECT_LE(gap(8), interval + frame + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SystemSettingsPreview,
                         testing::Values(PreviewCase{"One", 1}, PreviewCase{"Five", 5}, PreviewCase{"Ten", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSettingsTest, TheSpeedSliderStoresTheSpeedAndThePreviewFollowsIt) {
    Open();
    Nodes().m_MessageSpeed->SetValue(9);
    EXPECT_FLOAT_EQ(popup->Msg(), 9);
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat(SystemSettings::MessageSpeedKey), 9);
    // Reads the file again, so the handler must have saved the speed as well as set it.
    PlayerCaches::Load();
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat(SystemSettings::MessageSpeedKey), 9) << "saved";
}

TEST_F(SystemSettingsTest, AStoredSpeedOutOfRangeOpensAtFive) {
    // The same fallback as for stored texts, here seen in the opened popup: slider and preview
    // speed must both get 5, not a clamped 0.
    PlayerCaches::SetFloat(SystemSettings::MessageSpeedKey, -1);
    Open();
    EXPECT_FLOAT_EQ(Nodes().m_MessageSpeed->Value(), 5);
    EXPECT_FLOAT_EQ(popup->Msg(), 5);
}

}  // namespace
