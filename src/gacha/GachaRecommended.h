#pragma once
// A page of the centre banner for one recommended reward: its pick-up picture, maximum stats, voice
// actor, a sparkle effect and a small character while in view, and a button to its detail popup.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>
#include <string>

class TemporaryGachaOdds;

class GachaRecommended final : public ViewBase {
public:
    static constexpr const char* EffectTemplate = "Download/UiScene/Pack_Gacha/CenterDetailEffect.prefab";
    static constexpr const char* DummyEquipment = "Download/Gacha/Pack_gacha_image/pickup_dummy_eq.png";
    static constexpr const char* DummyElementStone = "Download/Gacha/Pack_gacha_image/pickup_dummy_el.png";
    static constexpr const char* DummyCharacter = "Download/Gacha/Pack_gacha_image/pickup_dummy_c.png";
    static constexpr int32_t EquipmentReward = 3;
    static constexpr int32_t CharacterReward = 4;
    static constexpr int32_t ElementStoneReward = 5;

    std::shared_ptr<const ::TemporaryGachaOdds> TemporaryGachaOdds;
    int32_t GachaGroupId = 0;

    /// The reward's pick-up picture in the group's bundle.
    static std::string PickupPath(int32_t groupId, const std::string& resourceId);
    /// The picture the page shows for a reward kind and resource id: the pick-up, else the kind's dummy.
    static std::string PictureOf(int32_t groupId, int32_t rewardType, const std::string& resourceId);

    /// The scroll area moved: the effect and small character follow whether the page is in view.
    void OnScrolled(engine::Vector2 position);
    void OnDetail();
    engine::Object* EffectObj() const { return effectObj_.Get(); }
    engine::Object* MiniChara() const { return miniChara_.Get(); }

protected:
    void Start() override;

private:
    std::string ResourceId() const;

    engine::Ref<engine::Object> effectObj_;
    engine::Ref<engine::Object> miniChara_;
    bool miniCharaLoaded_ = false;
};
