// Byte archive of the framework layer: little-endian integers and length-prefixed 8-bit texts.
// A loading archive holds the whole file in memory, so every count can be checked against what is
// left before anything is allocated.
#pragma once

#include "CString.h"
#include "afxtypes.h"

#include <cstddef>
#include <vector>

class CException {
public:
    virtual ~CException() = default;
    virtual CString GetErrorMessage() const = 0;
};

class CArchiveException : public CException {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(Cause cause) : m_cause(cause) {}
    CString GetErrorMessage() const override;
    Cause m_cause;
};

class CFileException : public CException {
public:
    enum Cause { none, generic, fileNotFound, accessDenied, diskFull, endOfFile };
    CFileException(Cause cause, CString fileName) : m_cause(cause), m_strFileName(std::move(fileName)) {}
    CString GetErrorMessage() const override;
    Cause m_cause;
    CString m_strFileName;
};

// Thrown after the user has already been told; ends the operation without a further message.
class CUserException : public CException {
public:
    CString GetErrorMessage() const override { return CString(); }
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // A storing archive collecting bytes.
    CArchive() : m_mode(store) {}
    // A loading archive over the given bytes.
    explicit CArchive(std::vector<BYTE> data) : m_mode(load), m_buf(std::move(data)) {}

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    CArchive& operator<<(BYTE b);
    CArchive& operator<<(int v);
    CArchive& operator<<(DWORD v) { return *this << int(v); }
    CArchive& operator<<(const CString& s);

    CArchive& operator>>(BYTE& b);
    CArchive& operator>>(int& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(CString& s);

    void Write(const void* data, size_t n);
    void Read(void* data, size_t n);   // throws endOfFile when fewer bytes are left
    void Skip(size_t n);               // likewise
    CString ReadChars(size_t n);       // n raw characters, checked against what is left
    size_t Remaining() const { return m_buf.size() - m_pos; }
    size_t Position() const { return m_pos; }

    // The bytes written so far (storing) or the whole data (loading).
    const std::vector<BYTE>& Bytes() const { return m_buf; }

private:
    void Need(size_t n) const;

    Mode m_mode;
    std::vector<BYTE> m_buf;
    size_t m_pos = 0;
};
