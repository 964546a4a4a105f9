// The watchdog timer page, which no Calvet command opens: its template built from the Calvet
// binding and the page driven in a "Reset Sources" sheet through a host that plays the user.
#include "CalvetDocs.h"
#include "CalvetView.h"
#include "DeviceDlg.h"
#include "Host.h"
#include "InterruptPages.h"
#include "Resources.h"
#include "SheetCommon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace calvet;

namespace {

constexpr UINT kDisable = 19749, kLockout = 19750, kInterval = 19751, kSysclk = 19912, kPreviewBox = 19872;
constexpr int kWdtcn = 2, kRstsrc = 1;
constexpr UINT kChangeClock = 19916, kInternalDivider1 = 19822, kOscicn = 2;

// Runs the sheet's script, answers Yes to every question, then ends the sheet with OK.
class ScriptHost : public CHost {
public:
    ScriptHost() { CHost::Set(this); }
    ~ScriptHost() override { CHost::Set(nullptr); }
    int MessageBox(const CString& text, const CString&, UINT) override {
        questions.push_back(text.str());
        return IDYES;
    }
    void RunModal(CWnd& dialog) override {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        if (current) { // a sheet opened from the page: its own script ends it
            nested(sheet);
            if (!sheet.IsEnded()) sheet.EndDialog(IDCANCEL);
            return;
        }
        current = &sheet;
        script(*sheet.GetActivePage());
        sheet.PressButton(IDOK);
        if (!sheet.IsEnded()) sheet.EndDialog(IDCANCEL);
        current = nullptr;
    }
    CPropertySheet* current = nullptr;
    std::function<void(CPropertyPage&)> script;
    std::function<void(CPropertySheet&)> nested = [](CPropertySheet&) { FAIL() << "no sheet expected"; };
    std::vector<std::string> questions;
};

WndState& Item(CPropertyPage& page, UINT id) {
    WndState* w = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    if (!w) throw std::runtime_error("no control " + std::to_string(id));
    return *w;
}

std::vector<std::string> Items(CPropertyPage& page, UINT id) {
    std::vector<std::string> out;
    for (const CString& s : Item(page, id).items) out.push_back(s.str());
    return out;
}

struct WatchdogSheet : ::testing::Test {
    CResourceModule module{"WatchdogTest"};
    ScriptHost host;
    std::unique_ptr<CCalvetFamilyDoc> doc;
    Periph resetSources, compReset;
    int sysclk = 2500000;
    int* pageSysclk = &sysclk;

    void SetUp() override {
        Registry().AddTemplates(module);
        CResourceModule::Register(&module);
        doc = std::make_unique<CCalvetFamilyDoc>(0);
        ASSERT_TRUE(doc->OnNewDocument());
        doc->GetPeripheral(&resetSources, kResetSources);
        doc->GetPeripheral(&compReset, kCompResetSource);
    }
    void TearDown() override { CResourceModule::Unregister(&module); }

    INT_PTR Run(std::function<void(CPropertyPage&)> script) {
        CResourceScope scope(&module);
        CDeviceDlg sheet("Reset Sources");
        CWatchdogTimerPropPage page;
        page.periph = &resetSources;
        page.compResetPeriph = &compReset;
        page.sysclk = pageSysclk;
        sheet.AddPage(&page);
        host.script = std::move(script);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(result, IDOK);
        return result;
    }
    Reg& Wdtcn() { return resetSources.regs[kWdtcn]; }
};

} // namespace

TEST_F(WatchdogSheet, IntervalsFollowSysclkAndAFreshPageShowsTheResetInterval) {
    Run([&](CPropertyPage& page) {
        EXPECT_EQ(Items(page, kInterval), (std::vector<std::string>{"0.0256", "0.1024", "0.4096", "1.6384", "6.5536",
                                                                    "26.2144", "104.8576", "419.4304"}));
        EXPECT_EQ(Item(page, kInterval).curSel, 7);
        EXPECT_EQ(Item(page, kSysclk).text.str(), "2500000");
        EXPECT_FALSE(Item(page, kSysclk).enabled);
        EXPECT_EQ(Item(page, kDisable).check, BST_UNCHECKED);
        EXPECT_TRUE(Item(page, kLockout).enabled);
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "");
    });
    sysclk = 24500000;
    Run([&](CPropertyPage& page) {
        EXPECT_EQ(Items(page, kInterval), (std::vector<std::string>{"0.0026", "0.0104", "0.0418", "0.1672", "0.6687",
                                                                    "2.6749", "10.6998", "42.7990"}));
        EXPECT_EQ(Item(page, kSysclk).text.str(), "24500000");
    });
}

