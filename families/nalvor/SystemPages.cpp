#include "SystemPages.h"

#include "Context.h"
#include "Layout.h"
#include "NalvorDocs.h"
#include "NalvorView.h"
#include "PagedCommand.h"
#include "SheetCommon.h"

namespace nalvor {

namespace {

// ---- EMI ----------------------------------------------------------------------------------------

const pages::EmiBinding kEmi = {.dialogId = 4443,
                                .caption = "EMI0",
                                .modeGroup = "EMI Mode",
                                .modeFirst = 4008,
                                .aleWidth = 4596,
                                .addressSetup = 4597,
                                .wrRdWidth = 4599,
                                .addressHold = 4600,
                                .setupLabel = "EMI Address Setup Time:",
                                .holdLabel = "EMI Address Hold Time:",
                                .holdClock = "SYCLK",
                                .cx = 296,
                                .cy = 278,
                                .multiplexed = 4594,
                                .nonMultiplexed = 4595,
                                .multiplexSetsBitOnly = true,
                                .multiplexCaption = "EMI Multiplex Mode",
                                .portPinsBox = 4593,
                                .portPinsGroup = "EMI Port Pins",
                                .portPinsText = "Make EMI active on P4-P7"};

void RunEmi(CDeviceView& view) {
    RunPagedCommand<CEmi0PropPage>(view, "EMI", kEMI, UpdateEmiPaging, [](CPeripheralCommand&, CEmi0PropPage&) {});
}

// ---- DMA ----------------------------------------------------------------------------------------

enum : int { kDMA0CN = 0, kDMA0CF = 1, kDMA0IDT = 2 };
enum : UINT { kMode0 = 4008, kMode1 = 4009, kStatus = 4508, kConfigureInterrupts = 4144 };

constexpr struct {
    UINT id;
    int reg;
    BYTE mask;
    const char* text;
} kBoxes[] = {
    {4509, kDMA0IDT, 0x80, "Enable Continuous Conversion"},
    {4510, kDMA0IDT, 0x40, "Wait for Differential Data to Store"},
    {4512, kDMA0IDT, 0x20, "Wait for Data from ADC1"},
    {4511, kDMA0IDT, 0x10, "Wait for Data from ADC0"},
    {4505, kDMA0CN, 0x04, "Enable Data Overflow Warning Interrupt"},
    {4506, kDMA0CF, 0x08, "Enable Repeat Counter Overflow Interrupt"},
    {4507, kDMA0CF, 0x02, "Enable End-Of-Operation Interrupt"},
};

void RunDma(CDeviceView& view) {
    RunPagedCommand<CDma0PropPage>(view, "DMA", kDMA, UpdateDmaPaging, [](CPeripheralCommand& c, CDma0PropPage& p) {
        p.interruptPeriph = c.Copy(kInterrupts);
    });
}

DlgTemplate DmaTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    constexpr int kX = 7, kCx = 282, kInset = 8;
    std::vector<DlgItem> items;
    int y = 7;
    items.push_back(RadioStack("DMA Mode", {{kMode0, "Mode 0"}, {kMode1, "Mode 1"}}, kX, kCx, y));
    auto boxes = [&](const char* caption, size_t first, size_t end, std::vector<DlgItem> extra = {}) {
        std::vector<DlgItem> rows;
        int row = 0;
        for (size_t n = first; n < end; ++n, ++row)
            rows.push_back(At(Check(kBoxes[n].id, kBoxes[n].text), kX + kInset, y + kTitle + row * kPitch,
                              kCx - 2 * kInset, kRowCy));
        for (DlgItem& e : extra) {
            e.y = y + kTitle + row * kPitch + (e.y);
            rows.push_back(std::move(e));
        }
        const int cy = kTitle + row * kPitch + (extra.empty() ? 4 : 22);
        items.push_back(At(Group(caption, std::move(rows)), kX, y, kCx, cy));
        y += cy + 4;
    };
    boxes("DMA Data", 0, 4);
    boxes("DMA Interrupts", 4, 7,
          {At(Label("DMA0 Interrupt is Disabled", kStatus), kX + kInset, 4, 150, 8),
           At(Push(kConfigureInterrupts, "Configure DMA Interrupts"), kX + kCx - kInset - 100, 1, 100, kButtonCy)});
    return Page(4392, "DMA0", 296, 278, std::move(items), kPreview, y);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::EmiTemplate(kEmi, kPreview));
    module.AddDialog(DmaTemplate());
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_EMI, &RunEmi},
    {Registry(), ID_NALVOR_DMA, &RunDma},
    {Registry(), &AddTemplates},
};

} // namespace

using pages::CBoundPage;
using pages::CEmiPage;

IMPLEMENT_FAMILY_CLASS(CEmi0PropPage, CEmiPage, kEmi, kContext)

IMPLEMENT_DYNCREATE(CDma0PropPage, CBoundPage)

CDma0PropPage::CDma0PropPage() : CBoundPage(4392, kContext) {
    OnClicked(kMode0, [this] { SetRegBits(FALSE, kDMA0CN, 0x20), RefreshPreview(); });
    OnClicked(kMode1, [this] { SetRegBits(TRUE, kDMA0CN, 0x20), RefreshPreview(); });
    for (const auto& box : kBoxes)
        OnClicked(box.id, [this, &box] { SetRegBits(IsChecked(box.id), box.reg, box.mask), RefreshPreview(); });
    OnClicked(kConfigureInterrupts, [this] {
        ConfigureInterrupts(interruptPeriph);
        UpdateInterruptStatus();
    });
    OnClicked(pages::kResetCommand, [this] {
        if (!ConfirmReset()) return;
        for (int pos : {kDMA0CN, kDMA0CF, kDMA0IDT})
            if (Reg* r = RegAt(pos)) r->value = r->resetValue;
        UpdateControls();
        RefreshPreview();
    });
}

void CDma0PropPage::UpdateControls() {
    SetCheck(kMode0, !TestRegBits(kDMA0CN, 0x20));
    SetCheck(kMode1, TestRegBits(kDMA0CN, 0x20));
    for (const auto& box : kBoxes) SetCheck(box.id, TestRegBits(box.reg, box.mask));
    UpdateInterruptStatus();
}

// EIE2 bit 7 of the interrupt copy.
void CDma0PropPage::UpdateInterruptStatus() {
    CRegisterPageHelper interrupts;
    interrupts.periph = interruptPeriph;
    SetDlgItemText(kStatus, interrupts.TestRegBits(3, 0x80) ? "DMA0 Interrupt is Enabled" : "DMA0 Interrupt is Disabled");
}

} // namespace nalvor
