/*
 * Runs the settings popup from set-up to close. SetUp finds the nodes, Build fills them from the
 * stored keys and the sound service and attaches the handlers, and the server's push configuration
 * then overwrites three of the switches. After that each change is stored or applied at once,
 * while the push choices go to the server on close. The text speed in msg links the slider to the
 * preview routine, which reads it before each wait.
 */
#include "settings/options/SystemSettings.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Utf8.h"
#include "net/AccountRecords.h"
#include "net/FriendRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "settings/options/OptionHub.h"
#include "settings/options/SystemSettingsInputListener.h"
#include "shell/DeviceManager.h"
#include "shell/PushMessagingManager.h"
#include "shell/ViewNodeLookup.h"
#include "state/PlayerCaches.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr const char* SystemBase = "Ref_Base/Ref_SystemSettings/Ref_Mask/Ref_Setting_Base/";
constexpr const char* NotificationBase = "Ref_Base/Ref_NotificationSettings/";

std::string SystemPath(const char* name) { return std::string(SystemBase) + name; }
std::string NotificationPath(const char* name) { return std::string(NotificationBase) + name; }

// The fill and handle are looked up below the slider's own path, so the returned channel holds all
// the nodes that SetChannelMaterial recolours.
SystemSettings_NodeGroup::Channel FindChannel(const engine::Object& root, const char* slider, const char* toggle) {
    const std::string path = SystemPath(slider);
    return {FindNodeComponent<engine::Slider>(root, path), FindNodeComponent<engine::Toggle>(root, SystemPath(toggle)),
            root.Find(path + "/Ref_Fill_Area/Ref_Fill"), root.Find(path + "/Ref_Handle_Slide_Area/Ref_Handle")};
}

// A toggle the template lacks reads as off.
bool IsOn(const engine::Ref<engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }

void SetOn(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}

// The lambda holds a Ref and tests it at each event, so a change reported after the popup is gone
// is ignored. A missing toggle is skipped.
template <typename Handler>
void Attach(const engine::Ref<engine::Toggle>& toggle, engine::Ref<SystemSettings> popup, Handler handler) {
    if (!toggle) return;
    toggle->OnValueChanged().Add([popup, handler](bool on) {
        if (popup) (popup.Get()->*handler)(on);
    });
}

template <typename Handler>
void Attach(const engine::Ref<engine::Slider>& slider, engine::Ref<SystemSettings> popup, Handler handler) {
    if (!slider) return;
    slider->OnValueChanged().Add([popup, handler](float value) {
        if (popup) (popup.Get()->*handler)(value);
    });
}

void SetShown(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* target = node.Get()) target->SetActive(shown);
}

}  // namespace

