/*
 * Scans the master table row by row and returns the first match's texts and cursor flag, skipping
 * null rows.
 */
#include "shell/MasterSystemMessages.h"

#include "content/MasterData.h"
#include "content/MasterSystemMessage.h"

std::optional<SystemMessageText> MasterSystemMessages::Find(int32_t messageId) const {
    for (const auto& row : MasterData::systemMessage())
        if (row && row->messageId() == messageId)
            return SystemMessageText{row->text1(), row->text2(), row->text3(), row->cursor_active()};
    return std::nullopt;
}
