// Text cells of master rows: "<br>" becomes a line break only in the multi-line columns.

#include "content/MasterSystemMessage.h"

#include "content/MasterEventTop.h"
#include "content/MasterHelpSub.h"
#include "content/MasterQuestConditionGroup.h"
#include "content/TableCsvReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks which text columns of master rows turn "<br>" into a line break and which keep it as
// written. One test builds a message directly; the others hand a one-row CSV text to ReadRow,
// which loads it, steps to the data row and calls the row type's own FromRow.
template <typename Row>
std::shared_ptr<const Row> ReadRow(const std::string& fileName, const std::string& text) {
    auto reader = TableCsvReader::Load(fileName, text);
    // ASSERT needs a function that returns void, so these are EXPECT lines, and after a failure
    // the helper still runs on.
    EXPECT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_TRUE(reader->Step());
    return Row::FromRow(*reader);
}

TEST(MasterSystemMessage, BreaksItsThreePagesIntoLinesWithoutCarriageReturns) {
    // Carriage returns vanish both before a tag and at the end of the text, so "\r<br>" leaves a
    // single "\n".
    const MasterSystemMessage message(1, 101, "一行目\r<br>二行目\r", "次<br>ページ", "", 0);
    EXPECT_EQ(message.messageId(), 101);
    EXPECT_EQ(message.text1(), "一行目\n二行目");
    EXPECT_EQ(message.text2(), "次\nページ");
    EXPECT_EQ(message.text3(), "");
    EXPECT_EQ(message.cursor_active(), 0);
}

TEST(MasterSystemMessage, ReadsItsRenamedColumns) {
    // The header is shuffled and lines end in "\r\n". The id and system_message_id columns hold 4
    // and 102, so the two ids cannot be confused unnoticed.
    const auto message = ReadRow<MasterSystemMessage>(
        "system_message.csv", "text_3,cursor_active,text_2,id,system_message_id,text_1\r\nc,1,b,4,102,a<br>a\r\n");
    EXPECT_EQ(message->id(), 4);
    EXPECT_EQ(message->messageId(), 102);
    EXPECT_EQ(message->text1(), "a\na");
    EXPECT_EQ(message->text2(), "b");
    EXPECT_EQ(message->text3(), "c");
    EXPECT_EQ(message->cursor_active(), 1);
}

TEST(MasterSystemMessage, HelpDescriptionsBreakButOtherTextColumnsKeepTheTag) {
    const auto entry = ReadRow<MasterHelpSub>(
        "help_sub.csv", "id,group_id,alignment_sequence,middle_classification,description\n"
                        "1,1,1,見出し<br>そのまま,一<br>二<br>三\n");
    EXPECT_EQ(entry->middle_classification(), "見出し<br>そのまま");
    EXPECT_EQ(entry->description(), "一\n二\n三");

    const auto top = ReadRow<MasterEventTop>(
        "event_top.csv", "id,quest_event_period_id,bg_image,event_treasure_1,event_treasure_2,event_treasure_3,"
                         "event_treasure_4,exchange_id,eventrule\n1,1,bg,5,0,7,0,2,ルール<br>説明\n");
    EXPECT_EQ(top->eventrule(), "ルール<br>説明");
    // A column's name does not settle the matter: description breaks into lines in the help table
    // but keeps its tag here.
    const auto group = ReadRow<MasterQuestConditionGroup>("quest_condition_group.csv", "id,description\n1,a<br>b\n");
    EXPECT_EQ(group->description(), "a<br>b");
}

}  // namespace
