// A PCA module page refreshed through the page base, as the base's showing of a page does: it
// shows what its record holds, as its own refresh does.
#include "CalvetDocs.h"
#include "CalvetView.h"
#include "DeviceDlg.h"
#include "Host.h"
#include "PcaPages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace calvet;

namespace {

constexpr UINT kFrequencyOutput = 20274 + 6; // the seventh mode radio
constexpr UINT kOutputLabel = 20256;

// Runs the sheet's script on its page, then cancels the sheet.
class SheetHost : public CHost {
public:
    SheetHost() { CHost::Set(this); }
    ~SheetHost() override { CHost::Set(nullptr); }
    int MessageBox(const CString&, const CString&, UINT) override { return IDOK; }
    void RunModal(CWnd& dialog) override {
        auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
        script();
        if (!sheet.IsEnded()) sheet.EndDialog(IDCANCEL);
    }
    std::function<void()> script;
};

TEST(PcaModulePage, ARefreshThroughThePageBaseShowsTheRecord) {
    CResourceModule module("calvet-pca-module-page-test");
    Registry().AddTemplates(module);
    CResourceScope scope(&module);
    CCalvetFamilyDoc doc(0);
    ASSERT_TRUE(doc.OnNewDocument());
    Periph pca;
    doc.GetPeripheral(&pca, kPCA);
    SheetHost host;
    CDeviceDlg sheet("Programmable Counter Array");
    CPCA0Module0PropPage page;
    page.periph = &pca;
    sheet.AddPage(&page);
    bool ran = false;
    host.script = [&] {
        ran = true;
        WndState* radio = page.m_hWnd ? page.m_hWnd->Child(kFrequencyOutput) : nullptr;
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->check, BST_UNCHECKED);
        pca.regs[size_t(pages::pca::CpmPos(0))].value = 0x46; // frequency output
        static_cast<pages::CBoundPage&>(page).UpdateControls();
        EXPECT_EQ(radio->check, BST_CHECKED);
        EXPECT_EQ(page.m_hWnd->Child(kOutputLabel)->text.str(), "CEX0 Frequency:");
    };
    sheet.DoModal();
    EXPECT_TRUE(ran);
}

} // namespace
