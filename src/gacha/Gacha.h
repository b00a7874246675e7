#pragma once
// The gacha scene's view: fetches the groups and the draw counters, checks for a treasure-hunt
// campaign, builds the side banners, banner pages and buy buttons, and keeps the pages turning, the
// dots and balances in step and, in the gacha tutorial, the screen stripped to its one button.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "gacha/GachaPaging.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>
#include <string>

class NetworkIndicator;
class TemporaryGacha;

class Gacha final : public ViewBase {
public:
    static constexpr const char* Bgm = "bgm004";
    static constexpr const char* ImageBundle = "Download/Gacha/Pack_gacha_image";
    static constexpr const char* EffectBundle = "Download/Prefabs/Pack_pic0003_EnvEffect";
    static constexpr const char* EffectTemplate = "Download/Prefabs/Pack_pic0003_EnvEffect/pic0003_EnvEffect.prefab";
    static constexpr const char* GroupBundlePrefix = "Download/Gacha/Pack_g";
    static constexpr const char* TreasureHuntBundle = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* CursorBundle = "Download/UiParts/Pack_TutorialCursor";
    static constexpr const char* CursorTemplate = "Download/UiParts/Pack_TutorialCursor/TutorialCursor2.prefab";
    static constexpr const char* BackgroundName = "Gacha_Bg";
    static constexpr const char* CenterItemName = "Ref_GachaCenterDetailItem";
    static constexpr const char* TutorialSlotName = "Ref_gacha_button_run_base3";
    static constexpr const char* RaycastName = "Ref_Raycast";
    static constexpr float TutorialCursorOffsetX = -110;

    /// The live scene view once its gacha list has been handled; nullptr before and after.
    static Gacha* Instance() { return instance_; }
    /// "Download/Gacha/Pack_g" and the group id as five digits.
    static std::string GroupBundle(int32_t groupId);

    /// Whether the banner pages turn by themselves; popups over the scene clear it while open.
    bool IsDetailAnim = true;
    /// The frame clock at the last page interaction or turn.
    float Time() const { return paging_.LastTime(); }
    /// m_time = now.
    void RestartPaging();

    void ChangePaidType();
    /// Opens the current group's information link; logged and nothing when the group is not there
    /// exactly once.
    void Information();
    void DisplayProbability();
    void DisplayCharaScene();
    void SetBigBanner();
    /// The scene's input blocker, on while a confirmation, a draw or its presentation runs.
    void SetRaycast(bool on);

    void TreasureHuntListReceived();
    void TreasureHuntPromotion();
    void OnGachaListReceived();

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WireButtons();
    void PlaceTutorialCursor();
    void StripForTutorial() const;
    void StepPages();
    void ShowBalances() const;
    bool InTutorial() const;
    float Now() const;

    /// The effect's and the groups' bundles, lent to the view, and their templates with their
    /// pictures, decoded on worker threads.
    engine::Routine DecodeBundles();
    static engine::Routine DecodeBundle(engine::Ref<Gacha> self, std::string bundle);
    /// Caches what the workers of the decode have finished.
    void CollectDecoded();

    inline static Gacha* instance_ = nullptr;
    GachaPaging paging_;
    engine::Routine decode_;
};
