/*
 * Checks a key-value store that lives in static memory and reaches its file only through Save.
 * Most tests play a restart: Save, then Reset to empty the memory, then Load, so that what is read
 * afterwards must come from the file. Others damage the file, make saving fail or kill a saving
 * process, and check what is left on disk and in memory. The fixture points the store at a
 * temporary folder and collects the log for the tests that expect a message.
 */
#include "state/PlayerCaches.h"

#include "engine/Log.h"
#include "state/CacheFolder.h"
#include "state/GameConfig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>

namespace {

struct PlayerCachesTest : testing::Test {
    void SetUp() override {
        GameConfig::Reset();
        PlayerCaches::Reset();
        // Set after the Reset, which clears this path again. The data folder is made by hand
        // because Save fails without it, as the test of a failed save shows.
        GameConfig::SetPersistentDataPath(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "data");
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged += line; });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is removed before the fixture is
        // destroyed.
        engine::SetLogSink({});
        PlayerCaches::Reset();
        GameConfig::Reset();
    }

    // Opening the stream truncates the file, so the bytes replace the old contents, and the
    // temporary stream closes before the call returns.
    void WriteFile(const std::string& bytes) { std::ofstream(PlayerCaches::FilePath(), std::ios::binary) << bytes; }
    std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder;
    std::string logged;
};

TEST_F(PlayerCachesTest, FileSitsInTheCacheFolderBehindADoubledSeparator) {
    // Compared as text, because paths compare by their elements and would treat the doubled
    // separator as a single one. It arises because the cache folder already ends with a separator.
    EXPECT_EQ(PlayerCaches::FilePath().string(), folder.Path().string() + "/data//PlayerCaches");
}

TEST_F(PlayerCachesTest, SaveThenLoadGivesTheSameValuesBackFromTheFile) {
    PlayerCaches::SetInt("DisplaySetting", 2);
    PlayerCaches::SetFloat("MessageSpeed", 0.3f);
    PlayerCaches::SetString("release_episode_list", "{\"ids\":[1,2]}");
    // An empty key is as valid as any other and has to survive the file too.
    PlayerCaches::SetString("", "unnamed sort option");
    ASSERT_TRUE(PlayerCaches::Save());
    ASSERT_TRUE(std::filesystem::exists(PlayerCaches::FilePath()));

    PlayerCaches::Reset();
    PlayerCaches::Load();
    EXPECT_EQ(PlayerCaches::GetInt("DisplaySetting", 1), 2);
    // The defaults given here differ from the stored values, so a lost key cannot pass unnoticed.
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("MessageSpeed", 5), 0.3f);
    // Numbers can be read back as text: 0.3f is expected as "0.3", without the further digits of
    // its binary value.
    EXPECT_EQ(PlayerCaches::GetString("MessageSpeed"), "0.3");
    EXPECT_EQ(PlayerCaches::GetString("release_episode_list"), "{\"ids\":[1,2]}");
    EXPECT_EQ(PlayerCaches::GetString(""), "unnamed sort option");
    // Save works through a temporary file beside the real one, and nothing of it may remain after
    // a success.
    EXPECT_FALSE(std::filesystem::exists(PlayerCaches::FilePath().string() + ".tmp"));
}

TEST_F(PlayerCachesTest, WithoutAFileLoadKeepsAnEmptyStoreAndGettersAnswerTheirDefaults) {
    PlayerCaches::Load();
    EXPECT_FALSE(PlayerCaches::HasKey("BGM_Volume"));
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("BGM_Volume", 0.5f), 0.5f);
    EXPECT_EQ(PlayerCaches::GetInt("CurrentQuestID", 1), 1);
    EXPECT_EQ(PlayerCaches::GetString("PresentReceiveLog", ""), "");
}

TEST_F(PlayerCachesTest, SetIntReplacesAnExistingValueWithItsDecimalText) {
    PlayerCaches::SetString("CurrentQuestID", "7");
    PlayerCaches::SetInt("CurrentQuestID", -12);
    EXPECT_EQ(PlayerCaches::GetString("CurrentQuestID"), "-12");
}

struct NotANumber {
    const char* stored;
};

class PlayerCachesNotANumber : public PlayerCachesTest, public testing::WithParamInterface<NotANumber> {};

