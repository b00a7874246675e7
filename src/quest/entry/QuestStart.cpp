/*
 * Carries the selected quest from the tap on the start button to the quest map. The selection is
 * written into the session and battle records in TemporaryData, the request is built from those
 * records, and the answer is written back into them and into SaveData, so the steps depend on
 * their order rather than on arguments. What the answer needs from the form travels in Started.
 * With or without a battle, a successful start ends in StartBeforeBattleSequence if the form still
 * exists.
 */
#include "quest/entry/QuestStart.h"

#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "net/QuestRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/RequestPopups.h"
#include "quest/entry/QuestEntryAnswers.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "quest/entry/UnlockItemConfirm.h"
#include "quest/entry/UnlockItemResult.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/routes/MiniChara.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/storage/SceneHost.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/SaveData.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/SaveUser.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/ResponseApplication.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <string>

namespace {

using engine::Log;
using engine::LogLevel;
using FormRef = engine::Ref<QuestEntryForm>;

std::shared_ptr<SaveQuest> SelectedProgress(const QuestEntryForm& form) {
    const auto quest = form.SelectedQuest();
    if (!quest) return nullptr;
    // nullptr covers three cases alike: nothing selected, a quest missing from the list, and a
    // list entry that is itself empty.
    const auto found = SaveData::QuestList().find(quest->id());
    return found != SaveData::QuestList().end() ? found->second : nullptr;
}

/// The selected list item's attribute (the form's CurrentAttribute is the party before a recommended one).
PartyAttribute SelectedAttribute(const QuestEntryForm& form) {
    const QuestEntryFormPartyListItem* item = form.SelectedPartyListItem();
    return item ? item->PartyAttribute() : PartyAttribute::Invalid;
}

/// The party attribute the start sends: none for the recommended party.
PartyAttribute SentAttribute(const QuestEntryForm& form) {
    return form.IsRecommendPartySelected() ? PartyAttribute::Invalid : SelectedAttribute(form);
}

/// The attribute the user plays with after the start: Free_1 for the recommended party.
PartyAttribute PlayedAttribute(const QuestEntryForm& form) {
    // SentAttribute and this one differ just for the recommended party: it is sent as Invalid but
    // played as Free_1, while a Fire party is Fire in both.
    return form.IsRecommendPartySelected() ? PartyAttribute::Free_1 : SelectedAttribute(form);
}

/// The session's entries that hold an own character; guests are not sent.
std::vector<std::shared_ptr<SaveParty>> SentMembers() {
    std::vector<std::shared_ptr<SaveParty>> members;
    // Skipped entries leave no gap. A lineup of own character, guest, empty slot and own character
    // yields two members, so an index in the result is not a slot number.
    for (const auto& entry : TemporaryData::QuestData().SelectedParties())
        if (entry && entry->user_character_id != 0 && entry->GetOwnner() != PartyOwner::Guest) members.push_back(entry);
    return members;
}

}  // namespace

void QuestStart::OnQuestStartButtonClick(QuestEntryForm& form) {
    // This check comes first and ends the start even if the notice popup cannot be created.
    if (GetProvisionalCharacters().IsDeleteCharacter()) {
        if (PopupBase* notice = GetProvisionalCharacters().Create()) notice->Appear();
        return;
    }
    const auto progress = SelectedProgress(form);
    if (!progress) {
        Log(LogLevel::Error, "quest start: the selected quest is not in the progress tree");
        return;
    }
    // No unlock item means the quest costs none, so the count check and the confirmation are
    // passed over.
    const auto item = progress->GetUnlockItem();
    const FormRef self = form;
    if (!item) {
        if (GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeSecondHarf)) {
            GetTutorialWait().Release();
            // The request waits for the tutorial's callback. The form can disappear in the
            // meantime, which is why the callback tests its handle first.
            GetTutorialSteps().PlayTutorial(TutorialType::EpisodeSecondHarf, [self] {
                if (self) StartQuestStartRequest(*self);
            });
        } else {
            StartQuestStartRequest(form);
        }
        return;
    }
    const int32_t required = progress->GetUnlockItemNum();
    // Owning exactly the required number is enough: with 3 required, 3 goes on to the confirmation
    // and 2 opens the error popup.
    if (SaveData::GetItemCount(item->item_id()) < required) {
        CommonPopup::Open(CommonPopupSmallNode::QuestUnlockError, [](CommonPopup& popup) { popup.Disappear(); });
        return;
    }
    if (UnlockItemConfirm* confirm = UnlockItemConfirm::Create(*item, required)) {
        // Nothing is sent until OK is pressed; if the confirmation cannot be created, the start
        // simply ends here.
        confirm->AddOkButtonClickAction([self](UnlockItemConfirm&) {
            if (self) StartQuestStartRequest(*self);
        });
        confirm->Appear();
    }
}

