// The Faskin watchdog timer page in a "Reset Sources" sheet played by a host: the intervals at the
// sheet's SYSCLK (none at 0 Hz), the WDTCN writes, Reset, "Change Clock Frequency" without an
// oscillator sheet, and the configuration-page line that ends the oscillator prefix once.
#include "DeviceDlg.h"
#include "FaskinDocs.h"
#include "FaskinView.h"
#include "Host.h"
#include "Resources.h"
#include "SheetCommon.h"
#include "WatchdogPages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace faskin;

namespace {

constexpr UINT kDisable = 17074, kLockout = 17075, kInterval = 17076, kSysclk = 17237, kChangeClock = 17241;
constexpr UINT kPreviewBox = 17197;

// Plays the page script inside the modal sheet, answers every question with `answer`, then OK.
class PageHost : public CHost {
public:
    PageHost() { CHost::Set(this); }
    ~PageHost() override { CHost::Set(nullptr); }
    int MessageBox(const CString& text, const CString&, UINT) override {
        questions.push_back(text.str());
        return answer;
    }
    void RunModal(CWnd& dialog) override {
        auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
        ASSERT_NE(sheet, nullptr) << "only the Reset Sources sheet may open";
        ASSERT_EQ(++sheets, 1) << "no nested sheet may open";
        script(*sheet, *sheet->GetActivePage());
        sheet->PressButton(IDOK);
    }
    std::function<void(CPropertySheet&, CPropertyPage&)> script;
    std::vector<std::string> questions;
    int answer = IDYES;
    int sheets = 0;
};

WndState& Item(CPropertyPage& page, UINT id) { return *page.m_hWnd->Child(id); }

std::vector<std::string> Intervals(CPropertyPage& page) {
    std::vector<std::string> out;
    for (const CString& s : Item(page, kInterval).items) out.push_back(s.str());
    return out;
}

std::string Preview(CPropertyPage& page) { return Item(page, kPreviewBox).text.str(); }

struct FaskinWatchdog : ::testing::Test {
    CResourceModule module{"FaskinWatchdogTest"};
    PageHost host;
    std::unique_ptr<CFaskinFamilyDoc> doc;
    Periph resetSources, compReset;
    int sysclk = 24500000;

    void SetUp() override {
        Registry().AddTemplates(module);
        CResourceModule::Register(&module);
        doc = std::make_unique<CFaskinFamilyDoc>(0);
        ASSERT_TRUE(doc->OnNewDocument());
        doc->GetPeripheral(&resetSources, kResetSources);
        doc->GetPeripheral(&compReset, kCompResetSource);
    }
    void TearDown() override { CResourceModule::Unregister(&module); }

    void Run(std::function<void(CPropertySheet&, CPropertyPage&)> script) {
        CResourceScope scope(&module);
        CDeviceDlg sheet("Reset Sources");
        CWatchdogTimerPropPage page;
        page.periph = &resetSources;
        page.compResetPeriph = &compReset;
        page.sysclk = &sysclk;
        sheet.AddPage(&page);
        host.sheets = 0;
        host.script = std::move(script);
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }
    Reg& Wdtcn() { return resetSources.regs[2]; }
};

} // namespace

