#pragma once
// The last popup before an awakening: the chosen item with its required count, the base after the
// awakening, the glint cost and the glint held, and a warning naming the base. Its awakening button
// sends the request of the flow; a success applies the answer, refreshes the base selection behind the
// popups, closes them and starts the awakening effect.

#include "engine/Ref.h"
#include "roster/growth/AwakeningConfirmNodeGroup.h"
#include "shell/PopupBase.h"
#include "state/session/EnhancementTopItem.h"

#include <cstdint>
#include <optional>
#include <string>

class AfterAwakeningCharacter;
class AfterAwakeningElementStone;
class NetworkIndicator;
class Thum205x115Extend;
namespace net::wire {
struct ResponseData;
}

/// Main thread only. Reads the flow, the base and the chosen item from TemporaryEnhancementData:
/// character awakening when the flow is AwakeningCharacter, element-stone awakening otherwise.
class AwakeningConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AwakeningConfirm";
    static constexpr const char* TemplatePath = "AwakeningConfirm.prefab";
    static constexpr const char* NamePlaceholder = "<awakeningbase_name>";
    static constexpr const char* EffectParentName = "AfterCanvasRoot";

    /// The popup of the current base and chosen item under the popup root, not shown; the caller calls
    /// Appear. nullptr (logged) when the template cannot be loaded.
    static AwakeningConfirm* Create();

    /// The awakening button's action after its sound: the request of the flow; for an expired event
    /// character as base, the notice instead with every popup closed. Nothing while a request of this
    /// popup is on its way.
    void StartAwakening();
    void StartAwakeningCharacterRequest();
    void StartAwakeningElementStoneRequest();
    /// Act once for each request sent; a later call changes nothing.
    void OnAwakeningCharacterRequestSuccess(NetworkIndicator& indicator);
    void OnAwakeningElementStoneRequestSuccess(NetworkIndicator& indicator);

    const AwakeningConfirmNodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// From sending a request until its success handler has run.
    bool RequestFlag() const { return m_RequestFlag; }
    /// From sending a request until it succeeded or failed.
    bool Sending() const { return m_Sending; }
    Thum205x115Extend* ItemThum() const { return m_ItemThum.Get(); }
    AfterAwakeningCharacter* AfterAwakeningCharacterInstance() const;
    AfterAwakeningElementStone* AfterAwakeningElementStoneInstance() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;

private:
    /// The item's thumbnail with its required count and the preview of the base.
    void Build();
    void StartRequest(const char* path, std::string body, void (AwakeningConfirm::*success)(NetworkIndicator&));
    /// The answer applied to the base sent, the choices cleared, the base selection's grid refreshed,
    /// every popup closed and the awakening effect started over the scene.
    static void ApplySuccess(EnhancementTopItem flow, int32_t baseId, const net::wire::ResponseData& answer);
    void OnSuccess(EnhancementTopItem flow, NetworkIndicator& indicator);

    AwakeningConfirmNodeGroup m_NodeGroup;
    engine::Ref<Thum205x115Extend> m_ItemThum;
    engine::Ref<AfterAwakeningCharacter> m_AfterAwakeningCharacterInstance;
    engine::Ref<AfterAwakeningElementStone> m_AfterAwakeningElementStoneInstance;
    bool m_RequestFlag = false;
    bool m_Sending = false;
    int32_t m_SentBaseId = 0;
};
