// Journaled file stores: the journal text, compaction and fallback at open, queries, removals, the log
// lines, and what a process that dies in the middle of a journal write leaves behind.

#include "sdk/storage/FileSystem.h"

#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ObjectDisposedException.h"
#include "sdk/storage/PersistentDirectory.h"
#include "sdk_storage/FakeMainThread.h"
#include "sdk_storage/ScratchFolder.h"
#include "sdk_storage/StorageLogCapture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Tessera;
namespace fs = std::filesystem;

// The tests run journaled stores on real files in a scratch folder and read the journal text back
// from disk. A data file is written first, Modify registers it and appends a record to "toc", and
// opening the store again replays and compacts those records. Parameterized suites feed in journal
// texts, refused paths and tags, and partly written records. The fixture installs the root folder
// before a store is opened, and disposes the stores before it takes that folder away.
class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        ApplicationCache::Reset();
        // Captured by value below, because the installed function is called after SetUp has
        // returned.
        const std::string root = (scratch.Path() / "files").string();
        PersistentDirectory::Install([root] { return root; });
    }
    void TearDown() override {
        // Some tests dispose a store themselves, so this relies on a repeated Dispose doing
        // nothing.
        for (const auto& store : opened) store->Dispose();
        PersistentDirectory::Install(nullptr);
        ApplicationCache::Reset();
    }

    // Remembers the store for TearDown. A store taken directly from FileSystem::Create is not
    // remembered and has to be disposed or added by the test.
    std::shared_ptr<FileSystem> Open(const std::string& id = "store") {
        opened.push_back(FileSystem::Create(id));
        return opened.back();
    }
    /// Disposes the store of id and opens it anew.
    std::shared_ptr<FileSystem> Reopen(const std::string& id = "store") {
        // Create returns the pooled store while it is open, so this closes the live one. The Open
        // that follows then has to build its table from the files.
        FileSystem::Create(id)->Dispose();
        return Open(id);
    }
    fs::path Folder(const std::string& id = "store") const { return scratch.Path() / "files" / id; }
    // Reads the file while the store may still be open, so a match also shows that records reach
    // the file without a Flush or Dispose.
    std::string Toc(const std::string& name = "toc") const { return ScratchFolder::Read(Folder() / name); }
    // Only puts the file in place; the store knows nothing of it until Modify registers the path.
    void WriteData(const std::string& path, const std::string& text = "data") const { ScratchFolder::Write(Folder() / path, text); }

    // Declared first and so destroyed last, after the log capture and the store pointers.
    ScratchFolder scratch;
    StorageLogCapture log;
    std::vector<std::shared_ptr<FileSystem>> opened;
};

TEST_F(FileSystemTest, TheFirstOpenCreatesTheFolderAndAJournalOfTheHeaderAlone) {
    const auto store = Open();
    EXPECT_TRUE(fs::is_directory(Folder()));
    // The second number of the header is the field count of a record: replaying a journal that
    // starts with "1,5" skips the four-field records.
    EXPECT_EQ(Toc(), "1,4\n");
    EXPECT_EQ(store->TocFilePath(), (Folder() / "toc").string());
    EXPECT_EQ(store->BasePath(), Folder().string());
    EXPECT_EQ(FileSystem::Create("store"), store);
}

// An operation and the exact text it adds to the journal. An empty text means that the file must
// stay as it is.
struct JournalStep {
    const char* name;
    std::function<void(FileSystem&)> operation;
    const char* appended;
};

