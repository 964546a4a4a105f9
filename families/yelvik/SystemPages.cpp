/*
 * Sets up the system pages that mostly edit a single register, with their dialog templates and
 * view commands. The prefetch and regulator pages come from binding objects that feed both the
 * template and the page class, while the one-shot and overdrive pages have their own templates and
 * handlers. A handler writes the page's register copy and refreshes the preview, and
 * UpdateControls goes the other way, from registers to controls. The entries in kRegistered make
 * the commands and templates known to the family's registry during static initialisation.
 */
#include "SystemPages.h"

#include "Context.h"
#include "Layout.h"
#include "PeripheralCommand.h"
#include "PrefetchPage.h"
#include "SheetCommon.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

using pages::CBoundPage;
using pages::CSupplyFormPage;

namespace {

constexpr UINT kOneshotList = 13422;
constexpr UINT kOverdriveFirst = 13401; // 13401 for bit 7 ... 13408 for bit 0
// Counted from InitPortIO: three MDIN, three MDOUT and three SKIP registers take indexes 0 to 8. A
// register added ahead of P0ODEN there moves this index too.
constexpr int kP0oden = 9;              // in the port I/O record

// ---- Prefetch engine and voltage regulator: supply forms on one register ---------------------

pages::SupplyFormBinding Prefetch() {
    // Radios 13579 and 13580 stand for PFE0CN bit 0 clear and set.
    pages::SupplyFormBinding b = pages::PrefetchForm(13023, 13410, 13579, 13580);
    b.boxGroup = "Prefetch Enable";
    b.radioGroup = "FLASH Block Write Enable";
    return b;
}
const pages::SupplyFormBinding kPrefetchForm = Prefetch();

pages::SupplyFormBinding Regulator() {
    // Radios 13581 and 13582 stand for REG0CN bit 4 clear and set; the reset value 0x10 selects
    // the second.
    pages::SupplyFormBinding b = pages::RegulatorForm(13048, 13581, 13582, 13416);
    b.onText = "Voltage Regulator Output is 2.5V";
    b.radioGroup = "Voltage Regulator Mode Select";
    b.boxGroup = "Voltage Regulator Disable";
    return b;
}
const pages::SupplyFormBinding kRegulator = Regulator();

// ---- Templates ------------------------------------------------------------------------------

DlgTemplate OneshotTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    std::vector<CString> widths;
    // The list position is the register code: index 0 is "5ns" and index 15 is "80ns", so the
    // ONESHOT reset value 0x0F shows as 80ns.
    for (int n = 1; n <= 16; ++n) widths.push_back(FormatString("%dns", 5 * n));
    return Page(13053, "Oneshot Period", 250, 140,
                {At(Group("Oneshot Period Control",
                          {At(Label("Flash read strobe width"), 15, 22, 90, 8),
                           At(Combo(kOneshotList, widths), 110, 20, 60, 12)}),
                    7, 7, 236, 36)},
                kPreview, 50);
}

DlgTemplate OverdriveTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    // The heading's digits stand over the boxes, 14 units apart.
    constexpr int kBoxX = 186, kPitchX = 14;
    std::vector<DlgItem> items = {At(Label("7     6      5      4     3      2     1      0"), kBoxX + 1, 20, 8 * kPitchX, 8),
                                  At(Label("Enable High-Impedance Overdrive Mode -->"), 12, 32, 152, 8),
                                  At(Label("P0"), kBoxX - 16, 32, 12, 8)};
    // Ids rise from left to right while bit numbers fall: k = 0 is box 13401 at x = 186 for bit 7,
    // k = 7 is box 13408 at x = 284 for bit 0.
    for (int k = 0; k < 8; ++k)
        items.push_back(At(Check(kOverdriveFirst + UINT(k), ""), kBoxX + kPitchX * k, 31, 10, 10));
    return Page(13052, "Port Overdrive", 320, 140,
                {At(Group("Port Overdrive Selection", std::move(items)), 7, 7, 306, 42)}, kPreview, 56);
}

