#include "CanLinPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CCan0Page;
using pages::CLin0Page;

namespace {

// The dialogs carry the Helvik template ids; their controls keep the ids of the Dunmar pages
// they are laid out from.
constexpr UINT kConfigurePortIO = 19110;

const pages::Can0Binding kCan0 = {
    .dialogId = 14633,
    .divider = {19400, 19401, 19402, 19403},
    .clockBox = 19421,
    .changeSysclk = 19404,
    .status = {.name = "CAN0",
               .interruptStatus = 19405,
               .configureInterrupts = 19407,
               .crossbarStatus = 19406,
               .configurePortIO = kConfigurePortIO,
               .interruptEnable = 3, // EIE2
               .interruptMask = 0x02,
               .crossbar = 13, // XBR0
               .crossbarMask = 0x02},
    .cfg = 0,
};

const pages::Lin0Binding kLin0 = {
    .dialogId = 14635,
    .enable = 19408,
    .master = 19412,
    .slave = 19413,
    .manualBaud = 19414,
    .automaticBaud = 19415,
    .status = {.name = "LIN0",
               .interruptStatus = 19410,
               .configureInterrupts = 19409,
               .crossbarStatus = 19411,
               .configurePortIO = kConfigurePortIO,
               .interruptEnable = 1, // EIE1
               .interruptMask = 0x80,
               .crossbar = 15, // XBR2
               .crossbarMask = 0x01},
    .cfg = 0,
};

void RunCan(CDeviceView& view) {
    CCAN0PropPage page;
    pages::RunCan0Sheet(view, page, kCAN);
}

void RunLin(CDeviceView& view) {
    CLIN0PropPage page;
    pages::RunLin0Sheet(view, page, kLIN);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Can0Template(kCan0, kPreview));
    module.AddDialog(pages::Lin0Template(kLin0, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_CAN, &RunCan},
    {Registry(), ID_HELVIK_LIN, &RunLin},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CCAN0PropPage, CCan0Page, kCan0, kContext)
IMPLEMENT_FAMILY_CLASS(CLIN0PropPage, CLin0Page, kLin0, kContext)

} // namespace helvik
