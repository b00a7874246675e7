/*
 * Builds an immutable message record from one table row: FromRow reads the cells, and the
 * constructor passes the three page texts through MasterCells::MultiLineText, so a record
 * constructed directly gets the same conversion.
 */
#include "content/MasterSystemMessage.h"

#include "content/MasterCells.h"
#include "content/TableCsvReader.h"

#include <utility>

MasterSystemMessage::MasterSystemMessage(int32_t id, int32_t messageId, std::string text1, std::string text2,
                                         std::string text3, int32_t cursor_active)
    : id_(id), messageId_(messageId), text1_(MasterCells::MultiLineText(std::move(text1))),
      text2_(MasterCells::MultiLineText(std::move(text2))), text3_(MasterCells::MultiLineText(std::move(text3))),
      cursor_active_(cursor_active) {}

std::shared_ptr<const MasterSystemMessage> MasterSystemMessage::FromRow(const TableCsvReader& reader) {
    // Braces fix the order of the reads, left to right; parentheses would leave it open.
    return std::make_shared<const MasterSystemMessage>(
        MasterSystemMessage{reader.GetInt("id"), reader.GetInt("system_message_id"), reader.GetString("text_1"),
                            reader.GetString("text_2"), reader.GetString("text_3"), reader.GetInt("cursor_active")});
}
