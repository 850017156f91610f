/*
 * Checks where records are stored, how saving and loading behave when directories or files are
 * bad, and how bundled resources are found. The storage tests lay out a scratch tree, point
 * DataFile at it with Configure and compare return values, files on disk and captured log lines.
 * The configuration and the resource search roots are shared by the whole process, so a test that
 * depends on them sets its own first.
 */
#include "core/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "competition/fm_game_data.h"
#include "core/settings.h"
#include "support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

const char* kId = "com.setpiece.game";

// Everything hangs below the scratch root, so the phone's usual absolute locations become
// root/data/data/... and root/storage/...; root/own is the directory the platform itself offers
// and comes last in the list of candidates.
DataFile::Platform Phone(const ScratchDir& root) {
    return {true, root.path(), kId, root / "own"};
}

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened reads as an empty
// string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(DataFilePhone, UnwritableAndroidDataFallsBackToDataData) {
    ScratchDir root;
    const std::string androidFiles =
        root / ("storage/emulated/0/Android/data/" + std::string(kId) + "/files");
    // Only the parent is made, because the link on the next line needs the name "files" to be
    // free.
    fs::create_directories(fs::path(androidFiles).parent_path());
    // Not even root can create a file in /proc, so this stands for an unwritable directory.
    fs::create_directory_symlink("/proc", androidFiles);
    // The package directory exists but its "files" directory does not. Choosing the path has to
    // create it, which the "creating directory" count below confirms.
    fs::create_directories(root / "data/data/" + kId);
    fs::create_directories(root / "own");

    // Capturing starts before Configure, so the messages are counted whether they are logged there
    // or when a path is first asked for.
    engine::log::Capture log;
    DataFile::Configure(Phone(root));
    const std::string dataData = root / ("data/data/" + std::string(kId) + "/files");
    EXPECT_EQ(DataFile::persistentDataPathInternal(), dataData);
    // /storage exists, so the first external candidate is created.
    EXPECT_EQ(DataFile::persistentDataPathExternal(), root / "storage/sdcard0");
    // The order matters: internal, then external, then the platform's own directory is also the
    // order in which saving looks for a place.
    EXPECT_EQ(DataFile::persistentDataPaths(),
              (std::vector<std::string>{dataData, root / "storage/sdcard0", root / "own"}));
    EXPECT_EQ(log.Count("persistent data path not writable: " + androidFiles), 1);
    EXPECT_EQ(log.Count("creating directory: " + dataData), 1);

    // Built once: later calls test nothing again.
    (void)DataFile::persistentDataPath();
    EXPECT_EQ(log.Count("persistent data path not writable"), 1);
}

TEST(DataFilePhone, MissingParentsGiveOnlyThePlatformDirectory) {
    ScratchDir root;
    fs::create_directories(root / "own");
    DataFile::Configure(Phone(root));
    // A candidate whose parent directories are missing is dropped, not created, so neither
    // data/data nor storage appears under the root.
    EXPECT_EQ(DataFile::persistentDataPaths(), std::vector<std::string>{root / "own"});
    EXPECT_EQ(DataFile::persistentDataPathInternal(), "");
}

TEST(DataFileSaveData, UsesTheExistingCopyThenFallsBack) {
    ScratchDir root;
    fs::create_directories(root / "data/data/" + std::string(kId));
    fs::create_directories(root / "storage/sdcard0");
    fs::create_directories(root / "own");
    DataFile::Configure(Phone(root));
    const auto& paths = DataFile::persistentDataPaths();
    // An ASSERT, since the lines below index the list: 0 is data/data/<id>/files, 1 is
    // storage/sdcard0 and 2 is own.
    ASSERT_EQ(paths.size(), 3u);

    // An existing copy in the second directory is the one rewritten.
    std::ofstream(paths[1] + "/blob") << "old";
    ASSERT_TRUE(DataFile::SaveData("blob", Bytes("new")));
    EXPECT_EQ(Read(paths[1] + "/blob"), "new");
    EXPECT_FALSE(fs::exists(paths[0] + "/blob"));

    // A subdirectory that does not exist yet is created in the first candidate.
    ASSERT_TRUE(DataFile::SaveData("sub/dir/blob", Bytes("x")));
    EXPECT_EQ(Read(paths[0] + "/sub/dir/blob"), "x");
    EXPECT_EQ(DataFile::GetPersistentFile("sub/dir/blob"), paths[0] + "/sub/dir/blob");
    // An empty name and a name found in no directory give the same answer, an empty string, so a
    // caller has one value to test for.
    EXPECT_EQ(DataFile::GetPersistentFile(""), "");
    EXPECT_EQ(DataFile::GetPersistentFile("absent"), "");
}

