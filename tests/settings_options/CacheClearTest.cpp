// The cache clear: the confirmation's yes deletes the cache folder and leaves a store with only the
// empty master list and the sound options, the engine preferences untouched; no deletes nothing; the
// folder is deleted only inside the persistent data folder (elsewhere nothing is cleared and the
// result says so), links are removed and never followed; the result's OK closes it and the support menu.
#include "settings/options/CacheClearConfirm.h"
#include "settings/options/CacheClearResult.h"

#include "OptionScreensFixture.h"
#include "content/MasterMetadata.h"
#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/options/Support.h"
#include "shell/scenes/Title.h"
#include "state/PlayerCaches.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace {

using options_testing::Shown;

namespace fs = std::filesystem;
using Tessera::Accounts::StoredPreferences;

// Runs the cache clear on real files in a temporary folder and then looks at the disk, the store's
// file, the values in memory and the log. The cache is files/data under that folder, while the
// preferences file lies beside files, outside what may be deleted. FillCache must come before
// ClearWithYes where a test needs something to lose. The path rule that decides whether a folder
// may be deleted is also tested by itself with pairs of paths. The store, the master rows, the
// accounts configuration and the log sink are process-wide, so SetUp and TearDown both put them in
// order.
const std::string MasterHash(64, 'b');

// A file that cannot be opened gives an empty string, so comparing with the expected text fails
// the test without an exception.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the whole chain of parent folders first. The unnamed stream closes at the end of its
// statement, so the text is on disk for whatever reads it next.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// The keys of the store's file, read as the store writes it.
std::set<std::string> StoredKeys() {
    // A missing or empty file makes unpack throw, which fails the test rather than passing as a
    // store without keys.
    const std::string bytes = FileText(PlayerCaches::FilePath());
    const msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    std::set<std::string> keys;
    // The conversion also requires a map whose values are all strings; another type throws.
    for (const auto& [key, value] : handle.get().as<std::map<std::string, std::string>>()) keys.insert(key);
    return keys;
}

/// Makes a folder's entries impossible to delete for the test's lifetime: the immutable flag, which
/// holds for root too, or else a folder without write permission.
class UndeletableEntries {
public:
    // Tries the flag first and keeps immutable_ true only when setting it worked. It needs a file
    // system that supports it and the privilege to set it, so a refusal is an expected outcome and
    // leads to the permissions instead.
    explicit UndeletableEntries(fs::path folder) : folder_(std::move(folder)) {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // Adds one bit to the flags just read, so the folder's other flags are written back as
            // they were.
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) ::close(fd);
        // Read and execute still let the clear list and enter the folder; without write
        // permission, removing an entry from it fails for an ordinary user.
        if (!immutable_) fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // Has to undo the lock before the fixture's temporary folder is cleaned up. An instance local
    // to the test body ensures that, as it is destroyed before the fixture's members.
    ~UndeletableEntries() {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The flag goes first, because the permissions of an immutable folder cannot be changed.
        // It is cleared only if this object set it.
        if (fd >= 0 && immutable_ && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) ::close(fd);
        // The overload with an error code is used because an exception leaving a destructor would
        // end the test program.
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, ignored);
    }
    /// Whether the entries really cannot be deleted (root without the flag can delete anything).
    bool Holds() const { return immutable_ || ::geteuid() != 0; }

private:
    fs::path folder_;
    bool immutable_ = false;
};

