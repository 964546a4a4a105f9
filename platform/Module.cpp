/*
 * Offers module loading, the program's path, a file test and the current directory through POSIX
 * calls. Failure shows as null, FALSE or an empty text, with no further detail. A handle from
 * LoadLibrary serves GetProcAddress until FreeLibrary releases it.
 */
#include "Module.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

HMODULE LoadLibrary(const char* path) {
    // dlopen(nullptr) would hand back the main program.
    if (!path || !*path) return nullptr;
    // RTLD_NOW makes an unresolved symbol fail here and not at a later call; RTLD_LOCAL keeps the
    // module's symbols from resolving those of modules loaded later.
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(HMODULE module, const char* name) {
    // dlsym(nullptr, ...) searches the global scope; never do that here.
    if (!module || !name) return nullptr;
    return dlsym(module, name);
}

BOOL FreeLibrary(HMODULE module) {
    if (!module) return FALSE;
    return dlclose(module) == 0 ? TRUE : FALSE;
}

static CString& ProgramPathOverride() {
    static CString path;
    return path;
}

// An empty path removes the override.
void AfxSetProgramPath(const CString& path) { ProgramPathOverride() = path; }

CString GetModuleFileName() {
    if (!ProgramPathOverride().IsEmpty()) return ProgramPathOverride();
    // readlink does not say when it truncated, so grow until the result fits with room to spare.
    std::string buf(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return CString();
        // A completely full buffer may be truncated: 256 bytes in 256 means another try with 512.
        if (size_t(n) < buf.size()) {
            buf.resize(size_t(n));
            return CString(std::move(buf));
        }
        buf.resize(buf.size() * 2);
    }
}

BOOL FileExists(const char* path) {
    struct stat st;
    if (!path || !*path || stat(path, &st) != 0) return FALSE;
    // stat follows links, so a link to a regular file counts, while a folder does not.
    return S_ISREG(st.st_mode) ? TRUE : FALSE;
}

BOOL SetCurrentDirectory(const char* path) {
    if (!path || !*path) return FALSE;
    // Changes how relative paths resolve for the whole process.
    return chdir(path) == 0 ? TRUE : FALSE;
}

CString GetCurrentDirectory() {
    std::string buf(256, '\0');
    for (;;) {
        if (getcwd(buf.data(), buf.size())) {
            // Cuts the unused rest of the buffer at the terminator getcwd wrote.
            buf.resize(buf.find('\0'));
            return CString(std::move(buf));
        }
        // Only ERANGE means the buffer was too small; for other errors growing it would not help.
        if (errno != ERANGE) return CString();
        buf.resize(buf.size() * 2);
    }
}
