#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarData.h"
#include "DeviceView.h"
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "PortIOSheet.h"

namespace imbral {

using pages::CPinButtonsPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalBox;
using pages::xbar::TableCrossbarBinding;

namespace {

const std::vector<SignalBox> kBoxes = {
    {20715, "UART0", ""}, {20716, "SPI0", ""},   {20717, "SMBus0", ""}, {20718, "CP0", ""},    {20719, "", ""},
    {20720, "CP1", ""},   {20721, "", ""},       {20722, "SYSCLK", ""}, {20723, "PCA", ""},    {20724, "", ""},
    {20725, "", ""},      {20726, "", ""},       {20727, "", ""},       {20728, "ECI", ""},    {20729, "Timer0", ""},
    {20730, "Timer1", ""}, {20731, "UART1", ""}, {20732, "SMBus1", ""},
};

const std::vector<pages::xbar::SignalRow>& TemplateRows() { return AllSignalRows(); }
const pages::xbar::CrossbarPackage& TemplatePackage(bool) { return PackageTable(true); }

const TableCrossbarBinding kCrossbar = {
    .dialogId = 20569,
    .cx = 552,
    .cy = 402,
    .lores = false,
    .grid = 20662,
    .gridX = 76,
    .gridY = 17,
    .rows = TemplateRows,
    .package = TemplatePackage,
    .pinRegs = PinRegs(),
    .window = {},
    .rules = Rules,
    .spi0cn = kSpi0cnPos,
    .captionTwips = kCaptionTwips,
    .boxes = kBoxes,
    .assignedBitmap = 20508,
    .skippedBitmap = 20509,
    .pinNote = "P0.2 - X1\nP0.3 - X2\n\nP0.6 - CNVSTR\nP0.7 - VREF",
    .flaggedRows = SignalRows,
    .flaggedPackage = PackageTable,
    .pinNoteId = 20567,
    .port4PinNote = "P0.6 - X1\nP0.7 - X2\n\nP1.3 - ALE\nP1.4 - CNVSTR\nP1.5 - VREF\nP1.6 - /RD\nP1.7 - /WR",
    .port4PinNoteId = 20568,
    .secondUartBox = 20731,
};

// Port 4: P4MDIN and P4MDOUT, buttons of bits 0 to 7.
const pages::PinButtonsBinding kInOut = {
    .dialogId = 20575,
    .rows = {{4, {20694, 20693, 20692, 20690, 20689, 20688, 20687, 20686}, "D", "A"},
             {9, {20695, 20696, 20697, 20698, 20699, 20700, 20701, 20691}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
};

const pages::PortModesForm kInOutForm = {
    .caption = "Ports 4 Input/Output",
    .group = "Ports 4 Input/Output Mode Selection",
    .cx = kCrossbar.cx,
    .cy = kCrossbar.cy,
    .portLabelId = 20703,
    .portLabel = "P4",
    .highBitsId = 20702,
    .lowBitsId = 20704,
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, kContext)

namespace {

bool SecondUart(int) { return true; }

const pages::xbar::FlaggedPortIOFamily kFamily = {{kPortIO, kSPI}, HasPort4, SecondUart};

// The sheet of every opener on `portIO`: the port 4 page on the parts with port 4.
constexpr auto RunPortIOSheet = pages::xbar::RunFlaggedSheet<CPortIOCrossbarPropPage, CPortIOInOutPropPage, kFamily>;

void RunPortIO(CDeviceView& view) { pages::xbar::RunFlaggedPortIOCommand(view, kPortIO, RunPortIOSheet); }

void AddTemplates(CResourceModule& module) {
    pages::xbar::AddTableCrossbarBitmaps(module, kCrossbar);
    module.AddDialog(pages::xbar::TableCrossbarTemplate(kCrossbar, kPreview));
    module.AddDialog(pages::PortModesTemplate(kInOut, kInOutForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return RunPortIOSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, spi);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace imbral