class CacheClearTest : public options_testing::OptionScreensTest {
protected:
    // The persistent data path is set before the store is reset and used, since the store's file
    // lies in the cache folder below that path.
    void SetUp() override {
        OptionScreensTest::SetUp();
        if (IsSkipped()) return;
        GameConfig::SetPersistentDataPath(persistent.string());
        PlayerCaches::Reset();
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        ASSERT_TRUE(preferences.Load());
        Tessera::Accounts::Config::UsePreferences(&preferences);
        // Written after UsePreferences, so that these two values go into this fixture's
        // preferences file.
        StoredPreferences::SetString(Title::SearchIdKey(), "123456789");
        StoredPreferences::SetString("CommonKey_127.0.0.1", "kept-key");
        StoredPreferences::Save(true);
        // The snapshot is taken after the save, so it contains both values and can later be
        // compared with the file byte for byte.
        preferencesBefore = FileText(preferencesFile);
        sound = &test.Create("SoundManager").AddComponent<SoundManager>();
        // The sink captures this fixture. TearDown must remove it, or a later log line would write
        // into a destroyed vector.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink and the preferences both refer to members of this fixture, so they are detached
    // here, while those members still exist.
    void TearDown() override {
        engine::SetLogSink({});
        Tessera::Accounts::Config::UsePreferences(nullptr);
        Tessera::Accounts::Config::Reset();
        PlayerCaches::Reset();
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        OptionScreensTest::TearDown();
    }

    /// A cache folder as a played client leaves it: the store with options, a master archive with its
    /// row, a download in a subfolder and the battle backup.
    void FillCache() {
        fs::create_directories(cache);
        WriteText(cache / MasterHash, "archive");
        // The row carries the same hash that names the archive file, so the row and its file have
        // to disappear together.
        ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(MasterMetadata(1, "chara", MasterHash, 7, 3, "host/master")));
        // The values differ from the defaults the tests ask for later: 9 against 5 for the message
        // speed, 3 against 1 for the display setting and 1 against 0 for the pushes. Reading a
        // default therefore proves that the stored value is gone.
        PlayerCaches::SetFloat("MessageSpeed", 9);
        PlayerCaches::SetInt("DisplaySetting", 3);
        PlayerCaches::SetInt("Push_All", 1);
        PlayerCaches::SetInt("Push_Recovery", 1);
        PlayerCaches::SetInt("CurrentQuestID", 4);
        // Muted music and a voice volume of 0.1 likewise differ from the unmuted 0.5 expected
        // after a clear, so the sound manager must be reset as well as the file.
        sound->SetOptionSettingBgmMute(true);
        sound->SetOptionSettingVoiceVolume(0.1f);
        // Saved so that the clear meets the options both in memory and on disk.
        ASSERT_TRUE(PlayerCaches::Save());
        // Two folders deep, so a deletion that stopped at the first level would leave it behind.
        WriteText(cache / "sub" / "deeper" / "file.bin", "download");
        WriteText(cache / "0123backup", "battle");
    }
    // Uses EXPECT for the null check because ASSERT returns without a value and so cannot stand in
    // a function that returns one.
    CacheClearConfirm& Confirm() {
        CacheClearConfirm* confirm = CacheClearConfirm::Create();
        EXPECT_NE(confirm, nullptr);
        confirm->Appear();
        Settle();
        return *confirm;
    }
    /// Yes, then the steps the result popup needs to show.
    void ClearWithYes() {
        Click(Confirm().NodeGroup().ButtonYes);
        Settle();
    }
    // Counts files and folders at every depth without entering linked folders: sub, deeper and
    // file.bin are three entries. A missing cache folder makes the iterator throw, so a test that
    // may have lost the folder checks for it first.
    std::size_t CacheEntries() const {
        std::size_t count = 0;
        for (auto it = fs::recursive_directory_iterator(cache); it != fs::recursive_directory_iterator(); ++it) ++count;
        return count;
    }
    bool LoggedWith(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Declared first because the paths below are built from it, in this order: persistent, cache,
    // preferencesFile, then preferences. Members are destroyed in reverse, so the folder outlasts
    // them.
    TempFolder folder;
    fs::path persistent = folder.Path() / "files";
    fs::path cache = persistent / "data";
    fs::path preferencesFile = folder.Path() / "preferences.json";
    engine::Preferences preferences{preferencesFile};
    std::string preferencesBefore;
    SoundManager* sound = nullptr;
    std::vector<std::string> logged;
};

TEST_F(CacheClearTest, YesDeletesTheCacheAndLeavesOnlyTheEmptyMasterListAndTheSoundOptions) {
    // An ASSERT inside FillCache leaves just that function. The wrapper ends the test as well, so
    // nothing is cleared on a half-filled cache.
    ASSERT_NO_FATAL_FAILURE(FillCache());
    ClearWithYes();
    ASSERT_TRUE(fs::is_directory(cache)) << "made again";
    EXPECT_EQ(CacheEntries(), 1u) << "the new store file alone";
    // The sets must be equal, so a leftover such as MessageSpeed fails just as a missing key does:
    // one key for the master list, and a volume and a mute for each of the four sound channels.
    EXPECT_EQ(StoredKeys(), (std::set<std::string>{"DownloadedMasterMetadatas", "BGM_Volume", "BGM_Mute", "SE_Volume",
                                                   "SE_Mute", "ME_Volume", "ME_Mute", "Voice_Volume", "Voice_Mute"}));
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("chara"), "");
    EXPECT_EQ(Shown<CacheClearConfirm>().size(), 0u);
    EXPECT_EQ(Shown<CacheClearResult>().size(), 1u);
}

