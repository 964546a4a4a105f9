/*
 * Searches, slices, edits and formats the one std::string that each CString holds. Searches turn
 * npos into -1, and null search or replacement text counts as empty. The case, reverse and trim
 * methods change the text in place and return the object for chaining, while the replacing and
 * removing ones return a count and Insert and Delete the new length. Format, AppendFormat and
 * FormatString all go through FormatV.
 */
#include "CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

int CString::CompareNoCase(const char* o) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(s_.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(o ? o : "");
    for (;; ++a, ++b) {
        int ca = std::tolower(*a), cb = std::tolower(*b);
        // Tested before the end check, so a shorter text stops here: "ab" against "ABC" compares 0
        // with 'c' and gives -1.
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
    }
}

CString CString::Mid(int first, int count) const {
    int len = GetLength();
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first >= len) return CString();
    // Subtracting avoids the overflow that first + count could cause. For "hello", Mid(3, 10) cuts
    // count to 2 and gives "lo".
    if (count > len - first) count = len - first;
    return CString(s_.substr(size_t(first), size_t(count)));
}

CString CString::Right(int count) const {
    int len = GetLength();
    if (count <= 0) return CString();
    if (count >= len) return *this;
    return CString(s_.substr(size_t(len - count)));
}

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    if (start >= GetLength()) return -1;
    size_t p = s_.find(ch, size_t(start));
    return p == std::string::npos ? -1 : int(p);
}

int CString::Find(const char* sub, int start) const {
    if (start < 0) start = 0;
    // A start equal to the length is allowed here, so an empty sub is found at the very end; the
    // char overload has nothing to match there.
    if (start > GetLength()) return -1;
    size_t p = s_.find(sub ? sub : "", size_t(start));
    return p == std::string::npos ? -1 : int(p);
}

int CString::ReverseFind(char ch) const {
    size_t p = s_.rfind(ch);
    return p == std::string::npos ? -1 : int(p);
}

int CString::FindOneOf(const char* set) const {
    size_t p = s_.find_first_of(set ? set : "");
    return p == std::string::npos ? -1 : int(p);
}

CString& CString::MakeUpper() {
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 may have.
    for (char& c : s_) c = char(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : s_) c = char(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(s_.begin(), s_.end());
    return *this;
}

static bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < s_.size() && IsBlank(s_[i])) ++i;
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    size_t n = s_.size();
    while (n > 0 && IsBlank(s_[n - 1])) --n;
    s_.resize(n);
    return *this;
}

CString& CString::TrimLeft(const char* set) {
    // With an empty set the first byte already counts as not in the set, so nothing is trimmed.
    // npos means that the whole text goes.
    size_t p = s_.find_first_not_of(set ? set : "");
    s_.erase(0, p == std::string::npos ? s_.size() : p);
    return *this;
}

CString& CString::TrimRight(const char* set) {
    size_t p = s_.find_last_not_of(set ? set : "");
    s_.resize(p == std::string::npos ? 0 : p + 1);
    return *this;
}

int CString::Replace(const char* from, const char* to) {
    // An empty pattern matches at every position, so the loop below would not end.
    if (!from || !*from) return 0;
    // Copies keep the arguments valid even if they point into the text being changed.
    std::string f(from), t(to ? to : "");
    int n = 0;
    // The search resumes after the inserted text, so replacing "a" with "aa" ends. Matches do not
    // overlap: "aaa" with "aa" to "b" gives "ba" and 1.
    for (size_t p = s_.find(f); p != std::string::npos; p = s_.find(f, p + t.size())) {
        s_.replace(p, f.size(), t);
        ++n;
    }
    return n;
}

int CString::Replace(char from, char to) {
    int n = 0;
    for (char& c : s_)
        if (c == from) {
            c = to;
            ++n;
        }
    return n;
}

int CString::Remove(char ch) {
    size_t before = s_.size();
    s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
    return int(before - s_.size());
}

int CString::Insert(int index, const char* s) {
    index = std::clamp(index, 0, GetLength());
    s_.insert(size_t(index), s ? s : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    // erase limits count to what is left: Delete(1, 10) on "abc" leaves "a" and returns 1.
    if (count > 0 && index < GetLength()) s_.erase(size_t(index), size_t(count));
    return GetLength();
}

void CString::FormatV(const char* fmt, va_list args) {
    va_list copy;
    // The measuring pass uses up its va_list, so it works on a copy and leaves args for the
    // writing pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) {
        s_.clear();
        return;
    }
    // One extra byte for the terminator vsnprintf writes; the resize below drops it again.
    std::string out(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(size_t(n));
    // Replaced only now, so an argument may point to this string's own old text.
    s_ = std::move(out);
}

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
    // FormatV replaces the whole text, so the addition is built apart; a failed format then
    // appends nothing.
    CString more;
    va_list args;
    va_start(args, fmt);
    more.FormatV(fmt, args);
    va_end(args);
    s_ += more.s_;
}

CString FormatString(const char* fmt, ...) {
    CString out;
    va_list args;
    va_start(args, fmt);
    out.FormatV(fmt, args);
    va_end(args);
    return out;
}
