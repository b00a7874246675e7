/*
 * Shows the outcome of a won quest: title, rank, experience, drops and the party jumping into its
 * result places. Create fills the view from the records before the quest and the master data.
 * After the popup appears, ReflectExpEnumerator waits for the members, runs the gauges and ends in
 * OnCompleteReflectExp, which SkipRankGaugeAnimation can reach early. From there the skill rank up
 * display runs, and only its callback turns on OK and retry. The m_ReflectExpEnumerator handle
 * tells whether the experience phase is still open, so it must be cleared before that phase
 * completes.
 */
#include "quest/results/QuestResult.h"

#include "battle/flow/Battle.h"
#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "content/MasterItem.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterRank.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "quest/entry/UnlockItemConfirm.h"
#include "quest/map/QuestEvents.h"
#include "quest/results/FollowOffer.h"
#include "quest/results/LackOfQuestStartAp.h"
#include "quest/results/QuestResultDropPage.h"
#include "quest/results/QuestResultExpGauge.h"
#include "quest/results/QuestResultInputListeners.h"
#include "quest/results/QuestResultRetryConfirm.h"
#include "quest/results/SkillRankUpGrowthExtend.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "shell/CommonPopup.h"
#include "shell/ProvisionalCharacters.h"
#include "shell/TimeUtil.h"
#include "shell/TutorialSteps.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryReward.h"
#include "ui/ThumNodes.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int32_t GlintItemId = 3;
constexpr const char* RequiredApPlaceholder = "<required_ap>";

// The quest is looked up by the id in the battle record, and null means it is not in the save
// data. The callers below all carry on with a default or leave quietly in that case.
std::shared_ptr<SaveQuest> BattleQuest() {
    auto& quests = SaveData::QuestList();
    auto found = quests.find(TemporaryData::BattleData().QuestId());
    return found != quests.end() ? found->second : nullptr;
}

std::shared_ptr<const MasterQuest> BattleMasterQuest() {
    auto quest = BattleQuest();
    return quest ? quest->master : nullptr;
}

// Climbs from quest to group to episode. The parent links are weak, so each lock can fail and
// turns the whole result into null.
std::shared_ptr<SaveQuestEpisode> BattleEpisode() {
    auto quest = BattleQuest();
    auto group = quest ? quest->parent.lock() : nullptr;
    return group ? group->parent.lock() : nullptr;
}

// Empty entries in the list are skipped. The same search serves the list from before the quest and
// the current one, which is how a gauge gets its two ends.
std::shared_ptr<const SaveCharacter> CharacterById(const SaveData::List<SaveCharacter>& list, int32_t id) {
    auto found = std::find_if(list.begin(), list.end(), [id](const auto& character) { return character && character->id == id; });
    return found != list.end() ? *found : nullptr;
}

// Null when the member has no status or its status refers to another kind of data. The pointer
// does not own the record, so use it at once and do not store it.
const TemporaryBattleCharacter* BattleRecordOf(const engine::Object& member) {
    const auto* status = member.GetComponent<CharacterStatus>();
    return status ? dynamic_cast<const TemporaryBattleCharacter*>(status->ReferenceDataObject().get()) : nullptr;
}

// Without a runtime or a party the list is empty, so loops over it do nothing and
// AllMemberMoveHasFinished reports true at once.
BattlePartyBehaviour::MemberList OwnMembers() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    const auto* party = runtime ? runtime->FindObjectOfType<BattlePartyBehaviour>() : nullptr;
    return party ? party->GetMyAllMemberList() : BattlePartyBehaviour::MemberList{};
}

BattlePartyBehaviour::MemberList OtherMembers() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    const auto* party = runtime ? runtime->FindObjectOfType<BattlePartyBehaviour>() : nullptr;
    return party ? party->GetNotMyAllMemberList() : BattlePartyBehaviour::MemberList{};
}

void SetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* target = button.Get()) target->GetObject().SetActive(active);
}

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// Out of the battle's control, with the result pose, jumping to the position.
void SendToResultPlace(engine::Object& member, engine::Vector3 position) {
    // Jumps left from the battle are destroyed before the new move is requested, even for a member
    // that then turns out to have no action and stays where it is.
    for (auto* jump : member.GetComponents<JumpMoveBehaviour>()) member.GetRuntime().Destroy(*jump);
    auto* action = member.GetComponent<PcActionNormal>();
    if (!action) return engine::Log(engine::LogLevel::Warning, fmt::format("quest result: member {} has no action", member.Name()));
    action->SetEnabled(true);
    action->StartQuestResultAction();
    action->MoveJumpPos(position, QuestResult::MemberJumpSpeed);
}

void ShrinkMember(engine::Object& member) {
    // The tween runs over a factor, not the scale itself: every step multiplies the starting
    // scale, so steps do not add up and a mirrored member with a negative x stays mirrored. A
    // start of (-2, 2, 1) at factor 0.5 gives (-1, 1, 1); z is never changed.
    const engine::Vector3 start = member.LocalScale();
    engine::TweenSettings settings;
    settings.duration = QuestResult::MemberScaleSeconds;
    settings.ease = engine::Ease::linear;
    // The tween outlives this call, so each step checks that the member still exists.
    engine::Ref<engine::Object> ref(&member);
    member.GetRuntime().Tweens().Value(member, 1.0f, QuestResult::MemberScale, settings, [ref, start](float factor) {
        if (engine::Object* object = ref.Get()) object->SetLocalScale({start.x * factor, start.y * factor, start.z});
    });
}

}  // namespace

QuestResult_NodeGroup::QuestResult_NodeGroup(const engine::Object& root)
    : TopLabel(root.Find("Ref_UpUI/Ref_QUESTRESULT")),
      QuestTitle(FindNodeComponent<engine::Text>(root, "Ref_UpUI/Ref_QuesttitleRank/Ref_QuestTitle_Text")),
      RankUpPopupPosition(root.Find("Ref_UpUI/Ref_QuesttitleRank/Ref_popupAP")),
      ApPopupPosition(root.Find("Ref_UpUI/Ref_QuesttitleRank/Ref_rankup")),
      OldRankText(FindNodeComponent<engine::Text>(root, "Ref_UpUI/Ref_QuesttitleRank/Ref_Rank_Text")),
      NewRankText(FindNodeComponent<engine::Text>(root, "Ref_UpUI/Ref_QuesttitleRank/Ref_RankUp_Text")),
      RankArrow(root.Find("Ref_UpUI/Ref_QuesttitleRank/Ref_Rank_Arrow")),
      RankGauge(FindNodeComponent<engine::Image>(root, "Ref_UpUI/Ref_QuesttitleRank/Ref_Gauge_Rank_2")),
      RankMaxLabel(root.Find("Ref_UpUI/Ref_QuesttitleRank/Ref_RankMax")),
      ClearLabel(root.Find("Ref_UpUI/Ref_QuesttitleRank/Ref_Clear")),
      ExpText(FindNodeComponent<engine::Text>(root, "Ref_CharaUI/Ref_Exp/Ref_Exp_Text")),
      GlintText(FindNodeComponent<engine::Text>(root, "Ref_RightUI/Ref_Glint/Ref_Glint_Text")),
      DropPagePosition(root.Find("Ref_RightUI/Ref_DropPagePosition")),
      OkButton(FindNodeComponent<engine::Button>(root, "Ref_Button_OK")),
      RetryButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Retry")),
      RetryApText(FindNodeComponent<engine::Text>(root, "Ref_Button_Retry/Ref_text_ap")),
      ScreenTouchDetectArea(FindNodeComponent<engine::Button>(root, "Ref_ScreenTouchDetectArea")) {
    const char* icons[] = {"Normal", "Hard", "Veryhard", "Extreme", "Ultimate"};
    // The keys are difficulty numbers from 1 while the array counts from 0, so key 4 finds the
    // "Extreme" icon. Create compares these keys with the quest's difficulty, so a new difficulty
    // needs both a name here and a higher bound.
    for (int32_t difficulty = 1; difficulty <= 5; ++difficulty)
        DifficultyLabelDictionary[difficulty] =
            root.Find(std::string("Ref_UpUI/Ref_QuesttitleRank/Ref_Difficulty_Icon/Ref_Icon_") + icons[difficulty - 1]);
    for (size_t i = 0; i < CharacterPositinos.size(); ++i) {
        // Node names count from 1: index 0 is "Ref_CharaPos1" and "Ref_Character1". Both arrays
        // are filled in one loop over the size of the first, and member i of the party uses slot i
        // of each.
        CharacterPositinos[i] = root.Find(fmt::format("Ref_CharaPos{}", i + 1));
        ExpGaugePositions[i] = root.Find(fmt::format("Ref_CharaUI/Ref_Character{}", i + 1));
    }
}

