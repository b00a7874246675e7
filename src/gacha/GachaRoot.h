#pragma once
// The root of a draw's presentation, on the root object of "all.prefab": the opening with one jewel
// per reward, the change stages in which promoted jewels turn into their true rarity, one reveal per
// revealable reward and the results popup; its going gives the cameras back, removes the skip button
// and runs End, which gives the gacha scene its input back.

#include "engine/AnimationEventReceiver.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SingletonComponent.h"
#include "script/GachaPort.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Object;
class RandomSource;
}  // namespace engine

class GachaSkipButton;
class TemporaryGacha;
class TemporaryReward;

class GachaRoot final : public SingletonComponent<GachaRoot>, public engine::AnimationEventReceiver {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Gacha";
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Gacha/Prefab/all/all.prefab";
    static constexpr const char* ObjectName = "gacha";
    static constexpr const char* JewelPicturePrefix = "Download/UiScene/Pack_Gacha/Prefab/all/jewel_";
    static constexpr const char* EffectFolder = "Download/UiScene/Pack_Gacha/Prefab/all/Prefab/";
    static constexpr const char* SkipButtonPath = "Download/UiScene/Pack_Gacha/SkipButton.prefab";
    static constexpr const char* SkipButtonName = "GahcaSystemSkip";
    static constexpr const char* ResultName = "System_GachaResult";
    static constexpr const char* ChangeScript = "GachaCange";
    static constexpr const char* Music = "bgm098";
    static constexpr float MusicFade = 0.3f;
    static constexpr const char* EffectAnchorName = "Eff_PutIn_01";
    static constexpr const char* JewelPivotName = "jewel_pivot";
    static constexpr const char* LowBackdrop = "image_R_SR";
    static constexpr const char* UrBackdrop = "image_UR";
    static constexpr const char* LeBackdrop = "image_LE";
    static constexpr const char* OutSideTileCanvasName = "OutSideTileCanvas";
    static constexpr const char* GachaCameraName = "GachaCamera";
    /// The end wait runs until the opening's normalized time passes this.
    static constexpr double EndWaitTime = 0.995;
    /// Chances in a hundred that a UR and an SR reward are promoted.
    static constexpr int32_t UrPromotion = 70;
    static constexpr int32_t SrPromotion = 50;

    /// What the promotions read of one reward.
    struct Drawn {
        int32_t rarity = 1;
        int32_t type = 0;
        int32_t id = 0;
    };
    /// A row of the guaranteed-draw odds: reward type and id.
    struct Guaranteed {
        int32_t type = 0;
        int32_t id = 0;
    };
    /// Positions of the promoted rewards, in promotion order: every LE, then each UR on a draw below
    /// 70 of 0..99, then each SR on a draw below 50, never one of the lowest rarity of the draw; then
    /// the lowest promoted one matching a guaranteed row is withdrawn (at most one). One draw per UR
    /// and per SR reward, in list order.
    static std::vector<std::size_t> Promote(const std::vector<Drawn>& drawn, const std::vector<Guaranteed>& guaranteed,
                                            engine::RandomSource& random);
    /// Whether an active presentation lies below the object.
    static bool OpenBelow(const engine::Object& sceneRoot);

    /// Time of the opening at which the change sequence starts; a skip into a stage sets it.
    float GachaChangeTapBeforeEnd = 4;
    /// Time a skip sets the opening to when nothing is to change.
    float GachaChangeTapReStart = 5;
    bool ChangeAnimEnd = false;
    /// 0 opening before the change, 1-3 the change stages, 4 opening without promotions, 5 the same
    /// skipped, -1 the change finished.
    int32_t AnimNo = 0;
    /// The rewards still to reveal, in the server's order.
    std::deque<std::shared_ptr<TemporaryReward>> RewardQueue;
    /// Every reward of the draw in queue order, copied at start.
    std::vector<std::shared_ptr<TemporaryReward>> RewardList;
    /// Run once when the root goes.
    std::function<void()> End;
    /// Jewel slots.
    int32_t max = 10;
    std::shared_ptr<const TemporaryGacha> GachaData;
    /// The third stage waits for its script only while this is above 0.
    float Anim3Wait = 3;
    /// Positions in RewardList of the promoted jewels, ascending.
    std::vector<int32_t> ChangeNo;
    std::vector<std::shared_ptr<TemporaryReward>> UpperURList;
    /// The highest rarity a jewel shows before the change, and the highest true rarity.
    int32_t DispMax = 1;
    int32_t OriginMax = 0;