// 4^(i+3) / SYSCLK in ms; a clock of 0 Hz shows zeros instead of dividing by it.
TEST_F(FaskinWatchdog, IntervalsFollowTheSheetsSysclk) {
    const struct {
        int sysclk;
        std::vector<std::string> intervals;
    } cases[] = {
        {24500000, {"0.0026", "0.0104", "0.0418", "0.1672", "0.6687", "2.6749", "10.6998", "42.7990"}},
        {2500000, {"0.0256", "0.1024", "0.4096", "1.6384", "6.5536", "26.2144", "104.8576", "419.4304"}},
        {0, std::vector<std::string>(8, "0.0000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sysclk);
        sysclk = c.sysclk;
        Run([&](CPropertySheet&, CPropertyPage& page) {
            EXPECT_EQ(Intervals(page), c.intervals);
            EXPECT_EQ(Item(page, kSysclk).text.str(), std::to_string(c.sysclk));
            EXPECT_EQ(Item(page, kInterval).curSel, 7); // WDTCN resets to 0x17
            EXPECT_EQ(Item(page, kDisable).check, BST_UNCHECKED);
        });
    }
}

TEST_F(FaskinWatchdog, DisableAndLockoutWriteWdtcn) {
    Run([&](CPropertySheet&, CPropertyPage& page) {
        // Lockout at the reset interval still writes the interval line.
        ASSERT_TRUE(afxuser::Click(&Item(page, kLockout)));
        EXPECT_EQ(Preview(page), "    WDTCN     = 0xFF;\r\n    WDTCN     = 0x17;\r\n");
        ASSERT_TRUE(afxuser::Select(&Item(page, kInterval), 7));
        EXPECT_EQ(Preview(page), "    WDTCN     = 0xFF;\r\n    WDTCN     = 0x07;\r\n");
        ASSERT_TRUE(afxuser::Click(&Item(page, kDisable)));
        EXPECT_EQ(Preview(page), "    WDTCN     = 0xDE;\r\n    WDTCN     = 0xAD;\r\n");
        EXPECT_FALSE(Item(page, kLockout).enabled);
        EXPECT_FALSE(Item(page, kInterval).enabled);
        // Enabled again: the selected interval, still locked.
        ASSERT_TRUE(afxuser::Click(&Item(page, kDisable)));
        EXPECT_EQ(Preview(page), "    WDTCN     = 0xFF;\r\n    WDTCN     = 0x07;\r\n");
    });
    EXPECT_EQ(Wdtcn().value, 0x07);
    EXPECT_EQ(Wdtcn().asmBefore.str(), "    mov  WDTCN,     #0FFh\r\n");
    EXPECT_EQ(Wdtcn().alwaysEmit, 1);
    // Reopened: the lockout box from the stored line; Reset returns WDTCN and both RSTSRC copies.
    resetSources.regs[1].value = 0x06;
    compReset.regs[1].value = 0x20;
    Run([&](CPropertySheet& sheet, CPropertyPage& page) {
        EXPECT_EQ(Item(page, kLockout).check, BST_CHECKED);
        EXPECT_EQ(Item(page, kInterval).curSel, 7);
        host.answer = IDNO;
        ASSERT_TRUE(sheet.PressButton(pages::kResetCommand));
        EXPECT_EQ(Item(page, kLockout).check, BST_CHECKED);
        host.answer = IDYES;
        ASSERT_TRUE(sheet.PressButton(pages::kResetCommand));
        EXPECT_EQ(Item(page, kLockout).check, BST_UNCHECKED);
        EXPECT_EQ(Preview(page), "");
    });
    EXPECT_EQ(host.questions, std::vector<std::string>(2, "Reset all registers to default for this peripheral?"));
    EXPECT_EQ(Wdtcn().value, 0x17);
    EXPECT_EQ(Wdtcn().cBefore.str(), "");
    EXPECT_EQ(Wdtcn().alwaysEmit, 0);
    EXPECT_EQ(resetSources.regs[1].value, 0x00);
    EXPECT_EQ(compReset.regs[1].value, 0x00);
}

// Until the family's Oscillators sheet is bound the button opens nothing and changes nothing.
TEST_F(FaskinWatchdog, ChangeClockFrequencyWithoutAnOscillatorSheet) {
    Run([&](CPropertySheet&, CPropertyPage& page) {
        ASSERT_TRUE(afxuser::Click(&Item(page, kChangeClock)));
        EXPECT_EQ(Item(page, kSysclk).text.str(), "24500000");
        EXPECT_EQ(Intervals(page).back(), "42.7990");
    });
    EXPECT_EQ(sysclk, 24500000);
}

// The prefix ends with the configuration-page switch exactly once, whatever its length.
TEST(FaskinWatchdogPrefix, ConfigPageLineAddedOnce) {
    const std::string line = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    const struct {
        const char* label;
        std::string before, after;
    } cases[] = {
        {"empty", "", line},
        {"shorter than the line", "x\r\n", "x\r\n" + line},
        {"ends with it", "    int i;\r\n" + line, "    int i;\r\n" + line},
        {"has it earlier", line + "    x;\r\n", line + "    x;\r\n" + line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Periph oscillators;
        oscillators.cPrefix = c.before.c_str();
        pages::EndPrefixOnConfigPage(oscillators);
        EXPECT_EQ(oscillators.cPrefix.str(), c.after);
        pages::EndPrefixOnConfigPage(oscillators);
        EXPECT_EQ(oscillators.cPrefix.str(), c.after);
        EXPECT_EQ(oscillators.asmPrefix.str(), "    mov  SFRPAGE,   #CONFIG_PAGE\r\n");
    }
}
