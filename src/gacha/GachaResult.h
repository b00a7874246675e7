#pragma once
// The list of a draw's rewards after its presentation: a thumbnail per reward, the retry of the same
// gacha (while the tutorial has ended and its limits allow) and the close, which gives the gacha scene
// its music and its input back. A view under "SceneManager", not a popup: the back key does nothing.

#include "shell/InputListener.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TemporaryGacha;
class TemporaryReward;

class GachaResult final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GachaResult";
    static constexpr const char* TemplatePath = "GachaResult.prefab";
    static constexpr const char* ObjectName = "System_GachaResult";
    static constexpr const char* SingleAreaName = "thum_area_single";
    static constexpr const char* AreaName = "thum_area";
    static constexpr const char* BlueCloseName = "Button_To_BlueClose";
    static constexpr const char* RedCloseName = "Button_To_RedClose";
    static constexpr const char* RetryName = "button_to_gacha_retry";
    static constexpr const char* PriceName = "text_retry_price";
    static constexpr const char* UseItemName = "Ref_Use_Item";
    static constexpr const char* BackgroundName = "bg_gacharesult";

    /// The rewards in the presentation's order.
    std::vector<std::shared_ptr<TemporaryReward>> RewardList;
    std::shared_ptr<const TemporaryGacha> GachaData;

    /// The popup of the draw under "SceneManager", set up and appearing; nullptr (logged) without
    /// its template.
    static GachaResult* Open(std::vector<std::shared_ptr<TemporaryReward>> rewards,
                             std::shared_ptr<const TemporaryGacha> gacha);

    /// The thumbnails and the buttons; names the root "System_GachaResult" at its end.
    void Setup();
    /// Opens the confirmation of the same gacha over this popup.
    void Retry();
    /// Both close buttons: in the tutorial straight home, else ResultClose.
    void Close();
    /// Disappears, stops the voices and returns the scene's music.
    void ResultClose();

    std::optional<InputListenerClass> InputListenerType() const override;
    std::string InAnimationFileName() const override { return "GachaResult"; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationFileName() const override { return "Avg"; }
    std::string OutAnimationTag() const override { return "OUT"; }

    /// Whether a count of draws left hides the retry: none left, or fewer (a history past its limit).
    static bool LimitReached(int32_t remaining) { return remaining <= 0; }

protected:
    void OnAfterDisappear() override;
};

/// Registers nothing: the back key does nothing over the results.
class GachaResultInputLisner final : public InputListener {};