TEST_F(FileSystemTest, EachChangeAppendsItsRecord) {
    WriteData("a");
    WriteData("dir/b");
    WriteData("c");
    const auto store = Open();
    // The steps run on one store and build on each other, so their order matters: the second
    // remove of a finds no entry, tag u belongs to c alone, and clear is left with dir/b only.
    const JournalStep steps[] = {
        {"modify with tag", [](FileSystem& s) { s.Modify("a", "t", 3); }, "M,a,t,3\n"},
        {"modify without tag", [](FileSystem& s) { s.Modify("dir/b", 2); }, "M,dir/b,,2\n"},
        {"negative version", [](FileSystem& s) { s.Modify("c", "u", -7); }, "M,c,u,-7\n"},
        {"modify again", [](FileSystem& s) { s.Modify("a", "t", 4); }, "M,a,t,4\n"},
        {"remove", [](FileSystem& s) { s.Remove("a"); }, "R,a,,\n"},
        {"remove of a path without entry", [](FileSystem& s) { s.Remove("a"); }, ""},
        {"missing file", [](FileSystem& s) { s.Modify("gone", "t", 1); }, ""},
        {"remove by tag", [](FileSystem& s) { s.RemoveByTag("u"); }, "R,c,,\n"},
        {"remove by unknown tag", [](FileSystem& s) { s.RemoveByTag("none"); }, ""},
        {"clear", [](FileSystem& s) { s.Clear(); }, "R,dir/b,,\n"},
    };
    std::string expected = "1,4\n";
    for (const JournalStep& step : steps) {
        step.operation(*store);
        // The whole file is compared after each step, so a step that rewrote earlier records would
        // fail too.
        expected += step.appended;
        EXPECT_EQ(Toc(), expected) << step.name;
    }
    EXPECT_EQ(store->Count(), 0);
}

TEST_F(FileSystemTest, OpeningAgainCompactsTheJournalAndKeepsThePreviousOneAsBackup) {
    WriteData("a");
    WriteData("b");
    auto store = Open();
    store->Modify("a", "t", 3);
    store->Modify("b", "t", 1);
    store->Modify("a", "t", 5);
    store->Remove("b");
    // Taken before the store is closed: the old journal must turn up in the backup byte for byte.
    const std::string previous = Toc();
    store = Reopen();
    // Four records shrink to one: a keeps its last version 5, and b is gone since its removal came
    // after its registration.
    EXPECT_EQ(Toc(), "1,4\nM,a,t,5\n");
    EXPECT_EQ(Toc("toc.bak"), previous);
    EXPECT_FALSE(fs::exists(Folder() / "toc.new"));
    EXPECT_EQ(store->Version("a"), 5);
    EXPECT_FALSE(store->Contains("b"));
}

// The journal files found at open and what must come of them: the rewritten journal and the number
// of entries.
struct ReplayCase {
    const char* name;
    const char* toc;
    const char* backup;  // null: no backup file
    const char* compacted;  // the journal after opening
    int32_t count;
};

class FileSystemReplay : public FileSystemTest, public testing::WithParamInterface<ReplayCase> {};

TEST_P(FileSystemReplay, GivesTheTableItDescribes) {
    const ReplayCase& c = GetParam();
    // No data files are written in these cases, so an entry is taken from the journal without its
    // file having to exist.
    ScratchFolder::Write(Folder() / "toc", c.toc);
    if (c.backup) ScratchFolder::Write(Folder() / "toc.bak", c.backup);
    const auto store = Open();
    EXPECT_EQ(Toc(), c.compacted);
    EXPECT_EQ(store->Count(), c.count);
}

