/*
 * Builds the join popup from master data and runs its one request. Create picks the period's
 * reward row, fills the template's texts and picture from it and remembers two ids: OnAfterAppear
 * needs the character's for the voice, OnOkButton the event's for the request. The answer goes
 * into the possession mirror first; only then are the episode list and the map refreshed and the
 * popup closed. m_Sending keeps a second tap from sending while a request runs, and the callbacks
 * reach the popup through a Ref because it may be gone when the answer comes.
 */
#include "events/top/CharacterProvisional.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterRewardCharacter.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/top/CharacterProvisionalInputListener.h"
#include "net/ResponseData.h"
#include "net/RewardRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/map/Map.h"
#include "quest/menus/EventEpisodeList.h"
#include "shell/CommunicationErrorNotice.h"
#include "state/possession/PossessionOverwrites.h"
#include "ui/Thum205x500.h"
#include "ui/ThumNodes.h"

#include <exception>
#include <string>

namespace {

constexpr const char* VoicePrefix = "ＣＶ：";
constexpr const char* EpisodePrefix = "・";
// Both placeholders stand in the template's own texts, where Create swaps them for the name and
// the point number, so their spelling must match the template's.
constexpr const char* NamePlaceholder = "<chara_name>";
constexpr const char* PointPlaceholder = "<point>";

// Linear search in which the first row of the period wins and null rows are skipped. Create turns
// nullptr into no popup at all.
std::shared_ptr<const MasterRewardCharacter> RewardRowOf(int32_t eventPeriodId) {
    for (const auto& row : MasterData::rewardCharacter())
        if (row && row->quest_event_period_id() == eventPeriodId) return row;
    return nullptr;
}

// Callers must cope with nullptr, since a reward row can name a character the table lacks.
std::shared_ptr<const MasterChara> CharaOf(int32_t charaId) {
    const auto& charas = MasterData::charaList();
    const auto found = charas.find(charaId);
    return found == charas.end() ? nullptr : found->second;
}

/// The answer's characters go into the mirror; owned characters it does not name stay. False (logged),
/// the mirror as it was, when a character of the answer cannot be built.
bool MergeCharacters(const net::wire::ResponseData& answer) {
    try {
        PossessionOverwrites::OverwriteCharacterList(answer.UserCharacterList);
        return true;
    } catch (const std::exception& error) {
        engine::Log(engine::LogLevel::Error, std::string("join: a character of the answer cannot be built: ") + error.what());
        return false;
    }
}

}  // namespace

CharacterProvisional_NodeGroup::CharacterProvisional_NodeGroup(const engine::Object& root)
    : Thum205x500Position(root.Find("Ref_Character_Image/Ref_Thum205x500Position")),
      CharacterVoiceText(root.Find("Ref_ProvisionalCharacter_Text/Ref_Character_Voice_Text")),
      EntryText(root.Find("Ref_ProvisionalCharacter_Text/Ref_Entry_Text")),
      EntryPointText(root.Find("Ref_ProvisionalCharacter_Text/Ref_Conditions/Ref_Entry_Point_Text")),
      EntryEpisodeText(root.Find("Ref_ProvisionalCharacter_Text/Ref_Conditions/Ref_Entry_Episode_Text")),
      OkButton(root.Find("Ref_Button_Ok")) {}

