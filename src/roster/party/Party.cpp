/*
 * Shows one team at a time and edits the rows of SaveData::PartyList in place, with
 * m_DiffPartyList as the backup that tells unsaved edits and can undo them. SetUp builds a column
 * per role and takes the backup, and Refresh redraws everything from the shared rows after a
 * change. Saving sends the whole list and renews the backup once the request succeeds; leaving
 * with unsaved edits asks first and restores the backup on yes. The same view runs as a scene of
 * its own or inside a popup on the quest map, and IsPopupSetting picks between the two ways of
 * starting and leaving.
 */
#include "roster/party/Party.h"

#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "roster/detail/DetailNodes.h"
#include "roster/party/CharacterColumn.h"
#include "roster/party/PartyPopup.h"
#include "roster/party/Party_InputListener.h"
#include "roster/party/RecommendedParty.h"
#include "script/TvActionScript.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/possession/PartyListRows.h"
#include "state/possession/PossessionStatusCalculate.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/ThumNodes.h"

#include <stdexcept>
#include <string>

namespace {

using SceneList::Scene;

constexpr PartyRole Roles[] = {PartyRole::Leader, PartyRole::Second, PartyRole::Third, PartyRole::Sub};
// Paging adds or subtracts 1 between these bounds and casts the result back, so the teams' enum
// values have to stay consecutive.
constexpr int32_t FirstTeam = static_cast<int32_t>(PartyAttribute::Free_1);
constexpr int32_t LastTeam = static_cast<int32_t>(PartyAttribute::Wind);

void PartyPlayBgm(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(name, 0, 0);
}

bool PopupRootHasChildren() {
    const engine::Object* root = PopupBase::ParentNode();
    return root && root->ChildCount() > 0;
}

void SetButtonVisible(const engine::Ref<engine::Button>& button, bool visible) {
    if (engine::Button* shown = button.Get()) shown->GetObject().SetActive(visible);
}

/// The main passive of the stone's row as the blessing reads it, on one line; empty (logged) when the master data
/// lacks the row or its passive.
std::string BlessingOf(const SaveElementStone& stone) {
    const std::shared_ptr<const MasterElementStone> master = stone.MasterElementStone();
    // A missing passive arrives as std::out_of_range and a missing stone row as null; both end in
    // the warning and the empty text below.
    try {
        if (master) return detail_nodes::RemoveBreaks(master->MainSkillPassive().description());
    } catch (const std::out_of_range&) {
    }
    engine::Log(engine::LogLevel::Warning, "party: the element stone " + std::to_string(stone.id) +
                                               " has no master row or main passive; no blessing shown");
    return {};
}

}  // namespace

int32_t Party::GetPartyListIndex(PartyAttribute type, PartyRole role) {
    return party_rows::GetPartyListIndex(static_cast<int32_t>(type), static_cast<int32_t>(role));
}

int32_t Party::PartyAttributeToIndex(PartyAttribute type) {
    return party_rows::PartyAttributeToIndex(static_cast<int32_t>(type));
}

int32_t Party::PartyRoleToIndex(PartyRole role) { return party_rows::PartyRoleToIndex(static_cast<int32_t>(role)); }

// Adds up the force of the team's members, reading at most one team's worth of entries from the
// front. The caller has to pass the rows of a single team, since the whole list also goes into
// each member's calculation.
int32_t Party::GetPartyPower(const std::vector<std::shared_ptr<SaveParty>>& partyList) {
    int64_t power = 0;
    for (std::size_t i = 0; i < party_rows::RolesPerTeam && i < partyList.size(); ++i) {
        const std::shared_ptr<SaveCharacter> character = partyList[i] ? partyList[i]->GetCharacter() : nullptr;
        if (!character) continue;
        // Caught per member, so one character with missing master data adds 0 and the others still
        // count.
        try {
            power += PossessionStatusCalculate::GetCharaForce(*character, partyList);
        } catch (const std::out_of_range&) {
            engine::Log(engine::LogLevel::Warning, "party: the master data lacks a row of character " +
                                                       std::to_string(character->id) + "'s slot; it adds no power");
        }
    }
    return static_cast<int32_t>(power);
}

std::array<SaveParty, 4> Party::GetRecommendParties(PartyAttribute partyAttribute) {
    return RecommendedParty::Build(partyAttribute);
}

