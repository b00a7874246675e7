/*
 * Parses numbers and derives quest kinds and panel flags from them by range checks.
 */
#include "ui/extensions/IntExtentions.h"

#include "sdk/core/TryParseInt32.h"

#include <stdexcept>

int32_t IntExtentions::Parse(std::string_view text) {
    const auto value = Tessera::TryParseInt32(text);
    if (!value) throw std::invalid_argument("Input string was not in a correct format.");
    return *value;
}

// The bounds are tested upwards, so each test needs just its upper limit.
QuestType IntExtentions::ToQuestType(int32_t id) {
    if (id <= 0) return QuestType::Unknown;
    if (id <= 100000) return QuestType::Main;
    if (id <= 200000) return QuestType::Chara;
    return QuestType::Event;
}

FormationPanelKey IntExtentions::ToFormationPanelKey(int32_t n) {
    if (n < 1 || n > 9) return FormationPanelKey::None;
    // 9 gives 1 << 8 = 256, Panel9.
    return static_cast<FormationPanelKey>(1 << (n - 1));
}
