#pragma once
// The root view of the battle scene: its preload, its set-up, the start of the fight and, once a
// frame, the tests for clear and failure; the slides of the battle HUD; the endings (clear, failure,
// continue, give-up, retry, leaving) and the quest starts sent from outside the entry form.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BattlePartyBehaviour;
class EnemiesBehaviour;
class EnemyWaveCreator;
class FormationPanelTraceController;
class MasterQuestGroup;
struct StagePlacements;
struct TemporaryBattleData;
struct TemporaryMonsterBase;
class NetworkIndicator;
class TemporaryReward;
namespace net::wire {
struct QuestEndRequest;
struct ResponseData;
}  // namespace net::wire

class Battle final : public ViewBase {
public:
    enum class Status { FadeIn = 0, Start = 1, Battle = 2, Warning = 3, Clear = 4, Failed = 5 };
    using Action = std::function<void()>;

    static constexpr float BGM_FADEOUT_TIME = 2.5f;
    static constexpr float BGM_FADEIN_TIME = 2.5f;
    static constexpr float BGM_CROSSFADE_TIME = 5.0f;
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Battle";
    static constexpr const char* StageBundlePrefix = "Download/BgStage/Pack_bg";
    static constexpr const char* BoardTemplatePath =
        "Download/UiScene/Pack_Battle/FormationPanel/FormationPanelBoard.prefab";

    /// Run by the scene manager in place of the plain bundle load of the battle scene.
    static engine::Routine Preload();
    /// The view of the scene object "Battle"; nullptr when there is none.
    static Battle* Instance();
    /// "Download/BgStage/Pack_bg" and the battle background of the record's quest as four digits;
    /// empty when the quest or its group is not in the progress tree.
    static std::string StageBundle(const TemporaryBattleData& record);
    /// The master row of the quest's group; nullptr when the quest is not in the progress tree.
    static std::shared_ptr<const MasterQuestGroup> QuestGroupById(int32_t questId);
    /// The members' character names ("c" and five digits), then the enemies' resources, as the
    /// set-up loads their motion sprites.
    static std::vector<std::string> CharacterResources(TemporaryBattleData& record);
    /// CharacterResources, then the effects that the party and the panels load at their start, each
    /// once: the characters whose motions the preload reads ahead.
    static std::vector<std::string> PreloadedCharacters(TemporaryBattleData& record);
    /// The enemy resources of the record's enemy placements, each once in first-use order.
    static std::vector<std::string> EnemyResources(const std::vector<StagePlacements>& placements,
                                                   const std::vector<TemporaryMonsterBase>& monsterBases);
    /// The sprites the damage numbers use, in the order they are warmed.
    static std::vector<std::string> DamagePopUpSprites();
    /// Tests only: forgets the stored warning-end action.
    static void Reset() { EndWarningEffectFunc = nullptr; }

    /// The "quest/end" body built from the record's counters. A killed id without a monster entry is
    /// counted but left out of the type pairs, logged.
    static net::wire::QuestEndRequest QuestEndBody(const TemporaryBattleData& record);
    /// What a failure offers: none for a continue, else the game-over popup's type (0 no continue left,
    /// 1 no continue allowed). maxContinue -1 means no limit.
    static std::optional<int32_t> GameOverTypeOf(int32_t episodeId, int32_t maxContinue, int32_t usedContinues);
    /// "quest/start" for the quest with the first party and the chosen friend, without a master hash;
    /// the answer goes to OnRequestQuestStartSuccess.
    static void RequestQuestNoFrend(int32_t questId);
    /// Takes up a quest start (or restart) answer: sets the battle up, backs it up and enters the
    /// battle scene. Values of the answer that do not read are kept as they were, logged.
    static void OnRequestQuestStartSuccess(const net::wire::ResponseData& answer);

    Status State() const { return state_; }
    void StartWarningEffect(Action endWarningEffectFunc, Action play100);
    void SlideInUI(bool stay);
    /// Returns the formation board's player.
    engine::Object* SlideStayInUI();
    void ReloadUI(bool stay);
    void UIOutBoss();
    void SlideOutUI();
    bool IsSlidingUI() const;
    bool IsSlidingOrOut() const;
    /// Sets the animation time scale and the sound-effect frequency ratio to the stored speed.
    void SetButtleSpeed();

    /// The failure: "quest/gameover", then the failed effect and the continue decision. Entered when the
    /// whole party is down outside the battle tutorial.
    void EnterFailed();
    /// The continue after "quest/continue": music, HUD, speed, the party's revival, then Battle.
    void Restart();
    /// Sends "quest/giveup" unless one is under way; on success leaves for the quest map.
    void Giveup();
    /// Starts the cleared quest again with the stored parameters.
    void Retry();
    /// Starts the leaving routine.
    void JumpToNextScene();
    /// The rewards the quest-end answer granted, in its order.
    const std::vector<std::shared_ptr<TemporaryReward>>& RewardList() const { return rewardList; }
    std::vector<std::shared_ptr<TemporaryReward>>& RewardList() { return rewardList; }

    /// BattleInputListener: the back key opens the pause menu.
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class EffectKind { Start, Reload, Clear };

    inline static Action EndWarningEffectFunc;

    /// The scene's effect of the kind, with its end action.
    void PlayEffect(EffectKind kind, Action end);
    void PlayWarning(Action end, Action play100);

    void PreLoadChara();
    void OnFadeComplete();
    /// Enters Start and plays the start or reload effect, which ends in onQuestStartEffectEnd.
    void StartQuestEffect(EffectKind kind);
    void onQuestStartEffectEnd();
    void onWarningEffectEnd();
    void updateBattleState();
    bool ClearTestHolds() const;
    void EnterClear();
    void SetTracing(bool on);
    void SetInteractable(const char* objectName, bool interactable);
    /// One player per HUD piece playing section; with autoSection, also one on "AllFrontButton".
    engine::Object* SlideHud(const std::string& section, const std::string& autoSection, const std::string& autoName);
    bool IsPlayBattleTutorial() const;

    void onQuestClearEffectEnd();
    void SendQuestEnd();
    void onQuestEndSuccess(const net::wire::ResponseData& answer);
    void OpenResults(const net::wire::ResponseData& answer);
    /// Once a frame while the clear waits: the retry popup once a refused "quest/end" has been handled.
    void OfferQuestEndRetry();
    void RequestGameOver();
    void onQuestFailedEffectEnd();
    void SetContinue();
    void SetGamveOver(int32_t type);
    engine::Routine RestartWait(engine::Ref<engine::Object> boardPlayer);
    void onGiveupSuccess();
    void onRetrySuccess(const net::wire::ResponseData& answer);
    engine::Routine TransitionEnumerator();

    Status state_ = Status::FadeIn;
    /// Whether a "quest/giveup" is under way.
    bool giveup = false;
    bool endWithRetry = false;
    bool leaving_ = false;
    std::vector<std::shared_ptr<TemporaryReward>> rewardList;
    std::int64_t StopBGMTime = 0;
    int bgmNo = 1;
    std::shared_ptr<NetworkIndicator> questEnd_;
    /// The dark cover behind the "quest/end" indicator, under the popup root that outlives the scene.
    engine::Ref<engine::Object> questEndCover_;
    bool questEndAccepted_ = false;
    engine::Ref<BattlePartyBehaviour> party_;
    engine::Ref<EnemiesBehaviour> enemies_;
    engine::Ref<EnemyWaveCreator> waves_;
    engine::Ref<FormationPanelTraceController> trace_;
};