std::optional<InputListenerClass> Party::InputListenerType() const { return InputListenerClass::Of<Party_InputListener>(); }

// The active scene alone decides this, so the answer is worked out anew on each call and not
// stored.
bool Party::IsPopupSetting() const {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    return scenes && scenes->ActiveScene() == Scene::QuestMap;
}

void Party::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = Party_NodeGroup(GetObject());
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    // Without a user the first team is shown. A stored value outside the range falls back to
    // Free_1 below, so m_NowPartyAttribute holds one of the six teams from here on.
    const int32_t current = user ? static_cast<int32_t>(user->CurrentPartyAttribute()) : FirstTeam;
    if (current < FirstTeam || current > LastTeam)
        engine::Log(engine::LogLevel::Warning,
                    "party: the current team " + std::to_string(current) + " is none of the six; Free_1 is shown");
    m_NowPartyAttribute = current < FirstTeam || current > LastTeam ? PartyAttribute::Free_1
                                                                     : static_cast<PartyAttribute>(current);
    m_Status = false;
    thumbnail::SetText(m_NodeGroup.PowerText, "0");
    for (const PartyRole role : Roles) {
        engine::Object* holder = m_NodeGroup.ColumnHolders[role].Get();
        if (!holder) {
            engine::Log(engine::LogLevel::Warning, "party: the template has no column holder for a role; no column");
            continue;
        }
        if (CharacterColumn* column = CharacterColumn::Create(*this, holder, role)) {
            column->StatusActive(false);
            m_CharacterColumn[role] = column;
        }
    }
    // Has to come before Refresh, which sets the save button by comparing the rows with this
    // backup. Against an empty backup any filled row would count as an edit.
    UpdateDiffPartyList();
    Refresh();
}

void Party::Start() {
    ViewBase::Start();
    Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const bool popup = IsPopupSetting();
    // Inside the popup the quest map's loading overlay has long gone; ending it again would end
    // whatever switch runs instead.
    if (scenes && !popup) scenes->FadeFinish({});
    AppearImmediately();
    engine::Object* menu = scenes ? scenes->MainMenu() : nullptr;
    // Kept for Update and Leave; when there is no main menu, the steps that need it do nothing.
    m_MainMenu = menu ? menu->GetComponent<MainMenu>() : nullptr;
    SetMenuButtonVisible(false);
    if (!popup) PartyPlayBgm(Bgm);
    // The two buttons exclude each other: the menu button for the scene, the quest button for the
    // popup.
    SetButtonVisible(m_NodeGroup.MenuButton, !popup);
    SetButtonVisible(m_NodeGroup.QuestButton, popup);
}

void Party::Update() {
    ViewBase::Update();
    if (IsPopupSetting()) return;
    // Checked every frame because the menu can close without telling this view; its button is
    // hidden again as soon as it has.
    if (const MainMenu* menu = m_MainMenu.Get(); menu && !menu->IsOpen()) SetMenuButtonVisible(false);
}

void Party::OnDestroy() {
    // The tutorial's script player is created under another root than this view, so it is found by
    // its name and destroyed here.
    if (engine::Object* player = GetRuntime().Find(TutorialScriptName)) GetRuntime().Destroy(*player);
    ViewBase::OnDestroy();
}

void Party::OnAfterAppear() {
    ViewBase::OnAfterAppear();
    if (!GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialParty)) return;
    engine::Runtime& runtime = GetRuntime();
    engine::Object* players = runtime.Find(TvActionScript::PlayersRootName);
    if (!players) engine::Log(engine::LogLevel::Warning, "party: the scene has no \"ActionScriptPlayers\"");
    TvActionScript::CreateTutorialPlayer(runtime, players, TutorialScriptName, TutorialScriptSection);
}

void Party::SetMenuButtonVisible(bool visible) const {
    if (const MainMenu* menu = m_MainMenu.Get()) thumbnail::SetActive(menu->NodeGroup().MenuButton, visible);
}

// Looks only at the direct parent, so the party has to sit immediately under the object that
// carries the PartyPopup.
PartyPopup* Party::HoldingPopup() const {
    const engine::Object* holder = GetObject().Parent();
    return holder ? holder->GetComponent<PartyPopup>() : nullptr;
}

