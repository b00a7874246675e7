/*
 * Exercises a typed key-value store that lives in memory and reaches disk on an explicit save.
 * Each test gets its own temporary folder from the fixture, and most checks go through a second
 * store, or a reload, so that they see what the file holds rather than what memory still
 * remembers. The failure cases put a directory, a truncated temporary or malformed JSON in the way
 * and check two things: what the call reports, and which values survive. A failed load leaves the
 * store empty, and a failed save leaves the previous file as it was.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so tests can compare whole files for equality. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller's next line.
void WriteText(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A slash left in the name would be taken as a path separator and nest the folder.
        std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests are named "Name/0"
        // The random suffix keeps repeated or parallel runs of the same test out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("preferences-" + name + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        file_ = dir_ / "prefs";
    }
    // Removal is recursive because some tests create directories where the store expects files.
    ~PreferencesTest() override { fs::remove_all(dir_); }

    /// A store saved with a few values, and the file it wrote.
    std::string SaveSample() {
        Preferences prefs(file_);
        prefs.SetInt("count", 3);
        prefs.SetString("name", "old");
        EXPECT_TRUE(prefs.Save().Ok());
        return ReadText(file_);
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(PreferencesTest, EachTypeRoundTripsThroughTheFile) {
    Preferences saved(file_);
    saved.SetInt("int", -123456789);
    saved.SetInt("intMax", std::numeric_limits<int32_t>::max());
    saved.SetFloat("float", 0.1f);
    // The smallest positive subnormal float is lost if the text form has too few digits or the
    // parser flushes it to zero.
    saved.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    saved.SetFloat("infinite", -std::numeric_limits<float>::infinity());
    saved.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    saved.SetString("string", "日本語 \"quoted\"\n");
    saved.SetString("empty", "");
    ASSERT_TRUE(saved.Save().Ok());

    Preferences loaded(file_);
    ASSERT_TRUE(loaded.Load().Ok());
    EXPECT_EQ(loaded.GetInt("int"), -123456789);
    EXPECT_EQ(loaded.GetInt("intMax"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(loaded.GetFloat("float"), 0.1f);
    EXPECT_EQ(loaded.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(loaded.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so equality cannot be used here.
    EXPECT_TRUE(std::isnan(loaded.GetFloat("nan")));
    EXPECT_EQ(loaded.GetString("string"), "日本語 \"quoted\"\n");
    EXPECT_TRUE(loaded.HasKey("empty"));
    EXPECT_EQ(loaded.GetString("empty", "default"), "");
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    Preferences prefs(file_);
    prefs.SetInt("number", 5);
    prefs.SetString("text", "7");
    EXPECT_EQ(prefs.GetInt("absent", 42), 42);
    // No conversion takes place between types: the integer 5 is not widened to a float, nor is the
    // text "7" parsed as a number below.
    EXPECT_EQ(prefs.GetFloat("number", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("number", "none"), "none");
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetInt("text"), 0);
}

TEST_F(PreferencesTest, SettingAKeyReplacesAValueOfAnyType) {
    Preferences prefs(file_);
    prefs.SetInt("key", 5);
    prefs.SetString("key", "text");
    EXPECT_EQ(prefs.GetInt("key", -1), -1);
    EXPECT_EQ(prefs.GetString("key"), "text");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllRemoveValuesFromMemoryAndTheNextSave) {
    Preferences prefs(file_);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetInt("c", 3);
    prefs.DeleteKey("a");
    // Deleting a key that was not set is allowed and changes nothing.
    prefs.DeleteKey("never set");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save().Ok());

    Preferences loaded(file_);
    ASSERT_TRUE(loaded.Load().Ok());
    EXPECT_FALSE(loaded.HasKey("a"));
    EXPECT_EQ(loaded.GetInt("c"), 3);
    loaded.DeleteAll();
    EXPECT_FALSE(loaded.HasKey("b"));
    ASSERT_TRUE(loaded.Save().Ok());
    // This store still holds b and c in memory. Their absence afterwards shows that loading
    // replaces the contents instead of merging into them.
    ASSERT_TRUE(prefs.Load().Ok());
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, ValuesReachTheFileOnlyOnSave) {
    SaveSample();
    Preferences prefs(file_);
    ASSERT_TRUE(prefs.Load().Ok());
    prefs.SetInt("count", 4);
    Preferences other(file_);
    ASSERT_TRUE(other.Load().Ok());
    EXPECT_EQ(other.GetInt("count"), 3);
}

TEST_F(PreferencesTest, MissingFileLoadsEmptyWithoutFailing) {
    Preferences prefs(file_);
    // Set before the load to show that a missing file also clears what was in memory, although the
    // load counts as a success.
    prefs.SetInt("stale", 1);
    EXPECT_TRUE(prefs.Load().Ok());
    EXPECT_FALSE(prefs.HasKey("stale"));
}

TEST_F(PreferencesTest, SavedFileIsOwnerOnly) {
    // The file exists with the widest permissions first, so saving has to narrow them to 0600. A
    // fresh file alone would not show this.
    WriteText(file_, "{}");
    fs::permissions(file_, fs::perms::all);
    SaveSample();
    struct stat info {};
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferencesTest, LeftoverPartialTempFileDoesNotDisturbLoadOrSave) {
    SaveSample();
    fs::path temp = file_;
    temp += ".tmp";
    // JSON cut off in the middle, as an interrupted write would leave it. Loading must ignore it
    // and the next save must replace it.
    WriteText(temp, "{\"count\": {\"int\"");

    Preferences prefs(file_);
    ASSERT_TRUE(prefs.Load().Ok());
    EXPECT_EQ(prefs.GetString("name"), "old");
    prefs.SetString("name", "new");
    ASSERT_TRUE(prefs.Save().Ok());
    // The temporary is gone after a successful save, since its contents have become the real file.
    EXPECT_FALSE(fs::exists(temp));
    ASSERT_TRUE(prefs.Load().Ok());
    EXPECT_EQ(prefs.GetString("name"), "new");
    EXPECT_EQ(prefs.GetInt("count"), 3);
}

TEST_F(PreferencesTest, FailedSaveLeavesTheOldFileIntactAndReadable) {
    const std::string old = SaveSample();
    fs::path temp = file_;
    temp += ".tmp";
    fs::create_directory(temp);  // the temporary file cannot be created

    Preferences prefs(file_);
    ASSERT_TRUE(prefs.Load().Ok());
    prefs.SetString("name", "new");
    const auto saved = prefs.Save();
    EXPECT_FALSE(saved.Ok());
    // The message has to name the path that failed, which is the temporary and not the preferences
    // file.
    EXPECT_NE(saved.Error().find("prefs.tmp"), std::string::npos) << saved.Error();
    EXPECT_EQ(ReadText(file_), old);
    Preferences reread(file_);
    ASSERT_TRUE(reread.Load().Ok());
    EXPECT_EQ(reread.GetString("name"), "old");
}

TEST_F(PreferencesTest, SaveIntoAMissingFolderFails) {
    Preferences prefs(dir_ / "missing" / "prefs");
    prefs.SetInt("count", 1);
    EXPECT_FALSE(prefs.Save().Ok());
}

TEST_F(PreferencesTest, UnreadableFileLoadsEmptyAndFails) {
    // A directory at the file's path exists but cannot be read as text. Unlike a missing file this
    // is an error, yet the stale value is dropped all the same.
    fs::create_directory(file_);
    Preferences prefs(file_);
    prefs.SetInt("stale", 1);
    const auto loaded = prefs.Load();
    EXPECT_FALSE(loaded.Ok());
    EXPECT_FALSE(prefs.HasKey("stale"));
}

class PreferencesCorruptFileTest : public PreferencesTest, public testing::WithParamInterface<const char*> {};

TEST_P(PreferencesCorruptFileTest, LoadsEmptyReportsItAndLeavesTheFileUntilTheNextSave) {
    WriteText(file_, GetParam());
    Preferences prefs(file_);
    prefs.SetInt("stale", 1);
    const auto loaded = prefs.Load();
    EXPECT_FALSE(loaded.Ok());
    EXPECT_FALSE(loaded.Error().empty());
    EXPECT_FALSE(prefs.HasKey("stale"));
    EXPECT_FALSE(prefs.HasKey("count"));
    // A failed load must not touch the damaged file. It is replaced once the caller saves, as the
    // steps below do.
    EXPECT_EQ(ReadText(file_), GetParam());

    prefs.SetInt("fresh", 2);
    ASSERT_TRUE(prefs.Save().Ok());
    ASSERT_TRUE(prefs.Load().Ok());
    EXPECT_EQ(prefs.GetInt("fresh"), 2);
}

// One malformed entry rejects the whole file. The integers 2147483648 and -2147483649 lie one past
// each end of int32_t, and 18446744073709551615 is the largest unsigned 64-bit value. Floats are
// stored as strings, so a bare 1.5 fails, as do trailing characters and 1e99, which exceeds a
// float. Others have a root that is not an object, a value without a type, two types at once or an
// unknown one. The byte 0xff cannot occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Contents, PreferencesCorruptFileTest,
    testing::Values("", "{\"count\": {\"int\": 3", "[1, 2]", "\"text\"", "{\"count\": 3}",
                    "{\"count\": {\"int\": 3, \"string\": \"x\"}}", "{\"count\": {\"int\": \"3\"}}",
                    "{\"count\": {\"int\": 2147483648}}", "{\"count\": {\"int\": -2147483649}}",
                    "{\"count\": {\"int\": 18446744073709551615}}", "{\"count\": {\"int\": 1.5}}",
                    "{\"count\": {\"float\": 1.5}}", "{\"count\": {\"float\": \"1.5x\"}}",
                    "{\"count\": {\"float\": \"1e99\"}}", "{\"count\": {\"bool\": true}}",
                    "{\"count\": {\"string\": 3}}", "{\"count\": {\"string\": \"\xff\"}}"));

}  // namespace
}  // namespace engine