// Reading never repairs the entry: the text that does not parse is still there for GetString after
// both number getters have given their defaults.
TEST_P(PlayerCachesNotANumber, ReadsAsTheDefaultAndStaysStored) {
    PlayerCaches::SetString("AutoButtle", GetParam().stored);
    EXPECT_EQ(PlayerCaches::GetInt("AutoButtle", 9), 9);
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("AutoButtle", 0.25f), 0.25f);
    EXPECT_EQ(PlayerCaches::GetString("AutoButtle"), GetParam().stored);
}

// A number followed by other text is refused as a whole, so "12x" does not read as 12. "1e999" has
// the form of a number but lies beyond the range of a float, and a sign needs digits after it.
INSTANTIATE_TEST_SUITE_P(Texts, PlayerCachesNotANumber,
                         testing::Values(NotANumber{""}, NotANumber{"abc"}, NotANumber{"12x"},
                                         NotANumber{"1e999"}, NotANumber{"+"}));

TEST_F(PlayerCachesTest, NumbersWithSurroundingBlanksOrAPlusSignParse) {
    PlayerCaches::SetString("DisplaySetting", " +3 ");
    EXPECT_EQ(PlayerCaches::GetInt("DisplaySetting", 1), 3);
}

// Save writes the whole store and not just the key set last, so a value set earlier goes along
// with it.
TEST_F(PlayerCachesTest, AValueSetWithoutSavingReachesTheFileWithTheNextSave) {
    PlayerCaches::SetInt("BattleSystemSpeed", 2);
    PlayerCaches::SetInt("EquipmentLockInit", 1);
    ASSERT_TRUE(PlayerCaches::Save());
    PlayerCaches::Reset();
    PlayerCaches::Load();
    EXPECT_EQ(PlayerCaches::GetInt("BattleSystemSpeed", 1), 2);
}

TEST_F(PlayerCachesTest, DeleteAllThenSaveLeavesAnEmptyDictionaryInTheFile) {
    PlayerCaches::SetInt("Push_All", 1);
    ASSERT_TRUE(PlayerCaches::Save());
    PlayerCaches::DeleteAll();
    ASSERT_TRUE(PlayerCaches::Save());
    // This value exists only in memory. Its absence after Load shows that loading replaces the
    // memory with the file's contents and does not merge the two.
    PlayerCaches::SetInt("Push_All", 0);
    PlayerCaches::Load();
    EXPECT_FALSE(PlayerCaches::HasKey("Push_All"));
}

// Empty bytes stand for a valid file cut in half, which the test makes from its own save.
struct BrokenFile {
    const char* name;
    std::string bytes;
};

class PlayerCachesBrokenFile : public PlayerCachesTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(PlayerCachesBrokenFile, StartsEmptyWithTheOldFileSetAside) {
    PlayerCaches::SetString("DownloadedMasterMetadatas", std::string(200, 'm'));
    PlayerCaches::SetInt("DisplaySetting", 3);
    ASSERT_TRUE(PlayerCaches::Save());
    const std::string whole = ReadFile(PlayerCaches::FilePath());
    const std::string broken = GetParam().bytes.empty() ? whole.substr(0, whole.size() / 2) : GetParam().bytes;
    WriteFile(broken);

    PlayerCaches::Load();
    EXPECT_FALSE(PlayerCaches::HasKey("DisplaySetting"));
    EXPECT_FALSE(std::filesystem::exists(PlayerCaches::FilePath()));
    // The old file is moved and not deleted, and its bytes must stay exactly as they were.
    EXPECT_EQ(ReadFile(PlayerCaches::BrokenFilePath()), broken);
    EXPECT_NE(logged.find("PlayerCaches"), std::string::npos);

    // The store has to work again straight away: a new save takes the path that was freed.
    PlayerCaches::SetInt("DisplaySetting", 2);
    ASSERT_TRUE(PlayerCaches::Save());
    PlayerCaches::Reset();
    PlayerCaches::Load();
    EXPECT_EQ(PlayerCaches::GetInt("DisplaySetting", 1), 2);
}

// The last argument names each test after its row, so the names must be unique and free of blanks
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Files, PlayerCachesBrokenFile,
                         testing::Values(BrokenFile{"Truncated", ""},
                                         BrokenFile{"Garbage", "\xc1\xff\x00garbage\x93\x01"},
                                         BrokenFile{"NotADictionary", "\x93\x01\x02\x03"},
                                         BrokenFile{"TrailingBytes", std::string("\x80\x80", 2)}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerCachesTest, AFailedSaveReportsAndKeepsMemory) {
    // Without its folder the file cannot be written, which makes Save fail whatever rights the
    // user has.
    std::filesystem::remove_all(folder.Path() / "data");
    PlayerCaches::SetInt("DisplaySetting", 2);
    EXPECT_FALSE(PlayerCaches::Save());
    EXPECT_EQ(PlayerCaches::GetInt("DisplaySetting", 1), 2);
    EXPECT_NE(logged.find("save failed"), std::string::npos);
}

