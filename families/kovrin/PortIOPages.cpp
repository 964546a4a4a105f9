#include "PortIOPages.h"

#include "Context.h"
#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "KovrinDocs.h"
#include "KovrinView.h"
#include "Layout.h"

#include <string>

namespace kovrin {

namespace {

using pages::IntReg;

// ---- Port output ----

constexpr UINT kPortDialog = 3729, kWeakPullups = 3745, kDigitalInputs = 3746, kSysclkOut = 3747;
constexpr int kP0 = 0, kP2 = 1, kP3 = 2, kGpiocn = 3;

const pages::PinButtonsBinding kPortBinding = {
    .dialogId = kPortDialog,
    .rows = {{kP0, {3730, 3731, 3732, 3733, 3734, 3735, 3736, 3737}, "P", "O"},
             {kP2, {3738, 3739, 3740, 3741, 3742, 3743, 0, 0}, "P", "O"},
             {kP3, {3744, 0, 0, 0, 0, 0, 0, 0}, "P", "O"}},
    .resetPositions = {kP0, kP2, kP3, kGpiocn},
};

// The pins with fixed functions, by port and bit.
struct FixedPin {
    int port, bit;
    const char* name;
};
constexpr FixedPin kFixedPins[] = {{0, 0, "/INT0"}, {0, 3, "XTAL2"}, {0, 4, "TX"}, {0, 5, "RX"}};

// One port group: the bit numbers over the buttons (bit `bits - 1` on the left), the fixed
// functions under them.
DlgItem PortGroup(const char* name, int port, int bits, const UINT* ids, int x, int y) {
    using namespace dlg;
    constexpr int pitch = 22, buttonCx = 16;
    std::vector<DlgItem> items;
    for (int k = 0; k < bits; ++k) {
        const int bit = bits - 1 - k, bx = x + 8 + pitch * k;
        items.push_back(At(Label(std::to_string(bit).c_str(), 0xFFFF, SS_CENTER), bx, y + 12, buttonCx, 8));
        items.push_back(At(Check(ids[bit], "O", BS_AUTOCHECKBOX | BS_PUSHLIKE | (k == 0 ? DWORD(WS_GROUP) : 0)), bx,
                           y + 22, buttonCx, 14));
        for (const FixedPin& pin : kFixedPins)
            if (pin.port == port && pin.bit == bit)
                items.push_back(At(Label(pin.name, 0xFFFF, SS_CENTER), bx - 3, y + 39, pitch, 8));
    }
    return At(Group(name, std::move(items)), x, y, 16 + pitch * bits - (pitch - buttonCx), 52);
}

DlgTemplate PortTemplate() {
    using namespace dlg;
    using namespace pages::layout;
    const std::vector<pages::PinButtonRow>& rows = kPortBinding.rows;
    const int rx = 205, rcx = 340 - 7 - rx;
    return Page(kPortDialog, "Ports 0/2/3 Control", 340, 262,
                {PortGroup("P3", 3, 1, rows[2].ids, 7, 7), PortGroup("P2", 2, 6, rows[1].ids, 55, 7),
                 PortGroup("P0", 0, 8, rows[0].ids, 7, 63),
                 At(Group("Global Port Settings",
                          {At(Check(kWeakPullups, "Disable Weak Pullups"), rx + 8, 21, rcx - 12, kRowCy),
                           At(Check(kDigitalInputs, "Global Digital Input Enable"), rx + 8, 35, rcx - 12, kRowCy),
                           At(Check(kSysclkOut, "Enable SYSCLK on P0.0"), rx + 8, 49, rcx - 12, kRowCy)}),
                    rx, 7, rcx, 60)},
                kPreview, 190);
}

// ---- Interrupts ----

constexpr pages::InterruptSource kSources[] = {
    {nullptr, 3831, 0, IntReg::IE, 0x80},
    {"/INT0", 3834, 3839, IntReg::IE, 0x01},
    {"Timer 0", 3832, 3841, IntReg::IE, 0x02},
    {"/INT1", 3835, 3838, IntReg::IE, 0x04},
    {"Timer 1", 3833, 3840, IntReg::IE, 0x08},
    {"UART0", 3836, 3837, IntReg::IE, 0x10},
    {.name = "USB", .enableId = 3842, .priorityId = 3844, .reg = IntReg::EIE1, .mask = 0x02,
     .enableText = "Enable USB Interrupts"},
    {.name = "VBUS", .enableId = 3843, .priorityId = 3845, .reg = IntReg::EIE2, .mask = 0x01,
     .enableText = "Enable VBUS Interrupts"},
};

constexpr pages::InterruptGroup kGroups[] = {
    {"Global Interrupt Enable", nullptr, 0, {3831}},
    {"Timer Interrupts", "Timer Interrupt Priorities", 1, {3832, 3833, 3834, 3835}},
    {"UART Interrupts", "UART Interrupt Priority", 1, {3836}},
    {"USB Interrupts", "USB Interrupt Priorities", 2, {3842, 3843}},
};

// IP, EIE1, EIP1, EIE2, EIP2, IE; no IT01CF.
const pages::InterruptsBinding kInterruptsBinding = {
    .enableDialog = 3830,
    .priorityDialog = 3823,
    .int01Dialog = 0,
    .enableCy = 262,
    .sources = kSources,
    .groups = kGroups,
    .it01cf = -1,
    .ie = 5,
    .priorityCy = 262,
    .previewCy = 56,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(PortTemplate());
    pages::AddInterruptTemplates(module, kInterruptsBinding, kPreview);
}

void RunPortIO(CDeviceView& view) {
    CPeripheralCommand command(view, "Port I/O");
    CPortIOOutputPropPage page;
    page.periph = command.Copy(kPortIO);
    command.AddPage(&page);
    command.Run({kPortIO});
}

void RunInterrupts(CDeviceView& view) {
    pages::RunInterruptsCommand<CIntEnablePropPage, CIntPriorityPropPage>(view, kInterrupts);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KOVRIN_PORTIO, &RunPortIO},
    {Registry(), ID_KOVRIN_INTERRUPTS, &RunInterrupts},
    {Registry(), &AddTemplates},
};

} // namespace

