/*
 * Writes values into an in-memory CArchive, compares the raw bytes, then builds a second archive
 * from those bytes and reads the values back. Stored gives the encoding of one text alone, so its
 * length prefix can be checked before the round trip. The last test starts from hand-made bytes
 * that are too short and expects endOfFile.
 */
#include "CArchive.h"
#include "TestHost.h"

#include <gtest/gtest.h>

static std::vector<BYTE> Stored(const CString& s) {
    CArchive ar;
    ar << s;
    return ar.Bytes();
}

TEST(Archive, IntegersAreLittleEndian) {
    CArchive ar;
    ar << 0x0200001B << BYTE(0xFF) << -2;
    // Nine bytes in all, with no padding after the single BYTE; -2 is stored in two's complement
    // as FE FF FF FF.
    EXPECT_EQ(ar.Bytes(), (std::vector<BYTE>{0x1B, 0x00, 0x00, 0x02, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}));
    CArchive in(ar.Bytes());
    int a, c;
    BYTE b;
    in >> a >> b >> c;
    EXPECT_EQ(a, 0x0200001B);
    EXPECT_EQ(b, 0xFF);
    EXPECT_EQ(c, -2);
}

// Lengths up to 254 take one byte. From 255, an FF marker and a 16-bit length follow; 0xFFFE
// already moves on to FF FF FF and a 32-bit length.
TEST(Archive, TextLengthPrefixes) {
    struct Case {
        size_t length;
        std::vector<BYTE> prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CString s(std::string(c.length, 'x'));
        std::vector<BYTE> bytes = Stored(s);
        // This has to stop the test on a mismatch, because std::equal below reads c.prefix.size()
        // bytes without checking where the buffer ends.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        CArchive in(bytes);
        CString back;
        in >> back;
        EXPECT_EQ(back, s) << c.length;
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, ReadingPastTheEndRaisesEndOfFile) {
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"int32 cut short", {0x01, 0x02}},
        {"text longer than the data", {0x05, 'a', 'b'}},
        {"16-bit prefix cut short", {0xFF, 0x10}},
        {"32-bit length 2^31", {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}},
        {"32-bit length 2^32-1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        CArchive in(c.bytes);
        try {
            if (c.bytes.size() == 2) {
                int v;
                in >> v;
            } else {
                CString s;
                in >> s;
            }
            ADD_FAILURE() << c.what << ": no error";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << c.what;
        }
    }
}
