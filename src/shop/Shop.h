#pragma once
// The shop scene's root view: the limited-pack entry judged from the billing information, the gem
// purchase, the equipment storage expansion with the storage count and the exchange shops with their
// badge, beside the standing picture and the background effect. The screen shows once the first
// billing information has arrived; until then the scene switch's loading overlay covers it.

#include "engine/Ref.h"
#include "shell/ViewBase.h"
#include "shop/ShopPackJudgement.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
class CommonPopup;
class MasterVirtualMoneyShopPack;

struct Shop_NodeGroup {
    Shop_NodeGroup() = default;
    explicit Shop_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> LimitedPackButton;
    engine::Ref<engine::Object> LimitedPackRecommendedPos;
    engine::Ref<engine::Object> LimitedPackSoldOut;
    engine::Ref<engine::Object> GemBuyButton;
    engine::Ref<engine::Object> EquipmentExtensionButton;
    engine::Ref<engine::Object> EquipmentExtensionText;
    engine::Ref<engine::Object> ExchangeButton;
    engine::Ref<engine::Object> ExchangeButtonBadgePosition;
    engine::Ref<engine::Object> ImageCharacter;
};

/// Main thread only.
class Shop final : public ViewBase {
public:
    using LimitedPackState = ::LimitedPackState;

    static constexpr const char* StandingCharacterId = "npc00003";
    static constexpr const char* EnvEffectBundle = "Download/Prefabs/Pack_pic0003_EnvEffect";
    static constexpr const char* EnvEffectTemplate = "Download/Prefabs/Pack_pic0003_EnvEffect/pic0003_EnvEffect.prefab";
    static constexpr const char* EnvEffectParentName = "ShopTop_Bg";
    static constexpr const char* AppealLabelPath = "Ref_Recommended/Recommended/Ref_ShopName";
    static constexpr const char* Bgm = "bgm004";
    static constexpr const char* TransitionSe = "se_mnu_shop_transition";

    /// The live shop screen; nullptr when none.
    static Shop* Instance();
    /// The verdict from every pack row of the master data against the cached billing information.
    static LimitedPackState JudgeLimitedPack();

    /// Judges the pack entry again and rewrites the storage count.
    void Refresh();
    /// Writes the appeal text into the pack entry; the row is not read.
    void SetPackInfo(const MasterVirtualMoneyShopPack* pack = nullptr);
    /// "shop/getBillingInfo", then Refresh, the fade-out with the appear sequence after it, the music.
    void GetBillingInfo();
    void EquipmentExtensionExec();
    /// A two-button message's OK: it closes and the gem shop opens for gems.
    static void OnOkButton(CommonPopup& popup);
    static void OnCancelButton(CommonPopup& popup);

    Shop_NodeGroup NodeGroup() const { return m_NodeGroup; }
    /// The verdict of the last Refresh; none before the billing information arrived.
    std::optional<LimitedPackState> PackState() const { return m_PackState; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void OnAfterAppear() override;

private:
    void WriteInventoryCount();
    void PutExchangeBadge();

    Shop_NodeGroup m_NodeGroup;
    std::optional<LimitedPackState> m_PackState;
};