SystemSettings_NodeGroup::SystemSettings_NodeGroup(const engine::Object& root)
    : SystemHeader(root.Find("Ref_Header/Ref_SystemSettings")),
      SystemPage(root.Find("Ref_Base/Ref_SystemSettings")),
      NotificationHeader(root.Find("Ref_Header/Ref_NotificationSettings")),
      NotificationPage(root.Find("Ref_Base/Ref_NotificationSettings")),
      NotificationTab(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_SystemSettings/Ref_Button_NotificationOff")),
      SystemTab(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_NotificationSettings/Ref_Button_SystemSettingOff")),
      CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_PopUp_Close")),
      m_Toggle_All(FindNodeComponent<engine::Toggle>(root, NotificationPath("Ref_Toggle_NotificationAll"))),
      m_Toggle_News(FindNodeComponent<engine::Toggle>(root, NotificationPath("Ref_Toggle_NotificationNews"))),
      m_Toggle_Event(FindNodeComponent<engine::Toggle>(root, NotificationPath("Ref_Toggle_NotificationEvent"))),
      m_Toggle_Recovery(FindNodeComponent<engine::Toggle>(root, NotificationPath("Ref_Toggle_NotificationRecovery"))),
      m_Toggle_Alchemy(FindNodeComponent<engine::Toggle>(root, NotificationPath("Ref_Toggle_NotificationAlchemy"))),
      m_Toggle_DisplaySetting_1(FindNodeComponent<engine::Toggle>(
          root, SystemPath("Ref_Toggle_GroupDisplaySetting/Ref_Toggle_DisplaySetting_1"))),
      m_Toggle_DisplaySetting_2(FindNodeComponent<engine::Toggle>(
          root, SystemPath("Ref_Toggle_GroupDisplaySetting/Ref_Toggle_DisplaySetting_2"))),
      m_Toggle_DisplaySetting_3(FindNodeComponent<engine::Toggle>(
          root, SystemPath("Ref_Toggle_GroupDisplaySetting/Ref_Toggle_DisplaySetting_3"))),
      m_MessageSpeed(FindNodeComponent<engine::Slider>(root, SystemPath("Ref_Slider_MessageSpeed"))),
      MessageSpeedTitle(FindNodeComponent<engine::Text>(root, SystemPath("Ref_MessgeSpeedTitle"))),
      Bgm(FindChannel(root, "Ref_Slider_BgmVolume", "Ref_Toggle_Bgm")),
      Se(FindChannel(root, "Ref_Slider_SeVolume", "Ref_Toggle_Se")),
      Voice(FindChannel(root, "Ref_Slider_VoiceVolume", "Ref_Toggle_Voice")) {}

// The page switch works on the nodes that SetUp looks up, and has no visible effect on nodes that
// are not found.
engine::Object* SystemSettings::Create(int page) {
    SystemSettings* popup = CreateView<SystemSettings>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->SettingsSwitch(page);
    return &popup->GetObject();
}

// Both ends of the range are valid: 0 is kept and gives the slowest preview.
float SystemSettings::StoredMessageSpeed() {
    const float speed = PlayerCaches::GetFloat(MessageSpeedKey, DefaultMessageSpeed);
    // Below the range the preview's interval divides by zero or goes negative and never shows a
    // character again.
    if (!std::isfinite(speed) || speed < MinMessageSpeed || speed > MaxMessageSpeed) return DefaultMessageSpeed;
    return speed;
}

// A higher speed gives a shorter wait: 0 gives 0.05 / 0.1 = 0.5 s, 5 gives 0.05 / 0.6 = about
// 0.083 s and 10 gives 0.05 / 1.1 = about 0.045 s. Negative and non-finite speeds count as 5,
// which keeps the divisor above zero; there is no upper limit here.
float SystemSettings::PreviewInterval(float speed) {
    if (!std::isfinite(speed) || speed < MinMessageSpeed) speed = DefaultMessageSpeed;
    return MessageSpeedStep / ((speed + 1) / 10);
}

// The order matters: Build needs the node group, and the preview's first wait needs the msg that
// Build sets. The default close action is in place before SetCloseAction can replace it.
void SystemSettings::SetUp() {
    PopupBase::SetUp();
    m_NodeGroup = SystemSettings_NodeGroup(GetObject());
    closeAction_ = [self = engine::Ref<SystemSettings>(this)] {
        if (self) self->OnNotificationSettingClosed();
    };
    Build();
    StartEnumerator(Preview());
}

void SystemSettings::Build() {
    const engine::Ref<SystemSettings> self(this);
    SystemSettings_NodeGroup& nodes = m_NodeGroup;

    // The push switches take their stored value before their handler is attached. The other way
    // round, opening the popup could store keys again, send "user/setting" or let the master
    // switch overwrite the others. A key that is missing or not 1 shows as off, unless GetInt's
    // own default is 1.
    if (nodes.m_Toggle_All) nodes.m_Toggle_All->SetIsOn(PlayerCaches::GetInt(PushAllKey) == 1);
    Attach(nodes.m_Toggle_All, self, &SystemSettings::OnValueChangedAll);
    if (nodes.m_Toggle_News) nodes.m_Toggle_News->SetIsOn(PlayerCaches::GetInt(PushNewsKey) == 1);
    Attach(nodes.m_Toggle_News, self, &SystemSettings::OnValueChangedNews);
    if (nodes.m_Toggle_Event) nodes.m_Toggle_Event->SetIsOn(PlayerCaches::GetInt(PushEventKey) == 1);
    Attach(nodes.m_Toggle_Event, self, &SystemSettings::OnValueChangeEvent);
    if (nodes.m_Toggle_Recovery) nodes.m_Toggle_Recovery->SetIsOn(PlayerCaches::GetInt(PushRecoveryKey) == 1);
    Attach(nodes.m_Toggle_Recovery, self, &SystemSettings::OnValueChangedRecovery);
    Attach(nodes.m_Toggle_Alchemy, self, &SystemSettings::OnValueChangedAlchemy);

    const std::array<engine::Ref<engine::Toggle>, 3> display{nodes.m_Toggle_DisplaySetting_1,
                                                             nodes.m_Toggle_DisplaySetting_2,
                                                             nodes.m_Toggle_DisplaySetting_3};
    // Here the handlers come first, so a toggle that reports a change while the stored choice is
    // restored also applies the orientation.
    for (const auto& toggle : display) Attach(toggle, self, &SystemSettings::OnValueChangedDisplaySetting);
    // A missing key reads as 1. A stored 2 asks for off, on, off; a number outside 1 to 3 matches
    // none of the toggles.
    const int32_t setting = PlayerCaches::GetInt(DisplaySettingKey, 1);
    for (std::size_t i = 0; i < display.size(); ++i)
        SetOn(display[i], setting == static_cast<int32_t>(i + 1));

    Attach(nodes.m_MessageSpeed, self, &SystemSettings::OnValueChangedMessageSpeed);
    if (nodes.m_MessageSpeed) {
        // Read back from the slider rather than taken from the store, so that the preview runs at
        // the value the slider really holds.
        nodes.m_MessageSpeed->SetValue(StoredMessageSpeed());
        msg = nodes.m_MessageSpeed->Value();
    } else {
        msg = StoredMessageSpeed();
    }

    SoundManager* sound = SoundManager::Instance();
    // Restores one sound channel. The service's volume is a tenth of the slider's value, so 0.7
    // puts the slider at 7; without a sound manager the channel shows 10 and not muted. The effect
    // and voice sliders get their handlers only after this has run, so restoring them plays no
    // sample.
    const auto channel = [&](const SystemSettings_NodeGroup::Channel& nodesOf, float volume, bool mute,
                             void (SystemSettings::*onToggle)(bool)) {
        if (nodesOf.volume) nodesOf.volume->SetValue(volume * 10);
        Attach(nodesOf.toggle, self, onToggle);
        SetOn(nodesOf.toggle, !mute);
        // Set here as well because the toggle's handler, which also sets the material, runs only
        // when the toggle reports a change.
        SetChannelMaterial(nodesOf, !mute);
    };
    channel(nodes.Bgm, sound ? sound->OptionSettingBgmVolume() : 1, sound && sound->OptionSettingBgmMute(),
            &SystemSettings::OnBgmTemp);
    channel(nodes.Se, sound ? sound->OptionSettingSeVolume() : 1, sound && sound->OptionSettingSeMute(),
            &SystemSettings::OnSeTemp);
    channel(nodes.Voice, sound ? sound->OptionSettingVoiceVolume() : 1, sound && sound->OptionSettingVoiceMute(),
            &SystemSettings::OnVoiceTemp);
    // The template's bindings of the sound-effect and voice sliders.
    Attach(nodes.Se.volume, self, &SystemSettings::OnValueChangedSe);
    Attach(nodes.Voice.volume, self, &SystemSettings::OnValueChangedVoice);

    // Sent last: the answer sets switches whose handlers must already be attached for the server's
    // choices to be stored.
    RequestConfig();
}

// The server's answer wins over the stored keys for news, event and recovery; the master switch
// and the alchemy switch keep their state. An answer that arrives after the popup is gone, or
// without data, changes nothing.
void SystemSettings::RequestConfig() {
    lastRequest_ = NetworkIndicator::Create("push_notification/getConfig");
    lastRequest_->SetSuccessAction([self = engine::Ref<SystemSettings>(this)](NetworkIndicator& indicator) {
        const net::wire::ResponseData* data = indicator.ReceivedData();
        if (!self || !data) return;
        const net::wire::UserPushNotificationConfig& config = data->UserPushNotificationConfig;
        const SystemSettings_NodeGroup& nodes = self->m_NodeGroup;
        // The switches that change run their own handlers, so their keys are stored with one save
        // at the end. A changed news switch also sends its "user/setting" request.
        self->SaveOnceFor([&nodes, &config] {
            SetOn(nodes.m_Toggle_News, config.is_receive_announce);
            SetOn(nodes.m_Toggle_Event, config.is_receive_event);
            SetOn(nodes.m_Toggle_Recovery, config.is_receive_ap);
        });
    });
    lastRequest_->Appear();
}

// Header and page are switched together, because each header carries the tab button that leads to
// the other page.
void SystemSettings::SettingsSwitch(int page) {
    const bool system = page == 0;
    SetShown(m_NodeGroup.SystemHeader, system);
    SetShown(m_NodeGroup.SystemPage, system);
    SetShown(m_NodeGroup.NotificationHeader, !system);
    SetShown(m_NodeGroup.NotificationPage, !system);
}

void SystemSettings::OnTabButton(int page) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(TabSe);
    SettingsSwitch(page);
}

void SystemSettings::OnCloseButton() {
    // One close sends one configuration.
    if (IsRunningDisappearEnumeartor()) return;
    Disappear();
    if (closeAction_) {
        // A copy is run, so the action may replace closeAction_ or outlive the popup without
        // destroying the function that is still executing.
        const std::function<void()> action = closeAction_;
        action();
    }
}

void SystemSettings::SetCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }

// Reads the switches while the popup still has them and sends each as 1 or 0. Recovery goes to the
// server but has no topic subscription here. The subscriptions and the return to the hub wait for
// success, so a failed request runs neither.
void SystemSettings::OnNotificationSettingClosed() {
    const bool news = IsOn(m_NodeGroup.m_Toggle_News);
    const bool event = IsOn(m_NodeGroup.m_Toggle_Event);
    net::wire::PushNotificationSettingsRequest body;
    body.ReceiveAnnounce = news ? 1 : 0;
    body.ReceiveEvent = event ? 1 : 0;
    body.ReceiveAp = IsOn(m_NodeGroup.m_Toggle_Recovery) ? 1 : 0;
    lastRequest_ = NetworkIndicator::Create("push_notification/setConfig", net::WriteRecord(body));
    // The popup is gone by the time the answer comes: the choices travel with the handler.
    lastRequest_->SetSuccessAction([news, event](NetworkIndicator&) {
        PushMessagingManager::SetNewsSubscription(news);
        PushMessagingManager::SetEventSubscription(event);
        ReturnToOptionHub();
    });
    lastRequest_->Appear();
}

// The value is in the store at once; only writing it out is put off while SaveOnceFor runs.
void SystemSettings::StoreSwitch(const char* key, bool on) {
    PlayerCaches::SetInt(key, on ? 1 : 0);
    if (savingOnce_) unsaved_ = true;
    else PlayerCaches::Save();
}