QuestResult* QuestResult::Create(bool canFollow, int32_t followCount, const std::string& friendName, int32_t friendRank,
                                 const net::wire::EventPoint& eventPoint, bool admissionFlag,
                                 int32_t pointRewardListCount, std::function<void()> ok, std::function<void()> retry) {
    auto* popup = CreateView<QuestResult>(BundlePath, TemplatePath, ParentNode());
    if (!popup) return nullptr;
    QuestResult& self = *popup;
    self.m_NodeGroup = QuestResult_NodeGroup(self.GetObject());
    const QuestResult_NodeGroup& nodes = self.m_NodeGroup;
    // Rank and gauge start from the user as saved before the quest; the current user already has
    // the new values, and starting there would leave nothing to animate.
    const std::shared_ptr<SaveUser>& before = SaveData::BeforeQuestEnd::User();
    // Starts as the old rank. SkipRankGaugeAnimation compares it with the current rank to learn
    // whether a rank up still has to be shown.
    self.m_NewRank = before ? before->Rank : 0;
    self.m_CanFollow = canFollow;
    self.m_FollowCount = followCount;
    self.m_FriendName = friendName;
    self.m_FriendRank = friendRank;
    self.m_EventPoint = eventPoint;
    self.m_AdmissionFlag = admissionFlag;
    self.m_PointRewardListCount = pointRewardListCount;
    self.m_Ok = std::move(ok);
    self.m_Retry = std::move(retry);

    const auto quest = BattleMasterQuest();
    // An unknown quest does not stop the popup: the title keeps its template text, no difficulty
    // icon is lit, and experience, glint and retry cost show 0.
    if (!quest) engine::Log(engine::LogLevel::Error, fmt::format("quest result: quest {} is unknown", TemporaryData::BattleData().QuestId()));
    if (engine::Text* title = nodes.QuestTitle.Get(); title && quest) {
        // The group lookup may throw. Catching it here costs only the title; otherwise the
        // exception would leave Create with a half-built popup and the player without an OK
        // button.
        try {
            title->SetText(quest->MasterQuestGroup().title());
        } catch (const std::runtime_error& error) {
            engine::Log(engine::LogLevel::Error, std::string("quest result: ") + error.what());
        }
    }
    for (const auto& [difficulty, icon] : nodes.DifficultyLabelDictionary)
        SetActive(icon, quest && static_cast<int32_t>(quest->difficulty()) == difficulty);

    if (engine::Text* old = nodes.OldRankText.Get()) old->SetText(std::to_string(self.m_NewRank));
    SetActive(nodes.RankArrow, false);
    if (engine::Text* reached = nodes.NewRankText.Get()) reached->SetText("");
    if (engine::Image* gauge = nodes.RankGauge.Get()) gauge->SetFillAmount(before ? before->GetExpRateToNextRank() : 0);
    SetActive(nodes.RankMaxLabel, self.m_NewRank >= MasterRank::Max());

    if (engine::Text* exp = nodes.ExpText.Get()) exp->SetText(std::to_string(quest ? quest->exp() : 0));
    int32_t glint = quest ? quest->glint() : 0;
    // The quest's fixed glint and the glint dropped in battle are shown as one sum: 100 from the
    // master and rewards of 20 and 5 give 125. Other rewards are left out of this number.
    if (const Battle* battle = Battle::Instance())
        for (const auto& reward : battle->RewardList())
            if (reward && reward->RewardType() == net::wire::PresentType::Item && reward->RewardId() == GlintItemId)
                glint += reward->Number();
    if (engine::Text* text = nodes.GlintText.Get()) text->SetText(std::to_string(glint));

    if (auto* page = QuestResultDropPage::Create()) page->GetObject().SetParent(nodes.DropPagePosition.Get(), false);
    if (engine::Text* ap = nodes.RetryApText.Get())
        ap->SetText(thumbnail::Replace(ap->GetText(), RequiredApPlaceholder, std::to_string(quest ? quest->ap() : 0)));

    self.PlaceMembers();
    self.CreateExpGauges();

    // Nothing can be clicked yet. The touch area comes on when the gauges start to move, the
    // buttons only after the skill rank up display has finished.
    SetActive(nodes.OkButton, false);
    SetActive(nodes.RetryButton, false);
    SetActive(nodes.ScreenTouchDetectArea, false);
    // The jingle starts with the creation, not with Appear. OnAfterDisappear and OnDestroy both
    // stop it, so that it ends on either way out.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayME(JingleName);
    return popup;
}

