#pragma once
// The party controller of the battle field: builds the members from the battle record, keeps the main,
// sub and swap lists, works out the party state each frame, turns traced commands into member moves
// and answers the member-list queries.

#include "content/ActiveSkillType.h"
#include "engine/Ref.h"
#include "script/TvBehaviour.h"
#include "state/session/PcMoveData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TemporaryBattleCharacter;

namespace engine {
class Object;
}

class BattlePartyBehaviour final : public TvBehaviour {
public:
    enum class State { EveryoneIsStandby = 0, AnyoneIsBusy = 1, EveryoneIsDead = 2 };
    using MemberList = std::vector<engine::Object*>;
    /// The controller's own lists; a destroyed member drops out of them at the next frame step.
    using MemberRefs = std::vector<engine::Ref<engine::Object>>;

    /// Whether a finished command may start a formation.
    bool IsEnableFormation = true;
    int32_t LastBurstDamage = 2000;
    /// The tags of the routines of an active skill and of a prism burst.
    static constexpr const char* SkillTag = "party_skill";
    static constexpr const char* BurstTag = "party_burst";

    /// The state the last frame step worked out.
    State GetState() const { return m_state; }

    /// A member object for the record: none for a disabled record or one without a character.
    engine::Object* CreatePcEx(const std::shared_ptr<TemporaryBattleCharacter>& record);
    /// Destroys the members and builds them again as at the start.
    void ResetMember();

    /// The command entry of the trace input: exactly three distinct moves, else nothing happens.
    void OnPanelTraced(const std::vector<PcMoveData>& moves);
    /// Drops a waiting command.
    void CancelLatestTrace();
    bool IsPanelInput() const { return m_IsPanelCommand; }
    /// No main member with HP left has a pending move.
    bool IsMoveEnd() const;
    /// The formation check once every command taker has finished its move: the first member whose
    /// stone's pattern the takers' destinations cover fires its formation. False while that member
    /// is still arriving from the sub position: the check is to repeat on the next frame.
    bool OnFormaitionStart();
    /// The face-icon entry: the member in that main slot traces its stone's pattern.
    void TraceFormationPattern(int32_t slot);
    /// Makes the main members with HP left walk (true) or stand (false).
    void PartyMove(bool move);
    bool IsPartyMove() const { return partyMove_; }
    /// The continue: every record refreshed, the gauge full, the first three members main again on the
    /// starting panels, fading in and then safe from hits for a while, the others at the sub position.
    void Recover();
    /// Swaps the main member out for the sub member; with no sub member given, for the first sub member
    /// in no swap that is alive, who is then safe from hits for a while (the swap after a death).
    void MemberChange(engine::Object* main, engine::Object* sub);
    /// Starts the two swap jumps and, once both have landed, exchanges the members' list places.
    void SetMemberChangeAction(engine::Object* main, engine::Object* sub);
    /// A swap is running.
    bool IsMemberChange() const { return !m_MainToSubMember.empty(); }
    /// Puts a revived member back among the main members, on the first panel of the first lane no
    /// other main member stands in.
    void AddOneRecove(engine::Object* member);
    /// The party's active skill: everybody back on the panels, then the actor's skill, its charge spent,
    /// the pause ended and the deaths held back during it released.
    void StartActiveSkill(engine::Object* actor, ActiveSkillType type);
    /// The party's prism burst: the actors burst one after another in the given order, three end in the
    /// full burst; the gauge is charged 100 per burst started.
    void StartPrismBurst(const MemberList& actors);
    /// Starts the next actor of the running prism burst; nothing when none runs.
    void InvokeNextPrismBurstStartActionIfExists();
    /// An active skill or a prism burst of the party is running.
    bool IsBurstOrSkill() const { return IsExistsEnumerator(SkillTag) || IsExistsEnumerator(BurstTag); }

