/*
 * Takes departed event characters out of the teams, then brings server, mirror and screen back in
 * step. Create fixes the list of leaving characters, and OK works through it as a chain:
 * event_characters rewrites the team rows, "party/save" sends them, and its success asks
 * "character/list", whose answer replaces the mirror's characters before the notice closes. Once
 * the notice has gone, AfterRemoval opens the confirmation, whose OK picks a refresh by the scene
 * active at that moment. The save must follow the team change, because its body is read from
 * SaveData.
 */
#include "events/top/CharacterProvisionalRemove.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/top/CharacterProvisionalRemoveInputListener.h"
#include "events/top/EventCharacterRules.h"
#include "home/MyPage.h"
#include "net/ResponseData.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/map/Map.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonPopup.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/PossessionOverwrites.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "ui/SceneCanvases.h"
#include "ui/Thum205x205.h"

#include <exception>
#include <string>

namespace {

using SceneList::Scene;

// Without a scene manager the scene reads as None, for which AfterConfirmOf answers Nothing.
Scene ActiveScene() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    return scenes ? scenes->ActiveScene() : Scene::None;
}

// The body carries every team row of the mirror, not just the changed ones, so it must be built
// after the teams were edited. The current team goes along as text: attribute 3 is sent as "3",
// and a missing user gives "1".
net::wire::PartySaveRequest PartySaveBody() {
    net::wire::PartySaveRequest body;
    for (const std::shared_ptr<SaveParty>& row : SaveData::PartyList())
        if (row) body.UserPartyList.push_back(row->ToServerRequestParam());
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    body.UserMaster.current_party_number =
        std::to_string(user ? static_cast<int32_t>(user->CurrentPartyAttribute()) : 1);
    return body;
}

/// The characters of the answer replace the mirror's; a row the master tables cannot build puts the
/// lists back as they were (logged).
void ReplaceCharacters(const net::wire::ResponseData& answer) {
    // Swapping the lists out lets the overwrite start from empty ones, so characters the answer
    // does not name are gone afterwards. The old rows wait in the locals in case it throws.
    SaveData::List<SaveCharacter> characters, ended;
    std::swap(characters, SaveData::CharacterList());
    std::swap(ended, SaveData::EventEndCharacterList());
    try {
        PossessionOverwrites::OverwriteCharacterList(answer.UserCharacterList);
    } catch (const std::exception& error) {
        engine::Log(engine::LogLevel::Error,
                    std::string("event characters: the character list cannot be built; kept as it was: ") + error.what());
        // Rows built before the throw move into the locals and go with them.
        std::swap(characters, SaveData::CharacterList());
        std::swap(ended, SaveData::EventEndCharacterList());
    }
}

/// The confirmation's OK: the message goes, then the active scene brings its parties up to date.
void RefreshScene(CommonPopup& message) {
    // Taken before the message goes, because the rest needs the runtime but no longer the message.
    engine::Runtime& runtime = message.GetRuntime();
    message.Disappear();
    using AfterConfirm = CharacterProvisionalRemove::AfterConfirm;
    switch (CharacterProvisionalRemove::AfterConfirmOf(ActiveScene())) {
    case AfterConfirm::RefreshQuestMap: {
        if (QuestEntryForm* form = QuestEntryForm::Instance(runtime)) {
            form->RebuildMemberThums();
            const std::shared_ptr<SaveUser>& user = SaveData::User();
            form->SetPartyEditAttributeParty(user ? user->CurrentPartyAttribute() : PartyAttribute::Free_1);
        }
        if (Map* map = Map::Instance(runtime)) map->RefreshMiniCharacter();
        break;
    }
    case AfterConfirm::ToBaseSelect:
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
            scenes->NextScene(Scene::EnhancementBaseSelect, false);
        break;
    case AfterConfirm::RestartBaseSelectPage: {
        engine::Object* canvas = SceneCanvases::MainCanvas();
        EnhancementBaseSelect* select = canvas ? canvas->GetComponentInChildren<EnhancementBaseSelect>(true) : nullptr;
        if (select)
            select->StartPageTransition();
        else
            engine::Log(engine::LogLevel::Warning, "event characters: the base selection scene has no selection view");
        break;
    }
    case AfterConfirm::Nothing:
        break;
    }
}

/// Once the notice has gone: the home screen's standing character, then the confirmation.
void AfterRemoval(ViewBase& notice) {
    if (ActiveScene() == Scene::MyPage)
        if (MyPage* home = notice.GetRuntime().FindObjectOfType<MyPage>()) home->ResetCharacterStanding();
    CommonPopup::Open(CommonPopupSmallNode::CharacterProvisionalRemoveConfirm, RefreshScene);
}

}  // namespace

CharacterProvisionalRemove_NodeGroup::CharacterProvisionalRemove_NodeGroup(const engine::Object& root)
    : Thum(root.Find("Ref_Offset/Ref_Character/Ref_Thum")), OkButton(root.Find("Ref_Offset/Ref_Button_Ok")) {}

