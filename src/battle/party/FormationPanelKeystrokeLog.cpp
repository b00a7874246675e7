/*
 * Appends keystrokes to one static list that grows at the back and is cut at the front. Only the
 * first key of a new frame carries the frame mark, by which readers find where the newest frame
 * begins.
 */
#include "battle/party/FormationPanelKeystrokeLog.h"

#include "battle/party/FormationPanelKeystrokeParser.h"

void FormationPanelKeystrokeLog::Add(engine::Runtime& runtime, std::optional<engine::Vector2> current,
                                     std::optional<engine::Vector2> previous) {
    Add(FormationPanelKeystrokeParser::GetKeystrokes(runtime, current, previous), true);
}

void FormationPanelKeystrokeLog::Add(const std::vector<FormationPanelKey>& keys, bool addAsNewFrame) {
    for (std::size_t i = 0; i < keys.size(); ++i) list_.push_back({keys[i], i == 0 && addAsNewFrame});
    // Trimming in bulk keeps the costly front erase rare: on reaching 10000 entries, 9900 go and
    // the newest 100 stay.
    if (list_.size() >= TrimThreshold) list_.erase(list_.begin(), list_.begin() + TrimCount);
}

void FormationPanelKeystrokeLog::AddCurrentKeystrokes(const std::vector<FormationPanelKey>& keys) {
    if (!list_.empty() && list_.back().keystroke == FormationPanelKey::None) {
        list_.pop_back();
        Add(keys, true);
    } else {
        Add(keys, false);
    }
}
