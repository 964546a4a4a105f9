// Reading and replacing files the way a careful editor does.
#pragma once

#include "CString.h"

#include <cstddef>
#include <cstdio>

// Replaces the contents of the file at path (or of the file a symbolic link there names, the
// link staying a link): written beside it and renamed over it only after a complete write. An
// existing file keeps its permission bits and, where the user may set it, its group. Where
// nothing can be written beside it (a folder the user may not write, another user's file in a
// sticky folder) a file the user may write is overwritten where it is, its old contents put back
// when the write fails. False, with the old file intact, when the user may not write the file or
// any step fails.
bool ReplaceFileContents(const CString& path, const void* data, size_t size);

// Test seams of ReplaceFileContents: step is called at each step of a write beside the target
// ("created", "chmod", "written", "linked", "replaced"), so that a test can end the process
// there; refuseUnnamed makes the file system seem to refuse unnamed temporary files.
struct ReplaceFileTestSeams {
    void (*step)(const char* name) = nullptr;
    bool refuseUnnamed = false;
};
ReplaceFileTestSeams& ReplaceFileSeams();

// Opens a regular file for reading; nullptr for anything else (pipes and devices included,
// without blocking on them) or when it cannot be opened.
FILE* OpenRegularFile(const CString& path);