// A record with an unknown command, a wrong field count or a path that is not allowed is skipped
// alone. A bad header or an unreadable version rejects the whole journal: in "M,a,t,\nM,b,t,1\n"
// the sound record of b is lost as well, and the backup's z is the only entry. The missing line
// break makes the difference for a cut-off record: "M,b,t," at the very end is dropped and a is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Journals, FileSystemReplay,
    testing::Values(
        ReplayCase{"AnyFormatNumber", "7,4\nM,a,t,1\n", nullptr, "1,4\nM,a,t,1\n", 1},
        ReplayCase{"OtherFieldCountSkipsEveryRecord", "1,5\nM,a,t,1\n", nullptr, "1,4\n", 0},
        ReplayCase{"RemoveOfAPathNeverRegistered", "1,4\nR,x,,\nM,a,t,1\n", nullptr, "1,4\nM,a,t,1\n", 1},
        ReplayCase{"UnknownCommand", "1,4\nX,a,t,1\nm,b,t,1\n", nullptr, "1,4\n", 0},
        ReplayCase{"ThreeOrFiveFields", "1,4\nM,a,1\nM,b,t,1,9\nM,c,t,2\n", nullptr, "1,4\nM,c,t,2\n", 1},
        ReplayCase{"CarriageReturns", "1,4\r\nM,a,t,1\r\n", nullptr, "1,4\nM,a,t,1\n", 1},
        ReplayCase{"EmptyVersionFallsBackToTheBackup", "1,4\nM,a,t,\nM,b,t,1\n", "1,4\nM,z,t,9\n", "1,4\nM,z,t,9\n", 1},
        ReplayCase{"BadVersionFallsBackToTheBackup", "1,4\nM,a,t,x\n", "1,4\nM,z,t,9\n", "1,4\nM,z,t,9\n", 1},
        ReplayCase{"BadHeaderFallsBackToTheBackup", "1,four\n", "1,4\nM,z,t,9\n", "1,4\nM,z,t,9\n", 1},
        ReplayCase{"OneFieldHeaderFallsBackToTheBackup", "14\nM,a,t,1\n", "1,4\nM,z,t,9\n", "1,4\nM,z,t,9\n", 1},
        ReplayCase{"EmptyJournalFallsBackToTheBackup", "", "1,4\nM,z,t,9\n", "1,4\nM,z,t,9\n", 1},
        ReplayCase{"NeitherReplays", "1,4\nM,a,t,\n", "garbage", "1,4\n", 0},
        ReplayCase{"PathsLeavingTheFolderAreNotTaken", "1,4\nM,../x,t,1\nM,/etc/x,t,1\nM,a,t,1\n", nullptr, "1,4\nM,a,t,1\n", 1},
        ReplayCase{"PathsOfTheJournalAreNotTaken", "1,4\nM,toc,t,1\nM,./toc.bak,t,1\nM,toc.new,t,1\nM,a,t,1\n", nullptr,
                   "1,4\nM,a,t,1\n", 1},
        ReplayCase{"ACutOffLastRecordIsDropped", "1,4\nM,a,t,1\nM,b,t,", nullptr, "1,4\nM,a,t,1\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileSystemTest, OnlyTheBackupReplayingLeavesItAsItWas) {
    // The empty version makes this journal fail, which leaves the backup as the one source.
    ScratchFolder::Write(Folder() / "toc", "1,4\nM,a,t,\n");
    ScratchFolder::Write(Folder() / "toc.bak", "1,4\nM,z,t,9\nM,z,t,10\n");
    Open();
    // The failed journal must not take the backup's place, or the only copy that can be replayed
    // would be lost.
    EXPECT_EQ(Toc("toc.bak"), "1,4\nM,z,t,9\nM,z,t,10\n");
    // The two records of z are compacted to the later version 10.
    EXPECT_EQ(Toc(), "1,4\nM,z,t,10\n");
}

TEST_F(FileSystemTest, WhenNeitherJournalReplaysBothAreDeletedAndTheStoreStartsEmpty) {
    ScratchFolder::Write(Folder() / "toc", "1,4\nM,a,t,\n");
    ScratchFolder::Write(Folder() / "toc.bak", "1,x\n");
    const auto store = Open();
    // Opening wrote a fresh journal with the header alone, so of the two files only the backup is
    // missing afterwards.
    EXPECT_FALSE(fs::exists(Folder() / "toc.bak"));
    EXPECT_EQ(Toc(), "1,4\n");
    EXPECT_EQ(store->Count(), 0);
}

TEST_F(FileSystemTest, AJournalThatFailsIsLoggedWithItsPath) {
    ScratchFolder::Write(Folder() / "toc", "1,4\nM,a,t,x\n");
    Open();
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].logger, "Tessera.FileSystem");
    EXPECT_EQ(lines[0].level, StorageLogLevel::Info);
    // The message quotes the field that could not be read, here the version x.
    EXPECT_EQ(lines[0].text, "[store] Falied to load " + (Folder() / "toc").string() + " : 'x' is not a 32-bit decimal integer");
}

