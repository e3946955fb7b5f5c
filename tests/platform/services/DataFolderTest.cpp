/*
 * Runs a folder-backed file store against a real directory and checks round trips, refused names,
 * failed writes and leftovers of an interrupted save. Each fixture test gets its own temporary
 * root, opens a store on or below it, and compares the store's answers with what is on disk.
 * Failures are provoked for real: a file size limit, a directory in the target's place, a deleted
 * folder. The last two tests need no root: one drives the in-memory store, the other sets
 * environment variables to check the default path.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/World.h"
#include "platform/services/DataFolder.h"
#include "platform/services/ScopedEnv.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zonko-folder-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so the pattern has to be a writable
        // string, and root can be set only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    // Every entry of the folder, dot-files included.
    std::vector<std::string> Entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order; sorting lets tests compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
};

// Makes writes beyond `bytes` fail with EFBIG, as a full disk would, for the guard's lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process. It must be ignored before the limit is lowered, so
        // that an oversized write returns an error instead.
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_old);
        rlimit limited = _old;
        // Only the soft limit drops. The hard limit stays, which lets the destructor raise the
        // soft one again without privileges.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse order, so the signal is still ignored for as long as the low limit holds.
    // Both settings belong to the whole process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _old{};
    void (*_oldHandler)(int) = nullptr;
};

TEST_F(DataFolderTest, CreatesNestedFolderAndRoundTripsFiles) {
    FileDataFolder folder(root / "a" / "b");
    ASSERT_TRUE(folder.ok());
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));

    EXPECT_FALSE(folder.Read("save.json").has_value());
    EXPECT_FALSE(folder.Exists("save.json"));
    ASSERT_TRUE(folder.Write("save.json", "{\"lives\":10}"));
    // The explicit length keeps the zero byte: 4 + 1 + 3 = 8 characters. Without it the string
    // would end at "line".
    ASSERT_TRUE(folder.Write("notes.txt", std::string("line\0two", 8)));
    EXPECT_EQ(folder.Read("save.json"), "{\"lives\":10}");
    EXPECT_EQ(folder.Read("notes.txt"), std::string("line\0two", 8));
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"notes.txt", "save.json"}));

    // An empty file is still a file: it reads as an empty string, where a missing one gives no
    // value.
    ASSERT_TRUE(folder.Write("save.json", ""));
    EXPECT_EQ(folder.Read("save.json"), "");
    EXPECT_TRUE(folder.Remove("save.json"));
    EXPECT_FALSE(folder.Remove("save.json"));
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"notes.txt"}));
    // Looks at the disk itself, so a temporary file left behind by a write would show up here.
    EXPECT_EQ(Entries(folder.path()), (std::vector<std::string>{"notes.txt"}));
}

TEST_F(DataFolderTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    FileDataFolder folder(root);
    ASSERT_TRUE(folder.Write("save.json", "old"));
    const std::string big(64 * 1024, 'x');
    {
        // The text is 65536 bytes against a limit of 1024, so the write cannot complete. The block
        // ends the limit before the same text is written again below.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(folder.Write("save.json", big));
    }
    EXPECT_EQ(folder.Read("save.json"), "old");
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"save.json"}));
    EXPECT_TRUE(folder.Write("save.json", big));
    EXPECT_EQ(folder.Read("save.json")->size(), big.size());
}

TEST_F(DataFolderTest, AFailedRenameRemovesTheTemporaryFile) {
    FileDataFolder folder(root);
    // A file cannot be renamed over a directory, so the failure comes at the last step, once the
    // new text is already in a temporary file.
    fs::create_directory(root / "taken");  // a directory where the file should go
    EXPECT_FALSE(folder.Write("taken", "text"));
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"taken"}));
    // A directory is not a stored file: Exists, Read and List all pass over it.
    EXPECT_FALSE(folder.Exists("taken"));
    EXPECT_FALSE(folder.Read("taken").has_value());
    EXPECT_TRUE(folder.List().empty());
}

TEST_F(DataFolderTest, AVanishedFolderFailsWritesWithoutThrowing) {
    FileDataFolder folder(root / "gone");
    // Opening the store created the folder; it is still empty, so a plain remove is enough.
    fs::remove(root / "gone");
    EXPECT_FALSE(folder.Write("save.json", "x"));
    EXPECT_TRUE(folder.List().empty());
}

// A full or read-only disk fails every save: one line, not one per save.
TEST_F(DataFolderTest, AFailingWriteIsSaidOnceAndAgainOnlyWhenItChanges) {
    World world;
    std::vector<std::string> lines;
    world.SetDiagnosticSink([&lines](Severity, std::string_view line) { lines.emplace_back(line); });
    FileDataFolder folder(root / "data");
    fs::create_directory(root / "data" / "save.json");  // every rename over it fails the same way
    for (int save = 0; save < 50; ++save) EXPECT_FALSE(folder.Write("save.json", "x"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot write"), std::string::npos) << lines[0];
    fs::remove(root / "data" / "save.json");
    EXPECT_TRUE(folder.Write("save.json", "x"));
    // A second success in a row adds no line; only the first one after a failure is announced.
    EXPECT_TRUE(folder.Write("save.json", "y"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("is written again"), std::string::npos) << lines[1];
    fs::remove(root / "data" / "save.json");
    fs::create_directory(root / "data" / "save.json");
    EXPECT_FALSE(folder.Write("save.json", "x"));
    fs::remove_all(root / "data");  // now it fails another way
    EXPECT_FALSE(folder.Write("save.json", "x"));
    EXPECT_FALSE(folder.Write("save.json", "x"));
    // One line for the first failures, one for the recovery, one for the blocked rename after it
    // and one for the missing folder. The repeated last write adds none.
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(DataFolderTest, AFolderPathThatIsAFileIsReportedNotOk) {
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // store opens.
    std::ofstream(root / "file") << "x";
    FileDataFolder folder(root / "file");
    EXPECT_FALSE(folder.ok());
    EXPECT_FALSE(folder.Write("save.json", "x"));
}

TEST_F(DataFolderTest, LeftoverTemporaryFilesAreRemovedAndNeverListed) {
    std::ofstream(root / ".save.json.Ab12Cd") << "half a save";
    std::ofstream(root / "save.json") << "whole";
    FileDataFolder folder(root);
    // Nothing but the constructor has run, so opening the store is what clears the leftover.
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"save.json"}));
    EXPECT_EQ(folder.Read("save.json"), "whole");
}

TEST_F(DataFolderTest, NamesThatLeaveTheFolderOrHideAreRefused) {
    FileDataFolder folder(root / "data");
    for (std::string_view name : std::initializer_list<std::string_view>{"", ".hidden", "..", "../escape.txt", "sub/file.txt", std::string_view("a\0b", 3)} ) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(IDataFolder::IsValidName(name));
        EXPECT_FALSE(folder.Write(name, "x"));
        EXPECT_FALSE(folder.Read(name).has_value());
        EXPECT_FALSE(folder.Exists(name));
    }
    // The store sits one level down in "data", so "../escape.txt" would have landed here.
    EXPECT_FALSE(fs::exists(root / "escape.txt"));
    EXPECT_TRUE(IDataFolder::IsValidName("save.json"));
    EXPECT_TRUE(IDataFolder::IsValidName("a..b"));
}

TEST(MemoryDataFolder, BehavesLikeAFolderAndCanSimulateAFullDisk) {
    MemoryDataFolder folder;
    EXPECT_TRUE(folder.Write("b", "2"));
    EXPECT_TRUE(folder.Write("a", "1"));
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"a", "b"}));
    folder.failWrites = true;
    EXPECT_FALSE(folder.Write("a", "changed"));
    EXPECT_EQ(folder.Read("a"), "1");
    // Only the two successful writes count; the refused one does not.
    EXPECT_EQ(folder.writeCount(), 2);
    EXPECT_TRUE(folder.Remove("a"));
    EXPECT_FALSE(folder.Exists("a"));
    EXPECT_FALSE(folder.Write(".tmp", "x"));
}

TEST(DefaultDataFolderPath, FollowsXdgDataHomeThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv home("HOME", "/home/kim");
        EXPECT_EQ(DefaultDataFolderPath("zonko"), fs::path("/xdg/data/zonko"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");  // the XDG rules ignore relative paths
        ScopedEnv home("HOME", "/home/kim");
        EXPECT_EQ(DefaultDataFolderPath("zonko"), fs::path("/home/kim/.local/share/zonko"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        // With neither variable to go by, the result is a bare relative path, which depends on the
        // working directory.
        EXPECT_EQ(DefaultDataFolderPath("zonko"), fs::path("zonko"));
    }
}

}  // namespace
