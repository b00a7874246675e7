// The battle view's endings: the clear with "quest/end", the failure with "quest/gameover" and the
// continue decision, the continue, the give-up, the retry, the leaving routine, and the quest starts
// sent from outside the entry form.

#include "battle/flow/Battle.h"

#include "battle/flow/BattleSystemSpeed.h"
#include "battle/flow/GameOverConfirm.h"
#include "battle/flow/PopupBattleContinueConfirm.h"
#include "battle/flow/QuestFailedEffect.h"
#include "battle/flow/QuestResultScreens.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestReward.h"
#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "net/DateTime.h"
#include "net/QuestRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/RequestPopups.h"
#include "net/request/ResultScreens.h"
#include "script/TvActionScript.h"
#include "sdk/net/HTTPRequest.h"
#include "shell/PopupBase.h"
#include "shell/TimeUtil.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/PartyQueries.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/ResponseApplication.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using engine::Log;
using engine::LogLevel;
using Scene = SceneList::Scene;

constexpr const char* BlackOutPath = "Download/UiScene/Pack_Battle/blackout/QuestResultBlackOut.prefab";
constexpr float RestartBgmFadeSeconds = 1;
constexpr float RestartWaitSeconds = 0.8f;

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// Undoes both halves of SetButtleSpeed, so that a battle left at a higher speed does not carry its
// time scale or sound pitch along.
void SetSpeedsToNormal() {
    TimeUtil::SetAnimationTimeScale(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSeFrequencyRatio(1);
}

// Only the retry passes force: it switches to the battle scene while that scene is the one shown.
void NextScene(Scene scene, bool force = false) {
    if (auto* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(scene, force);
}

/// The battle scene is shown and no switch leaves it.
bool StaysInBattleScene() {
    auto* scenes = Talvane::SceneManager::Instance();
    return scenes && scenes->ActiveScene() == Scene::Battle && !scenes->Switching();
}

void DeleteBackup() {
    // A failed delete is only logged, and the backup-load flag is cleared either way, so the
    // ending goes on.
    if (auto deleted = BattleBackupFile::Delete(); !deleted) Log(LogLevel::Error, "battle backup: " + deleted.Error());
    TemporaryData::BattleData().SetBackupLoad(false);
}

void SaveBackup() {
    if (auto saved = BattleBackupFile::Save(TemporaryData::BattleData()); !saved)
        Log(LogLevel::Error, "battle backup: " + saved.Error());
}

/// Types of the killed ids in first-occurrence order, each with its count, added to pairs.
void AddTypeCounts(const std::vector<int32_t>& killedIds, const std::vector<TemporaryMonsterBase>& bases,
                   std::vector<net::wire::MonsterTypeCntPair>& pairs) {
    // Killed ids 5, 7, 5, 9, where 5 and 9 are of type 2 and 7 is of type 3, add the pairs (2, 3)
    // and (3, 1).
    for (int32_t id : killedIds) {
        auto base = std::find_if(bases.begin(), bases.end(), [id](const TemporaryMonsterBase& entry) { return entry.id == id; });
        if (base == bases.end()) {
            Log(LogLevel::Warning, fmt::format("quest end: killed monster {} has no monster entry", id));
            continue;
        }
        // The search covers pairs added by an earlier call as well, so a boss of a type already
        // counted among the monsters raises that pair instead of adding a second one.
        auto pair = std::find_if(pairs.begin(), pairs.end(),
                                 [&](const net::wire::MonsterTypeCntPair& entry) { return entry.type == base->monster_type; });
        if (pair == pairs.end()) pairs.push_back({base->monster_type, 1});
        else ++pair->cnt;
    }
}

/// Takes up a quest-start answer: placements, reward and gimmick ids, a new battle record (a retry
/// keeps its parties), then the held items and the action points, and the backup. False, changing
/// nothing, when the record cannot start on the answer.
bool TakeUpQuestStart(const net::wire::ResponseData& answer, bool isRetry) {
    TemporaryBattleData& record = TemporaryData::BattleData();
    // The copy is taken before any value of the answer goes in, because Init works on the new
    // values and can refuse only after they have replaced the old ones.
    const TemporaryBattleData before = record;
    TemporaryData::CreateStagePlacement(answer.MonsterBaseList, answer.StagePlacementList);
    record.questRewardIdList.assign(answer.QuestRewardIdList.begin(), answer.QuestRewardIdList.end());
    record.GimmickIdList.assign(answer.GimmickIdList.begin(), answer.GimmickIdList.end());
    if (auto started = record.Init(isRetry); !started) {
        record = before;
        Log(LogLevel::Error, "quest start: " + started.Error());
        return false;
    }
    // Items and action points change only once the record has started, so a refused answer leaves
    // them alone. The backup comes last and holds the started record; if saving it fails, that is
    // logged and the start still counts.
    ResponseApplication::ApplyChangedItems(answer);
    ResponseApplication::ApplyActionPoint(answer.UserMaster, "quest start");
    SaveBackup();
    return true;
}

/// The battle record's "quest/start" body as JSON; none, logged, when it cannot be built.
std::optional<std::string> QuestStartBody() {
    // The body comes from the parameters last stored in the record, which is why Retry can send
    // the quest again without collecting the parties and the friend anew.
    auto body = TemporaryData::BattleData().GetRequestParam();
    if (!body) {
        Log(LogLevel::Error, "quest start: " + body.Error());
        return std::nullopt;
    }
    return net::WriteRecord(*body);
}

}  // namespace

net::wire::QuestEndRequest Battle::QuestEndBody(const TemporaryBattleData& record) {
    net::wire::QuestEndRequest body;
    // These ids come from the battle reward list, with empty entries skipped, whereas the kill
    // counts below come from the killed master ids. The two need not agree in length.
    for (const auto& reward : record.GetBattleRewardList())
        if (reward) body.KilledIdList.push_back(reward->id());
    body.UseFormationCnt = record.UseFormationCnt;
    body.UsePrismBurstCnt = record.UsePrismBurstCnt;
    body.UseFullBurstCnt = record.UseFullBurstCnt;
    body.UseActiveSkillCnt = record.UseActiveSkillCnt;
    // Counts each kill, known or not: three killed ids of which one has no monster entry give 3
    // here, while the type pairs add up to 2.
    body.KilledMonsterCnt = static_cast<int32_t>(record.KilledMonsterMasterIds.size());
    body.KilledBossCnt = static_cast<int32_t>(record.KilledBossMasterIds.size());
    body.PcMaxDamage = record.PcMaxDamage;
    // Grouping the monster pairs and the boss pairs again by type gives the same as counting both
    // lists into one table in this order.
    std::vector<net::wire::MonsterTypeCntPair> pairs;
    AddTypeCounts(record.KilledMonsterMasterIds, record.monsterBaseList, pairs);
    AddTypeCounts(record.KilledBossMasterIds, record.monsterBaseList, pairs);
    body.KilledMonsterTypeCntList.assign(pairs.begin(), pairs.end());
    return body;
}

std::optional<int32_t> Battle::GameOverTypeOf(int32_t episodeId, int32_t maxContinue, int32_t usedContinues) {
    constexpr int32_t continueZero = 0;
    constexpr int32_t continueCanNot = 1;
    // The -1 has to be caught before the subtraction below, where it would look like a limit
    // already used up. An episode id below 1 has no limit either.
    if (episodeId < 1 || maxContinue == -1) return std::nullopt;
    // Tested ahead of the remaining count, since 0 - 0 would otherwise be reported as type 0, no
    // continue left, instead of type 1.
    if (maxContinue == 0) return continueCanNot;
    // With a limit of 3, two used continues leave 1 and the continue is offered; a third leaves 0
    // and gives type 0.
    if (maxContinue - usedContinues > 0) return std::nullopt;
    return continueZero;
}

void Battle::onQuestClearEffectEnd() {
    // Without a popup root there is no cover, but "quest/end" is sent all the same.
    if (engine::Object* root = PopupBase::ParentNode()) {
        engine::Object& board = GetRuntime().CreateObject(PopupBase::BackCoverName);
        board.SetParent(root, false);
        questEndCover_ = &board;
        auto& rect = board.AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the cover over its whole parent,
        // whatever the screen size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = board.AddComponent<engine::Image>();
        image.SetSprite(AssetBundleCache::PrimitiveSprite());
        image.SetColor({0, 0, 0, 0.5f});
    }
    SendQuestEnd();
}

void Battle::SendQuestEnd() {
    // The body is built from the record at each send, so the first request and one sent from the
    // retry popup take the same path. The indicator is kept in questEnd_ for OfferQuestEndRetry to
    // watch.
    questEnd_ = NetworkIndicator::Create("quest/end", net::WriteRecord(QuestEndBody(TemporaryData::BattleData())));
    questEnd_->SetSuccessAction([self = engine::Ref<Battle>(this)](NetworkIndicator& done) {
        // The view may be gone when the answer arrives, hence the Ref. An answer without data is
        // not taken as accepted, which leaves the retry to OfferQuestEndRetry.
        if (self && done.ReceivedData()) self->onQuestEndSuccess(*done.ReceivedData());
    });
    questEnd_->Appear();
}

void Battle::onQuestEndSuccess(const net::wire::ResponseData& answer) {
    // The end is the server's once accepted: the backup and the mirror follow it at once, whatever
    // becomes of the tutorial report.
    questEndAccepted_ = true;
    questEnd_.reset();
    DeleteBackup();
    auto rewards = ResponseApplication::ApplyQuestResult(answer);
    if (rewards) rewardList = std::move(*rewards);
    else Log(LogLevel::Error, "quest end: " + rewards.Error());
    // The tutorial may call back after this method has returned, so the answer is copied and the
    // copy lives as long as the action that needs it.
    auto kept = std::make_shared<net::wire::ResponseData>(answer);
    // Results of an answer the mirror could not take in would show the quest before it: the title's
    // login brings the mirror up to date instead.
    auto open = [self = engine::Ref<Battle>(this), kept, usable = static_cast<bool>(rewards)] {
        if (!self) return;
        if (usable) self->OpenResults(*kept);
        else NetworkErrorHandlingMethods::OpenUnusableAnswer([](OpenedPopup& popup) {
            GetResultScreens().NextSceneTitle();
            popup.Close();
        });
    };
    // The same action is given for both outcomes, so the results, or the way to the title, follow
    // however the tutorial report ends.
    GetTutorialSteps().PlayTutorial(TutorialType::TutorialBattleDone, open, open);
}

void Battle::OpenResults(const net::wire::ResponseData& answer) {
    QuestResultScreens::Results results;
    results.canFollow = answer.Extra.CanFollow;
    results.followCount = answer.Extra.FollowCount;
    results.friendName = answer.Extra.FriendName.value_or("");
    results.friendRank = answer.Extra.FriendRank;
    results.eventPoint = answer.EventPoint;
    results.admissionFlag = answer.AdmissionFlag;
    results.pointRewardCount = static_cast<int32_t>(answer.PointRewardList.size());
    // Both callbacks run when the player leaves the result screens, possibly long after this call,
    // so they hold a Ref and do nothing once the view is gone.
    engine::Ref<Battle> self(this);
    GetQuestResultScreens().OpenResults(
        results, [self] { if (self) self->JumpToNextScene(); }, [self] { if (self) self->Retry(); });
    ScrollBgManager::SetGroundScrollSpeed(0);
}

void Battle::OfferQuestEndRetry() {
    // Goes on only when a sent "quest/end" has finished without being accepted. While none was
    // sent, one still runs or one succeeded, the frame costs just this test.
    if (!questEnd_ || !questEnd_->Finished() || questEndAccepted_) return;
    // The request layer's own handling comes first: its popups, its retried request, its way out.
    if (NetworkIndicator::AnyShown() || !StaysInBattleScene()) return;
    // An active view under the popup root means that another popup still waits for the player. The
    // dark cover lies under the same root but has no ViewBase, so it does not block the retry.
    if (engine::Object* root = PopupBase::ParentNode())
        for (engine::Object* child : root->Children())
            if (child->ActiveSelf() && child->GetComponent<ViewBase>()) return;
    // Dropping the finished indicator makes the next frames stop at the first test, so the popup
    // opens once per refusal. SendQuestEnd sets it again, and a further refusal is offered again.
    questEnd_.reset();
    GetRequestPopups().OpenRetry(false, [self = engine::Ref<Battle>(this)] {
        if (self && !self->questEndAccepted_) self->SendQuestEnd();
    });
}

void Battle::RequestGameOver() {
    auto indicator = NetworkIndicator::Create("quest/gameover");
    indicator->SetSuccessAction([self = engine::Ref<Battle>(this)](NetworkIndicator&) {
        if (!self) return;
        // The decision normally waits for the end of the failed effect; with no such effect in the
        // scene it is taken at once.
        if (auto* effect = self->GetObject().GetRuntime().FindObjectOfType<QuestFailedEffect>())
            effect->Play([self] { if (self) self->onQuestFailedEffectEnd(); });
        else self->onQuestFailedEffectEnd();
        self->SlideOutUI();
        if (SoundManager* sound = SoundManager::Instance()) {
            // The track and its position are remembered for RestartWait, which takes the music up
            // from there after a continue.
            self->StopBGMTime = sound->GetCurrentBgmPlayingTimeMs();
            self->bgmNo = sound->GetCurrentBgmId();
        }
    });
    indicator->Appear();
}

void Battle::onQuestFailedEffectEnd() {
    const TemporaryQuestData& quest = TemporaryData::QuestData();
    // Starts as no limit, so a quest without an episode, or one whose episode is not in the
    // progress, still offers the continue.
    int32_t maxContinue = -1;
    if (quest.episode_id >= 1) {
        auto& episodes = SaveData::QuestEpisodeList();
        if (auto found = episodes.find(quest.episode_id); found != episodes.end() && found->second)
            maxContinue = found->second->GetMaxContinueCount();
        else Log(LogLevel::Warning, fmt::format("battle: episode {} is not in the quest progress", quest.episode_id));
    }
    if (auto type = GameOverTypeOf(quest.episode_id, maxContinue, TemporaryData::BattleData().UseContinueCount))
        SetGamveOver(*type);
    else SetContinue();
    // Comes after the decision, so the explanation of a loss is asked for whichever popup was
    // chosen.
    GetTutorialSteps().OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType::BattleLoss, {});
}

