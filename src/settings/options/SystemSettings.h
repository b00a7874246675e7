#pragma once
// The system settings popup: on one page the sound volumes and mutes, the story text speed with a
// live preview and the screen orientation; on the other the push notification switches, sent to
// the game server when the popup closes.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/PopupBase.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Object;
class Slider;
class Text;
class Toggle;
}  // namespace engine
class NetworkIndicator;

struct SystemSettings_NodeGroup {
    SystemSettings_NodeGroup() = default;
    explicit SystemSettings_NodeGroup(const engine::Object& root);

    /// A volume slider with its fill and handle and the channel's switch (on: not muted).
    struct Channel {
        engine::Ref<engine::Slider> volume;
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::Object> fill;    ///< the slider's "/Ref_Fill_Area/Ref_Fill"
        engine::Ref<engine::Object> handle;  ///< the slider's "/Ref_Handle_Slide_Area/Ref_Handle"
    };

    engine::Ref<engine::Object> SystemHeader;        ///< "Ref_Header/Ref_SystemSettings"
    engine::Ref<engine::Object> SystemPage;          ///< "Ref_Base/Ref_SystemSettings"
    engine::Ref<engine::Object> NotificationHeader;  ///< "Ref_Header/Ref_NotificationSettings"
    engine::Ref<engine::Object> NotificationPage;    ///< "Ref_Base/Ref_NotificationSettings"
    engine::Ref<engine::Button> NotificationTab;     ///< "Ref_Header/Ref_SystemSettings/Ref_Button_NotificationOff"
    engine::Ref<engine::Button> SystemTab;  ///< "Ref_Header/Ref_NotificationSettings/Ref_Button_SystemSettingOff"
    engine::Ref<engine::Button> CloseButton;  ///< "Ref_Header/Ref_PopUp_Close"

    engine::Ref<engine::Toggle> m_Toggle_All;
    engine::Ref<engine::Toggle> m_Toggle_News;
    engine::Ref<engine::Toggle> m_Toggle_Event;
    engine::Ref<engine::Toggle> m_Toggle_Recovery;
    /// An alchemy switch only where the template has one ("Ref_Toggle_NotificationAlchemy").
    engine::Ref<engine::Toggle> m_Toggle_Alchemy;
    engine::Ref<engine::Toggle> m_Toggle_DisplaySetting_1;
    engine::Ref<engine::Toggle> m_Toggle_DisplaySetting_2;
    engine::Ref<engine::Toggle> m_Toggle_DisplaySetting_3;
    engine::Ref<engine::Slider> m_MessageSpeed;
    engine::Ref<engine::Text> MessageSpeedTitle;  ///< "Ref_MessgeSpeedTitle", the preview
    Channel Bgm;
    Channel Se;
    Channel Voice;
};

/// Main thread only. Built in its set-up: the switches from the stored keys and the sound service,
/// then "push_notification/getConfig". The preview runs while the popup exists.
class SystemSettings final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Option";
    static constexpr const char* TemplatePath = "SystemSettings/SystemSettings.prefab";
    static constexpr const char* DefaultMaterialPath = "Download/Other/Pack_Material/DefaultUIMaterial.mat";
    static constexpr const char* GrayscaleMaterialPath = "Download/Other/Pack_Material/DefaultUIGrayscaleMaterial.mat";
    static constexpr const char* TabSe = "se_cmn_tab";
    static constexpr const char* SeSample = "se_cmn_popup_close";
    static constexpr const char* VoiceSampleResource = "c00001";

    static constexpr const char* MessageSpeedKey = "MessageSpeed";
    static constexpr const char* DisplaySettingKey = "DisplaySetting";
    static constexpr const char* PushAllKey = "Push_All";
    static constexpr const char* PushNewsKey = "Push_News";
    static constexpr const char* PushEventKey = "Push_Event";
    static constexpr const char* PushRecoveryKey = "Push_Recovery";
    static constexpr const char* PushAlchemyKey = "Push_Alchemy";
    static constexpr float DefaultMessageSpeed = 5;
    static constexpr float MinMessageSpeed = 0;
    static constexpr float MaxMessageSpeed = 10;
    /// The preview's base step in seconds.
    static constexpr float MessageSpeedStep = 0.05f;
    static constexpr float PreviewHoldSeconds = 0.5f;
    static constexpr const char* PreviewText = "メッセージ速度";

    /// The built template under the popup root on the page (0 the system page, else the notification
    /// page), its SystemSettings view not shown yet; nullptr (logged) when it cannot be loaded.
    static engine::Object* Create(int page);

    /// The stored text speed; one that is not a finite number within the slider's 0 to 10 reads as 5.
    static float StoredMessageSpeed();
    /// Seconds between two preview characters at the text speed.
    static float PreviewInterval(float speed);

    /// 0 shows the system page and hides the notification page; any other number the reverse.
    void SettingsSwitch(int page);
    /// The tab sound, then SettingsSwitch.
    void OnTabButton(int page);
    /// The popup disappears and the close action runs.
    void OnCloseButton();
    /// Replaces the close action (OnNotificationSettingClosed by default).
    void SetCloseAction(std::function<void()> action);
    /// Sends "push_notification/setConfig"; on success the topic subscriptions follow the news and
    /// event switches and the options hub opens again.
    void OnNotificationSettingClosed();

    void OnValueChangedAll(bool on);
    void OnValueChangedNews(bool on);
    void OnValueChangeEvent(bool on);
    void OnValueChangedRecovery(bool on);
    void OnValueChangedAlchemy(bool on);
    void OnValueChangedDisplaySetting(bool on);
    void OnValueChangedMessageSpeed(float value);
    void OnValueChangedSe(float value);
    void OnValueChangedVoice(float value);
    void OnBgmTemp(bool on);
    void OnSeTemp(bool on);
    void OnVoiceTemp(bool on);

    const SystemSettings_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The text speed slider's value as last seen.
    float Msg() const { return msg; }
    /// How many preview characters are shown.
    int CurrentIndex() const { return m_currentIndex; }
    /// The last request the popup sent; nullptr before.
    const std::shared_ptr<NetworkIndicator>& LastRequest() const { return lastRequest_; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    /// The music volume follows its slider once a frame.
    void Update() override;

private:
    void Build();
    void RequestConfig();
    /// Stores a switch's key and saves the store; inside SaveOnceFor the save waits for its end.
    void StoreSwitch(const char* key, bool on);
    /// Runs set, whose switches may each store a key, with one save for all of them at its end.
    void SaveOnceFor(const std::function<void()>& set);
    void SetChannelMaterial(const SystemSettings_NodeGroup::Channel& channel, bool on) const;
    engine::Routine Preview();

    SystemSettings_NodeGroup m_NodeGroup;
    float MessageSpeed = MessageSpeedStep;
    float msg = 1;
    std::string Message = PreviewText;
    int m_currentIndex = 0;
    std::function<void()> closeAction_;
    std::shared_ptr<NetworkIndicator> lastRequest_;
    bool savingOnce_ = false;
    bool unsaved_ = false;
};
