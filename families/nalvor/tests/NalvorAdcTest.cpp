// The conversion-time list of the Nalvor 12-bit converter pages: at 1 MHz each entry is the SAR
// clock count of its ADnSC value in microseconds, for both tracking modes; no SYSCLK shows 0.
#include "AdcPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const std::vector<CString>& list) {
    std::vector<std::string> out;
    for (const CString& s : list) out.push_back(s.c_str());
    return out;
}

std::vector<std::string> Counts(std::initializer_list<int> counts) {
    std::vector<std::string> out;
    for (int n : counts) out.push_back(std::to_string(n) + ".0000");
    return out;
}

TEST(NalvorAdc, ConversionTimesOfBothTrackingModes) {
    EXPECT_EQ(Texts(nalvor::ConversionTimes(1000000, false)),
              Counts({21, 40, 58, 78, 97, 115, 134, 152, 171, 189, 208, 226, 245, 263, 282, 300}));
    EXPECT_EQ(Texts(nalvor::ConversionTimes(1000000, true)),
              Counts({38, 72, 106, 142, 177, 211, 246, 280, 315, 349, 384, 418, 453, 487, 522, 556}));
    EXPECT_EQ(Texts(nalvor::ConversionTimes(3062500, false)).front(), "6.8571");
    EXPECT_EQ(Texts(nalvor::ConversionTimes(0, true)), std::vector<std::string>(16, "0.0000"));
}

} // namespace