void Battle::SetContinue() {
    auto* popup = CreateView<PopupBattleContinueConfirm>(PopupBattleContinueConfirm::BundlePath,
                                                          PopupBattleContinueConfirm::TemplatePath);
    if (!popup) return;
    engine::Ref<Battle> self(this);
    // Both answers lead back into this view: accepting revives the party through Restart,
    // declining takes the same give-up path as the game-over popup.
    popup->Setup([self] { if (self) self->Restart(); }, [self] { if (self) self->Giveup(); });
}

void Battle::SetGamveOver(int32_t type) {
    auto* popup = CreateView<GameOverConfirm>(GameOverConfirm::BundlePath, GameOverConfirm::TemplatePath);
    if (!popup) return;
    // The cast relies on GameOverConfirm::Type numbering its values as GameOverTypeOf does, 0 and
    // 1. This popup has a single way out, the give-up.
    popup->Setup(static_cast<GameOverConfirm::Type>(type), [self = engine::Ref<Battle>(this)] {
        if (self) self->Giveup();
    });
}

void Battle::Restart() {
    // The slide is started before the routine, which gets the board's player as a Ref and can wait
    // for the board to be back in place.
    engine::Ref<engine::Object> boardPlayer(SlideStayInUI());
    StartRoutine(RestartWait(boardPlayer));
}

