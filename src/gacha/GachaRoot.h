#pragma once
// The root of a draw's presentation, on the root object of "all.prefab". Until the presentation is
// built it shows nothing: it goes on its first frame, and its going runs End, which gives the gacha
// scene its input back.

#include "engine/SingletonComponent.h"

#include <deque>
#include <functional>
#include <memory>

class TemporaryGacha;
class TemporaryReward;

class GachaRoot final : public SingletonComponent<GachaRoot> {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Gacha";
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Gacha/Prefab/all/all.prefab";
    static constexpr const char* ObjectName = "gacha";

    /// The rewards still to reveal, in the server's order.
    std::deque<std::shared_ptr<TemporaryReward>> RewardQueue;
    /// Run once when the root goes.
    std::function<void()> End;
    std::shared_ptr<const TemporaryGacha> GachaData;

protected:
    void Start() override;
    void OnDestroy() override;
};
