#pragma once
// One row of "system_message.csv": a message of up to three pages for the guided message window.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterSystemMessage {
public:
    MasterSystemMessage(int32_t id, int32_t messageId, std::string text1, std::string text2, std::string text3,
                        int32_t cursor_active);
    /// The current row of "system_message.csv"; throws what the reader's getters and the conversions throw.
    static std::shared_ptr<const MasterSystemMessage> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t messageId() const { return messageId_; }
    /// Pages without carriage returns, each "<br>" a line feed; an empty page ends the message.
    const std::string& text1() const { return text1_; }
    const std::string& text2() const { return text2_; }
    const std::string& text3() const { return text3_; }
    /// 0: the window hides its next-page cursor and cannot be paged.
    int32_t cursor_active() const { return cursor_active_; }

private:
    int32_t id_;
    int32_t messageId_;
    std::string text1_;
    std::string text2_;
    std::string text3_;
    int32_t cursor_active_;
};