engine::Routine Battle::RestartWait(engine::Ref<engine::Object> boardPlayer) {
    // The cue name is padded to three digits, so bgmNo 7 plays "bgm007", from the position stored
    // at the failure.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBgm(fmt::format("bgm{:03}", bgmNo), RestartBgmFadeSeconds, StopBGMTime);
    if (auto* effect = GetRuntime().FindObjectOfType<QuestFailedEffect>()) effect->Remove();
    co_await engine::NextFrame{};
    TimeUtil::SetAnimationTimeScale(StoredBattleSystemSpeed());
    // Waits for the formation board to finish sliding in. A player that has gone or has no script
    // counts as finished, so the continue cannot hang here.
    while (boardPlayer) {
        auto* player = boardPlayer->GetComponent<TvActionScript>();
        if (!player || player->IsEnd()) break;
        co_await engine::NextFrame{};
    }
    PlaySe("se_btl_resurrection");
    // The party is revived before the header is refreshed, so that the face icons are drawn from
    // the revived members.
    if (party_) party_->Recover();
    if (auto* header = GetRuntime().FindObjectOfType<BattleHeaderUI>()) header->UpdateFaceIcons();
    co_await engine::WaitSecondsUnscaled(TimeUtil::AnimationTimeScale() * RestartWaitSeconds);
    // Tracing and the Battle state come back last. Returning to Battle before the revival would
    // put a party that is still down under the frame's failure test again.
    SetTracing(true);
    state_ = Status::Battle;
}