// Calls may nest: an inner one just runs its switches and leaves the save to the outermost. If no
// key was stored in between, nothing is saved.
void SystemSettings::SaveOnceFor(const std::function<void()>& set) {
    if (savingOnce_) {
        set();
        return;
    }
    savingOnce_ = true;
    // Saved even when a handler throws: what was stored in memory reaches the file.
    struct SaveAtEnd {
        SystemSettings& popup;
        ~SaveAtEnd() {
            // Cleared before the save, so later switches save for themselves again; the exchange
            // resets the other flag for the next run.
            popup.savingOnce_ = false;
            if (std::exchange(popup.unsaved_, false)) PlayerCaches::Save();
        }
    } saveAtEnd{*this};
    set();
}

// Each switch that changes stores its own key through its handler. Turning the master on with the
// other three off thus stores four keys but saves once.
void SystemSettings::OnValueChangedAll(bool on) {
    SaveOnceFor([this, on] {
        SetOn(m_NodeGroup.m_Toggle_News, on);
        SetOn(m_NodeGroup.m_Toggle_Recovery, on);
        SetOn(m_NodeGroup.m_Toggle_Event, on);
        StoreSwitch(PushAllKey, on);
    });
}

// Turning news on sends the device token, turning it off sends an empty one. The key is stored
// without waiting for the answer, so it stays as chosen even if the request fails.
void SystemSettings::OnValueChangedNews(bool on) {
    net::wire::UserSettingRequest body;
    body.DeviceToken = on ? DeviceManager::GetDeviceToken() : std::string();
    StoreSwitch(PushNewsKey, on);
    lastRequest_ = NetworkIndicator::Create("user/setting", net::WriteRecord(body));
    // Nothing follows the answer; without a success action it would count as an unknown error.
    lastRequest_->SetSuccessAction([](NetworkIndicator&) {});
    lastRequest_->Appear();
}