TEST_F(CacheClearTest, AfterTheClearTheOptionsReadBackAsTheirDefaults) {
    ASSERT_NO_FATAL_FAILURE(FillCache());
    ClearWithYes();
    // Dropping the values in memory and loading again makes the checks read what the clear wrote
    // to disk, not what it left in memory.
    PlayerCaches::Reset();
    PlayerCaches::Load();
    // The second argument is the answer for a missing key. Getting 5 back, where FillCache stored
    // 9, shows that the key is gone.
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("MessageSpeed", 5), 5);
    EXPECT_EQ(PlayerCaches::GetInt("DisplaySetting", 1), 1) << "automatic rotation";
    for (const char* push : {"Push_All", "Push_News", "Push_Event", "Push_Recovery"})
        EXPECT_EQ(PlayerCaches::GetInt(push, 0), 0) << push;
    EXPECT_FALSE(PlayerCaches::HasKey("CurrentQuestID"));
    EXPECT_FALSE(sound->OptionSettingBgmMute());
    EXPECT_FALSE(sound->OptionSettingSeMute());
    EXPECT_FALSE(sound->OptionSettingVoiceMute());
    EXPECT_FLOAT_EQ(sound->OptionSettingBgmVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->OptionSettingVoiceVolume(), 0.5f);
    // Here the fallback of -1 is a value the options would not hold, so 0.5 and, below, 0 must
    // really be stored.
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("Voice_Volume", -1), 0.5f);
    EXPECT_EQ(PlayerCaches::GetInt("BGM_Mute", -1), 0);
}

TEST_F(CacheClearTest, TheEnginePreferencesOutsideTheCacheStayAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(FillCache());
    ClearWithYes();
    EXPECT_EQ(FileText(preferencesFile), preferencesBefore);
    EXPECT_EQ(StoredPreferences::GetString(Title::SearchIdKey()), "123456789");
    EXPECT_EQ(StoredPreferences::GetString("CommonKey_127.0.0.1"), "kept-key");
}

TEST_F(CacheClearTest, WithoutACacheFolderTheStoreIsStillEmptiedWrittenAndTheResultShown) {
    // FillCache is left out on purpose: the option is set in memory without a save, and the test
    // itself makes no cache folder.
    PlayerCaches::SetInt("Push_All", 1);
    ClearWithYes();
    EXPECT_FALSE(fs::exists(cache / "sub"));
    EXPECT_FALSE(PlayerCaches::HasKey("Push_All"));
    ASSERT_TRUE(fs::exists(PlayerCaches::FilePath())) << "the clear made the folder for the store";
    EXPECT_TRUE(StoredKeys().contains("DownloadedMasterMetadatas"));
    EXPECT_EQ(Shown<CacheClearResult>().size(), 1u);
}

TEST_F(CacheClearTest, NoAndTheBackKeyDeleteNothing) {
    ASSERT_NO_FATAL_FAILURE(FillCache());
    // Taken once and compared after both ways out, so an entry deleted by either the No button or
    // the back key shows up.
    const std::size_t before = CacheEntries();
    Click(Confirm().NodeGroup().ButtonNo);
    Settle();
    Confirm();
    PressBack();
    Settle();
    EXPECT_TRUE(Shown<CacheClearConfirm>().empty());
    EXPECT_TRUE(Shown<CacheClearResult>().empty());
    EXPECT_EQ(CacheEntries(), before);
    EXPECT_TRUE(PlayerCaches::HasKey("Push_All"));
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("chara"), MasterHash);
}