void Battle::Giveup() {
    // Only a give-up under way holds the next one back, its resends included: a refused one can be
    // sent again.
    if (giveup) return;
    giveup = true;
    PlaySe("se_cmn_ok");
    // Done before the request goes out, so the pace is normal while it is pending and on its error
    // popups too.
    SetSpeedsToNormal();
    auto indicator = NetworkIndicator::Create("quest/giveup");
    engine::Ref<Battle> self(this);
    // The table goes with every resend, where an error action would not.
    for (auto handler = indicator->ErrorHandlers().begin(); handler != indicator->ErrorHandlers().end(); ++handler) {
        // Errors that lead to a resend keep their handler untouched, so the flag stays set and a
        // second "quest/giveup" cannot start beside the repeated one.
        if (NetworkErrorHandlingMethods::Resends(handler->first)) continue;
        // Wraps the handler already in the table: the flag is released first, then the former
        // reaction runs, so a give-up pressed from its popup is let through. After a success the
        // flag stays set, since the view is leaving.
        handler.value() = [self, react = handler->second](NetworkIndicator& done) {
            if (self) self->giveup = false;
            react(done);
        };
    }
    indicator->SetSuccessAction([self](NetworkIndicator&) {
        if (self) self->onGiveupSuccess();
    });
    indicator->Appear();
}