QuestResult* QuestResult::Instance() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<QuestResult>() : nullptr;
}

void QuestResult::PlaceMembers() {
    const auto own = OwnMembers();
    // Stops at the shorter of party and places, so members beyond the places are neither moved nor
    // shrunk. A missing place makes the member jump to its own position, which still gives it the
    // result pose.
    for (size_t i = 0; i < own.size() && i < m_NodeGroup.CharacterPositinos.size(); ++i) {
        const engine::Object* place = m_NodeGroup.CharacterPositinos[i].Get();
        SendToResultPlace(*own[i], place ? place->Position() : own[i]->Position());
        ShrinkMember(*own[i]);
    }
    // The other members share one spot in the scene and keep their size. If it is missing they
    // stay where they stand, and the warning is written only when there is someone to place.
    const engine::Object* sub = GetRuntime().Find("SubMemberPos");
    if (!sub && !OtherMembers().empty()) engine::Log(engine::LogLevel::Warning, "quest result: the scene has no SubMemberPos");
    for (engine::Object* other : OtherMembers()) SendToResultPlace(*other, sub ? sub->Position() : other->Position());
}

void QuestResult::CreateExpGauges() {
    const auto own = OwnMembers();
    // Gauge slots follow the party order. A member that is skipped leaves its slot empty instead
    // of moving the next gauge up, so each gauge stays with its character.
    for (size_t i = 0; i < own.size() && i < m_NodeGroup.ExpGaugePositions.size(); ++i) {
        const TemporaryBattleCharacter* record = BattleRecordOf(*own[i]);
        if (!record) {
            engine::Log(engine::LogLevel::Warning, fmt::format("quest result: member {} has no battle record", own[i]->Name()));
            continue;
        }
        // A gauge runs from the record before the quest to the current one, matched by the user
        // character id. Both are needed.
        const auto before = CharacterById(SaveData::BeforeQuestEnd::CharacterList(), record->UserCharacterId());
        const auto after = CharacterById(SaveData::CharacterList(), record->UserCharacterId());
        if (!before || !after) {
            // The answer left the character out: a gauge would stand on a record that is not there.
            engine::Log(engine::LogLevel::Warning, fmt::format("quest result: character {} has no record {} the quest, no gauge",
                                               record->UserCharacterId(), before ? "after" : "before"));
            continue;
        }
        if (auto* gauge = QuestResultExpGauge::Create(before, after, *own[i]))
            gauge->GetObject().SetParent(m_NodeGroup.ExpGaugePositions[i].Get(), false);
    }
}