TEST_F(WatchdogSheet, DisableWritesDeThenAdAndGreysTheOtherControls) {
    Run([&](CPropertyPage& page) {
        ASSERT_TRUE(afxuser::Click(&Item(page, kDisable)));
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "    WDTCN     = 0xDE;\r\n    WDTCN     = 0xAD;\r\n");
        EXPECT_FALSE(Item(page, kLockout).enabled);
        EXPECT_FALSE(Item(page, kInterval).enabled);
    });
    EXPECT_EQ(Wdtcn().value, 0xDE);
    EXPECT_EQ(Wdtcn().asmAfter.str(), "    mov  WDTCN,     #0ADh\r\n");
    EXPECT_EQ(Wdtcn().alwaysEmit, 0);
    // Reopened on a disabled watchdog: the reset value's interval, greyed; enabling writes it.
    Run([&](CPropertyPage& page) {
        EXPECT_EQ(Item(page, kInterval).curSel, 7);
        EXPECT_FALSE(Item(page, kInterval).enabled);
        ASSERT_TRUE(afxuser::Click(&Item(page, kDisable)));
        EXPECT_TRUE(Item(page, kInterval).enabled);
    });
    EXPECT_EQ(Wdtcn().value, 0x07);
    EXPECT_EQ(Wdtcn().cAfter.str(), "");
}

TEST_F(WatchdogSheet, LockoutGoesBeforeTheIntervalAndSurvivesDisabling) {
    Run([&](CPropertyPage& page) {
        // At the reset interval the lock-out still emits both lines.
        ASSERT_TRUE(afxuser::Click(&Item(page, kLockout)));
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "    WDTCN     = 0xFF;\r\n    WDTCN     = 0x17;\r\n");
        ASSERT_TRUE(afxuser::Select(&Item(page, kInterval), 3));
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "    WDTCN     = 0xFF;\r\n    WDTCN     = 0x03;\r\n");
        ASSERT_TRUE(afxuser::Click(&Item(page, kDisable)));
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "    WDTCN     = 0xDE;\r\n    WDTCN     = 0xAD;\r\n");
        ASSERT_TRUE(afxuser::Click(&Item(page, kDisable)));
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "    WDTCN     = 0xFF;\r\n    WDTCN     = 0x03;\r\n");
    });
    EXPECT_EQ(Wdtcn().asmBefore.str(), "    mov  WDTCN,     #0FFh\r\n");
    EXPECT_EQ(Wdtcn().alwaysEmit, 1);
    Run([&](CPropertyPage& page) {
        EXPECT_EQ(Item(page, kLockout).check, BST_CHECKED);
        EXPECT_EQ(Item(page, kInterval).curSel, 3);
        ASSERT_TRUE(afxuser::Click(&Item(page, kLockout)));
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "    WDTCN     = 0x03;\r\n");
    });
    EXPECT_EQ(Wdtcn().cBefore.str(), "");
    EXPECT_EQ(Wdtcn().alwaysEmit, 0);
}

// An imported lockout write (the import rules on WDTCN = 0xFF): the page shows the lockout at the
// reset interval; unticking it leaves that interval.
TEST_F(WatchdogSheet, AnImportedLockoutShowsTickedAtTheResetInterval) {
    doc->deviceData.periphs[kResetSources].regs[kWdtcn].value = 0xFF;
    Registry().ApplyImportRules(*doc);
    doc->GetPeripheral(&resetSources, kResetSources);
    Run([&](CPropertyPage& page) {
        EXPECT_EQ(Item(page, kLockout).check, BST_CHECKED);
        EXPECT_EQ(Item(page, kDisable).check, BST_UNCHECKED);
        EXPECT_EQ(Item(page, kInterval).curSel, 7);
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "    WDTCN     = 0xFF;\r\n    WDTCN     = 0x07;\r\n");
        ASSERT_TRUE(afxuser::Click(&Item(page, kLockout)));
        EXPECT_EQ(Item(page, kInterval).curSel, 7);
        EXPECT_EQ(Item(page, kPreviewBox).text.str(), "    WDTCN     = 0x07;\r\n");
    });
}

