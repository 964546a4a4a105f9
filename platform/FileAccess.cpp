#include "FileAccess.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The path with symbolic links in its last part followed, a relative link from its own
// folder; empty when the links go round.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char buf[PATH_MAX];
        ssize_t n = readlink(path.c_str(), buf, sizeof buf);
        if (n <= 0 || size_t(n) == sizeof buf) return std::string();
        std::string target(buf, size_t(n));
        if (target[0] != '/') target = path.substr(0, path.rfind('/') + 1) + target;
        path = target;
    }
    return std::string();
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool ReadAll(int fd, std::string& out) {
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buf, size_t(n));
    }
}

void Step(const char* name) {
    if (ReplaceFileSeams().step) ReplaceFileSeams().step(name);
}

enum class Temp { Done, Failed, NotCreated };

// NotCreated when the user may not create, remove or replace a file in the folder; Failed otherwise.
Temp Refused() { return errno == EACCES || errno == EPERM ? Temp::NotCreated : Temp::Failed; }

// Writes the new contents to a file beside the target and renames it over the target. The file
// is unnamed while it is written where the file system allows it, so a killed save leaves
// nothing; it takes tempName only for the rename. A named one (the fallback) keeps that name
// from the start, and the next save of the target removes what a killed save left there.
Temp ReplaceThroughTemp(const std::string& target, const struct stat* old, const std::string& tempName,
                        const void* data, size_t size, bool unnamed) {
    if (unlink(tempName.c_str()) != 0 && errno != ENOENT) return Refused();
    int fd = -1;
    if (unnamed) {
        std::string folder = target.substr(0, target.rfind('/') + 1);
        fd = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        unnamed = fd >= 0;
    }
    if (fd < 0) fd = open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Refused();
    Step("created");
    bool ok = true;
    if (old) {
        // The group first: changing it may clear the set-id bits. Outside the user's groups
        // the new file keeps the folder's default group.
        if (fchown(fd, uid_t(-1), old->st_gid) != 0 && errno != EPERM) ok = false;
        ok = ok && fchmod(fd, old->st_mode & 07777) == 0;
    }
    Step("chmod");
    ok = ok && WriteAll(fd, data, size) && fsync(fd) == 0;
    Step("written");
    struct stat mine {};
    ok = fstat(fd, &mine) == 0 && ok;
    if (ok && unnamed) {
        std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempName.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            // No /proc, or a file system that cannot give it a name: a named one instead.
            close(fd);
            return ReplaceThroughTemp(target, old, tempName, data, size, false);
        }
        Step("linked");
    }
    ok = close(fd) == 0 && ok;
    // Another save of the same file may have taken the name since.
    struct stat named {};
    bool ours = stat(tempName.c_str(), &named) == 0 && named.st_dev == mine.st_dev && named.st_ino == mine.st_ino;
    if (ok && ours && rename(tempName.c_str(), target.c_str()) == 0) {
        Step("replaced");
        return Temp::Done;
    }
    int error = errno;
    if (ours) unlink(tempName.c_str());
    errno = error;
    // A sticky folder does not let the user replace another user's file.
    return ok && ours && old ? Refused() : Temp::Failed;
}

// Overwrites the file itself; on a failed write the old contents are put back.
bool ReplaceInPlace(const std::string& target, const void* data, size_t size) {
    int fd = open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    std::string old;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadAll(fd, old)) {
        close(fd);
        return false;
    }
    bool ok = lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, data, size) && ftruncate(fd, off_t(size)) == 0 &&
              fsync(fd) == 0;
    if (!ok && lseek(fd, 0, SEEK_SET) == 0) {
        WriteAll(fd, old.data(), old.size());
        ftruncate(fd, off_t(old.size()));
        fsync(fd);
    }
    return close(fd) == 0 && ok;
}

} // namespace

ReplaceFileTestSeams& ReplaceFileSeams() {
    static ReplaceFileTestSeams seams;
    return seams;
}

bool ReplaceFileContents(const CString& path, const void* data, size_t size) {
    std::string target = FollowLinks(path.str());
    if (target.empty()) return false;
    struct stat old;
    bool exists = stat(target.c_str(), &old) == 0;
    // Refused as opening the file for writing would refuse it.
    if (exists && access(target.c_str(), W_OK) != 0) return false;
    size_t slash = target.rfind('/') + 1;
    std::string tempName = target.substr(0, slash) + "." + target.substr(slash) + ".setwise.tmp";
    switch (ReplaceThroughTemp(target, exists ? &old : nullptr, tempName, data, size, !ReplaceFileSeams().refuseUnnamed)) {
    case Temp::Done: return true;
    case Temp::Failed: return false;
    case Temp::NotCreated: break;
    }
    // A folder the user may not write (or replace the file in): as the desktop's own editors
    // do, the file is written where it is.
    return exists && ReplaceInPlace(target, data, size);
}

FILE* OpenRegularFile(const CString& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    // Not blocking should the path have become a pipe since.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
}
