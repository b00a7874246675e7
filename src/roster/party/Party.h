#pragma once
// The party scene: one of the user's six teams at a time as four member columns, with its power and
// its leader's element blessing, the stat panels of every member switched together, the recommended
// team and the save of all six teams. The same view shows inside the party popup over the quest entry
// form; the active scene tells the two settings apart. Edits change the rows of the team list in
// place; a backup of them tells whether anything is unsaved, and nothing is saved on leaving.

#include "engine/Ref.h"
#include "roster/party/Party_NodeGroup.h"
#include "shell/ViewBase.h"
#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"
#include "ui/PartyRole.h"

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CharacterColumn;
class MainMenu;
class PartyPopup;

/// Main thread only.
class Party final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Party";
    static constexpr const char* TemplatePath = "Party.prefab";
    static constexpr const char* Bgm = "bgm006";
    static constexpr const char* TutorialScriptName = "Tutorial_Party";
    static constexpr const char* TutorialScriptSection = "MAIN";
    static constexpr const char* SaveApi = "party/save";

    // The row-index rules of the team list; a team outside Free_1 to Wind is not refused.
    /// role + 4 × type − 5 for Leader to Sub; any other role gives the team's leader row.
    static int32_t GetPartyListIndex(PartyAttribute type, PartyRole role);
    static int32_t PartyAttributeToIndex(PartyAttribute type);
    static int32_t PartyRoleToIndex(PartyRole role);
    /// The sum of the force ratings of the characters of the list's first four rows, each with the
    /// whole list; rows without a character, or whose master rows are missing (logged), add nothing.
    static int32_t GetPartyPower(const std::vector<std::shared_ptr<SaveParty>>& partyList);
    /// The recommended team of the owned possessions, Leader to Sub, member fields only. Empties the
    /// equipment slots of the team's four rows in the team list first.
    static std::array<SaveParty, 4> GetRecommendParties(PartyAttribute partyAttribute);

    PartyAttribute GetNowPartyAttribute() const { return m_NowPartyAttribute; }
    /// Compacts and redraws the shown team: power, columns, tabs, blessing and the Save button.
    void Refresh();
    /// The next team, Free_1 after Wind; the previous one, Wind before Free_1; the given one.
    void PartyNameAdd();
    void PartyNameSub();
    void PartyNameChange(PartyAttribute attribute);
    /// Switches the stat panels of all four columns.
    void StatusActive();
    /// The recommended team replaces the shown one as an unsaved edit.
    void ReccommendExec();

    /// The backup: one copy of the member fields of every row of the team list, in list order.
    void UpdateDiffPartyList();
    /// Whether a row's member fields differ from the backup's row of the same index.
    bool IsChangeParty() const;
    void RestoreBackupPartyList();

    /// The menu and Back-to-quest buttons: asks when anything is unsaved, else leaves.
    void ExitExec();
    /// The back key's leaving.
    void AndroidBackButtonExitExec();
    /// Makes the shown team the current one, then sends every row of the team list.
    void PartyListSaveServer();
    /// The Yes of the leave confirmation: every unsaved edit of the six teams discarded, then leaving.
    void OnYesClickInFollowCheckPopup(ViewBase& popupView);
    /// The No: the confirmation goes, the edits stay.
    void OnNoClickInFollowCheckPopup(ViewBase& popupView);

    /// Whether the view shows inside the party popup, the active scene being the quest map.
    bool IsPopupSetting() const;
    /// The main menu overlay found at start; nullptr before and without one.
    MainMenu* FoundMainMenu() const { return m_MainMenu.Get(); }
    bool IsStatusActive() const { return m_Status; }
    const Party_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// Leader to Sub.
    const tsl::ordered_map<PartyRole, engine::Ref<CharacterColumn>>& Columns() const { return m_CharacterColumn; }
    const std::vector<SaveParty>& DiffPartyList() const { return m_DiffPartyList; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The creation: the shown team is the current one, the columns, the backup and the first Refresh.
    void SetUp() override;
    /// The end of the loading overlay, the appearance, the main menu and the music.
    void Start() override;
    /// On the party scene the overlay's menu button shows only while the overlay is open.
    void Update() override;
    /// The tutorial's script player goes with the view.
    void OnDestroy() override;
    /// The tutorial's script player while the party step plays.
    void OnAfterAppear() override;

private:
    /// The steps of leaving once nothing is unsaved.
    void Leave();
    void OpenExitConfirm();
    void SetMenuButtonVisible(bool visible) const;
    PartyPopup* HoldingPopup() const;
    /// The save's success: the tutorial's step reported when it plays, then the backup taken anew.
    static void onSuccess(const engine::Ref<Party>& self);
    void AfterSave();

    Party_NodeGroup m_NodeGroup;
    PartyAttribute m_NowPartyAttribute = PartyAttribute::Free_1;
    tsl::ordered_map<PartyRole, engine::Ref<CharacterColumn>> m_CharacterColumn;
    bool m_Status = false;
    engine::Ref<MainMenu> m_MainMenu;
    std::vector<SaveParty> m_DiffPartyList;
};