TEST_F(WatchdogSheet, ResetRestoresWdtcnAndClearsBothResetSources) {
    resetSources.regs[kRstsrc].value = 0x06;
    compReset.regs[kRstsrc].value = 0x26;
    Run([&](CPropertyPage& page) {
        ASSERT_TRUE(afxuser::Click(&Item(page, kLockout)));
        ASSERT_TRUE(afxuser::Click(&Item(page, kDisable)));
        ASSERT_TRUE(host.current->PressButton(pages::kResetCommand));
        EXPECT_EQ(Item(page, kDisable).check, BST_UNCHECKED);
        EXPECT_EQ(Item(page, kLockout).check, BST_UNCHECKED);
        EXPECT_EQ(Item(page, kInterval).curSel, 7);
    });
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Reset all registers to default for this peripheral?"}));
    EXPECT_EQ(Wdtcn().value, 0x17);
    EXPECT_EQ(Wdtcn().cBefore.str() + Wdtcn().asmBefore.str() + Wdtcn().cAfter.str() + Wdtcn().asmAfter.str(), "");
    EXPECT_EQ(Wdtcn().alwaysEmit, 0);
    EXPECT_EQ(resetSources.regs[kRstsrc].value, 0x00);
    EXPECT_EQ(compReset.regs[kRstsrc].value, 0x00);
}

namespace {

// The document as the active view's, where the page looks for it.
struct ActiveDocument {
    explicit ActiveDocument(CDocument* doc) {
        view.m_pDocument = doc;
        frame.SetActiveView(&view);
        app.m_pMainWnd = &frame;
    }
    ~ActiveDocument() {
        frame.SetActiveView(nullptr);
        view.m_pDocument = nullptr;
    }
    CWinApp app;
    CFrameWnd frame;
    CView view;
};

} // namespace

// "Change Clock Frequency": an "Oscillators" sheet with the internal and external oscillator
// pages. OK stores the oscillator record at once, its prefix ending on the configuration page
// switch once; Cancel puts SYSCLK back. The intervals follow the document's SYSCLK either way.
TEST_F(WatchdogSheet, ChangeClockFrequencyRunsTheOscillatorPages) {
    ActiveDocument active(doc.get());
    pageSysclk = &doc->clocks[0];
    ASSERT_EQ(doc->clocks[0], 2500000);
    const std::vector<std::string> at2500000 = {"0.0256", "0.1024", "0.4096", "1.6384", "6.5536",
                                                "26.2144", "104.8576", "419.4304"};
    const std::vector<std::string> at24500000 = {"0.0026", "0.0104", "0.0418", "0.1672",
                                                 "0.6687", "2.6749", "10.6998", "42.7990"};
    struct Case {
        const char* label;
        int end; // how the oscillator sheet is left
        int sysclk;
        std::vector<std::string> intervals;
        int dividerBits;
    };
    const Case cases[] = {
        {"cancelled", IDCANCEL, 2500000, at2500000, 0},
        {"accepted", IDOK, 24500000, at24500000, 3},
        {"accepted again", IDOK, 24500000, at24500000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> pagesSeen;
        std::string title;
        host.nested = [&](CPropertySheet& sheet) {
            title = sheet.GetTitle().str();
            for (int i = 0; i < sheet.GetPageCount(); ++i) pagesSeen.push_back(sheet.GetPage(i)->GetCaption().str());
            ASSERT_TRUE(afxuser::Click(&Item(*sheet.GetActivePage(), kInternalDivider1)));
            EXPECT_EQ(doc->clocks[0], 24500000);
            sheet.PressButton(c.end);
        };
        Run([&](CPropertyPage& page) {
            ASSERT_TRUE(afxuser::Click(&Item(page, kChangeClock)));
            EXPECT_EQ(Items(page, kInterval), c.intervals);
            EXPECT_EQ(Item(page, kSysclk).text.str(), std::to_string(c.sysclk));
        });
        EXPECT_EQ(title, "Oscillators");
        EXPECT_EQ(pagesSeen, (std::vector<std::string>{"Internal Oscillator", "External Oscillator"}));
        EXPECT_EQ(doc->clocks[0], c.sysclk);
        Periph oscillators;
        doc->GetPeripheral(&oscillators, kOscillators);
        EXPECT_EQ(oscillators.regs[kOscicn].value & 0x03, c.dividerBits);
        const std::string cPrefix = oscillators.cPrefix.str();
        EXPECT_EQ(cPrefix.find("    SFRPAGE   = CONFIG_PAGE;\r\n") == std::string::npos, c.end != IDOK);
        if (c.end == IDOK) {
            EXPECT_EQ(cPrefix.find("    SFRPAGE   = CONFIG_PAGE;\r\n"), cPrefix.size() - 30);
            EXPECT_EQ(cPrefix.find("CONFIG_PAGE"), cPrefix.rfind("CONFIG_PAGE"));
        }
    }
}
