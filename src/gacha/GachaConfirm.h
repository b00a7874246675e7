#pragma once
// The confirmation a priced draw opens: made from its bundle with the gacha it would draw.

#include "shell/PopupBase.h"

#include <memory>

class TemporaryGacha;

class GachaConfirm : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GachaConfirm";
    static constexpr const char* TemplatePath = "GachaConfirm.prefab";

    /// Creates the popup with the gacha and shows it; nullptr (logged) without its template.
    static GachaConfirm* Open(std::shared_ptr<const TemporaryGacha> gacha);

    const std::shared_ptr<const TemporaryGacha>& GachaData() const { return gachaData_; }
    void SetGachaData(std::shared_ptr<const TemporaryGacha> gacha) { gachaData_ = std::move(gacha); }

private:
    std::shared_ptr<const TemporaryGacha> gachaData_;
};
