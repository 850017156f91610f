/*
 * Replaces and reads whole files through POSIX calls. A write syncs and closes its temporary file
 * before the rename, then syncs the directory so that the new name lasts as well. Errors up to the
 * rename remove the temporary and leave the old file alone. A read checks its size limit twice,
 * against the reported size and again as the bytes arrive.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// Reads errno, so call it straight after the failed call, before anything else can change it.
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string TooLarge(const std::string& path, uint64_t size) {
    return "not read " + path + ": " + std::to_string(size) + " bytes, more than the " +
           std::to_string(kMaxReadBytes) + " a record file may hold";
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the bytes; the loop carries on from done, and an interrupted
        // call is simply repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Best effort: the new file is already in place by now, so a failure here is not reported.
void SyncDirectory(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Status::Error(ErrnoText("cannot create", temp));
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        // The message is built before close and unlink, since either may overwrite errno.
        Status error = Status::Error(ErrnoText("cannot write", temp));
        ::close(fd);
        ::unlink(temp.c_str());
        return error;
    }
    // Some file systems report a write error only on close, so the old file is not replaced until
    // this succeeds.
    if (::close(fd) != 0) {
        Status error = Status::Error(ErrnoText("cannot write", temp));
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Status error = Status::Error(ErrnoText("cannot replace", path));
        ::unlink(temp.c_str());
        return error;
    }
    SyncDirectory(path);
    return Status::Ok();
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = ErrnoText("cannot open", path);
        return std::nullopt;
    }
    struct stat info {};
    // When fstat fails, the check inside the read loop still enforces the limit.
    if (::fstat(fd, &info) == 0 && info.st_size > off_t(kMaxReadBytes)) {
        if (error) *error = TooLarge(path, uint64_t(info.st_size));
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = ErrnoText("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + size_t(n) > kMaxReadBytes) {
            if (error) *error = TooLarge(path, bytes.size() + size_t(n));
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}
