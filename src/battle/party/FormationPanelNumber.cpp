/*
 * Converts between panel numbers and panel keys; NumberOf searches the results of KeyOf, so both
 * directions follow one mapping.
 */
#include "battle/party/FormationPanelNumber.h"

#include "ui/extensions/IntExtentions.h"

namespace formation_panel {

int32_t NumberOf(FormationPanelKey key) {
    for (int32_t number = 1; number <= PanelCount; ++number) {
        if (KeyOf(number) == key) return number;
    }
    return 0;
}

FormationPanelKey KeyOf(int32_t number) { return IntExtentions::ToFormationPanelKey(number); }

}  // namespace formation_panel
