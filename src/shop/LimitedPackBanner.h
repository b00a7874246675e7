#pragma once
// One limited pack of the gem shop's pack form: its picture, the purchases left and a live countdown
// to the end of its period; greyed out or hidden when it is sold out. A tap opens the pack's offer.

#include "engine/Ref.h"
#include "shell/ViewBase.h"
#include "shop/GemShopProduct.h"
#include "shop/LimitedPackRules.h"

#include <optional>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

struct LimitedPackBanner_NodeGroup {
    struct TimeLimit_NodeGroup {
        engine::Ref<engine::Object> Root;
        engine::Ref<engine::Object> DayRoot;
        engine::Ref<engine::Text> DayText;
        engine::Ref<engine::Object> HourRoot;
        engine::Ref<engine::Text> HourText;
        engine::Ref<engine::Object> MinuteRoot;
        engine::Ref<engine::Text> MinuteText;
        engine::Ref<engine::Object> SecondRoot;
        engine::Ref<engine::Text> SecondText;
        engine::Ref<engine::Object> Expired;
    };

    LimitedPackBanner_NodeGroup() = default;
    explicit LimitedPackBanner_NodeGroup(const engine::Object& root);

    TimeLimit_NodeGroup TimeLimit;
    engine::Ref<engine::Object> BannerButton;  ///< "Ref_Banner": the picture and its button
    engine::Ref<engine::Object> LimitCount;
    engine::Ref<engine::Text> LimitCountText;
    engine::Ref<engine::Object> SoldOut;
};

/// Main thread only.
class LimitedPackBanner final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GemPurchase";
    static constexpr const char* TemplatePath = "LimitedPackBanner.prefab";

    /// Not placed yet; nullptr (logged) when the template cannot be loaded or the product has no pack
    /// row (it has no limits, period or shop id to show).
    static LimitedPackBanner* Create(const GemShopProduct& product);

    /// The offer of the banner's pack, appearing.
    void OnBannerButton();
    /// The countdown's step: the time left in its coarsest unit; under a second, the expired label.
    void UpdateTimeText();

    const LimitedPackBanner_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::optional<GemShopProduct>& Product() const { return m_Product; }
    /// How the banner was judged at its creation.
    LimitedPackRules::BannerLook Look() const { return m_Look; }
    bool IsDateDisp() const { return m_DateDisp; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;

private:
    void Init();

    LimitedPackBanner_NodeGroup m_NodeGroup;
    std::optional<GemShopProduct> m_Product;
    bool m_DateDisp = false;
    LimitedPackRules::BannerLook m_Look = LimitedPackRules::BannerLook::SoldOut;
};
