#pragma once
// The centre of the gacha scene for one group and payment mode: the banner pages with the recommended
// rewards, the end label, up to three buy buttons, the mode switch, the information and
// character-scene buttons and the panel of what the player holds to pay with.

#include "engine/SingletonComponent.h"

#include <cstdint>
#include <memory>

class TemporaryGacha;

/// Three levels below the scene view, whose children hold the scene-level controls; its own children
/// are the three button slots.
class GachaBuyBottunGroup final : public SingletonComponent<GachaBuyBottunGroup> {
public:
    static constexpr const char* SlotNames[3] = {"Ref_gacha_button_run_base1", "Ref_gacha_button_run_base2",
                                                 "Ref_gacha_button_run_base3"};
    static constexpr const char* DetailTemplate = "Download/UiScene/Pack_Gacha/GachaDetail.prefab";
    static constexpr const char* DetailName = "GachaDetail";
    static constexpr const char* ContentPath = "Scroll View/Viewport/Content";
    static constexpr const char* ScrollPath = "Scroll View";
    static constexpr const char* RewardTemplate = "Download/UiScene/Pack_Gacha/CenterDetailItem.prefab";
    static constexpr const char* EndAtTemplate = "Download/UiScene/Pack_Gacha/Gacha_End_at.prefab";
    static constexpr const char* BannerMask = "Download/UiScene/Pack_Gacha/gacha_banner_mask.png";
    static constexpr const char* ItemIconPrefix = "Download/UiScene/Pack_Common/Icon/icon_item";
    static constexpr const char* ButtonPicturePrefix = "Download/UiScene/Pack_Gacha/button_gacha_";

    /// "Download/UiScene/Pack_Common/Icon/icon_item" and the id as five digits and ".png".
    static std::string ItemIcon(int32_t itemId);

    /// Shows the group in that mode; the same group and mode again change nothing.
    void ChangeGachaParentNo(int32_t value, bool isItem);
    int32_t CurrentGroupId() const { return m_GroupId; }
    bool CurrentIsItem() const { return m_IsItem; }
    int32_t ItemId() const { return m_ItemId; }
    int32_t Item2Id() const { return m_Item2Id; }
    /// Among all the group's gachas; nullptr (logged) when none qualifies.
    std::shared_ptr<const TemporaryGacha> MainGacha() const;
    /// Fills an end label from the current group's end_at; hides it for an empty or unreadable one.
    void SetEndAt(engine::Object& obj) const;

protected:
    void Update() override;

private:
    engine::Object* SceneControls() const;
    void RebuildPages(const std::shared_ptr<const TemporaryGacha>& mainGacha);
    void RefreshRequirement() const;

    int32_t m_GroupId = 0;
    int32_t m_ItemId = 0;
    int32_t m_Item2Id = 0;
    bool m_IsItem = false;
};
