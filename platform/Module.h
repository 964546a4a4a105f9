// Loading shared objects by path, and a few process/file helpers that go with it.
#pragma once

#include "CString.h"
#include "afxtypes.h"

typedef void* HMODULE;

// Loads with every symbol resolved now and kept private to the module; nullptr on failure.
HMODULE LoadLibrary(const char* path);
// Address of an exported symbol of `module`; nullptr when absent or `module` is null.
void* GetProcAddress(HMODULE module, const char* name);
// Drops one reference taken by LoadLibrary; TRUE on success.
BOOL FreeLibrary(HMODULE module);

// Full path of the running executable; empty if it cannot be read.
CString GetModuleFileName();
// Makes GetModuleFileName answer `path` (the scenario runner runs the program as if it were
// installed there); an empty path restores the real answer.
void AfxSetProgramPath(const CString& path);
// TRUE if a regular file (or a link to one) exists at `path`.
BOOL FileExists(const char* path);

BOOL SetCurrentDirectory(const char* path);
// Empty if the current directory cannot be read (e.g. it was removed).
CString GetCurrentDirectory();
