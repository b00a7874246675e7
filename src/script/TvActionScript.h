#pragma once
// The action-script player: loads one script, plays its "[SETUP]" section at once and then the
// sections its owner asks for, turning their lines into timed events; keeps the objects its lines
// create or find under names that later lines use as subjects.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/BattleCalcRecords.h"
#include "script/LineEffectScriptData.h"
#include "script/ScriptVoiceTypes.h"
#include "script/TvActionScriptResource.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Runtime;
}
class BossCommandSet;
struct HitEffectData;
class MasterCharaSkillActive;
class TimeEvent;
class TimeSequenceData;
class TutorialCommandSet;
class TvActionTime;

/// Main thread only. Times are seconds of the player's clock (the TvActionTime of its object), which
/// advances after each frame in which the object is active. Objects the player does not own (self,
/// registries, targets) are held by weak handle; a destroyed one counts as none.
class TvActionScript final : public engine::Component, public IAssetBundleBorrowable {
public:
    using Action = std::function<void()>;
    using AttackDamage = std::function<void(const std::string& actionName, int32_t index, int32_t count)>;
    using Line = std::shared_ptr<TimeSequenceData>;
    using Registry = tsl::ordered_map<std::string, engine::Ref<engine::Object>>;

    static constexpr std::string_view PlayerTemplatePath = "Prefabs/Chara/ActionScriptPlayer";
    static constexpr std::string_view PlayersRootName = "ActionScriptPlayers";
    static constexpr std::string_view EmitterTemplatePath = "Prefabs/Particle/TvEmitter";
    static constexpr std::string_view ScriptFolder = "Download/Other/Pack_ActionScript/";
    static constexpr std::string_view SetupAction = "SETUP";
    static constexpr std::string_view EncountAction = "ENCOUNT";

    ~TvActionScript() override;

    /// Names of created objects take the next value; players take the next system index. Tests only:
    /// Reset puts both back to 0.
    static uint32_t CreateIndex() { return m_createIndex_; }
    static uint32_t SystemStaticIndex() { return m_systemStaticIndex_; }
    static void Reset();

    // Set-up: each runs "[SETUP]" (LoadSetup) before it returns. A self object of nullptr means the
    // player's own object.
    void Setup(const std::string& name, engine::Object* self);
    /// The script of type + id in five digits ("c01203"), from the character resource.
    void Setup(std::string_view type, int32_t id, engine::Object* self, const std::string& defaultAction);
    /// The same, without pause behaviour and self object.
    void Setup(std::string_view type, int32_t id, const std::string& defaultAction);
    /// The script path + name + "/Other/action.bytes".
    void SetupInOtherAction(const std::string& path, const std::string& name, engine::Object* self);
    /// The script again from the line cache, under the stored name.
    void ResetAction();

    // Subjects.
    /// "self" (the self object, else the own object), "self_shadow" (the shadow of the body of either;
    /// nullptr without body), "system" (nullptr), else the registry, the found-children registry and the
    /// start registry in that order.
    engine::Object* GetObjInDict(const std::string& name) const;
    /// Registers an object under the name in the registry; a taken name is replaced.
    void AddObject(const std::string& name, engine::Object& object);
    void SetPause(bool pause);
    /// Cancels the section and forgets the registry, the found children and the sub-players.
    void StopAction();
    std::vector<std::string> getActionNameList() const;
    std::vector<std::string> AllEffectList() const;
    /// The raw text of the script of the own object's name (of the character's id with a body).
    std::string getActionText() const;

    // Sections.
    /// Starts the section of that tag (without brackets); a tag the script lacks is logged and gives an
    /// empty section, which has ended.
    void LoadAction(const std::string& tag);
    void CancelSequence();
    /// One walk of the section's lines.
    void ActionUpdate();
    bool IsEnd() const;
    bool IsEndActionAndAllSubScript() const;
    /// The lines of the current section, in id order.
    const std::vector<Line>& SequenceData() const { return m_SequenceData_; }

    // Lines.
    /// Binds the line's event by its command word; a word not in the table is logged.
    void SetEventData(const Line& line);
    /// The wait conditions of "wait_cancel" and "wait" lines; a line without one plays as an ordinary line.
    void setWaitTagEndData(TimeSequenceData& line);
    void setWaitData(TimeSequenceData& line);
    /// The event of a line: "self" as owner, no delay, tied to this player and tagged with its section tag.
    /// Both arguments are ignored.
    std::shared_ptr<TimeEvent> CreateTimeEvent(const std::string& commandName, float time);