void QuestResult::OnAfterAppear() {
    TvActionScript::CreatePlayObject("questresult_title", "LOOP", {}, m_NodeGroup.TopLabel.Get());
    TvActionScript::CreatePlayObject("questresult_clear", "LOOP", {}, m_NodeGroup.ClearLabel.Get());
    // Started only once the popup has appeared, so the gauges do not fill while it is still coming
    // in. The handle is kept so that a skip can stop the routine.
    m_ReflectExpEnumerator = StartEnumerator(ReflectExpEnumerator());
}

void QuestResult::OnAfterDisappear() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopME();
}

void QuestResult::OnDestroy() {
    // The scene switch destroys the popup without its disappearance.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopME();
    PopupBase::OnDestroy();
}

bool QuestResult::AllMemberMoveHasFinished() const {
    for (const engine::Object* member : OwnMembers()) {
        const auto* body = member->GetComponentInChildren<CharacterBodyBehaviour>();
        // The motion name serves as the sign of arrival: a member counts as moving until its body
        // is back in "wait". Members without a body are ignored, as they would otherwise hold up
        // the result forever.
        if (body && body->getMotionName() != "wait") return false;
    }
    return true;
}

bool QuestResult::GaugeAnimationExists() const {
    const auto quest = BattleMasterQuest();
    // Without experience no gauge can move, whatever the ranks and levels are.
    if (!quest || quest->exp() <= 0) return false;
    const std::shared_ptr<SaveUser>& before = SaveData::BeforeQuestEnd::User();
    // Decided on the records before the quest: a user or character that reached the maximum
    // through this very quest still has a gauge to fill, which the current records would hide.
    if ((before ? before->Rank : 0) < MasterRank::Max()) return true;
    for (const engine::Object* member : OwnMembers()) {
        const TemporaryBattleCharacter* record = BattleRecordOf(*member);
        const auto character = record ? CharacterById(SaveData::BeforeQuestEnd::CharacterList(), record->UserCharacterId()) : nullptr;
        if (character && !character->IsMaxLv()) return true;
    }
    return false;
}

std::vector<QuestResultExpGauge*> QuestResult::ExpGauges() const {
    return GetObject().GetComponentsInChildren<QuestResultExpGauge>();
}

engine::Routine QuestResult::ReflectExpEnumerator() {
    while (!AllMemberMoveHasFinished()) co_await engine::NextFrame{};
    if (!GaugeAnimationExists()) {
        // The handle is dropped before the completion is called. ReflectExpRunning is then false,
        // so a touch arriving later cannot complete the phase a second time.
        m_ReflectExpEnumerator.reset();
        OnCompleteReflectExp();
        co_return;
    }
    PlaySe("se_btl_gauge_increase");
    for (QuestResultExpGauge* gauge : ExpGauges()) gauge->StartGaugeAnimation();
    m_RankGaugeAnimationEnumerator = StartEnumerator(RankGaugeAnimationEnumerator());
    // From here on a touch can skip, and the area stays on until the skill rank up display is
    // done.
    SetActive(m_NodeGroup.ScreenTouchDetectArea, true);
    for (;;) {
        // The gauges are fetched again every frame, so no raw pointer is kept across a wait during
        // which a gauge could be destroyed.
        const auto gauges = ExpGauges();
        const bool filling = std::any_of(gauges.begin(), gauges.end(), [](const QuestResultExpGauge* gauge) {
            return gauge->IsRunningAnyEnumerators();
        });
        // The phase lasts as long as the slowest animation: it ends only when no character gauge
        // and no rank gauge is running.
        if (!filling && !IsRunningEnumerator(m_RankGaugeAnimationEnumerator)) break;
        co_await engine::NextFrame{};
    }
    m_ReflectExpEnumerator.reset();
    OnCompleteReflectExp();
}

bool QuestResult::ReflectExpRunning() const { return m_ReflectExpEnumerator && IsRunningEnumerator(m_ReflectExpEnumerator); }

