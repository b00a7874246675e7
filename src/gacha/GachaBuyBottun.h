#pragma once
// One buy button in a slot of the buy-button group: its price, title, balloon and payment icon, its
// limits refreshed every frame, and its press: a priced draw asks for confirmation, a free one is sent
// at once.

#include "engine/Component.h"

#include <memory>

class NetworkIndicator;
class PlayGacha;
class TemporaryGacha;

class GachaBuyBottun final : public engine::Component {
public:
    static constexpr const char* DrawPath = "gacha/start";
    static constexpr const char* DrawSe = "se_cmn_ok";

    const std::shared_ptr<const TemporaryGacha>& GachaData() const { return gachaData_; }
    void SetGachaData(std::shared_ptr<const TemporaryGacha> gacha) { gachaData_ = std::move(gacha); }
    /// The handler of the free draw sent last; nullptr before.
    const std::shared_ptr<PlayGacha>& playGacha() const { return playGacha_; }

    void Refresh();
    void OnPress();

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<const TemporaryGacha> gachaData_;
    std::shared_ptr<PlayGacha> playGacha_;
    std::weak_ptr<NetworkIndicator> drawing_;
};
