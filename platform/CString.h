// 8-bit text of the framework layer. Positions and counts clamp instead of failing.
#pragma once

#include "afxtypes.h"

#include <cstdarg>
#include <string>
#include <string_view>

// A text value that owns its bytes and converts implicitly from literals, characters and standard
// strings, and back to const char*. Lengths and positions are int, so a text must stay within
// INT_MAX bytes.
class CString {
public:
    CString() = default;
    CString(const char* s) : s_(s ? s : "") {}
    // Copies exactly n bytes without looking for a terminator, so s must have n readable bytes. A
    // null s or an n of zero or less gives an empty text.
    CString(const char* s, int n) : s_(s ? std::string(s, n > 0 ? size_t(n) : 0) : std::string()) {}
    // CString('x', 3) is "xxx"; a repeat of zero or less gives an empty text.
    CString(char ch, int repeat = 1) : s_(repeat > 0 ? size_t(repeat) : 0, ch) {}
    CString(std::string s) : s_(std::move(s)) {}
    CString(std::string_view s) : s_(s) {}

    int GetLength() const { return int(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    // Outside the text this returns '\0', so a scan may read one past the end, but a stored zero
    // byte looks the same.
    char GetAt(int i) const { return (i >= 0 && i < GetLength()) ? s_[size_t(i)] : '\0'; }
    void SetAt(int i, char c) {
        if (i >= 0 && i < GetLength()) s_[size_t(i)] = c;
    }
    // Returns a copy of the character, so writing goes through SetAt.
    char operator[](int i) const { return GetAt(i); }

    // The pointer belongs to this object and holds only until the text is changed or destroyed.
    operator const char*() const { return s_.c_str(); }
    const char* c_str() const { return s_.c_str(); }
    const std::string& str() const { return s_; }
    // Gives direct write access to the stored text, without the clamping and null checks of the
    // other methods.
    std::string& str() { return s_; }

    CString& operator=(const char* s) {
        // A new string moved in: gcc 12 at -O3 reports a false overlap (-Wrestrict) in the
        // in-place copy that assigning a literal to an empty string inlines.
        s_ = std::string(s ? s : "");
        return *this;
    }
    CString& operator=(char c) {
        s_.assign(1, c);
        return *this;
    }
    CString& operator+=(const CString& o) {
        s_ += o.s_;
        return *this;
    }
    CString& operator+=(const char* s) {
        if (s) s_ += s;
        return *this;
    }
    CString& operator+=(char c) {
        s_ += c;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
    // A null pointer operand adds nothing; the overload below treats its left side alike.
    friend CString operator+(const CString& a, const char* b) { return CString(a.s_ + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.s_); }
    friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.s_); }

    // Byte-wise comparison (unsigned bytes), whole text against whole text.
    int Compare(const char* o) const { return s_.compare(o ? o : ""); }
    int CompareNoCase(const char* o) const;
    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    // The overloads taking const char* match a literal exactly, so the comparison is of contents
    // and the implicit conversions leave no ambiguity. Null equals an empty text.
    friend bool operator==(const CString& a, const char* b) { return a.s_ == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }
    // The remaining orderings are all derived from the less-than of s_, which keeps them
    // consistent with each other.
    friend bool operator>(const CString& a, const CString& b) { return b.s_ < a.s_; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b.s_ < a.s_); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a.s_ < b.s_); }

    // The full length is more than enough as a count, since the other overload cuts it to what
    // follows first.
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& TrimLeft();
    CString& TrimRight();
    // Trimming the right end first leaves fewer bytes for TrimLeft to move.
    CString& Trim() { return TrimRight().TrimLeft(); }
    CString& TrimLeft(const char* set);
    CString& TrimRight(const char* set);
    int Replace(const char* from, const char* to);
    int Replace(char from, char to);
    int Remove(char ch);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);

    // The attribute counts the hidden this as argument 1, so fmt is 2 and the checked values start
    // at 3.
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* fmt, va_list args);
    void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

private:
    // May hold zero bytes; GetLength counts them, while readers of c_str() stop at the first.
    std::string s_;
};

// printf-style construction of a CString in one expression.
CString FormatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