    // Conversions of parameter words.
    engine::Vector3 GetParamPosition(const std::string& sub, const std::string& p0, const std::string& p1) const;
    engine::Vector3 GetRondomStageLine() const;
    void SetPosition(engine::Object& object, const std::string& label, float x, float y) const;
    engine::Object* getEffectParent() const;
    /// The scene object "dm", logged for the user when missing.
    engine::Object* FindDm(std::string_view user) const;
    /// The height of the rectangle of "MainCanvas", logged for the user when there is none.
    std::optional<float> MainCanvasHeight(std::string_view user) const;
    static engine::Ease GetEaseType(std::string_view name);
    static std::span<const std::string_view> GetEaseArray();
    static PcVoiceType GetPcVoiceType(std::string_view name);
    static EnemyVoiceType GetEnemyVoiceType(std::string_view name);
    static BossVoiceType GetBossVoiceType(std::string_view name);
    static engine::Color GetColor(std::string_view name);

    // Created objects.
    /// Registers the object under the name, and in the start registry too during "SETUP" and "ENCOUNT".
    void Register(const std::string& name, engine::Object& object);
    /// The current section is "SETUP" or "ENCOUNT", whose objects outlive later sections.
    bool InStartSection() const;
    engine::Object* CreateFromTemplate(const std::string& name, const std::string& directory, const std::string& file,
                                       bool deleteFlag);
    engine::Object* CreateEffect(const std::string& name, const std::string& file, bool skeletonRoot, bool deleteFlag);
    /// An emitter of the built-in template under "EffectRoot", set up from the emitter file with that
    /// object as the particles' root, named after the label and registered under it; nullptr (logged,
    /// nothing registered) without "EffectRoot" or when the set-up fails.
    engine::Object* CreateParticle(const std::string& emitterName, const std::string& label);
    std::vector<engine::Object*> GetCreateEffectList() const;
    void AllEffectFadeOut();
    void DeleteAllEffect();
    void ChangeAllCanvas();
    engine::Vector3 getTargetPosition(const std::string& name) const;
    /// Runs the action in the scheduler's next due pass; it outlives section cancels and the player.
    void RequestFunc(Action action);
    /// Switches the background world of the named canvas as the line asks (p0 "shadow" or "normal",
    /// p1 and p2 the wipe centre); "shadow" starts the orb player "world_ORB_Effect" 1 s later unless
    /// one exists, "normal" removes it.
    void setBGWorld(const std::string& objectName, const TimeSequenceData& line);

    // Damage and hit effects on HitTargetList (destroyed entries are skipped). The events these
    // schedule take what they read when scheduled and never touch the player, so they play on after a
    // new section starts or the player is gone.
    /// One hit of the section's skill at 1 / AttackCount() of its damage (all of it when the section
    /// counts no attack line); the last hit schedules the totals 0.2 s later.
    void TargetDamagePerformance(int32_t unused);
    /// Rolls and shows each target's total of the skill and adds their average to the finisher damage.
    void TargetDamageTotal(std::shared_ptr<const MasterCharaSkillActive> skill);
    /// The prism-burst finisher on every enemy.
    void OnFullBurstDamage();
    /// The follow-up attack's damage; nothing without AdditionalAttack.
    void AdditionalDamage();
    /// An effect at each target's hit point (in "ATK" only those within PcAttackR in y); angles in
    /// degrees; time > 0 makes the effects repeat and go after that many seconds.
    void SetHitEffect(const std::string& effectName, float x, float y, float sx, float sy, float minAngle,
                      float maxAngle, float time);
    /// The effects through the field's delayed spawner; ox and oy are not used.
    void setHitEffectDelay(const std::string& effectName, float x, float y, float sx, float sy, float delay,
                           engine::Object* root, float minAngle, float maxAngle, float ox, float oy, float time);
    HitEffectData CreateEffectData(const std::string& effectName) const;
    /// One effect after delay at the position plus (x, y) and a random offset within (ox, oy); with
    /// lifeTime > 0 it goes lifeTime later. root may be nullptr.
    void DelayEffect(engine::Vector3 position, const std::string& effectName, float x, float y, float sx, float sy,
                     float delay, const std::string& materialName, bool loop, float lifeTime, engine::Object* root,
                     float minAngle, float maxAngle, float ox, float oy);

    // One-shot players under "ActionScriptPlayers", named file + "_" + tag; each returns the player's
    // object. The player's object goes with the player.
    static engine::Object* PlayAndEndDelete(const std::string& file, const std::string& tag, Action onEnd,
                                            engine::Object* self, engine::Vector3 offset, engine::Vector3 scale);
    static engine::Object* PlayAndEndDelete(const std::string& file, const std::string& tag, Action onEnd,
                                            engine::Object* self);
    /// The same, but the player stays when its section has ended.
    static engine::Object* CreatePlayObject(const std::string& file, const std::string& tag, Action onEnd,
                                            engine::Object* self);
    /// The tutorial command set beside a tutorial script's player, added by its registered name.
    static constexpr const char* TutorialCommandSetName = "TutorialActionScript";
    /// A player of the tutorial script under players (the scene's "ActionScriptPlayers" when nullptr)
    /// at local zero, named after the script, the tutorial command set beside it (logged when none is
    /// registered), set up without self object and playing the section.
    static TvActionScript& CreateTutorialPlayer(engine::Runtime& runtime, engine::Object* players,
                                                const std::string& script, const std::string& section);

