#pragma once
// The awakening status panels the awakening popups and result views share: a character's level,
// awakening icons and HP, attack and defence lines, an element stone's awakening icons, bless and sub
// effects and its formation level, and the rules that fill them from a record.

#include "engine/Ref.h"
#include "roster/detail/DetailNodes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Object;
}
class SaveCharacter;
class SaveElementStone;

/// One value with its rise: "<path>/Ref_NowText", the marker "<path>/Ref_Rise" and its value
/// "<path>/Ref_Rise/Ref_RiseText". Missing nodes stay empty.
struct AwakeningStatusLine {
    AwakeningStatusLine() = default;
    AwakeningStatusLine(const engine::Object& root, std::string_view path);

    engine::Ref<engine::Object> NowText;
    engine::Ref<engine::Object> RiseMarker;
    engine::Ref<engine::Object> RiseText;
};

/// The character panel, found below the panel's own root. Missing nodes stay empty.
struct AwakeningCharacterPanelNodeGroup {
    AwakeningCharacterPanelNodeGroup() = default;
    explicit AwakeningCharacterPanelNodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> LevelText;              ///< "Ref_LevelText"
    detail_nodes::IconSet<int32_t> AwakeningIcons;      ///< "Ref_AwakeningIcons/Ref_Awakening_01" to "_03"
    AwakeningStatusLine Hp;                             ///< "Ref_Hp"
    AwakeningStatusLine Attack;                         ///< "Ref_Attack"
    AwakeningStatusLine Defense;                        ///< "Ref_Defense"
};

/// The element-stone panel, found below the panel's own root. Missing nodes stay empty.
struct AwakeningElementStonePanelNodeGroup {
    AwakeningElementStonePanelNodeGroup() = default;
    explicit AwakeningElementStonePanelNodeGroup(const engine::Object& root);

    detail_nodes::IconSet<int32_t> AwakeningIcons;      ///< "Ref_AwakeningIcons/Ref_Awakening_01" to "_03"
    engine::Ref<engine::Object> Bless;                  ///< "Ref_Bless", its text "Ref_Bless/Ref_Text"
    engine::Ref<engine::Object> BlessText;
    engine::Ref<engine::Object> SubEffect1;             ///< "Ref_SubEffect1", its text "Ref_SubEffect1/Ref_Text"
    engine::Ref<engine::Object> SubEffect1Text;
    engine::Ref<engine::Object> SubEffect2;             ///< "Ref_SubEffect2", its text "Ref_SubEffect2/Ref_Text"
    engine::Ref<engine::Object> SubEffect2Text;
    AwakeningStatusLine FormationLv;                    ///< "Ref_FormationLv"
};

namespace awakening_status {

/// Level, "/", the master's maximum level. Throws std::out_of_range when the master data lacks the row.
std::string LevelText(const SaveCharacter& character);
/// Icon k shows when k < awakening_cnt and awakening_cnt is 2 to 4; any other count shows none.
void ShowCharacterAwakeningIcons(const detail_nodes::IconSet<int32_t>& icons, int32_t awakeningCnt);

void ShowNow(const AwakeningStatusLine& line, int32_t value);
/// The marker with the difference shows only when after − before is at least 1.
void ShowRise(const AwakeningStatusLine& line, int64_t after, int64_t before);
void HideRise(const AwakeningStatusLine& line);

/// Level text, icons and the HP, attack and defence now values of the record; the rise markers hidden.
/// Throws std::out_of_range when the master data lacks the character's row.
void ShowCharacter(const AwakeningCharacterPanelNodeGroup& panel, const SaveCharacter& shown);
/// The HP, attack and defence rises of after against before.
void ShowCharacterRises(const AwakeningCharacterPanelNodeGroup& panel, const SaveCharacter& after,
                        const SaveCharacter& before);
/// The icons, bless and sub effects by the stone's awakening count (grade − 1), and its formation
/// level with the rise hidden. Counts 0 to 2 bless with the main passive, 3 with the change-main one,
/// every "<br>" a line break; sub effect 1 names passive 2 from count 1 on, sub effect 2 passive 3 from
/// count 2 on (empty for a passive the table lacks); another count hides the bless and both sub
/// effects. Throws std::out_of_range when the master data lacks the stone or its main passives.
void ShowElementStone(const AwakeningElementStonePanelNodeGroup& panel, const SaveElementStone& shown);

}  // namespace awakening_status
