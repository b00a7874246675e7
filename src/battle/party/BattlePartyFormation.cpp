// The party controller's formations: the check after every command taker has ended its move, and the
// face-icon entry that traces one member's stone pattern.
#include "battle/party/BattlePartyBehaviour.h"

#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/FormationPanelNumber.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "battle/party/SummonElementEffect.h"
#include "content/MasterElementStone.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentQueries.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BuiltinTemplate.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Decides whether the panels the command takers ended on set off a member's formation, and lets a
// face icon start the trace of one member's pattern. The check gathers the takers' destinations,
// picks at most one matching record, activates it and only then plays the voice, panel flashes,
// summon picture, action and sound. Records are matched to member objects by pointer identity,
// through the record each member's PcData holds. The icon path activates nothing itself: it hands
// the record to the trace controller, and the check gives precedence to a touched character it
// finds in the move data.
constexpr const char* FormationStartSe = "se_btl_buff_start";
/// The buttons on the header's face images of the three main members.
constexpr const char* FaceIconNames[] = {"Face1/Face", "Face2/Face", "Face3/Face"};
constexpr float FormationAttackVoiceBlock = 1.0f;

// Yields nullptr for a null member, one without PcData or one whose PcData holds no record, so
// callers can compare the result without checks of their own.
const TemporaryBattleCharacter* FormationRecordOf(const engine::Object* member) {
    const PcData* data = member ? member->GetComponent<PcData>() : nullptr;
    return data ? data->Data.get() : nullptr;
}

/// An effect of the formation; nullptr without the character manager or the effect.
engine::Object* FormationEffect(int32_t id, const std::string& material, engine::Object* parent) {
    CharacterManager* manager = CharacterManager::getInstance();
    return manager ? manager->LoadCharacterEx("e", id, material, CharacterManager::ResourceName("e", id), parent) : nullptr;
}

/// The flashes on the destination panels and the glow behind the board's centre.
void PlayFormationPanelEffects(engine::Runtime& runtime, const std::vector<int32_t>& destinations) {
    const PanelGroup* panels = PanelGroup::Instance();
    if (!panels) return;
    // Walking the panel numbers instead of the destinations gives each panel at most one flash and
    // ignores numbers outside 1 to PanelCount: destinations 4, 4, 7 flash panels 4 and 7 once
    // each.
    for (int32_t panel = 1; panel <= formation_panel::PanelCount; ++panel) {
        if (std::find(destinations.begin(), destinations.end(), panel) == destinations.end()) continue;
        if (engine::Object* effect = FormationEffect(50002, "DefaultUIScreenMaterial", runtime.Find("Effects"))) {
            effect->SetPosition(panels->getPanelPosition(panel));
            // Multiplies the scale the effect was loaded with, so its own proportions are kept.
            effect->SetLocalScale(effect->LocalScale() * 2.0f);
        }
    }
    if (engine::Object* effect = FormationEffect(50003, "DefaultUIAddMaterial", runtime.Find("EffectBack"))) {
        effect->SetPosition(panels->getPanelCenter(5));
        effect->SetLocalScale(effect->LocalScale() * 4.0f);
    }
}

}  // namespace