void QuestResult::SkipRankGaugeAnimation() {
    // Makes repeated touches harmless: once the phase is over, by itself or by an earlier skip,
    // nothing below runs again.
    if (!ReflectExpRunning()) return;
    // The waiting routine is stopped first. Left running, it would see the gauges finished and
    // call OnCompleteReflectExp as well.
    ClearEnumerator(m_ReflectExpEnumerator);
    m_ReflectExpEnumerator.reset();
    if (m_RankGaugeAnimationEnumerator && IsRunningEnumerator(m_RankGaugeAnimationEnumerator)) {
        ClearEnumerator(m_RankGaugeAnimationEnumerator);
        const std::shared_ptr<SaveUser>& user = SaveData::User();
        // The stopped animation leaves the gauge somewhere in the middle, so it is set straight to
        // the current user's value.
        if (engine::Image* gauge = m_NodeGroup.RankGauge.Get()) gauge->SetFillAmount(user ? user->GetExpRateToNextRank() : 0);
        // Only a rank that has not been shown yet is announced. From 10 to 12 with 11 already on
        // screen, the skip sets 12 and pops up the label once; with 12 on screen it does nothing.
        if (user && m_NewRank < user->Rank) {
            SetNewRank(user->Rank);
            PopupRankUpLabel();
        }
    }
    // Every character gauge jumps to its end before the next phase begins, because that phase must
    // not start over moving gauges.
    for (QuestResultExpGauge* gauge : ExpGauges()) gauge->SkipGaugeAnimation();
    OnCompleteReflectExp();
}

void QuestResult::OnCompleteReflectExp() { StartEnumerator(SkillRankUpGrowthExtendEnumerator()); }

engine::Routine QuestResult::SkillRankUpGrowthExtendEnumerator() {
    std::vector<int32_t> ids;
    for (const engine::Object* member : OwnMembers()) {
        const TemporaryBattleCharacter* record = BattleRecordOf(*member);
        // A member without a battle record adds 0 instead of being left out, so the position in
        // the list still equals the position in the party.
        ids.push_back(record ? record->UserCharacterId() : 0);
    }
    engine::Ref<QuestResult> self(this);
    // Not a coroutine itself: it returns the routine that SkillRankUpGrowthExtend builds, and the
    // buttons come on through its callback. That may run after the popup is gone, hence the
    // checked reference.
    return SkillRankUpGrowthExtend(std::move(ids), engine::Ref<engine::Object>(ParentNode()), [self] {
        if (self) self->OnCompleteSkillRankUpGrowthExtend();
    });
}

// The end of the automatic part. The touch area goes off before the buttons come on.
void QuestResult::OnCompleteSkillRankUpGrowthExtend() {
    SetActive(m_NodeGroup.ScreenTouchDetectArea, false);
    SetActive(m_NodeGroup.OkButton, true);
    const bool latterHalf = GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeLatterHarf);
    SetActive(m_NodeGroup.RetryButton, !latterHalf);
    // In this tutorial step there is no retry, so OK moves to the horizontal centre; its height
    // and depth stay.
    if (latterHalf)
        if (engine::Button* ok = m_NodeGroup.OkButton.Get()) {
            engine::Vector3 place = ok->GetObject().LocalPosition();
            place.x = 0;
            ok->GetObject().SetLocalPosition(place);
        }
    const auto episode = BattleEpisode();
    if (!episode) return;
    switch (episode->GetEventType()) {
    case QuestEventType::ScenarioEvent:
    case QuestEventType::BossEvent:
    case QuestEventType::RankingEvent:
        // An event that ended while the quest was being played gets the expired notice instead of
        // the points, and retry is taken away again, although it was turned on above.
        if (episode->IsDuringPeriod()) {
            GetQuestEvents().CreateEventQuestResult(m_EventPoint, m_AdmissionFlag, m_PointRewardListCount);
        } else {
            GetQuestEvents().CreateEventQuestResultExpire();
            SetActive(m_NodeGroup.RetryButton, false);
        }
        break;
    default:
        break;
    }
}

// Stores a reference, not the pointer, since the member may be destroyed before its turn comes.
void QuestResult::EnqueueLevelupVoice(engine::Object& member) { m_CharaLevelupVoiceQueList.emplace_back(&member); }