void QuestStart::StartQuestStartRequest(QuestEntryForm& form) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
    if (MiniChara* chara = MiniChara::Instance()) chara->SetQuestGroupPos();
    const auto quest = form.SelectedQuest();
    if (!quest) return;
    // With the recommended party the user's attribute is left alone for now; it changes to Free_1
    // once the start has succeeded.
    if (!form.IsRecommendPartySelected())
        if (auto& user = SaveData::User()) user->SetCurrentPartyAttribute(SelectedAttribute(form));

    // The session's parties must be set before SentMembers is called below, because that function
    // reads them from the session and not from the form.
    TemporaryQuestData& session = TemporaryData::QuestData();
    // The lineup as the started quest has it: another difficulty may bring other guests.
    if (const QuestEntryFormPartyListItem* item = form.SelectedPartyListItem())
        session.SetParties(item->GetPartiesIncludedGuest(quest->id()));
    std::shared_ptr<SaveParty> friendParty;
    // "0" stands for no friend. It is sent when no friend is selected and also when the selected
    // one has no master record or no search id.
    std::string friendSearchId = "0";
    if (const auto& detail = session.SelectedFriendDetail()) {
        friendParty = detail->GetParty(session.SelectedFriendPartyAttribute());
        friendSearchId = detail->FriendMaster ? detail->FriendMaster->SearchId.value_or("0") : "0";
    }
    TemporaryBattleData& record = TemporaryData::BattleData();
    record.SetRequestParam(quest->id(), static_cast<int32_t>(SentAttribute(form)), SentMembers(), friendParty,
                           friendSearchId);
    // The body is read back from the battle record that was just filled. If it cannot be produced,
    // the start stops here and no request is created.
    auto body = record.GetRequestParam();
    if (!body) {
        Log(LogLevel::Error, "quest start: " + body.Error());
        return;
    }
    Log(LogLevel::Debug, "quest start: quest " + std::to_string(quest->id()));

    auto indicator = NetworkIndicator::Create("quest/start", net::WriteRecord(*body));
    // A hash that cannot be computed does not stop the start: the error is logged and the request
    // goes without the header.
    if (auto hash = MasterData::CalcImportantMasterHash()) indicator->Request()->SetHeader("X-MASTER-HASH", *hash);
    else Log(LogLevel::Error, "quest start: master hash: " + hash.Error());
    // Taken now: the answer is applied even when the form has gone meanwhile.
    const Started started{FormRef(form), PlayedAttribute(form), form.QuestGroup() && form.QuestGroup()->HasBattle()};
    indicator->SetSuccessAction([started](NetworkIndicator& done) { OnQuestStartRequestSuccess(started, done); });
    indicator->Appear();
}