using pages::CPinButtonsPage;

IMPLEMENT_DYNCREATE(CPortIOOutputPropPage, CPinButtonsPage)

CPortIOOutputPropPage::CPortIOOutputPropPage() : CPinButtonsPage(kPortBinding, kContext) {
    OnBitBox(kWeakPullups, kGpiocn, 0x80);
    OnBitBox(kDigitalInputs, kGpiocn, 0x40);
    OnBitBox(kSysclkOut, kGpiocn, 0x01);
}

void CPortIOOutputPropPage::UpdateControls() {
    CPinButtonsPage::UpdateControls();
    SetCheck(kWeakPullups, TestRegBits(kGpiocn, 0x80));
    SetCheck(kDigitalInputs, TestRegBits(kGpiocn, 0x40));
    SetCheck(kSysclkOut, TestRegBits(kGpiocn, 0x01));
}

IMPLEMENT_FAMILY_CLASS(CIntEnablePropPage, CInterruptBoxesPage, kInterruptsBinding, false, kContext)
IMPLEMENT_FAMILY_CLASS(CIntPriorityPropPage, CInterruptBoxesPage, kInterruptsBinding, true, kContext)

// The copy as the caller read it; OK stores it into the document.
INT_PTR RunNestedPortIO(Periph* portIO) {
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!portIO || !doc) return IDCANCEL;
    CDeviceDlg sheet("Port I/O");
    CPortIOOutputPropPage page;
    page.periph = portIO;
    sheet.AddPage(&page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK) {
        doc->StorePeripheral(*portIO, kPortIO);
    }
    return result;
}

INT_PTR RunNestedInterrupts(Periph* interrupts) {
    return pages::RunNestedInterruptsSheet<CIntEnablePropPage, CIntPriorityPropPage>(interrupts, kInterrupts);
}

} // namespace kovrin
