#include "PortIOPages.h"

#include "Context.h"
#include "CrossbarData.h"
#include "DeviceView.h"
#include "KelmarDocs.h"
#include "KelmarView.h"
#include "PortIOSheet.h"

namespace kelmar {

using pages::CPinButtonsPage;
using pages::xbar::CTableCrossbarPage;
using pages::xbar::SignalBox;
using pages::xbar::TableCrossbarBinding;

namespace {

const std::vector<SignalBox> kBoxes = {
    {11446, "UART0", ""}, {11447, "SPI0", ""},   {11448, "SMBus", ""}, {11449, "CP0", ""},    {11450, "", ""},
    {11451, "CP1", ""},   {11452, "", ""},       {11453, "SYSCLK", ""}, {11454, "PCA", ""},   {11455, "", ""},
    {11456, "", ""},      {11457, "", ""},       {11458, "", ""},       {11459, "ECI", ""},   {11460, "Timer0", ""},
    {11461, "Timer1", ""}, {11462, "UART1", ""},
};

const pages::xbar::CrossbarPackage& TemplatePackage(bool) { return PackageTable(true); }

const TableCrossbarBinding kCrossbar = {
    .dialogId = 11040,
    .cx = 552,
    .cy = 402,
    .lores = false,
    .grid = 11271,
    .gridX = 76,
    .gridY = 17,
    .rows = AllSignalRows,
    .package = TemplatePackage,
    .pinRegs = PinRegs(),
    .window = {},
    .rules = Rules,
    .spi0cn = kSpi0cnPos,
    .captionTwips = kCaptionTwips,
    .boxes = kBoxes,
    .assignedBitmap = 11087,
    .skippedBitmap = 11088,
    .pinNote = "P0.2 - X1\nP0.3 - X2\n\nP0.6 - CNVSTR\nP0.7 - VREF",
    .flaggedRows = SignalRows,
    .flaggedPackage = PackageTable,
    .pinNoteId = 11038,
    .port4PinNote = "P0.6 - X1\nP0.7 - X2\n\nP1.3 - ALE\nP1.4 - CNVSTR\nP1.5 - VREF\nP1.6 - /RD\nP1.7 - /WR",
    .port4PinNoteId = 11039,
    .secondUartBox = 11462,
};

// Port 4: P4MDIN and P4MDOUT, buttons of bits 0 to 7.
const pages::PinButtonsBinding kInOut = {
    .dialogId = 11058,
    .rows = {{4, {11417, 11416, 11415, 11413, 11412, 11411, 11410, 11409}, "D", "A"},
             {9, {11418, 11419, 11420, 11421, 11422, 11423, 11424, 11414}, "P", "O"}},
    .resetPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
};

const pages::PortModesForm kInOutForm = {
    .caption = "Ports 4 Input/Output",
    .group = "Ports 4 Input/Output Mode Selection",
    .cx = kCrossbar.cx,
    .cy = kCrossbar.cy,
    .portLabelId = 11427,
    .portLabel = "P4",
    .highBitsId = 11426,
    .lowBitsId = 11428,
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, kContext)

namespace {

const pages::xbar::FlaggedPortIOFamily kFamily = {{kPortIO, kSPI}, HasPort4, HasUart1};

// The sheet of every opener on `portIO`: the port 4 page on the parts with port 4.
constexpr auto RunPortIOSheet = pages::xbar::RunFlaggedSheet<CPortIOCrossbarPropPage, CPortIOInOutPropPage, kFamily>;

void RunPortIO(CDeviceView& view) { pages::xbar::RunFlaggedPortIOCommand(view, kPortIO, RunPortIOSheet); }

void AddTemplates(CResourceModule& module) {
    pages::xbar::AddTableCrossbarBitmaps(module, kCrossbar);
    module.AddDialog(pages::xbar::TableCrossbarTemplate(kCrossbar, kPreview));
    module.AddDialog(pages::PortModesTemplate(kInOut, kInOutForm, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KELMAR_PORTIO, &RunPortIO},
    {Registry(), &AddTemplates},
};

} // namespace

INT_PTR OpenCrossbarPropPage(Periph* portIO, Periph* spi) {
    return RunPortIOSheet(CRegisterPageHelper::GetDeviceDocument(), portIO, spi);
}

INT_PTR RunNestedCrossbar(Periph* portIO) { return OpenCrossbarPropPage(portIO, nullptr); }

} // namespace kelmar