void Battle::onGiveupSuccess() {
    DeleteBackup();
    // Set before the jump, so the retirement is already recorded when the next scene is asked for.
    // As the state is not Clear, that scene is the quest map.
    TemporaryData::QuestData().isRetired = true;
    JumpToNextScene();
}

void Battle::Retry() {
    PlaySe("se_cmn_ok");
    auto body = QuestStartBody();
    // With no body nothing is sent, and the result screens stay open for another choice.
    if (!body) return;
    auto indicator = NetworkIndicator::Create("quest/start", std::move(body));
    // A hash that cannot be computed is logged and the request goes out without the header.
    if (auto hash = MasterData::CalcImportantMasterHash()) indicator->Request()->SetHeader("X-MASTER-HASH", *hash);
    else Log(LogLevel::Error, "quest retry: master hash: " + hash.Error());
    indicator->SetSuccessAction([self = engine::Ref<Battle>(this)](NetworkIndicator& done) {
        if (self && done.ReceivedData()) self->onRetrySuccess(*done.ReceivedData());
    });
    indicator->Appear();
}

void Battle::onRetrySuccess(const net::wire::ResponseData& answer) {
    // The flag true makes the new record keep its parties. On a refused answer endWithRetry stays
    // false, so leaving later leads to the quest map and not into a battle.
    if (!TakeUpQuestStart(answer, true)) return;
    endWithRetry = true;
    auto& quests = SaveData::QuestList();
    auto quest = quests.find(TemporaryData::BattleData().QuestId());
    // A quest missing from the progress, an empty entry and a quest without an unlock item all
    // give no item, and then the battle restarts without the extra popup.
    auto item = quest != quests.end() && quest->second ? quest->second->GetUnlockItem() : nullptr;
    if (!item) return JumpToNextScene();
    // An item exists only if the quest was found, so the iterator can be read here. The jump waits
    // until the popup calls back.
    GetQuestResultScreens().OpenUnlockItem(item, quest->second->GetUnlockItemNum(), [self = engine::Ref<Battle>(this)] {
        if (self) self->JumpToNextScene();
    });
}

