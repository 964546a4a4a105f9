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

} // namespace

bool ReplaceFileContents(const CString& path, const void* data, size_t size) {
    std::string target = FollowLinks(path.str());
    if (target.empty()) return false;
    struct stat old;
    bool exists = stat(target.c_str(), &old) == 0;
    // Refused as opening the file for writing would refuse it.
    if (exists && access(target.c_str(), W_OK) != 0) return false;
    std::string folder = target.substr(0, target.rfind('/') + 1);
    std::string stem = folder + "." + target.substr(folder.size()) + "." + std::to_string(getpid());
    std::string temp;
    int fd = -1;
    for (int i = 0; fd < 0 && i < 100; ++i) {
        temp = stem + "-" + std::to_string(i) + ".tmp";
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    if (exists) {
        // The group first: changing it may clear the set-id bits. Outside the user's groups
        // the new file keeps the folder's default group.
        if (fchown(fd, uid_t(-1), old.st_gid) != 0 && errno != EPERM) ok = false;
        ok = ok && fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd, data, size);
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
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