TEST_F(CacheClearTest, ALinkInTheCacheIsRemovedAndTheFileOutsideItStays) {
    ASSERT_NO_FATAL_FAILURE(FillCache());
    const fs::path outside = folder.Path() / "outside";
    WriteText(outside / "keep.txt", "mine");
    // One link to a file at the top and one to a folder inside sub, so the clear meets the second
    // while it is working through a subfolder.
    fs::create_symlink(outside / "keep.txt", cache / "file-link");
    fs::create_directory_symlink(outside, cache / "sub" / "folder-link");
    ClearWithYes();
    // symlink_status looks at the link itself. A plain exists follows it, and would report a link
    // to a missing file as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(cache / "file-link")));
    EXPECT_EQ(FileText(outside / "keep.txt"), "mine");
    EXPECT_TRUE(fs::is_directory(outside));
}

TEST_F(CacheClearTest, ACacheFolderThatIsALinkLeavesWhatItPointsTo) {
    // The target lies inside the persistent folder, so the location rule lets the clear go ahead
    // and the test shows that the link is replaced while its target keeps its file.
    const fs::path elsewhere = persistent / "elsewhere";
    WriteText(elsewhere / "keep.txt", "mine");
    fs::create_directories(persistent);
    fs::create_directory_symlink(elsewhere, cache);
    ClearWithYes();
    EXPECT_EQ(FileText(elsewhere / "keep.txt"), "mine");
    // Without symlink_status a link to a folder would count as a folder too, and the check could
    // not tell them apart.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(cache))) << "a real folder in the link's place";
}

TEST_F(CacheClearTest, AnEmptyPersistentDataFolderClearsNothingAndTheResultSaysSo) {
    // With an empty persistent path the cache path becomes /data/ at the root of the machine. A
    // folder that really exists there must not be used, and the check below that nothing was made
    // would mean nothing.
    if (fs::exists("/data")) GTEST_SKIP() << "this machine has a /data folder, which the store would be written to";
    ASSERT_NO_FATAL_FAILURE(FillCache());
    GameConfig::SetPersistentDataPath("");
    ASSERT_EQ(GameConfig::GameCachePath(), "/data/");
    ClearWithYes();
    EXPECT_TRUE(LoggedWith("nothing is deleted"));
    EXPECT_FALSE(fs::exists("/data")) << "and nothing is made";
    // The refusal must come before the store is emptied: the values from FillCache are still in
    // memory, although a confirmed clear would normally drop them.
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("MessageSpeed"), 9) << "the options stay";
    EXPECT_EQ(PlayerCaches::GetInt("CurrentQuestID"), 4);
    // Put back so that nothing after this line works with /data/. The cache member is a full path
    // of its own and does not depend on the setting.
    GameConfig::SetPersistentDataPath(persistent.string());
    EXPECT_TRUE(fs::exists(cache / "sub" / "deeper" / "file.bin")) << "the real cache was never touched";
    const auto results = Shown<CacheClearResult>();
    ASSERT_EQ(results.size(), 1u);
    const auto* message = results.front()->GetObject().Find(CacheClearResult::MessagePath);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::Text>()->GetText(), CacheClearResult::RefusedMessage)
        << "not the words of a clear";
}

TEST_F(CacheClearTest, AFileThatCannotBeDeletedIsLoggedAndTheRestGoes) {
    ASSERT_NO_FATAL_FAILURE(FillCache());
    // Made after FillCache, since nothing could be written into the folder afterwards, and before
    // the clear. It unlocks the folder when the test body ends, even after a failed assertion.
    const UndeletableEntries stuck(cache / "sub" / "deeper");
    if (!stuck.Holds()) GTEST_SKIP() << "nothing can be made undeletable here";
    ClearWithYes();
    EXPECT_TRUE(fs::exists(cache / "sub" / "deeper" / "file.bin"));
    // One entry that cannot go must not stop the loop over the others: the archive and the backup
    // beside the stuck subfolder are deleted.
    EXPECT_FALSE(fs::exists(cache / MasterHash));
    EXPECT_FALSE(fs::exists(cache / "0123backup"));
    EXPECT_TRUE(LoggedWith("cannot delete"));
    EXPECT_EQ(Shown<CacheClearResult>().size(), 1u);
}

