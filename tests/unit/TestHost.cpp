/*
 * Turns projects into archive bytes and back for the tests, and holds the longer helpers for
 * building and splitting text.
 */
#include "TestHost.h"

#include <gtest/gtest.h>

Bytes& Bytes::text(const std::string& s) {
    size_t n = s.size();
    // The length prefix grows with the text: 300 is 0x012C and is written as FF 2C 01, low byte
    // first.
    if (n < 0xFF) {
        u8(int(n));
    } else if (n < 0xFFFE) {
        u8(0xFF).u8(int(n & 0xFF)).u8(int(n >> 8));
    } else {
        u8(0xFF).u8(0xFF).u8(0xFF).i32(int(n));
    }
    return raw(s);
}

void LoadProject(const std::vector<BYTE>& bytes, LoadedProject& out) {
    CArchive ar(bytes);
    SerializeProject(ar, out.deviceId, out.clocks, out.data);
}

std::vector<BYTE> StoreProject(LoadedProject& p) {
    CArchive ar;
    SerializeProject(ar, p.deviceId, p.clocks, p.data);
    return ar.Bytes();
}

std::vector<std::string> SplitCrLf(const CString& text) {
    std::vector<std::string> lines;
    const std::string& s = text.str();
    size_t start = 0;
    while (start < s.size()) {
        size_t p = s.find("\r\n", start);
        if (p == std::string::npos) {
            // Records a failure but keeps the unfinished rest as a last line, so the caller can
            // still show it.
            ADD_FAILURE() << "text does not end with CR LF";
            lines.push_back(s.substr(start));
            break;
        }
        std::string line = s.substr(start, p - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in: " << line;
        lines.push_back(line);
        start = p + 2;
    }
    return lines;
}