bool BattlePartyBehaviour::OnFormaitionStart() {
    const MemberList takers = GetAliveMainAndActiveList();
    std::vector<std::shared_ptr<TemporaryBattleCharacter>> records;
    for (engine::Object* member : takers)
        if (const PcData* data = member->GetComponent<PcData>(); data && data->Data) records.push_back(data->Data);
    // One entry per taker that has a record, duplicates included; both the pattern match and the
    // panel flashes work from this list.
    std::vector<int32_t> destinations;
    for (const auto& record : records) destinations.push_back(record->LastPanelMoveData().GetDestinationPanelNumber());
    const auto matches = [&](const TemporaryBattleCharacter& record) {
        return record.IsEquippingMatchPatternElementStone(destinations) && record.CanActivateFormation();
    };

    std::shared_ptr<TemporaryBattleCharacter> matched;
    // Only the first taker's move is asked for a touched face icon. Once one is found, that
    // character alone is considered: if it is not among the takers or does not match, no formation
    // starts, even if another member would match.
    if (!records.empty() && records.front()->LastPanelMoveData().TouchedFaceIconCharacter()) {
        const auto touched = records.front()->LastPanelMoveData().TouchedFaceIconCharacter();
        if (std::find(records.begin(), records.end(), touched) != records.end() && matches(*touched)) matched = touched;
    } else {
        // Goes through the battle record's main members in slot order, so the lowest slot wins: if
        // slots 1 and 2 both match, slot 1 fires and slot 2 is not looked at.
        for (const auto& record : TemporaryData::BattleData().MainMember())
            if (record && matches(*record)) {
                matched = record;
                break;
            }
    }
    if (!matched) return true;
    // Still arriving from the sub position: the check repeats on the next frame.
    engine::Object* member = GetGameObjectInMainMember(matched.get());
    // Must stay ahead of ActivateFormation: nothing has been activated or played yet, so the
    // repeated check can start over from the beginning.
    if (!member) return false;
    try {
        matched->ActivateFormation();
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Error, std::string("BattlePartyBehaviour.OnFormaitionStart: ") + error.what());
        // Reports the check as finished, so a failed activation is logged once and not tried again
        // on the next frame.
        return true;
    }
    if (auto* voice = member->GetComponent<PcVoiceBehaviour>()) voice->PlayVoice(PcVoiceBehaviour::VoiceType::Formation);
    for (engine::Object* taker : GetAliveMainAndActiveList())
        if (auto* voice = taker->GetComponent<PcVoiceBehaviour>()) voice->BlockAttackVoice(FormationAttackVoiceBlock);
    engine::Runtime& runtime = GetRuntime();
    if (auto* header = runtime.FindObjectOfType<BattleHeaderUI>()) {
        const auto main = TemporaryData::BattleData().MainMember();
        const auto slot = std::find(main.begin(), main.end(), matched);
        // The header receives the zero-based place among the main members, so the third member is
        // passed as 2.
        if (slot != main.end()) header->PlayFormationBuffStartEffect(static_cast<int32_t>(slot - main.begin()));
    }
    PlayFormationPanelEffects(runtime, destinations);
    const auto stone = matched->MasterElementStone();
    // Without a stone the formation still counts as started, with its voice and panel effects, but
    // the summon picture, the action and the start sound are left out.
    if (!stone) return true;
    if (auto* summon = runtime.FindObjectOfType<SummonElementEffect>()) {
        summon->Play(*stone);
        if (engine::Object* flash = FormationEffect(50004, "DefaultUIAddMaterial", &summon->GetObject())) {
            flash->SetLocalPosition({-352, -108, 0});
            flash->SetLocalScale(flash->LocalScale() * 3.0f);
            if (auto* image = flash->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(2);
            flash->SetName("System_Summon_E1");
        }
    }
    auto& player = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, TvActionScript::PlayerTemplatePath,
                                                                  CharacterManager::ResourceName("el", stone->id()));
    // The player is placed under the shared players' root and set up with the stone's id and the
    // member before the action "SUMMON" is loaded.
    player.GetObject().SetParent(runtime.Find(std::string(TvActionScript::PlayersRootName)), false);
    player.Setup("el", stone->id(), member, "SUMMON");
    player.LoadAction("SUMMON");
    player.SetMotionEndDelete(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(FormationStartSe);
    return true;
}

void BattlePartyBehaviour::BindFaceIcons() {
    // The header may still be hidden while the battle sets up.
    const std::vector<BattleHeaderUI*> headers = engine::FindComponents<BattleHeaderUI>(GetRuntime(), true);
    if (headers.empty()) return;
    for (int32_t slot = 0; slot < static_cast<int32_t>(std::size(FaceIconNames)); ++slot) {
        const engine::Object* face = headers.front()->GetObject().Find(FaceIconNames[slot]);
        auto* button = face ? face->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The slot is captured by value because the loop variable changes, and the controller
        // through a Ref that is tested on each click, so a click after its destruction does
        // nothing. Slots count from zero: "Face2/Face" traces slot 1.
        button->OnClick().Add(this, [party = engine::Ref<BattlePartyBehaviour>(this), slot] {
            if (party) party->TraceFormationPattern(slot);
        });
    }
}

void BattlePartyBehaviour::TraceFormationPattern(int32_t slot) {
    const auto main = TemporaryData::BattleData().MainMember();
    // There may be fewer main members than icons: with two members, a tap on the third icon passes
    // slot 2 and ends here.
    if (slot < 0 || static_cast<std::size_t>(slot) >= main.size()) return;
    const auto& record = main[static_cast<std::size_t>(slot)];
    const MemberList movers = GetAliveMainAndMoveList();
    // The record must belong to a living main member that is not going out, or to one coming in;
    // the icon of a dead or leaving member starts no trace.
    const bool bound = std::any_of(movers.begin(), movers.end(),
                                   [&](const engine::Object* member) { return FormationRecordOf(member) == record.get(); });
    auto* trace = GetRuntime().FindObjectOfType<FormationPanelTraceController>();
    if (!bound || !record->IsEquippingElementStone() || !trace || !trace->Interactable()) return;
    trace->SetTouchedFaceIconCharacter(record);
}