struct FolderCase {
    const char* name;
    const char* cache;
    const char* persistent;
    bool deletable;
    // Gives failure messages the case's name; without it GoogleTest would print the struct's
    // bytes.
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class CacheClearFolders : public testing::TestWithParam<FolderCase> {};

// Calls the rule directly, with no popup and nothing deleted, so paths such as the root can be
// tried without touching them.
TEST_P(CacheClearFolders, LieStrictlyInsideAPersistentFolderThatIsNeitherEmptyNorARoot) {
    EXPECT_EQ(CacheClearConfirm::IsDeletableCacheFolder(GetParam().cache, GetParam().persistent), GetParam().deletable);
}

// The near misses matter most. "/nonexistent/app/../other/data/" starts with the persistent folder
// but resolves to "/nonexistent/other/data", and "/nonexistent/application/data/" shares the
// letters of "/nonexistent/app" but not its last folder name. A plain comparison of prefixes would
// accept both.
INSTANTIATE_TEST_SUITE_P(
    Paths, CacheClearFolders,
    testing::Values(FolderCase{"Inside", "/nonexistent/app/data/", "/nonexistent/app", true},
                    FolderCase{"InsideWithoutSeparator", "/nonexistent/app/data", "/nonexistent/app/", true},
                    FolderCase{"ThePersistentFolderItself", "/nonexistent/app/", "/nonexistent/app", false},
                    FolderCase{"EmptyPersistentFolder", "/data/", "", false},
                    FolderCase{"RootPersistentFolder", "//data/", "/", false},
                    FolderCase{"DotsLeadingOut", "/nonexistent/app/../other/data/", "/nonexistent/app", false},
                    FolderCase{"ASiblingWithTheSamePrefix", "/nonexistent/application/data/", "/nonexistent/app",
                               false},
                    FolderCase{"EmptyCacheFolder", "", "/nonexistent/app", false}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

// By its text the cache path is inside the persistent folder; only following the link shows that
// it leads out. This is the counterpart of the link to a folder inside, which may be cleared.
TEST_F(CacheClearTest, ACacheFolderLinkedOutsideThePersistentFolderIsNotDeletable) {
    const fs::path outside = folder.Path() / "outside";
    fs::create_directories(outside);
    fs::create_directories(persistent);
    fs::create_directory_symlink(outside, cache);
    EXPECT_FALSE(CacheClearConfirm::IsDeletableCacheFolder(cache, persistent));
    WriteText(outside / "keep.txt", "mine");
    // The rule has just been asked directly; this goes through the popup, so a clear that did not
    // consult it would be caught by the file outside.
    ClearWithYes();
    EXPECT_EQ(FileText(outside / "keep.txt"), "mine");
}

class CacheClearResultTest : public options_testing::OptionScreensTest {};

// The parameter picks the way out: false clicks the OK button, true presses the back key.
class CacheClearResultClosing : public CacheClearResultTest, public testing::WithParamInterface<bool> {};

TEST_P(CacheClearResultClosing, ClosesItselfAndTheSupportMenu) {
    Support* support = Support::Create();
    support->Appear();
    CacheClearResult* result = CacheClearResult::Create();
    ASSERT_NE(result, nullptr);
    result->Appear();
    Settle();
    // Both popups are destroyed by the close, so the references are taken while the raw pointers
    // are still valid.
    const engine::Ref<Support> heldSupport = support;
    const engine::Ref<CacheClearResult> heldResult = result;
    if (GetParam()) PressBack();
    else Click(result->NodeGroup().ButtonYes);
    Settle();
    EXPECT_FALSE(heldResult);
    EXPECT_FALSE(heldSupport);
}

INSTANTIATE_TEST_SUITE_P(Controls, CacheClearResultClosing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "OkButton"; });

}  // namespace