    MemberList GetMainMemberList() const;
    const MemberRefs& GetSubMemberList() const { return m_SubMember; }
    const MemberRefs& GetSubToMainMemberList() const { return m_SubToMainMember; }
    const MemberRefs& GetMainToSubMemberList() const { return m_MainToSubMember; }
    /// The living main members in neither swap list.
    MemberList GetAliveMainList() const;
    /// The living main members not going out, then the members coming in.
    MemberList GetAliveMainAndMoveList() const;
    /// The previous list without the stunned members: the members that take commands.
    MemberList GetAliveMainAndActiveList() const;
    /// The living, not stunned main members.
    MemberList GetActiveMember() const;
    /// Of GetAliveMainAndMoveList, the member with the lowest main slot; none when empty.
    engine::Object* GetHeadAliveMainAndMoveMember() const;
    engine::Object* GetGameObjectInMainMember(const TemporaryBattleCharacter* record) const;
    /// The one main (sub) member whose record stands at the index of the battle record's main (sub)
    /// members; none, with a log line, unless exactly one matches.
    engine::Object* GetMainMemberByIndexInParty(int32_t index) const;
    engine::Object* GetSubMemberByIndexInParty(int32_t index) const;
    /// The one sub member bound to the record, else the one going out bound to it; none, with a log
    /// line, unless exactly one matches.
    engine::Object* GetSubMemberByTemporaryBattleCharacter(const TemporaryBattleCharacter* record) const;
    /// The effects that every battle's start warms up, beside those its members' scripts create.
    static std::vector<std::string> WarmUpEffectResources();
    /// The members whose records are the player's own characters, and the others.
    static MemberList IsPossessionList(const MemberList& members);
    static MemberList IsNotPossessionList(const MemberList& members);
    MemberList GetMyAllMemberList() const;
    MemberList GetNotMyAllMemberList() const;

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override {}
    /// The draw order of the members.
    void LateUpdate() override;

private:
    void setupMainMember(std::vector<std::string>& effects);
    void setupSubMember();
    /// The face icons' tap areas trace their members' stone patterns.
    void BindFaceIcons();
    void WarmUpEffects(std::vector<std::string> effects);
    void AddBuffMarks(engine::Object& member, const TemporaryBattleCharacter& record, int32_t index);
    void AfterMemberSetup(engine::Object& member);
    /// A resumed battle's stun or no-stun window on a member that carries neither.
    static void RestoreStun(engine::Object& member, TemporaryBattleCharacter& record);
    void UpdateState();
    bool IsEveryoneDead() const;
    bool IsAnyoneBusy() const;
    engine::Routine WaitInput();
    engine::Routine WaitMoveEnd();
    /// Gives the command takers the usable moves in order: pending (or reserved) moves.
    void AssignMoves(bool reserved);
    void SetNext();
    /// The destinations of the moves show ReturnDestination, the other panels lose it.
    static void ShowReturnDestinations(const std::vector<PcMoveData>& moves);
    MemberList AllMembers(bool possession) const;
    engine::Routine ActiveSkillAction(engine::Ref<engine::Object> actor, ActiveSkillType type);
    engine::Routine PrismBurstAction(std::vector<engine::Ref<engine::Object>> actors);
    /// The start-next action of the running prism burst: the next actor not yet started bursts.
    void StartNextBurst();
    engine::Routine MemberChangeAction(engine::Ref<engine::Object> main, engine::Ref<engine::Object> sub);
    /// Every alive main member back on its panel by force (the waiting command dropped).
    void ReturnEveryoneToPanels() const;
    /// Some command taker is still on its way back to its panel.
    bool AnyoneReturningToPanel() const;
    /// Targets brought to HP 0 while a skill or burst ran die now.
    void ReleaseHeldDeaths();

    State m_state = State::EveryoneIsStandby;
    bool m_IsPanelCommand = false;
    std::vector<PcMoveData> m_PcMoveDataList;
    MemberRefs m_MainMember;
    MemberRefs m_SubMember;
    MemberRefs m_SubToMainMember;
    MemberRefs m_MainToSubMember;
    bool partyMove_ = false;
    std::function<void()> m_NextPrismBurstStartAction;
    /// The running prism burst: its actors in acting order and how many have started.
    std::vector<engine::Ref<engine::Object>> m_BurstActors;
    std::size_t m_BurstsStarted = 0;
};
