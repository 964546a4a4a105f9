/*
 * Stores and loads integers and texts as bytes in one memory buffer. Storing appends through
 * Write; loading goes through Read, Skip or ReadChars, which call Need before moving m_pos, so the
 * position never passes the end. Values carry no type tags, so they must be read in the order and
 * with the types they were written. A wrong mode or short data throws a CArchiveException.
 */
#include "CArchive.h"

#include <cstring>

CString CArchiveException::GetErrorMessage() const {
    switch (m_cause) {
    case endOfFile: return "An attempt was made to read past the end of the file.";
    case readOnly: return "An attempt was made to write to a file opened for reading.";
    case writeOnly: return "An attempt was made to read from a file opened for writing.";
    case badIndex: return "The file holds an invalid count or length.";
    case badClass:
    case badSchema: return "The file has an unexpected format.";
    default: return "An error occurred while reading or writing the file.";
    }
}

CString CFileException::GetErrorMessage() const {
    switch (m_cause) {
    case fileNotFound: return "The file " + m_strFileName + " could not be found.";
    case accessDenied: return "Access to " + m_strFileName + " was denied.";
    case diskFull: return "There is not enough space on the disk.";
    default: return "An error occurred while accessing " + m_strFileName + ".";
    }
}

void CArchive::Need(size_t n) const {
    // The mode is tested first, so even a zero-byte read from a storing archive throws.
    if (m_mode != load) throw CArchiveException(CArchiveException::writeOnly);
    if (n > Remaining()) throw CArchiveException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* data, size_t n) {
    if (m_mode != store) throw CArchiveException(CArchiveException::readOnly);
    const BYTE* p = static_cast<const BYTE*>(data);
    m_buf.insert(m_buf.end(), p, p + n);
}

void CArchive::Read(void* data, size_t n) {
    Need(n);
    // An empty buffer may have a null data(), which memcpy must not be given even for zero bytes.
    if (n) std::memcpy(data, m_buf.data() + m_pos, n);
    m_pos += n;
}

void CArchive::Skip(size_t n) {
    Need(n);
    m_pos += n;
}

CString CArchive::ReadChars(size_t n) {
    Need(n);
    CString s(std::string(reinterpret_cast<const char*>(m_buf.data() + m_pos), n));
    m_pos += n;
    return s;
}

CArchive& CArchive::operator<<(BYTE b) {
    Write(&b, 1);
    return *this;
}

CArchive& CArchive::operator<<(int v) {
    // Shifting an unsigned copy fixes the byte order on every host: 258 is stored as 02 01 00 00.
    uint32_t u = uint32_t(v);
    BYTE b[4] = {BYTE(u), BYTE(u >> 8), BYTE(u >> 16), BYTE(u >> 24)};
    Write(b, 4);
    return *this;
}

CArchive& CArchive::operator<<(const CString& s) {
    uint32_t len = uint32_t(s.GetLength());
    // Up to 254 the length is a single byte; 0xFF announces a longer form. 300 characters are
    // stored as FF 2C 01, then the text.
    if (len < 0xFF) {
        *this << BYTE(len);
    } else if (len < 0xFFFE) {
        BYTE b[3] = {0xFF, BYTE(len), BYTE(len >> 8)};
        Write(b, 3);
    } else {
        BYTE b[3] = {0xFF, 0xFF, 0xFF};
        Write(b, 3);
        *this << int(len);
    }
    Write(s.c_str(), len);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& b) {
    Read(&b, 1);
    return *this;
}

CArchive& CArchive::operator>>(int& v) {
    BYTE b[4];
    Read(b, 4);
    v = int(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return *this;
}

CArchive& CArchive::operator>>(DWORD& v) {
    int i;
    *this >> i;
    // Values above the int range pass through as negative numbers and regain their bits here.
    v = DWORD(i);
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    BYTE b;
    *this >> b;
    uint32_t len = b;
    if (b == 0xFF) {
        BYTE w[2];
        Read(w, 2);
        len = uint32_t(w[0]) | uint32_t(w[1]) << 8;
        if (len == 0xFFFF) {
            int l;
            *this >> l;
            // A negative count turns into 2^31 or more, which Need refuses unless that much data
            // is left.
            len = uint32_t(l);
        }
    }
    // On a throw s keeps its old text, but the length prefix has already been consumed.
    s = ReadChars(len);
    return *this;
}