void Party::Refresh() {
    const int32_t team = static_cast<int32_t>(m_NowPartyAttribute);
    std::vector<std::shared_ptr<SaveParty>> teamRows;
    // Picks the rows by their team number and keeps the list's order.
    for (const std::shared_ptr<SaveParty>& row : SaveData::PartyList())
        if (row->party_number == team) teamRows.push_back(row);
    thumbnail::SetText(m_NodeGroup.PowerText, std::to_string(GetPartyPower(teamRows)));
    party_rows::CompactParty(team);
    for (const PartyRole role : Roles)
        if (CharacterColumn* column = m_CharacterColumn[role].Get()) column->Refresh();
    for (const auto& [key, nodes] : m_NodeGroup.Teams) {
        const bool shown = key == m_NowPartyAttribute;
        thumbnail::SetActive(nodes.Label, shown);
        thumbnail::SetActive(nodes.Focus, shown);
        thumbnail::SetActive(nodes.ColumnBackground, shown);
    }
    // A team without members keeps the blessing it showed.
    const SaveParty leader = party_rows::ReadRow(PartyAttributeToIndex(m_NowPartyAttribute));
    // An id of 0 means that the leader's place is empty. A leader without a stone clears the text
    // instead.
    if (leader.user_character_id != 0) {
        const std::shared_ptr<SaveElementStone> stone = leader.GetElementStone();
        thumbnail::SetText(m_NodeGroup.ElementBlessText, stone ? BlessingOf(*stone) : std::string());
    }
    if (engine::Button* save = m_NodeGroup.SaveButton.Get()) save->SetInteractable(IsChangeParty());
}

void Party::PartyNameAdd() {
    // Past the last team it wraps round: from Wind, next exceeds LastTeam and Free_1 is shown.
    const int32_t next = static_cast<int32_t>(m_NowPartyAttribute) + 1;
    PartyNameChange(static_cast<PartyAttribute>(next > LastTeam ? FirstTeam : next));
}

void Party::PartyNameSub() {
    const int32_t previous = static_cast<int32_t>(m_NowPartyAttribute) - 1;
    PartyNameChange(static_cast<PartyAttribute>(previous < FirstTeam ? LastTeam : previous));
}

void Party::PartyNameChange(PartyAttribute attribute) {
    // Edits to the team being left stay in the shared list, and they still count as unsaved
    // because IsChangeParty compares the rows of all teams.
    m_NowPartyAttribute = attribute;
    Refresh();
}

void Party::StatusActive() {
    m_Status = !m_Status;
    for (const PartyRole role : Roles)
        if (CharacterColumn* column = m_CharacterColumn[role].Get()) column->StatusActive(m_Status);
}

void Party::ReccommendExec() {
    // Built in full before the first write, as the loop overwrites the team's rows in the shared
    // list. Nothing is sent to the server; the player still has to save.
    const std::array<SaveParty, 4> recommended = GetRecommendParties(m_NowPartyAttribute);
    const int32_t first = PartyAttributeToIndex(m_NowPartyAttribute);
    for (int32_t i = 0; i < party_rows::RolesPerTeam; ++i)
        party_rows::WriteMembers(first + i, recommended[static_cast<std::size_t>(i)]);
    Refresh();
}

void Party::UpdateDiffPartyList() {
    m_DiffPartyList.clear();
    for (const std::shared_ptr<SaveParty>& row : SaveData::PartyList()) {
        // Copies just the five member ids into fresh rows. Keeping the shared pointers instead
        // would let later edits change the backup too. A row's place in the list is what ties it
        // to its copy.
        SaveParty& copy = m_DiffPartyList.emplace_back();
        copy.user_character_id = row->user_character_id;
        copy.user_element_stone_id = row->user_element_stone_id;
        copy.user_equipment_id_1 = row->user_equipment_id_1;
        copy.user_equipment_id_2 = row->user_equipment_id_2;
        copy.user_equipment_id_3 = row->user_equipment_id_3;
    }
}

// Compares contents and keeps no changed flag, so an edit that the player undoes by hand no longer
// counts.
bool Party::IsChangeParty() const {
    const auto& rows = SaveData::PartyList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row the backup lacks compares with an empty row.
        const SaveParty backup = i < m_DiffPartyList.size() ? m_DiffPartyList[i] : SaveParty();
        if (!party_rows::SameMembers(*rows[i], backup)) return true;
    }
    return false;
}

void Party::RestoreBackupPartyList() {
    // Writes by index, which relies on the list keeping its order since the backup was taken.
    for (std::size_t i = 0; i < m_DiffPartyList.size(); ++i)
        party_rows::WriteMembers(static_cast<int32_t>(i), m_DiffPartyList[i]);
}

