/*
 * Describes the pin multiplexer and the port 3 page as tables for the shared engines and opens
 * them as one sheet. The menu command and the nested call both end in RunSheet, which picks the
 * pin count and decides whether port 3 gets a page. Both pages edit one port I/O record, and both
 * call ApplyPort0LatchRule through their bindings, so the extra port 0 line in the generated code
 * follows the routes and output modes.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "JastelDocs.h"
#include "JastelView.h"
#include "PortIOSheet.h"

namespace jastel {

using pages::CPinButtonsPage;
using pages::xbar::CrossbarPackage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalRow;

namespace {

// Positions in the port I/O record.
constexpr BYTE kPrt0mx = 0, kPrt1mx = 1, kPrt2mx = 2;
constexpr int kPrt0cf = 3, kPrt3cf = 6, kP0mode = 7, kP3mode = 10;

// The output and input ranges hold 24 ids each, one per pin in pin order; PinTables relies on both
// being contiguous.
enum : UINT {
    ID_GRID = 1768,
    ID_ALL_PULLUPS = 1879,
    ID_FIRST_OUTPUT = 1788,
    ID_LAST_OUTPUT = 1811,
    ID_FIRST_INPUT = 1847,
    ID_LAST_INPUT = 1870,
    ID_ROUTED_BITMAP = 1815,
    ID_UNUSED_BITMAP = 1816,
    ID_COMPARATOR_INPUTS = 1817,
    ID_COMPARATOR_SIGNS = 1818,
};

// Each signal has one fixed pin.
SignalRow Row(const char* name, const char* label, int box, BYTE reg, BYTE mask, int pin) {
    return {name, label, box, reg, mask, 0, pin, 0, true};
}

// Pins count through the ports as port * 8 + bit, so CP0 on pin 10 is P1.2 and SCK on pin 16 is
// P2.0. Signals that are routed together repeat the same box and mask: TX and RX share PRT0MX bit
// 0, and the four SPI pins share PRT2MX bit 0.
std::vector<SignalRow> Rows() {
    return {
        Row("TX", "TX   (UART), ", 1777, kPrt0mx, 0x01, 0),
        Row("RX", "RX   (UART), ", 1777, kPrt0mx, 0x01, 1),
        Row("/INT0", "INT0 (Tmr0), ", 1778, kPrt0mx, 0x04, 2),
        Row("/INT1", "INT1 (Tmr1), ", 1779, kPrt0mx, 0x08, 3),
        Row("T0", "T0   (Tmr0), ", 1780, kPrt0mx, 0x10, 4),
        Row("T1", "T1   (Tmr1), ", 1781, kPrt0mx, 0x20, 5),
        Row("T2", "T2   (Tmr2), ", 1782, kPrt0mx, 0x40, 6),
        Row("T2EX", "T2EX (Tmr2), ", 1783, kPrt0mx, 0x80, 7),
        Row("CP0", "CP0  (Cmp0), ", 1784, kPrt1mx, 0x01, 10),
        Row("CP1", "CP1  (Cmp1), ", 1785, kPrt1mx, 0x02, 13),
        Row("SYSCLK", "SYSCLK,      ", 1786, kPrt1mx, 0x40, 14),
        Row("SCK", "SCK  (SPI0), ", 1787, kPrt2mx, 0x01, 16),
        Row("MISO", "MISO (SPI0), ", 1787, kPrt2mx, 0x01, 17),
        Row("MOSI", "MOSI (SPI0), ", 1787, kPrt2mx, 0x01, 18),
        Row("NSS", "NSS  (SPI0), ", 1787, kPrt2mx, 0x01, 19),
    };
}

// "D"/"A" and "O"/"P" buttons per pin; on the 22-pin parts those of P2.6 and P2.7 hidden.
CrossbarPackage PinTables(int pins) {
    // Each loop starts at the first button beyond the package. With 22 pins the outputs 1810 and
    // 1811 and the inputs 1869 and 1870 are hidden; with 24 the start, 1812 or 1871, is already
    // past the last id and nothing is added.
    CrossbarPackage p{pins, 23, 0, pins, pins, 0, ID_FIRST_INPUT, ID_FIRST_OUTPUT, {}, {}, 320};
    for (UINT id = ID_FIRST_OUTPUT + UINT(pins); id <= ID_LAST_OUTPUT; ++id) p.hiddenControls.push_back(int(id));
    for (UINT id = ID_FIRST_INPUT + UINT(pins); id <= ID_LAST_INPUT; ++id) p.hiddenControls.push_back(int(id));
    return p;
}

const std::vector<SignalRow>& TemplateRows() {
    static const std::vector<SignalRow> rows = Rows();
    return rows;
}
const CrossbarPackage& SizedPackage(int packagePins, bool) {
    static const CrossbarPackage k[2] = {PinTables(24), PinTables(22)};
    // Any count other than 22 gets the 24-pin tables.
    return k[packagePins == 22 ? 1 : 0];
}
const CrossbarPackage& TemplatePackage(bool) { return SizedPackage(24, false); }

// No crossbar enable and no question on OK; "Disable All Weak Pull-ups" is PRT2MX bit 7.
pages::xbar::CrossbarRules Rules(bool, bool) {
    pages::xbar::CrossbarRules r;
    r.enableReg = kPrt2mx;
    r.enableBox = 0;
    r.weakPullUpBox = ID_ALL_PULLUPS;
    r.weakPullUpMask = 0x80;
    r.weakPullUpText = "Disable All Weak Pull-ups";
    r.usedRegs = {};
    // A last position below the first makes this range empty.
    r.pagedFirst = 0;
    r.pagedLast = -1;
    r.pushPullText = "Push-Pull   ";
    r.openDrainText = "Open-Drain  ";
    r.fixedInputText = "";
    r.asksToEnable = false;
    return r;
}

// PRT2MX is shared by several controls: bit 0 routes SPI, bits 3 to 5 are the pull-up boxes of
// ports 0 to 2, bit 6 is the box on the port 3 page and bit 7 disables all pull-ups. A change to
// one of them has to leave the other bits alone.
const pages::xbar::TableCrossbarBinding kCrossbar = {
    .dialogId = 1766,
    .cx = 560,
    .cy = 300,
    .lores = false,
    .grid = ID_GRID,
    .gridX = 66,
    .gridY = 17,
    .rows = TemplateRows,
    .package = TemplatePackage,
    .pinRegs = {0, kP0mode, kPrt0cf},
    .window = {},
    .rules = Rules,
    .spi0cn = 1,
    .captionTwips = 800,
    .boxes = {{1777, "UART", ""},
              {1778, "/INT0", ""},
              {1779, "/INT1", ""},
              {1780, "Timer 0", ""},
              {1781, "Timer 1", ""},
              {1782, "Timer 2", ""},
              {1783, "", ""},
              {1784, "CP0", ""},
              {1785, "CP1", ""},
              {1786, "SYSCLK", ""},
              {1787, "SPI", ""}},
    .assignedBitmap = ID_ROUTED_BITMAP,
    .skippedBitmap = ID_UNUSED_BITMAP,
    .sizedPackage = SizedPackage,
    .pinMarks = {{ID_COMPARATOR_INPUTS, "|______ CP ______|", 9, 3},
                 {ID_COMPARATOR_SIGNS, "0+    0-            1+    1-", 9, 4}},
    .markColumns = 6,
    .caption = "Port I/O Mux",
    .groupCaption = "Port I/O Multiplexer Setup",
    .assignedText = "Routed",
    .skipRow = false,
    .moreBitBoxes = {{1880, "Disable P0 Weak Pull-ups", kPrt2mx, 0x08},
                     {1881, "Disable P1 Weak Pull-ups", kPrt2mx, 0x10},
                     {1882, "Disable P2 Weak Pull-ups", kPrt2mx, 0x20}},
    .afterChange = ApplyPort0LatchRule,
};

// P3MODE and PRT3CF bits 0 to 7; "Disable P3 Weak Pull-ups" (PRT2MX bit 6) greyed while bit 7
// disables all of them. Its Reset also drops the port 0 latch line of the routes it clears.
const pages::PinButtonsBinding kInOut = {
    .dialogId = 1767,
    .rows = {{kP3mode, {1871, 1872, 1873, 1874, 1875, 1876, 1877, 1878}, "D", "A"},
             {kPrt3cf, {1769, 1770, 1771, 1772, 1773, 1774, 1775, 1776}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    .afterReset = ApplyPort0LatchRule,
    .bitBox = 1883,
    .bitBoxCaption = "Disable P3 Weak Pull-ups",
    .bitBoxReg = kPrt2mx,
    .bitBoxMask = 0x40,
    .bitBoxGreyMask = 0x80,
};

const pages::PortModesForm kInOutForm = {"Ports 3 Input/Output", "Port 3 Input/Output Mode Selection", 364, 200,
                                         0xFFFF, "P3", 0xFFFF, 0xFFFF};

} // namespace

// Works without shifting because T0, T1, T2 and T2EX have the same bit in PRT0MX as on port 0.
// With PRT0MX = 0x35 (UART, /INT0, T0, T1) and PRT0CF = 0x10 (T0 push-pull), 0x35 & ~0x10 & 0xF0
// leaves 0x20, so only P0.5 gets its latch set. The result depends on the current values alone, so
// repeated calls do not add up.
void ApplyPort0LatchRule(Periph& portIO) {
    // PRT0CF is the highest position read here, so this one check covers PRT0MX too.
    if (portIO.regs.size() <= size_t(kPrt0cf)) return;
    const BYTE mask = BYTE(portIO.regs[kPrt0mx].value & ~portIO.regs[kPrt0cf].value & 0xF0);
    Reg& prt0cf = portIO.regs[kPrt0cf];
    if (mask) {
        prt0cf.cAfter = FormatString("    P0        |= 0x%02X;\r\n", unsigned(mask));
        // The 0 before the digits is needed because 8051 assemblers take a hex number only if it
        // starts with a digit: 0xF0 becomes #0F0h.
        prt0cf.asmAfter = FormatString("    orl  P0,        #0%02Xh\r\n", unsigned(mask));
        // The texts hang on PRT0CF, which can still be at its reset value 0x00 when the routed
        // pins are open-drain; the flag has it written even then.
        prt0cf.alwaysEmit = 1;
    } else {
        // Takes back what an earlier call left, or the line would outlive the route it belongs to.
        prt0cf.cAfter.Empty();
        prt0cf.asmAfter.Empty();
        prt0cf.alwaysEmit = 0;
    }
}

// These stand outside the unnamed namespace because the header declares the classes in jastel
// itself.
IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, kContext)

namespace {

// The sheet on `portIO`: the mux page of the part's pin count, with the port 3 page unless the
// part is Jastel04 or Jastel07 or the sheet is nested.
INT_PTR RunSheet(CDeviceDocument* doc, Periph* portIO, bool nested) {
    // Without a document the id is 0, which counts as a 24-pin part.
    const int deviceId = doc ? doc->deviceId : 0;
    CPortIOCrossbarPropPage crossbar;
    CPortIOInOutPropPage inOut;
    crossbar.packagePins = MuxPins(deviceId);
    inOut.deviceId = deviceId;
    // Both page objects exist in either case; a null pointer is what keeps the port 3 page out of
    // the sheet.
    const bool port3 = !nested && !IsSmallPackage(deviceId);
    return pages::xbar::RunCrossbarSheet(doc, crossbar, port3 ? &inOut : nullptr, portIO, nullptr, {kPortIO, kSPI});
}

void RunPortIO(CDeviceView& view) {
    pages::xbar::RunFlaggedPortIOCommand(view, kPortIO, [](CDeviceDocument* doc, Periph* portIO, Periph*) {
        return RunSheet(doc, portIO, false);
    });
}

void AddTemplates(CResourceModule& module) {
    pages::xbar::AddTableCrossbarBitmaps(module, kCrossbar);
    module.AddDialog(pages::xbar::TableCrossbarTemplate(kCrossbar, kPreview));
    module.AddDialog(pages::PortModesTemplate(kInOut, kInOutForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JASTEL_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

// The caller passes only its record, so the document, and with it the pin count, comes from the
// page helper.
INT_PTR RunNestedCrossbar(Periph* portIO) { return RunSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, true); }

} // namespace jastel