// Only stored here; the server learns the choice when the popup closes.
void SystemSettings::OnValueChangeEvent(bool on) { StoreSwitch(PushEventKey, on); }

void SystemSettings::OnValueChangedRecovery(bool on) { StoreSwitch(PushRecoveryKey, on); }

void SystemSettings::OnValueChangedAlchemy(bool on) { StoreSwitch(PushAlchemyKey, on); }

// The argument is ignored because the handler also runs for the toggle being turned off. It looks
// at all three instead, and the first that is on decides; if none is on at that moment,
// orientation and key stay as they are.
void SystemSettings::OnValueChangedDisplaySetting(bool) {
    engine::Runtime* runtime = engine::Runtime::Current();
    // Without a running engine there is no screen to turn, but the choice is still stored for
    // later.
    engine::Screen* screen = runtime ? &runtime->Service<engine::InputServices>().GetScreen() : nullptr;
    const auto apply = [screen](engine::ScreenOrientation orientation, int32_t stored) {
        if (screen) screen->SetOrientation(orientation);
        PlayerCaches::SetInt(DisplaySettingKey, stored);
    };
    if (IsOn(m_NodeGroup.m_Toggle_DisplaySetting_1)) apply(engine::ScreenOrientation::AutoRotation, 1);
    else if (IsOn(m_NodeGroup.m_Toggle_DisplaySetting_2)) apply(engine::ScreenOrientation::LandscapeRight, 2);
    else if (IsOn(m_NodeGroup.m_Toggle_DisplaySetting_3)) apply(engine::ScreenOrientation::LandscapeLeft, 3);
    PlayerCaches::Save();
}

// The routine reads msg at its next wait, so a new speed shows from the following character; a
// wait already begun keeps its length.
void SystemSettings::OnValueChangedMessageSpeed(float value) {
    msg = value;
    PlayerCaches::SetFloat(MessageSpeedKey, value);
    PlayerCaches::Save();
}

// The music slider has no change handler; it is compared with the service each frame instead. A
// slider at 7 means 0.7, and the service is written only when that differs.
void SystemSettings::Update() {
    PopupBase::Update();
    SoundManager* sound = SoundManager::Instance();
    const engine::Slider* slider = m_NodeGroup.Bgm.volume.Get();
    if (!sound || !slider) return;
    const float volume = slider->Value() / 10;
    if (volume != sound->OptionSettingBgmVolume()) sound->SetOptionSettingBgmVolume(volume);
}

