/*
 * Looks up the party view's nodes once by their paths under the view's root and keeps them as
 * Refs. The fixed nodes are found in the initialiser list; those repeated per team or role get
 * their paths from the two name tables, whose text must match the template's node names exactly.
 */
#include "roster/party/Party_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <string>
#include <utility>

namespace {

// The table's order becomes the order of Teams, since the ordered map keeps insertion order; code
// that walks the map sees the teams in this sequence.
constexpr std::pair<PartyAttribute, const char*> TeamNames[] = {
    {PartyAttribute::Free_1, "Free_1"}, {PartyAttribute::Free_2, "Free_2"}, {PartyAttribute::Fire, "Fire"},
    {PartyAttribute::Water, "Water"},   {PartyAttribute::Earth, "Earth"},   {PartyAttribute::Wind, "Wind"}};
constexpr std::pair<PartyRole, const char*> RoleNames[] = {
    {PartyRole::Leader, "Leader"}, {PartyRole::Second, "Second"}, {PartyRole::Third, "Third"}, {PartyRole::Sub, "Sub"}};

}  // namespace

Party_NodeGroup::Party_NodeGroup(const engine::Object& root)
    : LeftArrow(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_Left_Arrow")),
      RightArrow(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_Right_Arrow")),
      PowerText(root.Find("Ref_Header/Ref_Power/Ref_Power_Text")),
      MenuButton(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_Menu_Button")),
      ElementBlessText(root.Find("Ref_Bless/Ref_Bless_Text")),
      RecommendButton(FindNodeComponent<engine::Button>(root, "Ref_Right/Ref_Right_Button_Reccommend")),
      StatusButton(FindNodeComponent<engine::Button>(root, "Ref_Right/Ref_Right_Button_Status")),
      QuestButton(FindNodeComponent<engine::Button>(root, "Ref_Right/Ref_QuestButton")),
      SaveButton(FindNodeComponent<engine::Button>(root, "Ref_Right/Ref_Right_Button_Save")) {
    for (const auto& [team, name] : TeamNames) {
        // For Fire this gives "Ref_Header/Ref_TypeAttribute/Ref_Tab_Fire"; the focus mark and
        // label lie below that tab, while the column background hangs under "Ref_ColumnBg".
        const std::string tab = std::string("Ref_Header/Ref_TypeAttribute/Ref_Tab_") + name;
        Teams[team] = TeamNodes{FindNodeComponent<engine::Button>(root, tab), root.Find(tab + "/Ref_Focus"),
                                root.Find(tab + "/Ref_Label"), root.Find(std::string("Ref_ColumnBg/Ref_Bg_") + name)};
    }
    for (const auto& [role, name] : RoleNames)
        ColumnHolders[role] = root.Find(std::string("Ref_Scroll View/Ref_Viewport/Ref_Content/Ref_Column_") + name);
}
