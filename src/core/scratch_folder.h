#pragma once
// A folder of our own for one process, named prefix-PID-XXXXXX under a parent folder and removed
// with everything in it when the process ends. A process that was killed cannot remove its
// folder, so making one first removes those of earlier processes that are gone.

#include <string>

class ScratchFolder {
  public:
    ScratchFolder(const std::string& parent, const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // "" when the folder could not be made.
    const std::string& path() const { return _path; }

  private:
    std::string _path;
};