// An unchanged volume returns early and plays nothing. Otherwise the volume is set before the
// sample, so that the player hears the new level.
void SystemSettings::OnValueChangedSe(float value) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || value / 10 == sound->OptionSettingSeVolume()) return;
    sound->SetOptionSettingSeAndMeVolume(value / 10);
    sound->PlaySe(SeSample);
}

// Works like the effect slider, with a voice line as the sample.
void SystemSettings::OnValueChangedVoice(float value) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || value / 10 == sound->OptionSettingVoiceVolume()) return;
    sound->SetOptionSettingVoiceVolume(value / 10);
    sound->PlayVoiceSimple(VoiceSampleResource, VoiceType::MainIn, -1);
}

// The switch shows sound on while the service stores mute, hence the negation. The colours follow
// the switch even without a sound manager.
void SystemSettings::OnBgmTemp(bool on) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetOptionSettingBgmMute(!on);
    SetChannelMaterial(m_NodeGroup.Bgm, on);
}

void SystemSettings::OnSeTemp(bool on) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetOptionSettingSeAndMeMute(!on);
    SetChannelMaterial(m_NodeGroup.Se, on);
}

void SystemSettings::OnVoiceTemp(bool on) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetOptionSettingVoiceMute(!on);
    SetChannelMaterial(m_NodeGroup.Voice, on);
}

// Fill and handle share one material, the grayscale one while the channel is muted. A node that is
// missing or has no Graphic is left out.
void SystemSettings::SetChannelMaterial(const SystemSettings_NodeGroup::Channel& channel, bool on) const {
    const std::shared_ptr<engine::Material> material =
        AssetBundleCache::GetMaterial(on ? DefaultMaterialPath : GrayscaleMaterialPath);
    for (const engine::Ref<engine::Object>& node : {channel.fill, channel.handle})
        if (node)
            if (engine::Graphic* graphic = node->GetComponent<engine::Graphic>()) graphic->SetMaterial(material);
}

// Types the text out one character at a time, holds it, blanks it and starts over for as long as
// the routine runs. With the seven characters of PreviewText the first pass counts 1 to 7; later
// passes show the first character at the end of the loop and go on from the second.
engine::Routine SystemSettings::Preview() {
    co_await engine::WaitSeconds(PreviewInterval(msg));
    for (;;) {
        const auto shown = static_cast<std::size_t>(m_currentIndex);
        engine::Text* text = m_NodeGroup.MessageSpeedTitle.Get();
        // Counted in code points, not bytes: each of these Japanese characters takes three bytes
        // in UTF-8, and cutting by bytes would split them.
        if (shown < engine::CountCodepoints(Message)) {
            ++m_currentIndex;
            if (text) text->SetText(std::string(engine::FirstCodepoints(Message, shown + 1)));
            co_await engine::WaitSeconds(PreviewInterval(msg));
            continue;
        }
        if (text) text->SetText(Message);
        // The counter is 0 during the hold, although the full text is on screen.
        m_currentIndex = 0;
        co_await engine::WaitSeconds(PreviewHoldSeconds);
        // The node is looked up again after each wait, since it may have gone while the routine
        // was suspended.
        if ((text = m_NodeGroup.MessageSpeedTitle.Get())) text->SetText({});
        co_await engine::WaitSeconds(PreviewInterval(msg));
        m_currentIndex = 1;
        if ((text = m_NodeGroup.MessageSpeedTitle.Get())) text->SetText(std::string(engine::FirstCodepoints(Message, 1)));
        co_await engine::WaitSeconds(PreviewInterval(msg));
    }
}

// Names the listener class that goes with this popup.
std::optional<InputListenerClass> SystemSettings::InputListenerType() const {
    return InputListenerClass::Of<SystemSettingsInputListener>();
}