void QuestResult::Update() {
    // Plays queued voices one at a time with a fixed pause: three members levelling up together
    // speak at 0, 1 and 2 intervals. The pause is counted from the start of a voice, not from its
    // end.
    if (m_LevelupVoiceTimeLeft > 0) {
        m_LevelupVoiceTimeLeft -= TimeUtil::AnimationTimestep();
    } else if (!m_CharaLevelupVoiceQueList.empty()) {
        engine::Ref<engine::Object> member = m_CharaLevelupVoiceQueList.front();
        m_CharaLevelupVoiceQueList.pop_front();
        // A member that is gone or has no voice is taken off the queue silently but still uses up
        // its interval.
        if (auto* voice = member ? member->GetComponent<PcVoiceBehaviour>() : nullptr)
            voice->PlayVoice(PcVoiceType::QuestresultLevelup);
        m_LevelupVoiceTimeLeft = LevelupVoiceIntervalSeconds;
    }
    PopupBase::Update();
}

void QuestResult::OnOkButtonClick() {
    PlaySe("se_cmn_ok");
    // With a follow possible, m_Ok is handed to the offer instead of being called here, so leaving
    // the result then depends on the offer.
    if (m_CanFollow) GetFollowOffer().Open(m_FollowCount, m_FriendName, m_FriendRank, m_Ok);
    else if (m_Ok) m_Ok();
}

void QuestResult::OnRetryConfirmButtonClick() {
    if (auto* confirm = QuestResultRetryConfirm::Create(*this)) confirm->Appear();
}

void QuestResult::OnRetryButtonClick() {
    engine::Ref<QuestResult> self(this);
    // Builds a button handler that closes the notice first and calls the given method only after
    // it has disappeared, so the next step does not open under a notice that is still closing. The
    // method is skipped if this popup is gone by then.
    const auto afterClosing = [self](auto next) {
        return [self, next](CommonPopup& popup) {
            popup.AddAfterDisappearAction([self, next](ViewBase&) {
                if (self) (self.Get()->*next)();
            });
            popup.Disappear();
        };
    };
    // Comes before the unlock check, because a party with a character to be deleted cannot retry
    // at all. The notice then continues as if OK had been clicked, follow offer included.
    if (GetProvisionalCharacters().IsDeleteCharacterPaty()) {
        CommonPopup::Open(CommonPopupSmallNode::DeleteCharacterConfirm, afterClosing(&QuestResult::OnOkButtonClick));
        return;
    }
    const auto quest = BattleQuest();
    const auto item = quest ? quest->GetUnlockItem() : nullptr;
    // A quest without an unlock item, or one that is not in the save data, goes straight to the
    // retry callback.
    if (!item) {
        if (m_Retry) m_Retry();
        return;
    }
    const int32_t required = quest->GetUnlockItemNum();
    // Uses the count that leaves out rewards still listed in the battle record, so a freshly won
    // item does not count: needing 3 with 4 in the save data, 2 of them listed rewards, leads to
    // the error notice.
    if (LackOfQuestStartAp::GetItemCount(item->item_id()) >= required) {
        if (auto* confirm = UnlockItemConfirm::Create(*item, required)) {
            // Retry waits for the confirmation's OK. If the confirmation is closed otherwise or
            // cannot be created, the result simply stays open.
            confirm->AddOkButtonClickAction([self](UnlockItemConfirm&) {
                if (self && self->m_Retry) self->m_Retry();
            });
            confirm->Appear();
        }
        return;
    }
    CommonPopup::Open(CommonPopupSmallNode::QuestUnlockError, afterClosing(&QuestResult::LeaveScene));
}

// The way out after the unlock error. Unlike OnOkButtonClick it plays no sound and skips the
// follow offer.
void QuestResult::LeaveScene() {
    if (m_Ok) m_Ok();
}

std::optional<InputListenerClass> QuestResult::InputListenerType() const {
    return InputListenerClass::Of<QuestResult_InputListener>();
}
