#pragma once
// A fresh temporary directory for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/data_file.h"

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "setpiece-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

  private:
    std::string _path;
};

// Points the record files at a scratch directory for the life of a test.
class ScratchDataDir : public ScratchDir {
  public:
    ScratchDataDir() { DataFile::Configure(DataFile::DesktopPlatform(path())); }

    // From now on nothing can be written: the records go to a folder under a regular file.
    void BlockWrites() const {
        std::ofstream(blocker()) << "not a directory";
        DataFile::Configure(DataFile::DesktopPlatform(blockedData()));
    }
    // Writes reach that same folder again.
    void UnblockWrites() const {
        std::filesystem::remove(blocker());
        std::filesystem::create_directories(blockedData());
    }
    // After the test the records point at a directory that is not there (and is not made).
    ~ScratchDataDir() {
        DataFile::Platform gone = DataFile::DesktopPlatform(path());
        gone.ownDirectory = path() + "-gone";
        DataFile::Configure(gone);
    }

  private:
    std::string blocker() const { return *this / "blocker"; }
    std::string blockedData() const { return blocker() + "/data"; }
};