    int32_t ChangeAnimNo() const { return AnimNo; }
    GachaSkipButton* GetGachaSkipButton() const;
    engine::Object* SkipObject() const { return skip_.Get(); }
    engine::Object* CurrentAnim() const { return currentAnim_.Get(); }
    /// The effects placed so far (destroyed ones left out).
    std::vector<engine::Object*> Effects() const;

    /// Reveals the next reward or, with none left, opens the results popup and destroys the root.
    void SetNext();
    /// Skips every remaining reveal.
    void SetSkip();
    /// Skips the current stage of the opening.
    void SkipChangeEffect();
    /// For the skip template's animation events; changes nothing.
    void SetSkipEnable();
    /// A blur on "GachaCamera" for the template's animation events.
    void Blur(float time);
    /// "Blur" with the event's number as its time, and "SetSkipEnable".
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    /// The effect under the first "Eff_PutIn_01" at jewel i (two digits) or at root, z further;
    /// nullptr without the anchor or the template.
    engine::Object* SetEffect(const std::string& name, int32_t i, float scale, float z, engine::Object* root);
    /// The effect as a child of the root.
    engine::Object* SetEffectSelf(const std::string& name, float scale);
    void FadeOutChangeEffect(const std::string& name, float time);
    /// "center" raises the backdrop to the top rarity; "change" swaps each promoted jewel to its true
    /// rarity, entry k after k times the seconds, while the stage stays the same.
    void ChangeGachaEffectStone(const std::string& type, float time);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Animator* OpeningAnimator() const;
    float AnimatorTime() const;
    void SetAnimatorTime(float seconds);
    engine::Object* Jewel(int32_t number) const;
    void ShowJewel(int32_t number, int32_t rarity);
    void ShowBackdrop(int32_t rarity);
    /// The highest rarity of UpperURList; DispMax when it is empty.
    int32_t HighestPromoted() const;
    engine::Object* CreateReveal(const std::shared_ptr<TemporaryReward>& reward);
    void OpenResults();
    void StartStage(int32_t stage);

    engine::Routine OpeningWait();
    engine::Routine Stages(int32_t first);
    engine::Routine Stage(int32_t stage);
    engine::Routine EndWait();
    /// Decodes the reveals' standing pictures on worker threads, one after another, while the opening plays.
    static engine::Routine PreloadStandings(std::vector<std::string> resourceIds);

    engine::Ref<engine::Object> skip_;
    std::vector<engine::Ref<engine::Object>> skipActionList_;
    engine::Ref<engine::Object> currentAnim_;
    engine::Ref<engine::Object> mainCamera_;
    std::vector<engine::Ref<engine::Object>> effectList_;
    bool ending_ = false;
    // Stepped apart from the stage routines, which skips stop.
    std::optional<engine::Routine> standings_;
};

/// The gacha words' way to the live presentation; registered at start-up.
class GachaRootPort final : public GachaPort {
public:
    engine::Object* GachaRoot() const override;
    int32_t ChangeAnimNo() const override;
    std::vector<int32_t> ChangeNo() const override;
    int32_t OriginMax() const override;
    void ChangeGachaEffectStone(const std::string& step, float seconds) override;
    void SetEffect(const std::string& name, int32_t jewel, float scale, float z, engine::Object* root) override;
    void SetEffectSelf(const std::string& name, float scale) override;
    void FadeOutChangeEffect(const std::string& name, float seconds) override;
};
