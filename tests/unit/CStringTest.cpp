/*
 * Pins down how CString cuts, searches, formats and compares text, using literal inputs and
 * results. Positions and counts outside the text give shortened or empty results, and a search
 * without a match gives -1.
 */
#include "CString.h"

#include <gtest/gtest.h>

TEST(CString, SubstringsClampInsteadOfFailing) {
    const CString s("UART_Init:\r\n");
    struct Case {
        CString got;
        const char* want;
    } cases[] = {
        {s.Mid(0, 9), "UART_Init"},
        {s.Mid(5), "Init:\r\n"},
        {s.Mid(-3, 4), "UART"},
        {s.Mid(100), ""},
        {s.Mid(3, -1), ""},
        {s.Mid(10, 100), "\r\n"},
        {s.Left(-2), ""},
        {s.Left(4), "UART"},
        {s.Left(99), "UART_Init:\r\n"},
        {s.Right(2), "\r\n"},
        {s.Right(0), ""},
        {s.Right(-1), ""},
        {s.Right(99), "UART_Init:\r\n"},
        {CString("ab").Left(CString("ab").GetLength() - 3), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CString, FindAndCase) {
    CString s("P0MDIN P1MDIN");
    EXPECT_EQ(s.Find("MDIN"), 2);
    // The search includes its start position: starting at 3 skips the match at 2 and finds the one
    // at 9.
    EXPECT_EQ(s.Find("MDIN", 3), 9);
    EXPECT_EQ(s.Find("MDIN", 50), -1);
    EXPECT_EQ(s.Find('1'), 8);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.ReverseFind('M'), 9);
    CString low("abrel04_defs");
    low.MakeUpper();
    EXPECT_EQ(low, "ABREL04_DEFS");
    low.MakeLower();
    EXPECT_EQ(low, "abrel04_defs");
}

TEST(CString, FormatAndConcatenation) {
    CString v;
    v.Format("0x%02X;", 0x0A);
    EXPECT_EQ(v, "0x0A;");
    v.Format("#0%02Xh", 0xFF);
    EXPECT_EQ(v, "#0FFh");
    // Format replaced the earlier contents, whereas AppendFormat keeps "#0FFh" and adds to it.
    v.AppendFormat(" %d Hz", 24500000);
    EXPECT_EQ(v, "#0FFh 24500000 Hz");
    EXPECT_EQ(CString("a") + "b" + 'c' + CString("d"), "abcd");
    EXPECT_EQ(CString(' ', 3), "   ");
    EXPECT_EQ(CString(' ', -1), "");
}

TEST(CString, ComparisonIsByteWiseAndCaseSensitive) {
    EXPECT_NE(CString("TMOD"), CString("tmod"));
    // A text that is a prefix of another sorts first, so a trailing space matters.
    EXPECT_TRUE(CString("Abrel04") < CString("Abrel04 "));
    EXPECT_TRUE(CString("z") < CString("\x80"));  // bytes compare unsigned
    EXPECT_EQ(CString("tmod").CompareNoCase("TMOD"), 0);
    // The length comes from the std::string, so the embedded NUL counts as a character and does
    // not end the text.
    EXPECT_EQ(CString(std::string("a\0b", 3)).GetLength(), 3);
}