void Party::OpenExitConfirm() {
    // The answer can come after the party view is gone; the handlers then only close the question.
    const engine::Ref<Party> self = this;
    CommonPopup::Open(
        CommonPopupMiddleNode::PartyExitConfirm,
        [self](CommonPopup& popup) {
            if (self) self->OnYesClickInFollowCheckPopup(popup);
            else popup.Disappear();
        },
        [self](CommonPopup& popup) {
            if (self) self->OnNoClickInFollowCheckPopup(popup);
            else popup.Disappear();
        });
}

void Party::Leave() {
    if (IsPopupSetting()) {
        SetMenuButtonVisible(true);
        if (PartyPopup* popup = HoldingPopup()) popup->Disappear();
        return;
    }
    MainMenu* menu = m_MainMenu.Get();
    if (!menu) return;
    // With the menu open, leaving means closing it; the party view stays.
    if (menu->IsOpen()) {
        menu->Close();
        return;
    }
    SetMenuButtonVisible(true);
    menu->Open();
}

void Party::ExitExec() {
    if (IsChangeParty()) {
        OpenExitConfirm();
        return;
    }
    Leave();
}

void Party::OnYesClickInFollowCheckPopup(ViewBase& popupView) {
    // The rows go back before Refresh so that the columns and the save button show the restored
    // state, and Leave then runs with no edits pending.
    RestoreBackupPartyList();
    UpdateDiffPartyList();
    Refresh();
    popupView.Disappear();
    SetMenuButtonVisible(true);
    Leave();
}

void Party::OnNoClickInFollowCheckPopup(ViewBase& popupView) { popupView.Disappear(); }

void Party::AndroidBackButtonExitExec() {
    if (IsChangeParty()) {
        // Inside the party popup the popup root always holds the popup itself: there the key does nothing.
        if (!PopupRootHasChildren()) OpenExitConfirm();
        return;
    }
    // Without edits the key closes the holding popup, but only while that popup is the nearest
    // one.
    if (IsPopupSetting()) {
        PartyPopup* popup = HoldingPopup();
        if (!popup || !popup->IsNeareset()) return;
        SetMenuButtonVisible(true);
        popup->Disappear();
        return;
    }
    // An open popup keeps the key from changing the scene underneath it.
    if (PopupRootHasChildren()) return;
    SetMenuButtonVisible(true);
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(Scene::MyPage, false);
}

void Party::PartyListSaveServer() {
    // Set locally before the request goes out, so it holds even if the save fails.
    if (const std::shared_ptr<SaveUser>& user = SaveData::User()) user->SetCurrentPartyAttribute(m_NowPartyAttribute);
    net::wire::PartySaveRequest body;
    // All teams are sent, not only the shown one, since edits may be spread over several.
    for (const std::shared_ptr<SaveParty>& row : SaveData::PartyList())
        body.UserPartyList.push_back(row->ToServerRequestParam());
    body.UserMaster.current_party_number = std::to_string(static_cast<int32_t>(m_NowPartyAttribute));
    auto indicator = NetworkIndicator::Create(SaveApi, net::WriteRecord(body));
    // A Ref and a static handler, so the tutorial step in onSuccess still goes on when the view
    // has gone before the answer arrives.
    indicator->SetSuccessAction([self = engine::Ref<Party>(this)](NetworkIndicator&) { onSuccess(self); });
    indicator->Appear();
}

void Party::onSuccess(const engine::Ref<Party>& self) {
    // Run directly in normal play; during the party tutorial it is handed to PlayTutorial instead,
    // after the tutorial's wait is released.
    const auto saved = [self] {
        if (Party* party = self.Get()) party->AfterSave();
    };
    TutorialSteps& tutorial = GetTutorialSteps();
    if (!tutorial.IsPlayTutorial(TutorialType::TutorialParty)) {
        saved();
        return;
    }
    GetTutorialWait().Release();
    tutorial.PlayTutorial(TutorialType::TutorialParty, saved);
}

void Party::AfterSave() {
    // The saved rows become the new backup, so IsChangeParty is false again, which matches the
    // disabled save button.
    UpdateDiffPartyList();
    if (engine::Button* save = m_NodeGroup.SaveButton.Get()) save->SetInteractable(false);
}