CharacterProvisional* CharacterProvisional::Create(int32_t eventPeriodId) {
    // The row is looked up before the view is made, so a period without one leaves no view behind.
    const std::shared_ptr<const MasterRewardCharacter> reward = RewardRowOf(eventPeriodId);
    if (!reward) {
        engine::Log(engine::LogLevel::Warning,
                    "join: event period " + std::to_string(eventPeriodId) + " has no reward character; no join popup");
        return nullptr;
    }
    CharacterProvisional* popup = CreateView<CharacterProvisional>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_EventId = eventPeriodId;
    popup->m_CharacterId = reward->chara_id();
    popup->m_NodeGroup = CharacterProvisional_NodeGroup(popup->GetObject());
    const CharacterProvisional_NodeGroup& nodes = popup->m_NodeGroup;

    // A missing character costs only the picture, the names and the voice; the request needs just
    // the period id, so the popup is still built.
    const std::shared_ptr<const MasterChara> chara = CharaOf(reward->chara_id());
    if (!chara)
        engine::Log(engine::LogLevel::Warning, "join: the master data has no character " +
                                                   std::to_string(reward->chara_id()) + "; no picture or name");
    if (chara && nodes.Thum205x500Position)
        if (Thum205x500* picture = Thum205x500::Create(*chara))
            picture->GetObject().SetParent(nodes.Thum205x500Position.Get(), false);
    thumbnail::SetText(nodes.CharacterVoiceText, std::string(VoicePrefix) + (chara ? chara->voice_actor() : ""));
    thumbnail::SetText(nodes.EntryText, thumbnail::Replace(thumbnail::GetText(nodes.EntryText), NamePlaceholder,
                                                           chara ? chara->name() : ""));
    // Zero points hide the line; with 500 the placeholder in the template's line becomes 500.
    if (reward->point_num() != 0)
        thumbnail::SetText(nodes.EntryPointText, thumbnail::Replace(thumbnail::GetText(nodes.EntryPointText),
                                                                    PointPlaceholder, std::to_string(reward->point_num())));
    else
        thumbnail::SetActive(nodes.EntryPointText, false);
    // Without this case an empty description would show the bare bullet of the prefix.
    if (reward->character_entry_description().empty())
        thumbnail::SetActive(nodes.EntryEpisodeText, false);
    else
        thumbnail::SetText(nodes.EntryEpisodeText, EpisodePrefix + reward->character_entry_description());
    return popup;
}

void CharacterProvisional::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    SoundManager* sound = SoundManager::Instance();
    const std::shared_ptr<const MasterChara> chara = CharaOf(m_CharacterId);
    if (sound && chara) sound->PlayVoiceSimple(chara->GetResourceId(), VoiceType::MainCharaChange, -1);
}

void CharacterProvisional::OnOkButton() {
    if (m_Sending) return;
    // Raised before the request starts and lowered only by a failure or an answer that was not
    // merged. After a success it stays up, so taps while the popup closes send nothing.
    m_Sending = true;
    net::wire::EventSetJoinRequest body;
    body.QuestEventPeriodId = m_EventId;
    const engine::Ref<CharacterProvisional> self = this;
    auto indicator = NetworkIndicator::Create(SetJoinApi, net::WriteRecord(body));
    indicator->SetSuccessAction([self](NetworkIndicator& done) {
        // The server has let the character join: the mirror follows even when the popup went meanwhile.
        const net::wire::ResponseData* answer = done.ReceivedData();
        // A success without data counts as not merged and takes the same path as an answer that
        // cannot be built.
        const bool merged = answer && MergeCharacters(*answer);
        CharacterProvisional* popup = self.Get();
        if (!merged) {
            // Nothing of the answer was taken; the popup stays for another try, which the server
            // answers with the character it already let join.
            if (popup) popup->m_Sending = false;
            OpenCommunicationErrorNotice();
            return;
        }
        // The refresh below gets its runtime from the popup, so it is skipped when the popup has
        // gone; the merge is already done by then.
        if (!popup) return;
        engine::Runtime& runtime = popup->GetRuntime();
        if (EventEpisodeList* list = runtime.FindObjectOfType<EventEpisodeList>()) list->Refresh();
        if (Map* map = Map::Instance(runtime)) map->UpdateSymbolVisible();
        popup->Disappear();
    });
    // The indicator's own reactions answer a failure (its retry sends the same body); the popup only
    // lets the player try again.
    indicator->SetErrorAction([self](NetworkIndicator&) {
        if (CharacterProvisional* popup = self.Get()) popup->m_Sending = false;
    });
    indicator->Appear();
}

std::optional<InputListenerClass> CharacterProvisional::InputListenerType() const {
    return InputListenerClass::Of<CharacterProvisionalInputListener>();
}