TEST_F(FileSystemTest, ModifyOfAMissingFileWarnsAndWritesNothing) {
    const auto store = Open();
    // A path is registered only if its file exists. Otherwise the call returns false and leaves a
    // warning instead of throwing.
    EXPECT_FALSE(store->Modify("missing", "t", 1));
    EXPECT_EQ(Toc(), "1,4\n");
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, StorageLogLevel::Warn);
    EXPECT_EQ(lines[0].text, "[store] Cannot find file. fullPath: " + (Folder() / "missing").string());
}

TEST_F(FileSystemTest, QueriesOfAPathWithoutEntryLogTheirOwnFormats) {
    const auto store = Open();
    EXPECT_EQ(store->Version("x"), -1);
    // Version gives -1 for a path without entry, yet asking for -1 still reports that an update is
    // needed.
    EXPECT_TRUE(store->VerifyNeedUpdate("x", -1));
    EXPECT_EQ(store->FullPath("x"), "");
    // With false as second argument the path is put together without asking for an entry.
    EXPECT_EQ(store->FullPath("x", false), (Folder() / "x").string());
    EXPECT_EQ(store->UsedSize("x"), 0);
    EXPECT_FALSE(store->LastAccessTime("x").has_value());
    // Six calls leave four lines. The first has two spaces after "entry.", so the texts can't be
    // merged into one format without failing here.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[store] Cannot find entry.  path: x", "[store] Cannot find entry. path: x",
                                                     "[store] Cannot find entry. path: x", "[store] Cannot find entry. path: x"}));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, StorageLogLevel::Error);
}

TEST_F(FileSystemTest, AFileDeletedBehindTheStoresBackIsLoggedSkippedAndDroppedOnRequest) {
    WriteData("a", "12345");
    WriteData("b", "xy");
    const auto store = Open();
    store->Modify("a", "t", 3);
    store->Modify("b", "t", 1);
    fs::remove(Folder() / "a");
    // Drops the earlier lines so that the comparison below sees those of the queries only.
    log.Clear();
    // Without the second argument only the table is asked; with true the file must exist as well.
    EXPECT_TRUE(store->Contains("a"));
    EXPECT_FALSE(store->Contains("a", true));
    EXPECT_TRUE(store->Contains("b", true));
    // Only the two bytes of b count. The missing file is left out of the sum and does not make the
    // query fail.
    EXPECT_EQ(store->UsedSizeByTag("t"), 2);
    EXPECT_EQ(store->LastAccessTimeAll().size(), 1u);
    const std::string missing = "[store][FileSystemEntry: Path=a, Tag=t, Version=3] Cannot find file. FullPath: " + (Folder() / "a").string();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{missing, missing}));
    // The entry is dropped by an ordinary "R" record, so the removal also holds after the next
    // open.
    EXPECT_EQ(store->RemoveNotExistFiles(), std::vector<std::string>{"a"});
    EXPECT_EQ(store->Count(), 1);
    EXPECT_EQ(Toc(), "1,4\nM,a,t,3\nM,b,t,1\nR,a,,\n");
}

