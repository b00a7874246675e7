#pragma once
// The confirmation a priced draw opens: the gacha, its price and number of draws, the balance before
// and after, and the draw, or the gem shop when the balance is short. The balance is judged once, on
// the popup's first frame; the server's answer decides the draw.

#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <memory>
#include <string>

class NetworkIndicator;
class PlayGacha;
class TemporaryGacha;

class GachaConfirm : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GachaConfirm";
    static constexpr const char* TemplatePath = "GachaConfirm.prefab";
    static constexpr const char* DrawPath = "gacha/start";
    static constexpr const char* TitleLabelName = "Ref_Text_Title_Label";
    static constexpr const char* GachaButtonPath = "PopFrame/Ref_Button/Ref_Button_To_Gacha";
    static constexpr const char* BuyButtonPath = "PopFrame/Ref_Button/Ref_Button_To_Buy";
    static constexpr const char* CancelButtonPath = "PopFrame/Ref_Button/Ref_Button_To_Cancel";
    static constexpr const char* RedCancelButtonPath = "PopFrame/Ref_Button/Ref_Button_To_RedCancel";

    /// What the gacha is paid with, as the popup shows it.
    struct Payment {
        int32_t itemId = 0;
        int32_t balance = 0;
        std::string counterSuffix;
    };
    /// The item, the held balance and the counter word of the gacha's payment type; an unknown type
    /// (logged) pays with item 0 from a balance of 0.
    static Payment PaymentOf(const TemporaryGacha& gacha);

    /// Creates the popup with the gacha and shows it; nullptr (logged) without its template.
    static GachaConfirm* Open(std::shared_ptr<const TemporaryGacha> gacha);

    const std::shared_ptr<const TemporaryGacha>& GachaData() const { return gachaData_; }
    void SetGachaData(std::shared_ptr<const TemporaryGacha> gacha) { gachaData_ = std::move(gacha); }
    /// Made on the first frame; null before.
    const std::shared_ptr<PlayGacha>& playGacha() const { return playGacha_; }
    /// Whether the balance was short when the popup was built.
    bool Short() const { return short_; }

    /// Sends the draw and goes at once, leaving the scene blocked; returns the sent request, nullptr
    /// for a second press, which sends nothing.
    std::shared_ptr<NetworkIndicator> Draw();
    /// Opens the gem shop and goes at once; the scene takes input again.
    void ToShop();
    /// The disappear sequence; after it the scene takes input and its pages turn again.
    void Close();

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;
    void OnAfterDisappear() override;

private:
    void Build();
    /// Gone at once, without the out-animation or the after-disappear step.
    void Dismiss();

    std::shared_ptr<const TemporaryGacha> gachaData_;
    std::shared_ptr<PlayGacha> playGacha_;
    bool short_ = false;
    bool leaving_ = false;
};

/// The popup's buttons, and the back key, which closes it only while it is the topmost popup.
class GachaConfirmInputListener final : public InputListener {
protected:
    void SetUp() override;
};