TEST(DataFileSaveData, EveryDirectoryFailingIsReported) {
    ScratchDir root;
    // With the phone flag off, own is the only candidate, which is why a single "couldn't save
    // data to" line is expected below.
    DataFile::Configure({false, "", kId, root / "own"});
    fs::create_directories(root / "own");
    // A directory where the file should be makes the write fail everywhere.
    fs::create_directories(root / "own/blob");
    engine::log::Capture log;
    EXPECT_FALSE(DataFile::SaveData("blob", Bytes("x"), 0));
    EXPECT_EQ(log.Count("couldn't save data to: " + root / "own/blob"), 1);
    EXPECT_EQ(log.Count("couldn't save data to any persistent data path"), 1);
}

TEST(DataFileRecords, StringsExistenceAndDeletion) {
    ScratchDataDir dir;
    EXPECT_EQ(DataFile::LoadString("note"), "");
    ASSERT_TRUE(DataFile::SaveString("note", "a longer first text").ok());
    // The second save must replace the file, not write over its start: 19 characters become 5, and
    // the file ends as six bytes with the newline. LoadString gives the text back without that
    // newline.
    ASSERT_TRUE(DataFile::SaveString("note", "short").ok());
    EXPECT_EQ(DataFile::LoadString("note"), "short");
    EXPECT_EQ(Read(dir / "note"), "short\n");
    EXPECT_TRUE(DataFile::Exists("note"));
    DataFile::DeleteFile("note");
    EXPECT_FALSE(DataFile::Exists("note"));
    // Deleting a name that does not exist has to pass quietly; an exception here would fail the
    // test.
    DataFile::DeleteFile("never-there");
}

TEST(DataFileRecords, NoDirectoryMakesSavesFailAndLoadsEmpty) {
    // An empty directory leaves no candidate at all. Saving then reports a failure with a text,
    // while loading gives the same null as for a missing record.
    DataFile::Configure({false, "", kId, ""});
    EXPECT_EQ(DataFile::persistentDataPath(), "");
    Settings settings;
    Status saved = DataFile::SaveClass("settings", settings);
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(saved.message().empty());
    EXPECT_EQ(DataFile::LoadClass<Settings>("settings"), nullptr);
}

