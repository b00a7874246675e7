#pragma once
// The battle's header strip: the five members' faces and HP bars, the three formation slots of the
// main members and the tap areas that open a member's character menu.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/TvBehaviour.h"
#include "ui/extensions/Attribute.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GridLayoutGroup;
class Image;
class Object;
class Sprite;
}  // namespace engine

class GaugeBehaviour;
class TemporaryBattleCharacter;

/// One live header per battle scene, reached through Instance(); the static operations do nothing
/// while none exists. Slot i (0 to 4) always shows party index i of the battle record's character
/// list: 0 to 2 the main members, 3 and 4 the bench. Indices outside 0 to 4 (formation slots: 0 to 2)
/// are ignored. Main thread only.
class BattleHeaderUI final : public TvBehaviour, public IAssetBundleBorrowable {
public:
    static constexpr int32_t SlotCount = 5;
    static constexpr int32_t FormationSlotCount = 3;
    static constexpr std::string_view HeaderBundleFolder = "Download/UiScene/Pack_Battle/Header/";
    static constexpr std::string_view NotSetSpritePath = "Download/UiScene/Pack_Battle/Header/not_set.png";
    static constexpr std::string_view MaterialFolder = "Download/Other/Pack_Material/";
    static constexpr std::string_view DefaultMaterialName = "DefaultUIMaterial";
    static constexpr std::string_view GrayscaleMaterialName = "DefaultUIGrayscaleMaterial";
    static constexpr std::string_view FormationIconFolder = "Download/UiScene/Pack_Battle/FormationIcon/";
    /// The tap areas "Member1" to "Member3" of this folder of the battle view open the character menu
    /// of party index 0 to 2.
    static constexpr const char* TapAreasName = "FormationTapDetectionAreas";
    static constexpr const char* TapAreaPrefix = "Member";
    static constexpr const char* BoxNumName = "BoxNum";
    static constexpr const char* BagNumName = "BagNum";
    static constexpr const char* FaceSwitchTag = "FaceIconSwitch";
    /// The resting place is the place at the first run shifted by this on x.
    static constexpr float RestingShiftX = 799.99f;
    static constexpr float ShakeAmount = 13;
    static constexpr float ShakeTime = 0.2f;
    static constexpr float FaceFlipTime = 0.125f;
    static constexpr float CoolTimeEndTime = 0.25f;

    /// nullptr while no header exists.
    static BattleHeaderUI* Instance() { return instance_.Get(); }

    /// Redraws the faces of every party member (grey for a member without HP).
    static void UpdateFaceIcons();
    /// Restarts the face shake of that slot from its stored place.
    static void ShakeFaceIcon(int32_t memberIndex);
    /// After the battle record swapped the two: index1 the slot now holding the member who left for
    /// the bench, index2 the main slot now holding the member who came in.
    static void SwitchMember(int32_t index1, int32_t index2);
    /// The formation-buff icon and start effect of that formation slot; safe to call every frame.
    static void PlayFormationBuffStartEffect(int32_t mainMemberIndex);
    /// The flash and scale-in of that formation slot when its cool time has run out.
    static void PlayCoolTimeEndEffect(int32_t mainMemberIndex);
    /// The HP fill sprite of the attribute, the bench variant when sub; none for an attribute without one.
    static std::shared_ptr<engine::Sprite> getHpSprite(Attribute attribute, bool sub);
    /// "Download/UiScene/Pack_Battle/Header/character_guage" [+ "_sub"] + the attribute's file; empty
    /// for an attribute without one.
    static std::string HpSpritePath(Attribute attribute, bool sub);

    /// The header's local x is less than 2 units from its resting x.
    bool IsDefaultPos() const;
    /// The face image's object of that slot; nullptr outside 0 to 4.
    engine::Object* GetFaceImageObject(int32_t memberIndex) const;

    /// Refreshes the three formation slots from their main members.
    void updateFormationIcons();

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Setup();
    void ResolveNodes();
    void BindTapAreas();
    void BindGauges();
    void WriteDropCounters();
    void DrawFaces();
    void DrawFace(int32_t index);
    void UpdateHitColors();
    void Shake(int32_t memberIndex);
    void Switch(int32_t index1, int32_t index2);
    engine::Routine FaceFlip(int32_t index1, int32_t index2);
    void SetFrontSprite(int32_t index, const std::shared_ptr<engine::Sprite>& sprite);
    std::shared_ptr<engine::Sprite> OnGaugeRate(int32_t index, float prevRate, float newRate);

    // Formation slots (BattleHeaderUIFormation.cpp).
    void UpdateFormationFrame();
    void UpdateCoolTimeDigits(int32_t slot, const TemporaryBattleCharacter& member);
    void FormationStart(int32_t slot);
    void CoolTimeEnd(int32_t slot);

    std::array<engine::Ref<engine::Object>, SlotCount> FaceObjects;
    std::array<engine::Ref<GaugeBehaviour>, SlotCount> Gauges;
    std::array<engine::Ref<engine::Image>, SlotCount> HpGaugeImages;
    std::array<engine::Ref<engine::Image>, SlotCount> HpGaugeLowerImages;
    std::array<engine::Ref<engine::Image>, SlotCount> FaceImages;
    std::array<engine::Ref<engine::Image>, FormationSlotCount> FormationBaseImages;
    std::array<engine::Ref<engine::Image>, FormationSlotCount> FormationIconImages;
    std::array<engine::Ref<engine::Image>, FormationSlotCount> FormationFlashOverImages;
    std::array<engine::Ref<engine::Object>, FormationSlotCount> FormationIconObjects;
    std::array<engine::Ref<engine::Object>, FormationSlotCount> FormationActivatingEffectObjects;
    std::array<engine::Ref<engine::Object>, FormationSlotCount> FormationIconNotSetObjects;
    std::array<std::weak_ptr<TemporaryBattleCharacter>, FormationSlotCount> FormationBuffDatas;
    std::array<engine::Ref<engine::GridLayoutGroup>, FormationSlotCount> FormationCoolTimeGrids;
    std::array<engine::Vector3, SlotCount> DefaultFacePos{};
    std::array<Attribute, SlotCount> AttributeList{};
    std::array<engine::Color, SlotCount> FaceIconColor{};
    engine::Vector3 DefalutHeaderUIPos{};

    inline static engine::Ref<BattleHeaderUI> instance_;
};