    // State the command bodies read and write.
    int32_t AttackCount() const { return m_LastAttackPerformance_; }
    const std::string& CurrentAction() const { return m_actionName_; }
    engine::Object* SelfObject() const { return m_SelfObject_.Get(); }
    void SetSelfObject(engine::Object* self) { m_SelfObject_ = self; }
    bool MotionEndDelete() const { return m_MotionEndDelete_; }
    void SetMotionEndDelete(bool endDelete) { m_MotionEndDelete_ = endDelete; }
    float Clock() const;
    uint32_t SystemIndex() const { return m_SystemIndex_; }
    const std::string& ResourceName() const { return m_resourceName_; }
    LineEffectScriptData& LineEffect() { return m_LineEffect_; }
    Registry& ObjectDict() { return m_ObjectDict_; }
    Registry& StartDict() { return m_startDict_; }
    Registry& ObjectFindDict() { return m_ObjectFindDict_; }
    std::vector<engine::Ref<engine::Object>>& SubActionScriptList() { return m_SubActionScriptList_; }
    std::vector<engine::Ref<engine::Object>>& DeleteEffectList() { return m_DeleteEffectList_; }
    std::vector<engine::Ref<engine::Object>>& DeletePool() { return m_DeletePool_; }
    BossCommandSet* BossActioinScript() const;
    TutorialCommandSet* TutorialActionScript() const;

    Action OnEndFunc;
    engine::Vector3 TargetPosition;
    float StartTime = 0;
    engine::Ref<engine::Object> CreateRoot;
    Action Attack;
    AttackDamage OnAttackDamage;
    std::vector<engine::Ref<engine::Object>> HitTargetList;
    engine::Vector3 CreateOffset;
    engine::Vector3 CreateScale = engine::Vector3::One();
    engine::Vector3 DefalutLoadActionPos;
    std::vector<engine::Ref<engine::Object>> Loops;
    bool m_TweenSet = false;
    bool IsMovie = false;
    int32_t m_AttackPerformanceCount = 0;
    bool m_PerformanceCritical = false;
    int32_t m_HitSpan = 1;
    std::string m_HitMaterialName = "EffectDefault";
    bool m_NoTargetEffect = false;
    bool m_HitFollow = false;
    std::optional<CharaActionData> AdditionalAttack;
    /// The reach in y of a party member's normal attack.
    static constexpr float PcAttackR = 70;

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Object* Play(const std::string& file, const std::string& tag, Action onEnd, engine::Object* self,
                                bool endDelete, const engine::Vector3* offset, const engine::Vector3* scale);
    void UseScript(std::shared_ptr<const TvActionScriptResource::SectionMap> script);
    void LoadSetup();
    void ConectBossAction(BossCommandSet& set);
    void ConectTutorialAction(TutorialCommandSet& set);
    template <typename Set> void Connect(Set& set);
    /// Builds the section's lines onto the line list; counting the attack lines when asked.
    void BuildLines(const TvActionScriptResource::Section& lines, bool countAttacks);
    void DropLines();
    void LogCommandError(const std::string& word) const;
    /// "pm_sys_hit" and the next create index.
    static std::string NextHitEffectName();
    engine::Object* CreateHitEffect(const std::string& effectName);

    inline static uint32_t m_createIndex_ = 0;
    inline static uint32_t m_systemStaticIndex_ = 0;

    uint32_t m_SystemIndex_ = 0;
    std::string m_resourceName_;
    std::string m_resourceType_;
    int32_t m_resourceIndex_ = 0;
    std::string m_actionName_;
    engine::Ref<engine::Object> m_SelfObject_;
    Registry m_ObjectDict_;
    std::vector<engine::Ref<engine::Object>> m_DeletePool_;
    std::vector<engine::Ref<engine::Object>> m_DeleteEffectList_;
    Registry m_startDict_;
    Registry m_ObjectFindDict_;
    std::shared_ptr<const TvActionScriptResource::SectionMap> m_Actions_ =
        std::make_shared<const TvActionScriptResource::SectionMap>();
    std::vector<engine::Ref<engine::Object>> m_SubActionScriptList_;
    std::vector<Line> m_SequenceData_;
    std::size_t endedLines_ = 0;  // lines of the section that have ended
    std::size_t firstOpen_ = 0;   // every line before it has ended
    LineEffectScriptData m_LineEffect_;
    engine::Ref<TvActionTime> m_TvTimer_;
    bool m_MotionEndDelete_ = false;
    bool m_End_ = false;
    int32_t m_LastAttackPerformance_ = 0;
    engine::Ref<BossCommandSet> m_BossActioinScript_;
    engine::Ref<TutorialCommandSet> m_TutorialActionScript_;
    bool oneShot_ = false;          // made by Play: its object goes with it
    bool endDeleteDone_ = false;    // the end action ran and the destruction is asked for
};