TEST_F(FileSystemTest, SizesAccessTimesAndCountsFollowTheTags) {
    WriteData("a", "123");
    WriteData("b", "12345");
    WriteData("c", "1");
    const auto store = Open();
    store->Modify("a", "x", 1);
    store->Modify("b", "y", 1);
    store->Modify("c", "x", 1);
    const std::vector<std::string> tags{"x", "y"};
    EXPECT_EQ(store->UsedSize("b"), 5);
    // Tag x covers a with 3 bytes and c with 1. Adding the 5 bytes of b under y gives the 9 used
    // below.
    EXPECT_EQ(store->UsedSizeByTag("x"), 4);
    EXPECT_EQ(store->UsedSizeByTags(tags), 9);
    // An empty list of tags selects nothing, not everything.
    EXPECT_EQ(store->UsedSizeByTags({}), 0);
    EXPECT_EQ(store->UsedSizeAll(), 9);
    EXPECT_EQ(store->Count(), 3);
    EXPECT_EQ(store->CountByTag("x"), 2);
    EXPECT_EQ(store->CountByTags(tags), 3);
    EXPECT_EQ(store->CountByTags({}), 0);
    const auto times = store->LastAccessTimeByTag("x");
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0].Path, "a");
    EXPECT_EQ(times[1].Path, "c");
    EXPECT_TRUE(store->LastAccessTimeByTags({}).empty());
    EXPECT_EQ(store->LastAccessTimeByTags(tags).size(), 3u);
    EXPECT_EQ(store->LastAccessTime("a"), times[0].LastAccessTime);
}

TEST_F(FileSystemTest, RemoveByTagsDeletesTheFilesAndReportsTagAndPath) {
    WriteData("a");
    WriteData("b");
    WriteData("c");
    const auto store = Open();
    store->Modify("a", "x", 1);
    store->Modify("b", "y", 1);
    store->Modify("c", "z", 1);
    const std::vector<std::string> tags{"x", "z"};
    // Tag y is not in the list, so b keeps its file. The result pairs each removed path with its
    // tag.
    EXPECT_EQ(store->RemoveByTags(tags), (std::vector<TaggedPathSet>{{"x", "a"}, {"z", "c"}}));
    EXPECT_FALSE(fs::exists(Folder() / "a"));
    EXPECT_TRUE(fs::exists(Folder() / "b"));
    EXPECT_TRUE(store->RemoveByTags({}).empty());
}

TEST_F(FileSystemTest, RemoveOfAPathWithoutEntryDeletesTheFileWithoutARecord) {
    WriteData("loose");
    const auto store = Open();
    // The return value tells whether there was an entry, not whether a file was deleted: it is
    // false here although the file goes.
    EXPECT_FALSE(store->Remove("loose"));
    EXPECT_FALSE(fs::exists(Folder() / "loose"));
    EXPECT_EQ(Toc(), "1,4\n");
    EXPECT_FALSE(store->Remove(""));  // the folder itself is no file
    EXPECT_TRUE(fs::is_directory(Folder()));
}

TEST_F(FileSystemTest, ClearDeletesTheRegisteredFilesOnly) {
    WriteData("a");
    WriteData("loose");
    const auto store = Open();
    store->Modify("a", "t", 1);
    // Works from the table and not from the folder's contents, so the unregistered file stays.
    store->Clear();
    EXPECT_FALSE(fs::exists(Folder() / "a"));
    EXPECT_TRUE(fs::exists(Folder() / "loose"));
}

// A path and tag that Modify must refuse, with the exact message of the ArgumentException.
struct RefusedCase {
    const char* name;
    const char* path;
    const char* tag;
    const char* message;
};

