/*
 * Stores string and integer settings by section and entry through QSettings, and builds the recent
 * file list on top of that. Each profile access opens its own Settings object, and writes are
 * synced before they report success, so CProfile holds no cached values. CRecentFileList works on
 * names in memory: ReadList loads them, and the effect of Add and Remove reaches the store only
 * with WriteList.
 */
#include "Profile.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <string>

namespace {

const char* const kRecentSection = "Recent File List";

QString Text(const char* s) { return QString::fromUtf8(s ? s : ""); }

// The slash makes the section a QSettings group, as in "Recent File List/File1". This is what lets
// remove() drop a section by its name alone.
QString Key(const char* section, const char* entry) { return Text(section) + QLatin1Char('/') + Text(entry); }

// Native format: an ini file under $XDG_CONFIG_HOME (or ~/.config) on Linux.
struct Settings : QSettings {
    explicit Settings(const CProfile& p)
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, Text(p.GetRegistryKey()), Text(p.GetAppName())) {}

    // Syncing here rather than in the destructor makes a failed write visible in time to return
    // it.
    BOOL Save() {
        sync();
        return status() == QSettings::NoError ? TRUE : FALSE;
    }
};

// Valid UTF-8 is stored as readable text; anything else as raw bytes so that it reads back unchanged.
QVariant Stored(const char* value) {
    QByteArray bytes(value);
    QString text = QString::fromUtf8(bytes);
    // fromUtf8 replaces invalid bytes, so a lone E9 comes back as EF BF BD. The comparison then
    // fails and the raw bytes are stored.
    if (text.toUtf8() == bytes) return text;
    return bytes;
}

}  // namespace

CProfile::CProfile(const CString& registryKey, const CString& appName)
    : registryKey_(registryKey), appName_(appName) {}

CString CProfile::GetProfileString(const char* section, const char* entry, const char* def) const {
    if (!section || !entry) return CString(def);
    Settings s(*this);
    QVariant v = s.value(Key(section, entry));
    if (!v.isValid()) return CString(def);
    // Works for both forms that Stored writes: text is converted to UTF-8, and raw bytes come back
    // as they are.
    QByteArray bytes = v.toByteArray();
    return CString(std::string(bytes.constData(), size_t(bytes.size())));
}

BOOL CProfile::WriteProfileString(const char* section, const char* entry, const char* value) {
    if (!section) return FALSE;
    Settings s(*this);
    // A null entry deletes the whole section and a null value deletes the one entry, as in MFC.
    if (!entry) {
        s.remove(Text(section));
    } else if (!value) {
        s.remove(Key(section, entry));
    } else {
        s.setValue(Key(section, entry), Stored(value));
    }
    return s.Save();
}

int CProfile::GetProfileInt(const char* section, const char* entry, int def) const {
    if (!section || !entry) return def;
    Settings s(*this);
    QVariant v = s.value(Key(section, entry));
    if (!v.isValid()) return def;
    bool ok = false;
    // Goes through text because an ini file holds its values as strings. " 42 " reads as 42;
    // "abc", "0x10" or a number too large for int gives the default.
    int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : def;
}

BOOL CProfile::WriteProfileInt(const char* section, const char* entry, int value) {
    if (!section || !entry) return FALSE;
    Settings s(*this);
    s.setValue(Key(section, entry), value);
    return s.Save();
}

BOOL CProfile::WriteProfileSection(const char* section, const std::vector<std::pair<CString, CString>>& entries) {
    if (!section) return FALSE;
    Settings s(*this);
    // Removal and new entries go through the same Settings object and are saved together. An empty
    // list just deletes the section.
    s.remove(Text(section));
    for (const auto& [entry, value] : entries) s.setValue(Key(section, entry), Stored(value));
    return s.Save();
}

// A negative size counts as 0, which makes ReadList and Add leave the list empty.
CRecentFileList::CRecentFileList(CProfile& profile, int size) : profile_(profile), size_(std::max(size, 0)) {}

void CRecentFileList::ReadList() {
    names_.clear();
    // Gaps close up as the names are read: with size 4 and the values a, empty, a, b, the list
    // becomes a, b.
    for (int i = 1; i <= size_; ++i) {
        CString name = profile_.GetProfileString(kRecentSection, FormatString("File%d", i));
        // A hand-edited file may have gaps or repeats; keep the first of each.
        if (name.IsEmpty() || std::find(names_.begin(), names_.end(), name) != names_.end()) continue;
        names_.push_back(name);
    }
}

void CRecentFileList::WriteList() const {
    // The section is replaced whole, so a shorter list leaves no stale entries behind.
    std::vector<std::pair<CString, CString>> entries;
    // Entries are numbered from 1 and names_ from 0, matching the loop in ReadList.
    for (int i = 0; i < GetCount(); ++i) entries.emplace_back(FormatString("File%d", i + 1), names_[size_t(i)]);
    profile_.WriteProfileSection(kRecentSection, entries);
}

void CRecentFileList::Add(const CString& path) {
    if (path.IsEmpty() || size_ == 0) return;
    // A known path moves to the front instead of appearing twice. With size 3 and a, b, c, adding
    // c gives c, a, b, while adding d gives d, a, b and drops c.
    auto it = std::find(names_.begin(), names_.end(), path);
    if (it != names_.end()) names_.erase(it);
    names_.insert(names_.begin(), path);
    if (int(names_.size()) > size_) names_.resize(size_t(size_));
}

// An index out of range is ignored. After a removal the later names move up by one, so indexes
// held by a caller shift.
void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < GetCount()) names_.erase(names_.begin() + index);
}

CString CRecentFileList::operator[](int index) const {
    return (index >= 0 && index < GetCount()) ? names_[size_t(index)] : CString();
}