// ---- The view's commands --------------------------------------------------------------------

void RunFlash(CDeviceView& view) {
    CPeripheralCommand command(view, "Flash");
    CFlashOneshotPropPage page;
    // The id given to Copy and the one given to Run must name the same record.
    page.periph = command.Copy(kFlash);
    command.AddPage(&page);
    command.Run({kFlash});
}

void RunPrefetch(CDeviceView& view) {
    pages::RunSupplyFormCommand<CPrefetchPropPage>(view, "Prefetch Engine", kPrefetch);
}

void RunRegulator(CDeviceView& view) {
    pages::RunSupplyFormCommand<CVoltageRegPropPage>(view, "Voltage Regulator", kVoltageReg);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(OneshotTemplate());
    module.AddDialog(OverdriveTemplate());
    module.AddDialog(pages::SupplyFormTemplate(kPrefetchForm, kPreview));
    module.AddDialog(pages::SupplyFormTemplate(kRegulator, kPreview));
}

// Registry() builds its object on first use, so these entries can register whichever source file
// is initialised first.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_FLASH, &RunFlash},
    {Registry(), ID_YELVIK_PREFETCH, &RunPrefetch},
    {Registry(), ID_YELVIK_VOLTAGE_REGULATOR, &RunRegulator},
    {Registry(), &AddTemplates},
};

} // namespace

// ---- Flash one-shot -------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CFlashOneshotPropPage, CBoundPage)

CFlashOneshotPropPage::CFlashOneshotPropPage() : CBoundPage(13053, kContext) {
    OnSelChanged(kOneshotList, [this] {
        const int index = int(SendDlgItemMessage(int(kOneshotList), CB_GETCURSEL));
        // CB_GETCURSEL gives -1 when nothing is selected, and the register then keeps its value.
        // The mask leaves the upper four bits alone: choosing "25ns" (index 4) stores 4 in the low
        // bits.
        if (index >= 0) SetRegField(0, 0x0F, BYTE(index));
        RefreshPreview();
    });
    OnClicked(pages::kResetCommand, [this] {
        if (!ConfirmReset()) return;
        ResetRegisters(0, 0);
        UpdateControls();
        // Setting the selection from code sends no CBN_SELCHANGE, so the handler above does not
        // run and the preview has to be refreshed here.
        RefreshPreview();
    });
}

BOOL CFlashOneshotPropPage::OnInitDialog() {
    CBoundPage::OnInitDialog();
    RefreshPreview();
    return TRUE;
}

void CFlashOneshotPropPage::UpdateControls() {
    SendDlgItemMessage(int(kOneshotList), CB_SETCURSEL, WPARAM(GetRegValue(0) & 0x0F));
}

// ---- Port overdrive -------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPortIOOverdrivePropPage, CBoundPage)

CPortIOOverdrivePropPage::CPortIOOverdrivePropPage() : CBoundPage(13052, kContext) {
    // The same id-to-mask pairing is used in UpdateControls; the two must change together.
    for (int k = 0; k < 8; ++k) OnBitBox(kOverdriveFirst + UINT(k), kP0oden, BYTE(0x80 >> k));
    OnClicked(pages::kResetCommand, [this] {
        if (!ConfirmReset()) return;
        // Indexes 0 to 15 are all sixteen port registers, P0MDIN to P1MASK, so pin modes, skips
        // and crossbar settings go back to reset along with P0ODEN.
        ResetRegisters(0, 15);
        UpdateControls();
        RefreshPreview();
    });
}

void CPortIOOverdrivePropPage::UpdateControls() {
    for (int k = 0; k < 8; ++k) SetCheck(kOverdriveFirst + UINT(k), (GetRegValue(kP0oden) & (0x80 >> k)) != 0);
}

IMPLEMENT_FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage, kPrefetchForm, kContext)

IMPLEMENT_FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage, kRegulator, kContext)

} // namespace yelvik
