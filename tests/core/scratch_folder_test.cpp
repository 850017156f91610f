/*
 * Checks that a ScratchFolder clears leftovers in its parent directory when it is made and removes
 * its own folder when it is destroyed. The process id in a folder's name decides whether its owner
 * is gone, so the test prepares names with a finished id, a living id and no usable id.
 */
#include "core/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/scratch_dir.h"

namespace fs = std::filesystem;

// A killed process leaves its folder behind; the next one removes it, and only it.
TEST(ScratchFolder, RemovesTheFoldersOfGoneProcessesAndItsOwn) {
    ScratchDir parent;
    // A child that has exited and been waited for supplies the id of a process that no longer
    // runs.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips the exit handlers and stream buffers inherited from the test process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string gone = parent / ("sim-" + std::to_string(child) + "-AbC123");
    const std::string living = parent / ("sim-" + std::to_string(::getppid()) + "-AbC123");
    // None of these has the prefix "sim" followed by a whole number and a suffix: 12x, for one, is
    // not a number.
    const char* foreign[] = {"sim-AbC123", "sim-12x-AbC123", "other-1-AbC123", "sim-"};
    for (const std::string& dir : {gone, living}) fs::create_directories(dir + "/inside");
    for (const char* name : foreign) fs::create_directories(parent / name);

    std::string made;
    {
        ScratchFolder folder(parent.path(), "sim");
        made = folder.path();
        ASSERT_FALSE(made.empty());
        EXPECT_TRUE(fs::is_directory(made));
        EXPECT_EQ(
            fs::path(made).filename().string().rfind("sim-" + std::to_string(::getpid()) + "-", 0),
            0u);
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(living));
    for (const char* name : foreign) EXPECT_TRUE(fs::exists(parent / name)) << name;
}
