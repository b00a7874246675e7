/*
 * Answers key questions by reading the shared keystroke log from its newest end. Keys are compared
 * as bit masks, and the down and up questions set an entry against the next older one.
 */
#include "battle/party/FormationPanelKeyInput.h"

#include "battle/party/FormationPanelKeystrokeLog.h"

namespace {

int32_t Bits(FormationPanelKey key) { return static_cast<int32_t>(key); }

}  // namespace

int32_t FormationPanelKeyInput::GetKeystrokeCount() {
    const auto& log = FormationPanelKeystrokeLog::List();
    // Walks back to the nearest entry that starts a frame. With five entries and the start at
    // index 3, the count is 5 - 3 = 2. Using i - 1 as the index keeps the unsigned counter from
    // wrapping below zero.
    for (std::size_t i = log.size(); i > 0; --i)
        if (log[i - 1].differantFrameFromPreviousOne) return static_cast<int32_t>(log.size() - (i - 1));
    return static_cast<int32_t>(log.size());
}

FormationPanelKey FormationPanelKeyInput::GetKeystroke(int32_t offset) {
    const auto& log = FormationPanelKeystrokeLog::List();
    if (offset < 0 || static_cast<std::size_t>(offset) >= log.size()) return FormationPanelKey::None;
    return log[log.size() - 1 - static_cast<std::size_t>(offset)].keystroke;
}

bool FormationPanelKeyInput::GetKey(FormationPanelKey key, int32_t offset) {
    return Bits(key) == (Bits(key) & Bits(GetKeystroke(offset)));
}

bool FormationPanelKeyInput::GetKeyDown(FormationPanelKey key, int32_t offset) {
    // The older entry is at offset + 1; its bits are masked out, so a key held in both entries is
    // not reported again.
    return Bits(key) == (Bits(GetKeystroke(offset)) & ~Bits(GetKeystroke(offset + 1)));
}

bool FormationPanelKeyInput::GetKeyUp(FormationPanelKey key, int32_t offset) {
    return Bits(key) == (Bits(GetKeystroke(offset + 1)) & ~Bits(GetKeystroke(offset)));
}

void FormationPanelKeyInput::AddKeystrokes(const std::vector<FormationPanelKey>& keys) {
    FormationPanelKeystrokeLog::AddCurrentKeystrokes(keys);
}