void QuestStart::OnQuestStartRequestSuccess(const Started& started, NetworkIndicator& indicator) {
    const net::wire::ResponseData* answer = indicator.ReceivedData();
    if (!answer) return;
    ResponseApplication::ApplyChangedItems(*answer);
    // Set after the changed items are applied, so the played attribute stands whatever that step
    // did to the user's data.
    if (auto& user = SaveData::User()) user->SetCurrentPartyAttribute(started.played);
    TemporaryData::CreateStagePlacement(answer->MonsterBaseList, answer->StagePlacementList);
    TemporaryBattleData& record = TemporaryData::BattleData();
    // assign replaces the contents, so no reward or gimmick ids of an earlier quest remain in the
    // record.
    record.QuestRewardIdList().assign(answer->QuestRewardIdList.begin(), answer->QuestRewardIdList.end());
    record.GimmickIdList.assign(answer->GimmickIdList.begin(), answer->GimmickIdList.end());
    ResponseApplication::ApplyActionPoint(answer->UserMaster, "quest start");
    TemporaryData::QuestData().QuestGroupUpdate();

    // A group without a battle leaves here: the battle record is not initialised, no backup is
    // written, and the hand-over waits for the answer to "quest/end".
    if (!started.hasBattle) return StartQuestEndRequest(started.form);
    SaveData::ReleaseEpiosdeInfo().ClearEpisode(TemporaryData::QuestData().episode_id);
    // Initialised only after the stage placement, reward ids and gimmick ids of this answer are in
    // place. A failure goes to the error popup and skips both backup and hand-over.
    if (auto initialised = record.Init(false); !initialised)
        return OnAnswerNotTaken("quest start: " + initialised.Error());
    // The backup is taken from the initialised record. Failing to write it is logged and the
    // battle still goes ahead.
    if (auto saved = BattleBackupFile::Save(record); !saved) Log(LogLevel::Error, "battle backup: " + saved.Error());
    if (started.form) StartBeforeBattleSequence(*started.form);
}

void QuestStart::StartQuestEndRequest(const engine::Ref<QuestEntryForm>& form) {
    // The body is sent with its default values; nothing from the form or the battle record is
    // added.
    net::wire::QuestEndRequest body;
    auto indicator = NetworkIndicator::Create("quest/end", net::WriteRecord(body));
    indicator->SetSuccessAction([form](NetworkIndicator& done) { OnQuestEndRequestSuccess(form, done); });
    indicator->Appear();
}

void QuestStart::OnQuestEndRequestSuccess(const engine::Ref<QuestEntryForm>& form, NetworkIndicator& indicator) {
    const net::wire::ResponseData* answer = indicator.ReceivedData();
    if (!answer) return;
    // If the result cannot be applied, the form is not handed over to the map; the error popup
    // takes care of closing it.
    if (auto applied = ResponseApplication::ApplyQuestResult(*answer); !applied)
        return OnAnswerNotTaken("quest end: " + applied.Error());
    if (form) StartBeforeBattleSequence(*form);
}

void QuestStart::OnAnswerNotTaken(const std::string& reason) {
    Log(LogLevel::Error, reason);
    // The callback captures nothing, so it works even if the form that began the start no longer
    // exists. The form and episode are closed before the popup itself.
    NetworkErrorHandlingMethods::OpenUnusableAnswer([](OpenedPopup& popup) {
        QuestEntryAnswers().CloseQuestEntryFormAndEndEpisode();
        popup.Close();
    });
}

void QuestStart::StartBeforeBattleSequence(QuestEntryForm& form) {
    // Locked before anything starts to disappear, so the menu cannot be opened while the result
    // popup or the form is on its way out.
    GetQuestMainMenu().SetMenuButtonInteractable(false);
    // Registered before either path below can make the form disappear; otherwise the map might
    // never be told to go on. The runtime comes from the view passed in, so the form need not be
    // captured.
    form.AddAfterDisappearAction([](ViewBase& view) {
        if (Map* map = Map::Instance(view.GetRuntime())) map->StartBeforeBattleSequence();
    });
    const auto progress = SelectedProgress(form);
    const auto item = progress ? progress->GetUnlockItem() : nullptr;
    UnlockItemResult* result = item ? UnlockItemResult::Create(*item, progress->GetUnlockItemNum()) : nullptr;
    // result is null both when the quest takes no unlock item and when the popup cannot be
    // created; in either case the form goes at once, so the sequence is not held up.
    if (!result) return form.Disappear();
    // With a result popup the steps form a chain: as the popup starts to close it makes the form
    // disappear, and the form's own after-disappear action then starts the map's sequence.
    result->AddBeforeDisappearAction([self = FormRef(form)](ViewBase&) {
        if (self) self->Disappear();
    });
    result->Appear();
}