// A child saves in a loop and is killed at random moments; the file must always hold one whole save.
TEST_F(PlayerCachesTest, AKillMidSaveLeavesEitherTheOldOrTheNewContents) {
    constexpr int Saves = 1000;
    constexpr int Kills = 100;
    const std::string big(4096, 'x');
    // The fixed seed repeats the same delays in each run, though not the point in a save at which
    // the kill lands.
    std::mt19937 random(20261227);
    int sawOld = 0;
    int sawNew = 0;
    int finished = 0;
    int midSave = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        // Each round begins with a whole file marked "old", so a child killed before its first
        // finished save leaves a known state.
        PlayerCaches::Reset();
        PlayerCaches::SetString("generation", "old");
        PlayerCaches::SetString("payload", big);
        ASSERT_TRUE(PlayerCaches::Save());

        const pid_t child = ::fork();
        // Must come before the kill: a failed fork returns -1, and kill with -1 signals every
        // process the user may signal.
        ASSERT_GE(child, 0);
        // The child carries the same number in both values, so a mix of two saves would show. It
        // leaves through _exit, which skips the exit handlers and buffered output copied from the
        // parent and keeps it from running on into the remaining tests.
        if (child == 0) {
            for (int i = 0; i < Saves; ++i) {
                PlayerCaches::SetString("generation", "new" + std::to_string(i));
                PlayerCaches::SetString("payload", big + std::to_string(i));
                PlayerCaches::Save();
            }
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        ::kill(child, SIGKILL);
        // Waiting for the child guarantees that it no longer writes when the files are looked at.
        // A normal exit means that all its saves were done before the kill.
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) ++finished;
        // A leftover temporary file shows that the kill came before that save was finished. It is
        // looked for now, because the Save of the next round uses the same name.
        if (std::filesystem::exists(PlayerCaches::FilePath().string() + ".tmp")) ++midSave;

        // The parent's own memory still holds "old", since the child changed only its copy, so it
        // is emptied to make the values come from the file.
        PlayerCaches::Reset();
        PlayerCaches::Load();
        // A file set aside would mean that Load found a partial save under the real name.
        ASSERT_FALSE(std::filesystem::exists(PlayerCaches::BrokenFilePath())) << "kill " << kill;
        const std::string generation = PlayerCaches::GetString("generation");
        if (generation == "old") {
            ++sawOld;
            EXPECT_EQ(PlayerCaches::GetString("payload"), big);
        } else {
            ++sawNew;
            ASSERT_EQ(generation.rfind("new", 0), 0u) << generation;
            // The digits after "new" must also end the payload: "new17" belongs to the long text
            // followed by 17.
            EXPECT_EQ(PlayerCaches::GetString("payload"), big + generation.substr(3));
        }
    }
    // The counts are recorded and not asserted, because they depend on the timing of the machine.
    RecordProperty("old", sawOld);
    RecordProperty("new", sawNew);
    std::printf("kills %d: old contents %d, a newer whole save %d, killed while a temporary file existed %d, child done before "
                "the kill %d\n", Kills, sawOld, sawNew, midSave, finished);
}

TEST_F(PlayerCachesTest, ClearingTheCacheFolderForAnUpdateKeepsMemoryAndTheEnginePreferences) {
    PlayerCaches::SetInt("DisplaySetting", 2);
    ASSERT_TRUE(PlayerCaches::Save());
    WriteFile(ReadFile(PlayerCaches::FilePath()));
    std::ofstream(folder.Path() / "data" / "0123abcd") << "downloaded";
    std::ofstream(folder.Path() / "preferences.json") << "{}";

    // The two files are the store's own and the downloaded one. The preferences lie one level
    // above the data folder and are not touched, and the values in memory outlive the file.
    EXPECT_EQ(CacheFolder::DeleteFilesForUpdate(), 2u);
    EXPECT_FALSE(std::filesystem::exists(PlayerCaches::FilePath()));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.json"));
    EXPECT_EQ(PlayerCaches::GetInt("DisplaySetting", 1), 2);
}

}  // namespace
