// Per-user settings and the recent-file list.
#pragma once

#include "CString.h"
#include "afxtypes.h"

#include <utility>
#include <vector>

// Settings kept per user under organisation `registryKey`, application `appName`.
// Values are 8-bit text stored byte for byte; every write is saved at once.
class CProfile {
public:
    CProfile(const CString& registryKey, const CString& appName);

    CString GetProfileString(const char* section, const char* entry, const char* def = "") const;
    // A null `value` removes the entry; a null `entry` removes the whole section.
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    // `def` also when the stored text is not a whole number.
    int GetProfileInt(const char* section, const char* entry, int def) const;
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    // Replaces the whole section by these entries (name, value), saved in one write.
    BOOL WriteProfileSection(const char* section, const std::vector<std::pair<CString, CString>>& entries);

    const CString& GetRegistryKey() const { return registryKey_; }
    const CString& GetAppName() const { return appName_; }

private:
    CString registryKey_;
    CString appName_;
};

// Most recent first, at most `size` entries, kept in section "Recent File List" as File1..FileN.
class CRecentFileList {
public:
    CRecentFileList(CProfile& profile, int size);

    void ReadList();
    void WriteList() const;

    // Moves an existing entry (same bytes) to the front; drops the oldest beyond the capacity.
    void Add(const CString& path);
    void Remove(int index);

    int GetSize() const { return size_; }
    int GetCount() const { return int(names_.size()); }
    // Empty for an index with no entry.
    CString operator[](int index) const;

private:
    CProfile& profile_;
    int size_;
    std::vector<CString> names_;
};
