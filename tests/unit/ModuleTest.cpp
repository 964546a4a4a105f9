/*
 * Exercises library loading, symbol lookup, file checks and the current directory against real
 * shared objects and real files. The test modules come from paths in the TEST_MODULE_ macros, and
 * raw dlopen and dlsym calls stand beside the wrappers to show loader state that the wrappers do
 * not report. Mapped modules and the current directory belong to the whole process, so a test has
 * to free what it loads and go back to where it started. LoadTwiceNeedsTwoFrees depends on this:
 * it begins by requiring that its module is not mapped.
 */
#include "Module.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

typedef int (*EntryFn)();
typedef const char* (*NameFn)();

// A fresh folder, removed again with everything in it.
struct TempDir {
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "setwise-module-XXXXXX").string();
        // mkdtemp writes the generated name over the X characters, so it needs the string's own
        // writable buffer. On failure the path stays empty, which callers check first. Links are
        // resolved because the directory test compares this path as text with the one the system
        // reports.
        path = mkdtemp(tmpl.data()) ? fs::canonical(tmpl) : fs::path();
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor.
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// TRUE while the module is still mapped in the process; does not keep it mapped.
bool IsLoaded(const char* path) {
    // RTLD_NOLOAD gives a handle only for a module that is already mapped, but that handle still
    // counts as one more reference, hence the dlclose.
    void* h = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

}  // namespace