TEST(DataFileRecords, DamagedOrForeignFilesLoadAsAbsent) {
    ScratchDataDir dir;
    ASSERT_TRUE(DataFile::SaveClass("settings", Settings()).ok());
    {
        // The block ends this capture before the next begins. A readable file of another class
        // gives null without an error line, unlike the cut file below.
        engine::log::Capture log;
        EXPECT_EQ(DataFile::LoadClass<FMGameData>("settings"), nullptr);  // another class
        EXPECT_EQ(log.Count("LoadClass() Error!"), 0);
    }
    std::string bytes = Read(dir / "settings");
    // Opening for output empties the file first, so just the first half of the record is left and
    // decoding it must fail.
    std::ofstream(dir / "settings", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    engine::log::Capture log;
    EXPECT_EQ(DataFile::LoadClass<Settings>("settings"), nullptr);
    EXPECT_EQ(log.Count("LoadClass() Error! : "), 1);
}

// A valid save padded with zeros still reads up to the limit; beyond it nothing is read. The
// padding is sparse, so the file takes no room.
TEST(DataFileRecords, FilesBeyondTheSizeLimitAreRefusedUnread) {
    ScratchDataDir dir;
    Settings settings;
    settings.bannerShowCount = 5;
    ASSERT_TRUE(DataFile::SaveClass("settings", settings).ok());
    ASSERT_TRUE(DataFile::SaveString("note", "first line").ok());
    for (const char* name : {"settings", "note"}) {
        // Growing a file this way fills it with zeros. At exactly the limit both still load: the
        // record is complete before the padding, and the text ends at its newline.
        fs::resize_file(dir / name, kMaxReadBytes);
    }
    auto atLimit = DataFile::LoadClass<Settings>("settings");
    ASSERT_NE(atLimit, nullptr);
    EXPECT_EQ(atLimit->bannerShowCount, 5);
    EXPECT_EQ(DataFile::LoadString("note"), "first line");

    for (const char* name : {"settings", "note"}) {
        // One byte more, 4194305, is refused for both files, hence the count of 2 below; the path
        // appears once for each file.
        fs::resize_file(dir / name, kMaxReadBytes + 1);
    }
    engine::log::Capture log;
    EXPECT_EQ(DataFile::LoadClass<Settings>("settings"), nullptr);
    EXPECT_EQ(DataFile::LoadString("note"), "");
    EXPECT_EQ(log.Count("bytes, more than the 4194304 a record file may hold"), 2);
    EXPECT_EQ(log.Count(dir / "settings"), 1);
}

// The directory is made by the first save, not by reading; our own leftovers of a killed write
// go when storage is first used, and nothing else in the folder is touched.
TEST(DataFileRecords, StorageIsMadeBySavingAndSweptOfStaleTemporaries) {
    ScratchDir root;
    const std::string data = root / "data";
    DataFile::Configure(DataFile::DesktopPlatform(data));
    // The loads come before any save, so the check that the directory is still absent covers
    // reading alone.
    EXPECT_EQ(DataFile::LoadClass<Settings>("settings"), nullptr);
    EXPECT_EQ(DataFile::LoadString("note"), "");
    EXPECT_FALSE(fs::exists(data));
    ASSERT_TRUE(DataFile::SaveString("note", "kept").ok());
    EXPECT_TRUE(fs::is_directory(data));

    const char* stale[] = {"settings.tmp", "game_3.tmp",  "game_12_2.tmp",
                           "game_fm.tmp",  "game_hs.tmp", ".probe-40213"};
    // Near misses that must survive: game_x has no number, game_3_3 has a second number the sweep
    // does not take, .probe- lacks digits and game_3.tmp.bak does not end in .tmp. The plain names
    // are records themselves.
    const char* foreign[] = {"notes.tmp", "game_x.tmp", "game_3_3.tmp",  "game_3",
                             "settings",  ".probe-",    "game_3.tmp.bak"};
    for (const char* name : stale) std::ofstream(data + "/" + name) << "x";
    for (const char* name : foreign) std::ofstream(data + "/" + name) << "x";
    // Storage was already used above, so it is configured again to make the next load a first use,
    // which runs the sweep over the planted files.
    DataFile::Configure(DataFile::DesktopPlatform(data));
    EXPECT_EQ(DataFile::LoadString("note"), "kept");
    for (const char* name : stale) EXPECT_FALSE(fs::exists(data + "/" + name)) << name;
    for (const char* name : foreign) EXPECT_TRUE(fs::exists(data + "/" + name)) << name;
    // Puts an empty platform in place, so the scratch path does not stay configured for later
    // tests.
    DataFile::Configure({});
}

TEST(Resources, PathsCannotLeaveTheSearchRoots) {
    // Rejection goes by the parts of the path. Even a//b and a/./b, which would stay inside a
    // root, are refused, as are absolute paths and backslashes.
    for (const char* bad : {"", "/etc/passwd", "../secret", "a/../../b", "a//b", "a/./b", "a\\b"}) {
        EXPECT_FALSE(engine::resources::IsSafePath(bad)) << bad;
    }
    EXPECT_TRUE(engine::resources::IsSafePath("datas/teams"));
    engine::log::Capture log;
    EXPECT_FALSE(DataFile::LoadResText("datas/no-such-table").has_value());
    EXPECT_EQ(log.Count("datas/no-such-table: not found"), 1);
    EXPECT_EQ(DataFile::LoadResTexture("no-such-family/x"), nullptr);
    EXPECT_EQ(DataFile::LoadResObj("objects/no-such-template"), nullptr);
}

TEST(Resources, DamagedJsonNamesTheFile) {
    ScratchDir root;
    fs::create_directories(root / "datas");
    // The comma before the closing brace is what makes this invalid JSON.
    std::ofstream(root / "datas/broken.json") << "[{\"id\": 1,}";
    // A copy, because SetSearchRoots replaces the shared list. The checks in between are EXPECTs,
    // which do not leave the test early, so the roots are put back even when one fails.
    auto roots = engine::resources::SearchRoots();
    engine::resources::SetSearchRoots({root.path()});
    engine::log::Capture log;
    EXPECT_FALSE(DataFile::LoadResJSon("datas/broken").has_value());
    EXPECT_EQ(log.Count("datas/broken: not valid JSON"), 1);
    engine::resources::SetSearchRoots(roots);
}
