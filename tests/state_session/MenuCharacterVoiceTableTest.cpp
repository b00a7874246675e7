// The menu voice table as the sound service reads it: a character's list of one voice type.
#include "state/session/MenuCharacterVoiceTable.h"

#include "MasterSetFixture.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Loads a small voice CSV into the session table and asks for its lists through the interface the
// sound service uses. Registration comes first and the rows later, so the registered table has to
// look at the session data on each request. A null answer means there is no row for the character,
// an empty list that the row has no voices of that type.
struct MenuCharacterVoiceTableTest : MasterSetFixture {
    void SetUp() override {
        MasterSetFixture::SetUp();
        TemporaryData::Reset();
    }
    void TearDown() override {
        // The registration is global and would otherwise outlast the test.
        SetMenuVoiceTable(nullptr);
        TemporaryData::Reset();
        MasterSetFixture::TearDown();
    }
};

TEST_F(MenuCharacterVoiceTableTest, AnswersTheSoundServiceOnceRegisteredWithTheRowsOfTheSessionTable) {
    MenuCharacterVoiceTable::Register();
    const MenuVoiceTable& table = GetMenuVoiceTable();
    EXPECT_EQ(table.MenuVoiceNames("c10002", VoiceType::MainIn), nullptr) << "nothing before the table is read";

    Install("menu_character_voice.csv", "resource_id,main_in_01,main_in_02,awakening_01,mess_awakening_01\n"
                                        "c10002,vo_main_in_01,,vo_awakening_01,text\n");
    ASSERT_TRUE(TemporaryData::CreateMenuCharacterVoiceList().Ok());
    const Names* mainIn = table.MenuVoiceNames("c10002", VoiceType::MainIn);
    ASSERT_NE(mainIn, nullptr);
    // The blank main_in_02 cell stays as an empty name, so later names keep their positions.
    EXPECT_EQ(*mainIn, (Names{"vo_main_in_01", ""}));
    const Names* awakening = table.MenuVoiceNames("c10002", VoiceType::Awakening);
    ASSERT_NE(awakening, nullptr);
    // The mess_awakening_01 column holds a text and must not slip into the awakening voices.
    EXPECT_EQ(*awakening, Names{"vo_awakening_01"});
    const Names* levelUp = table.MenuVoiceNames("c10002", VoiceType::QuestresultLevelup);
    ASSERT_NE(levelUp, nullptr) << "the row exists, the type has no list in it";
    EXPECT_TRUE(levelUp->empty());
    EXPECT_EQ(table.MenuVoiceNames("c99999", VoiceType::MainIn), nullptr);
}

}  // namespace