TEST(Module, LoadsByPathAndCallsEntry) {
    HMODULE h = LoadLibrary(TEST_MODULE_WITH_ENTRY);
    ASSERT_NE(h, nullptr) << dlerror();
    auto entry = reinterpret_cast<EntryFn>(GetProcAddress(h, "TestEntry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), 42);
    EXPECT_EQ(FreeLibrary(h), TRUE);
}

TEST(Module, LooksUpSymbolsInTheGivenModuleOnly) {
    HMODULE with = LoadLibrary(TEST_MODULE_WITH_ENTRY);
    HMODULE without = LoadLibrary(TEST_MODULE_WITHOUT_ENTRY);
    ASSERT_NE(with, nullptr);
    ASSERT_NE(without, nullptr);

    // Lookup is case-sensitive, so "testentry" is not found, and an empty or null name gives null
    // like an unknown one.
    struct Case {
        HMODULE module;
        const char* symbol;
        bool found;
    } cases[] = {
        {with, "TestEntry", true},       {with, "ModuleName", true},     {with, "NoSuchEntry", false},
        {without, "TestEntry", false},   {without, "ModuleName", true},  {without, "", false},
        {with, "testentry", false},      {with, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol ? c.symbol : "(null)");
        EXPECT_EQ(GetProcAddress(c.module, c.symbol) != nullptr, c.found);
    }

    // Both export ModuleName; each handle gives its own.
    auto withName = reinterpret_cast<NameFn>(GetProcAddress(with, "ModuleName"));
    auto withoutName = reinterpret_cast<NameFn>(GetProcAddress(without, "ModuleName"));
    ASSERT_NE(withName, nullptr);
    ASSERT_NE(withoutName, nullptr);
    EXPECT_STREQ(withName(), "with entry");
    EXPECT_STREQ(withoutName(), "without entry");

    EXPECT_EQ(FreeLibrary(without), TRUE);
    EXPECT_EQ(FreeLibrary(with), TRUE);
}

TEST(Module, KeepsModuleSymbolsOutOfTheGlobalScope) {
    HMODULE h = LoadLibrary(TEST_MODULE_WITH_ENTRY);
    ASSERT_NE(h, nullptr);
    // Every family module exports the same entry names; none may be visible to the others.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "TestEntry"), nullptr);
    EXPECT_EQ(FreeLibrary(h), TRUE);
}

TEST(Module, RefusesModuleWithUnresolvedSymbols) {
    // Deferred binding would accept this module and fail only when the entry is called.
    void* lazy = dlopen(TEST_MODULE_UNRESOLVED, RTLD_LAZY | RTLD_LOCAL);
    // Proves that the file exists and is otherwise loadable, so the null from LoadLibrary below
    // can be put down to the unresolved symbol.
    ASSERT_NE(lazy, nullptr) << "the test module should load with deferred binding";
    // Released first so that LoadLibrary does not meet a copy this test still holds.
    dlclose(lazy);

    EXPECT_EQ(LoadLibrary(TEST_MODULE_UNRESOLVED), nullptr);
}

TEST(Module, LoadFailuresGiveNull) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    std::string notElf = (dir.path / "libnot_a_module.so").string();
    std::ofstream(notElf) << "not a shared object\n";
    std::string missing = (dir.path / "libmissing.so").string();
    std::string folder = dir.path.string();

    // dlopen itself answers a null path with a handle for the main program, so null has to be
    // refused before it gets there.
    const char* paths[] = {missing.c_str(), notElf.c_str(), folder.c_str(), "", nullptr};
    for (const char* p : paths) {
        SCOPED_TRACE(p ? p : "(null)");
        HMODULE h = LoadLibrary(p);
        EXPECT_EQ(h, nullptr);
        // After an unexpected success the module is still released, so one failure does not
        // disturb later tests.
        if (h) FreeLibrary(h);
    }
}

TEST(Module, NullHandleFindsNothing) {
    // A null handle must not fall through to the global scope, where malloc is always found.
    EXPECT_EQ(GetProcAddress(nullptr, "malloc"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "TestEntry"), nullptr);
    EXPECT_EQ(FreeLibrary(nullptr), FALSE);
}

TEST(Module, LoadTwiceNeedsTwoFrees) {
    ASSERT_FALSE(IsLoaded(TEST_MODULE_WITH_ENTRY));
    HMODULE first = LoadLibrary(TEST_MODULE_WITH_ENTRY);
    HMODULE second = LoadLibrary(TEST_MODULE_WITH_ENTRY);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The loader returns the same handle for the same module and counts the loads, so the count is
    // now 2.
    EXPECT_EQ(first, second);

    EXPECT_EQ(FreeLibrary(first), TRUE);
    // The count went from 2 to 1. This is an assertion because calling the entry of an unmapped
    // module would crash the test program.
    ASSERT_TRUE(IsLoaded(TEST_MODULE_WITH_ENTRY));
    auto entry = reinterpret_cast<EntryFn>(GetProcAddress(second, "TestEntry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), 42);

    EXPECT_EQ(FreeLibrary(second), TRUE);
    EXPECT_FALSE(IsLoaded(TEST_MODULE_WITH_ENTRY));
}

TEST(Module, ModuleFileNameIsThisExecutable) {
    CString exe = GetModuleFileName();
    EXPECT_EQ(exe.Left(1), "/");
    // sizeof counts the terminating zero: 12 - 1 = 11 characters. The check ties the test to an
    // executable named unit_tests.
    EXPECT_EQ(exe.Right(int(sizeof("/unit_tests") - 1)), "/unit_tests");
    EXPECT_EQ(FileExists(exe), TRUE);
    EXPECT_EQ(fs::path(exe.str()), fs::canonical("/proc/self/exe"));
}

TEST(Module, FileExistsOnlyForRegularFiles) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    fs::path file = dir.path / "file.txt";
    std::ofstream(file) << "x";
    fs::path empty = dir.path / "empty.txt";
    // Braces make this a temporary that creates an empty file. With parentheses the line would
    // declare a variable named empty instead.
    std::ofstream{empty};
    fs::create_symlink(file, dir.path / "link-to-file");
    fs::create_symlink(dir.path / "gone", dir.path / "dangling");
    fs::create_directory(dir.path / "sub");

    // Links are followed: one to a file counts as a file, while a dangling one does not exist. A
    // path that goes through file.txt as if it were a folder is simply not found.
    struct Case {
        std::string path;
        BOOL exists;
    } cases[] = {
        {file.string(), TRUE},
        {empty.string(), TRUE},
        {(dir.path / "link-to-file").string(), TRUE},
        {(dir.path / "dangling").string(), FALSE},
        {(dir.path / "sub").string(), FALSE},
        {(dir.path / "missing.txt").string(), FALSE},
        {(dir.path / "file.txt/inside").string(), FALSE},
        {"", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileExists(c.path.c_str()), c.exists);
    }
    EXPECT_EQ(FileExists(nullptr), FALSE);
}

TEST(Module, CurrentDirectoryFollowsSetAndKeepsItOnFailure) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    // Longer than a first guess at a buffer size.
    const std::string deep = "sub/" + std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c');
    fs::create_directories(dir.path / deep);
    std::ofstream(dir.path / "file.txt") << "x";
    const CString start = GetCurrentDirectory();
    ASSERT_FALSE(start.IsEmpty());

    // The steps depend on their order, and a failed one must leave the directory as it was. The
    // deep path is 4 + 100 + 1 + 100 + 1 + 100 = 306 characters and four levels down, which the
    // four ".." parts climb again.
    struct Step {
        std::string path;  // relative ones are taken from the directory of the step before
        BOOL ok;
        fs::path after;
    } steps[] = {
        {dir.path.string(), TRUE, dir.path},
        {"sub", TRUE, dir.path / "sub"},
        {"..", TRUE, dir.path},
        {deep, TRUE, dir.path / deep},
        {"../../../..", TRUE, dir.path},
        {"missing", FALSE, dir.path},
        {"file.txt", FALSE, dir.path},
        {"", FALSE, dir.path},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.path);
        EXPECT_EQ(SetCurrentDirectory(s.path.c_str()), s.ok);
        EXPECT_EQ(GetCurrentDirectory(), CString(s.after.string()));
    }
    EXPECT_EQ(SetCurrentDirectory(nullptr), FALSE);
    EXPECT_EQ(GetCurrentDirectory(), CString(dir.path.string()));

    // Must happen before dir goes out of scope, or the process would be left in a deleted folder.
    ASSERT_EQ(SetCurrentDirectory(start), TRUE);
    EXPECT_EQ(GetCurrentDirectory(), start);
}
