#pragma once
// The handler of one draw's answer, made when the draw is sent.

#include <memory>

class NetworkIndicator;
class TemporaryGacha;

class PlayGacha {
public:
    explicit PlayGacha(std::shared_ptr<const TemporaryGacha> gacha) : gachaData_(std::move(gacha)) {}

    const std::shared_ptr<const TemporaryGacha>& GachaData() const { return gachaData_; }
    /// The success action of "gacha/start": hands the answer to the registered draw screens.
    void onGachaSuccess(NetworkIndicator& answer);

private:
    std::shared_ptr<const TemporaryGacha> gachaData_;
};