CharacterProvisionalRemove* CharacterProvisionalRemove::Create() {
    CharacterProvisionalRemove* notice = CreateView<CharacterProvisionalRemove>(BundlePath, TemplatePath);
    if (!notice) return nullptr;
    notice->m_NodeGroup = CharacterProvisionalRemove_NodeGroup(notice->GetObject());
    // Computed once and kept, since OK works from this same list: a character that expires while
    // the notice is open is not in it.
    notice->m_DeleteCharacterList =
        event_characters::GetDeleteCharacter(SaveData::CharacterList(), SaveData::PartyList(),
                                             SaveData::EventEndCharacterList(), Talvane::ApplicationTime::GetApplicationTime());
    engine::Object* holder = notice->m_NodeGroup.Thum.Get();
    if (!holder) engine::Log(engine::LogLevel::Warning, "event characters: the notice has no thumbnail holder");
    // Without a holder no thumbnail shows, but the list is kept and OK still removes its
    // characters.
    for (const std::shared_ptr<SaveCharacter>& character : notice->m_DeleteCharacterList)
        if (holder && character) Thum205x205::Create(*character, holder);
    return notice;
}

// Depends on the scene alone. Scenes not named here get Nothing, MyPage among them: AfterRemoval
// has already reset its standing character before the confirmation opens.
CharacterProvisionalRemove::AfterConfirm CharacterProvisionalRemove::AfterConfirmOf(Scene scene) {
    switch (scene) {
    case Scene::QuestMap:
        return AfterConfirm::RefreshQuestMap;
    case Scene::EnhancementMaterialSelect:
        return AfterConfirm::ToBaseSelect;
    case Scene::EnhancementBaseSelect:
        return AfterConfirm::RestartBaseSelectPage;
    default:
        return AfterConfirm::Nothing;
    }
}

// Reads the application time on each call, so the answer can turn true through the clock alone.
bool CharacterProvisionalRemove::IsDeleteCharacter() {
    return event_characters::IsDeleteCharacter(SaveData::CharacterList(), SaveData::PartyList(),
                                               SaveData::EventEndCharacterList(),
                                               Talvane::ApplicationTime::GetApplicationTime());
}

bool CharacterProvisionalRemove::IsDeleteCharacter(const SaveCharacter& character) {
    return event_characters::IsDeleteCharacter(character, SaveData::PartyList(), SaveData::EventEndCharacterList(),
                                               Talvane::ApplicationTime::GetApplicationTime());
}

bool CharacterProvisionalRemove::IsDeleteCharacterPaty() {
    return event_characters::IsDeleteCharacterPaty(SaveData::PartyList(), SaveData::EventEndCharacterList());
}

// The team rows change locally before anything is sent, so after a failed save they stay changed
// and the next OK sends them again. An empty list removes nobody but still runs both requests.
void CharacterProvisionalRemove::OnOkButton() {
    if (m_Sending) return;
    std::vector<int32_t> removedIds;
    for (const std::shared_ptr<SaveCharacter>& character : m_DeleteCharacterList)
        if (character) removedIds.push_back(character->id);
    event_characters::RemoveFromTeams(removedIds, SaveData::CharacterList());
    SendPartySave();
}

void CharacterProvisionalRemove::SendPartySave() {
    // Stays up through "character/list" too, and a failure of either request lowers it. After the
    // last success it is left up, so a tap while the notice closes cannot start the removal again.
    m_Sending = true;
    const engine::Ref<CharacterProvisionalRemove> self = this;
    auto indicator = NetworkIndicator::Create(PartySaveApi, net::WriteRecord(PartySaveBody()));
    indicator->SetSuccessAction([self](NetworkIndicator&) {
        if (CharacterProvisionalRemove* notice = self.Get()) notice->SendCharacterList();
    });
    // The indicator's own reactions answer a failure (its retry sends the same body); the notice
    // stays and its OK may run the removal again, which changes nothing more.
    indicator->SetErrorAction([self](NetworkIndicator&) {
        if (CharacterProvisionalRemove* notice = self.Get()) notice->m_Sending = false;
    });
    indicator->Appear();
}

void CharacterProvisionalRemove::SendCharacterList() {
    const engine::Ref<CharacterProvisionalRemove> self = this;
    auto indicator = NetworkIndicator::Create(CharacterListApi);
    indicator->SetSuccessAction([self](NetworkIndicator& done) {
        // The mirror is updated before the notice is looked at, so it follows even when the notice
        // has gone.
        if (done.ReceivedData()) ReplaceCharacters(*done.ReceivedData());
        CharacterProvisionalRemove* notice = self.Get();
        if (!notice) return;
        // Added before Disappear, so that the action is in place by the time the notice has gone.
        notice->AddAfterDisappearAction(AfterRemoval);
        notice->Disappear();
    });
    indicator->SetErrorAction([self](NetworkIndicator&) {
        // The teams are already saved at this point; another OK starts over with "party/save" and
        // then asks for the list again.
        if (CharacterProvisionalRemove* notice = self.Get()) notice->m_Sending = false;
    });
    indicator->Appear();
}

std::optional<InputListenerClass> CharacterProvisionalRemove::InputListenerType() const {
    return InputListenerClass::Of<CharacterProvisionalRemoveInputListener>();
}