void Battle::JumpToNextScene() {
    // The flag is not reset here, so a second call, say from another button of the results, cannot
    // start a second transition.
    if (leaving_) return;
    leaving_ = true;
    StartEnumerator(TransitionEnumerator());
}

engine::Routine Battle::TransitionEnumerator() {
    // Anything but a clear, such as a give-up, leaves at once without the black-out.
    if (state_ != Status::Clear) {
        NextScene(Scene::QuestMap);
        co_return;
    }
    engine::Ref<engine::Object> blackOut(AssetBundleCache::GetInstantiatedTemplate(BlackOutPath, PopupBase::ParentNode()));
    // Locks the result screens while the black-out plays, so no further choice is made during the
    // leaving.
    GetQuestResultScreens().SetResultsInteractable(false);
    if (!blackOut) Log(LogLevel::Warning, "battle: no black-out to play, leaving at once");
    while (blackOut) {
        auto* animator = blackOut->GetComponent<engine::Animator>();
        // A normalized time of 1 means the animator's state has played through once. A missing
        // animator ends the wait as well.
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) break;
        co_await engine::NextFrame{};
    }
    if (blackOut) GetRuntime().Destroy(*blackOut);
    // A pending tutorial goes before the retry: if both hold, the tutorial scene is entered.
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeLatterHarf)) NextScene(Scene::Tutorial);
    else if (endWithRetry) NextScene(Scene::Battle, true);
    else NextScene(Scene::QuestMap);
}

void Battle::RequestQuestNoFrend(int32_t questId) {
    TemporaryQuestData& quest = TemporaryData::QuestData();
    // A quest id without a master row leaves the stored group id as it was.
    for (const auto& row : MasterData::quest())
        if (row && row->id() == questId) quest.quest_group_id = row->quest_group_id();
    auto& user = SaveData::User();
    const auto attribute = user ? user->CurrentPartyAttribute() : PartyAttribute::Invalid;
    const auto members = PartyQueries::GetFirstPartyMembersIncludedGuest(questId);
    quest.SetParties(members);
    std::shared_ptr<SaveParty> friendParty;
    // Stays "0" when no friend is chosen, and is "0" too when the chosen one has no master entry
    // or no search id.
    std::string friendSearchId = "0";
    if (const auto& detail = quest.SelectedFriendDetail()) {
        friendParty = detail->GetParty(quest.SelectedFriendPartyAttribute());
        friendSearchId = detail->FriendMaster ? detail->FriendMaster->SearchId.value_or("0") : "0";
    }
    // Must come before QuestStartBody, which reads these stored parameters back; a later Retry
    // uses them too.
    TemporaryData::BattleData().SetRequestParam(questId, static_cast<int32_t>(attribute), members, friendParty,
                                                friendSearchId);
    auto body = QuestStartBody();
    if (!body) return;
    auto indicator = NetworkIndicator::Create("quest/start", std::move(body));
    // Holds no view, unlike the other requests here: this start can be sent while no battle view
    // exists.
    indicator->SetSuccessAction([](NetworkIndicator& done) {
        if (done.ReceivedData()) OnRequestQuestStartSuccess(*done.ReceivedData());
    });
    indicator->Appear();
}

void Battle::OnRequestQuestStartSuccess(const net::wire::ResponseData& answer) {
    // On a refused answer the current scene stays. The flag false builds the record with new
    // parties instead of keeping the earlier ones.
    if (TakeUpQuestStart(answer, false)) NextScene(Scene::Battle);
}
