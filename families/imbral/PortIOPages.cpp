#include "PortIOPages.h"

#include "Context.h"
#include "DeviceView.h"
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "PortIOSheet.h"
#include "SingleCrossbarLine.h"

namespace imbral {

using pages::CPinButtonsPage;
using pages::xbar::CTableCrossbarPage;

namespace {

const pages::xbar::SingleLineIds kCrossbarLine = {
    .dialogId = 20569,
    .grid = 20662,
    .firstBox = 20715,
    .enableBox = 20663,
    .weakPullUpBox = 20664,
    .assignedBitmap = 20508,
    .skippedBitmap = 20509,
    .pinNoteId = 20567,
    .port4PinNoteId = 20568,
    .smbusBox = "SMBus0",
    .sdaLabel = "SDA (SMBus0), ",
    .sclLabel = "SCL (SMBus0), ",
    .smbus1 = true,
    .port4Ranges = false,
    .port4Dialog = 20575,
    .port4Input = {20694, 20693, 20692, 20690, 20689, 20688, 20687, 20686},
    .port4Output = {20695, 20696, 20697, 20698, 20699, 20700, 20701, 20691},
    .portLabelId = 20703,
    .highBitsId = 20702,
    .lowBitsId = 20704,
};

const pages::xbar::TableCrossbarBinding kCrossbar = pages::xbar::SingleLine<kCrossbarLine>::Crossbar();
const pages::PinButtonsBinding kInOut = pages::xbar::SingleLinePort4(kCrossbarLine);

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
    pages::xbar::AddSingleLineTemplates(module, kCrossbar, kInOut, kCrossbarLine, kPreview);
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
