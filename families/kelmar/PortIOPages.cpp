#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "KelmarDocs.h"
#include "KelmarView.h"
#include "PortIOSheet.h"
#include "SingleCrossbarLine.h"

namespace kelmar {

using pages::CPinButtonsPage;
using pages::xbar::CTableCrossbarPage;

// One SMBus; with port 4 the SPI0, SMBus and CP0 pins end below P3.7.
const pages::xbar::SingleLineIds kCrossbarLine = {
    .dialogId = 11040,
    .grid = 11271,
    .firstBox = 11446,
    .enableBox = 11277,
    .weakPullUpBox = 11278,
    .assignedBitmap = 11087,
    .skippedBitmap = 11088,
    .pinNoteId = 11038,
    .port4PinNoteId = 11039,
    .smbusBox = "SMBus",
    .sdaLabel = "SDA (SMBus), ",
    .sclLabel = "SCL (SMBus), ",
    .smbus1 = false,
    .port4Ranges = true,
    .port4Dialog = 11058,
    .port4Input = {11417, 11416, 11415, 11413, 11412, 11411, 11410, 11409},
    .port4Output = {11418, 11419, 11420, 11421, 11422, 11423, 11424, 11414},
    .portLabelId = 11427,
    .highBitsId = 11426,
    .lowBitsId = 11428,
};

namespace {


const pages::xbar::TableCrossbarBinding kCrossbar = pages::xbar::SingleLine<kCrossbarLine>::Crossbar();
const pages::PinButtonsBinding kInOut = pages::xbar::SingleLinePort4(kCrossbarLine);

} // namespace

IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CTableCrossbarPage, kCrossbar, kContext)
IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, kContext)

namespace {

const pages::xbar::FlaggedPortIOFamily kFamily = {{kPortIO, kSPI}, HasPort4, HasUart1};

// The sheet of every opener on `portIO`: the port 4 page on the parts with port 4.
constexpr auto RunPortIOSheet = pages::xbar::RunFlaggedSheet<CPortIOCrossbarPropPage, CPortIOInOutPropPage, kFamily>;

void RunPortIO(CDeviceView& view) { pages::xbar::RunFlaggedPortIOCommand(view, kPortIO, RunPortIOSheet); }

void AddTemplates(CResourceModule& module) {
    pages::xbar::AddSingleLineTemplates(module, kCrossbar, kInOut, kCrossbarLine, kPreview);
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
