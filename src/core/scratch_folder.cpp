#include "core/scratch_folder.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The process id in a folder name prefix-PID-XXXXXX, or 0 when the name is not one of ours.
pid_t OwnerOf(const std::string& name, const std::string& prefix) {
    // The prefix and "-", the id's digits, "-" and the six characters mkdtemp chose.
    const std::string head = prefix + "-";
    if (name.size() < head.size() + 8 || name.compare(0, head.size(), head) != 0) return 0;
    const size_t dash = name.size() - 7;
    if (name[dash] != '-') return 0;
    pid_t pid = 0;
    const char* first = name.data() + head.size();
    const char* last = name.data() + dash;
    auto [end, ec] = std::from_chars(first, last, pid);
    return ec == std::errc() && end == last && pid > 0 ? pid : 0;
}

bool IsGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& parent, const std::string& prefix) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        const pid_t owner = OwnerOf(entry.path().filename().string(), prefix);
        if (owner != 0 && owner != ::getpid() && IsGone(owner)) fs::remove_all(entry.path(), ec);
    }
    std::string pattern =
        (fs::path(parent) / (prefix + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!_path.empty()) fs::remove_all(_path, ec);
}