class FileSystemRefusal : public FileSystemTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(FileSystemRefusal, ChangesNothing) {
    const RefusedCase& c = GetParam();
    // This file and the one outside do exist, so those refusals can't come from a missing file.
    // For the bad tags there is no file a, and the exception in place of a warning shows that the
    // arguments are checked before the file is looked for.
    WriteData("a,b");
    ScratchFolder::Write(scratch.Path() / "files" / "outside", "keep");
    const auto store = Open();
    try {
        store->Modify(c.path, c.tag, 1);
        // Reached only if Modify returned, which counts as a failure even when the result was
        // false.
        ADD_FAILURE() << "accepted";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_EQ(Toc(), "1,4\n");
    EXPECT_EQ(store->Count(), 0);
}

// Commas separate the fields of a record and line breaks end it: tag "t,u" would be written as
// "M,a,t,u,1", whose five fields a replay skips. Paths are judged by where they lead and not by
// their spelling: "./toc" is the journal, and "dir/../../outside" leaves the folder although it
// starts inside.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileSystemRefusal,
    testing::Values(RefusedCase{"CommaInPath", "a,b", "t", "Commma can not be used."},
                    RefusedCase{"LeadingCommaInPath", ",a", "t", "Commma can not be used."},
                    RefusedCase{"CommaInTag", "a", "t,u", "Commma can not be used."},
                    RefusedCase{"LeadingCommaInTag", "a", ",t", "Commma can not be used."},
                    RefusedCase{"LineBreakInPath", "a\nM", "t", "Line breaks can not be used."},
                    RefusedCase{"LineBreakInTag", "a", "t\r", "Line breaks can not be used."},
                    RefusedCase{"ParentStep", "../outside", "t", "path must stay inside the store's folder"},
                    RefusedCase{"InnerParentStep", "dir/../../outside", "t", "path must stay inside the store's folder"},
                    RefusedCase{"Journal", "toc", "t", "path must not name the store's journal"},
                    RefusedCase{"JournalSpeltAnotherWay", "./toc", "t", "path must not name the store's journal"},
                    RefusedCase{"Backup", "toc.bak", "t", "path must not name the store's journal"},
                    RefusedCase{"CompactedJournal", "toc.new", "t", "path must not name the store's journal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileSystemTest, RemoveRefusesTheJournalsFilesAndLeavesThem) {
    WriteData("a");
    Open()->Modify("a", "t", 1);
    // The reopen is what creates toc.bak; toc.new is put there by hand on the next line, as no
    // open leaves one behind.
    const auto store = Reopen();  // a backup journal stands beside the live one
    ScratchFolder::Write(Folder() / "toc.new", "1,4\n");
    for (const char* path : {"toc", "./toc", "toc.bak", "toc.new"}) EXPECT_THROW(store->Remove(path), ArgumentException) << path;
    EXPECT_EQ(Toc(), "1,4\nM,a,t,1\n");
    EXPECT_TRUE(fs::exists(Folder() / "toc.bak"));
    EXPECT_TRUE(fs::exists(Folder() / "toc.new"));
    EXPECT_EQ(store->Count(), 1);
}

TEST_F(FileSystemTest, RemoveRefusesPathsThatLeaveTheFolder) {
    // Lies beside the store's folder, so "../outside" and the absolute path both lead to it.
    const fs::path outside = scratch.Path() / "files" / "outside";
    ScratchFolder::Write(outside, "keep");
    const auto store = Open();
    // Remove also deletes files without an entry, so without this refusal the call could delete a
    // file that is not the store's.
    EXPECT_THROW(store->Remove("../outside"), ArgumentException);
    EXPECT_THROW(store->Remove(outside.string()), ArgumentException);
    EXPECT_EQ(ScratchFolder::Read(outside), "keep");
}

TEST_F(FileSystemTest, AfterDisposeOperationsFailAndCreateOpensANewStore) {
    WriteData("a");
    const auto store = Open();
    store->Modify("a", "t", 1);
    store->Dispose();
    // The second call must do nothing. Flush and Id still answer on a disposed store, while Count
    // and Modify throw.
    store->Dispose();
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->Id(), "store");
    try {
        store->Count();
        ADD_FAILURE() << "no error";
    } catch (const ObjectDisposedException& error) {
        EXPECT_EQ(error.ObjectName(), "FileSystem");
    }
    EXPECT_THROW(store->Modify("a", 1), ObjectDisposedException);
    // Disposing took the old store out of the pool, so Create builds another one, which finds
    // version 1 in the journal.
    const auto renewed = Open();
    EXPECT_NE(renewed, store);
    EXPECT_EQ(renewed->Version("a"), 1);
}

TEST_F(FileSystemTest, DisposingAStoreThatLeftThePoolLeavesTheNewerOneThere) {
    const auto old = Open();
    // Takes the store out of the pool without disposing it, so the next Open creates a second one
    // under the same id.
    FileSystem::DeleteOnPool("store");
    const auto newer = Open();
    // Must leave the pool alone, because the entry under this id now belongs to the newer store.
    old->Dispose();
    EXPECT_EQ(FileSystem::Create("store"), newer);
}

TEST_F(FileSystemTest, TheDefaultStoreAndAnEmptyIdUseTheirFolders) {
    const auto defaultStore = FileSystem::Default();
    // Not obtained through Open, so it is added by hand for TearDown to dispose.
    opened.push_back(defaultStore);
    EXPECT_EQ(defaultStore->Id(), "defaultfs");
    EXPECT_EQ(defaultStore->BasePath(), (scratch.Path() / "files" / "defaultfs").string());
    // An empty id puts the store into the root folder itself. Spaces and slashes around an id are
    // cut off, as the case of " /nested/ " shows.
    const auto root = Open("");
    EXPECT_EQ(root->BasePath(), (scratch.Path() / "files").string());
    EXPECT_EQ(Open(" /nested/ ")->BasePath(), (scratch.Path() / "files" / "nested").string());
}

TEST_F(FileSystemTest, AMainThreadCreateDoesNotWaitForAWorkerThatWaitsForTheMainThread) {
    FakeMainThread mainThread;
    std::shared_ptr<FileSystem> fromWorker;
    std::thread worker([&] { fromWorker = FileSystem::Create("shared"); });
    // Returns once the worker is blocked inside Create, waiting for the main thread. If Create
    // held a lock at that point which the next line needs, this thread would never get to
    // RunQueued and both would hang.
    mainThread.WaitUntilQueued(1);
    const auto fromMain = Open("shared");
    mainThread.RunQueued();
    worker.join();
    // The worker goes on after the main thread has made the store, and must return that one
    // instead of a second store for the same folder.
    EXPECT_EQ(fromWorker, fromMain);
}

/// In a child process: opens the store, registers a and b, then starts the record of c and dies after
/// cut bytes of it (a whole write when cut is the record's length).
void RegisterThenDie(const fs::path& folder, std::size_t cut) {
    const auto store = FileSystem::Create("store");
    store->Modify("a", "t", 1);
    store->Modify("b", "t", 2);
    const std::string record = "M,c,t,3\n";
    // A second descriptor in append mode puts the partial record behind the two that the store has
    // written itself.
    const int fd = ::open((folder / "toc").c_str(), O_WRONLY | O_APPEND);
    // A failed open or write ends the child with exit code 2 and not by signal, so the parent's
    // check of the status fails. SIGKILL can't be caught, so no destructor or Dispose gets to tidy
    // the journal.
    if (fd < 0 || ::write(fd, record.data(), cut) != static_cast<ssize_t>(cut)) ::_exit(2);
    ::kill(::getpid(), SIGKILL);
}

class FileSystemCrash : public FileSystemTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(FileSystemCrash, LosesAtMostTheOperationUnderWay) {
    WriteData("a");
    WriteData("b");
    WriteData("c");
    FileSystem::Create("store")->Dispose();  // the folder and the cached directory exist before the fork
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never returns from this call; otherwise it would go on as a second copy of the
    // test run.
    if (child == 0) RegisterThenDie(Folder(), GetParam());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure that the child died at the intended point and not earlier by an error of its own.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const auto store = Open();
    EXPECT_EQ(store->Version("a"), 1);
    EXPECT_EQ(store->Version("b"), 2);
    // The record "M,c,t,3\n" has 8 bytes. After 7 the version is already complete, but the line
    // break is missing, so the record is still dropped.
    const bool whole = GetParam() == 8;
    EXPECT_EQ(store->Contains("c"), whole);
    EXPECT_EQ(Toc(), whole ? "1,4\nM,a,t,1\nM,b,t,2\nM,c,t,3\n" : "1,4\nM,a,t,1\nM,b,t,2\n");
}

// The cuts fall before the record (0), within its fields, as in "M,c," after 4 bytes, just before
// the line break (7) and after the whole record (8).
INSTANTIATE_TEST_SUITE_P(CutAfterBytes, FileSystemCrash, testing::Values(0, 1, 2, 4, 6, 7, 8));

}  // namespace
