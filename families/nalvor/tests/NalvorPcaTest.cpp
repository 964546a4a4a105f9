// The PCA binding's register positions name the registers of the Nalvor tables.
#include "NalvorDocs.h"
#include "PcaPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using nalvor::kPcaBinding;

// Checks that the positions stored in kPcaBinding lead to the intended registers of a real
// document's tables. The document for part index 0 fills the tables, the lambda turns a peripheral
// id and a position into a register name, and the expectations compare names, so a table reordered
// without its binding fails here.
TEST(NalvorPca, BindingPositionsNameTheirRegisters) {
    auto doc = std::make_unique<nalvor::CNalvorFamilyDoc>(0);
    ASSERT_TRUE(doc->OnNewDocument());
    const auto& periphs = doc->deviceData.periphs;
    auto name = [&](int id, int pos) { return std::string(periphs.at(id).regs.at(size_t(pos)).name.c_str()); };
    const pages::pca::Record& rec = kPcaBinding.record;
    EXPECT_EQ(kPcaBinding.pcaId, nalvor::kPCA);
    EXPECT_EQ(kPcaBinding.timersId, nalvor::kTimers);
    // The compare registers close the table, so their end position equals its size, 22 registers
    // in this family.
    EXPECT_EQ(size_t(rec.CompareEnd()), periphs.at(nalvor::kPCA).regs.size());
    EXPECT_EQ(name(nalvor::kPCA, pages::pca::kPca0cn), "PCA0CN");
    EXPECT_EQ(name(nalvor::kPCA, pages::pca::kPca0md), "PCA0MD");
    EXPECT_EQ(name(nalvor::kPCA, rec.counterL), "PCA0L");
    EXPECT_EQ(name(nalvor::kPCA, rec.counterH), "PCA0H");
    for (int n = 0; n < rec.modules; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(name(nalvor::kPCA, pages::pca::CpmPos(n)), "PCA0CPM" + std::to_string(n));
        EXPECT_EQ(name(nalvor::kPCA, rec.Cpl(n)), "PCA0CPL" + std::to_string(n));
        EXPECT_EQ(name(nalvor::kPCA, rec.Cph(n)), "PCA0CPH" + std::to_string(n));
    }
    EXPECT_EQ(name(nalvor::kTimers, kPcaBinding.ckcon), "CKCON");
    EXPECT_EQ(name(nalvor::kTimers, kPcaBinding.th0), "TH0");
    // The slot is called xbr1, but in this family it must lead to XBR0.
    EXPECT_EQ(name(nalvor::kPortIO, kPcaBinding.xbr1), "XBR0");
    EXPECT_EQ(name(nalvor::kInterrupts, kPcaBinding.eie1), "EIE1");
}

} // namespace
