/*
 * Binds the shared CAN0 and LIN0 page engines to Erwold's control ids, register positions and bit
 * masks. Each menu command has its own run function, which opens a sheet with one page built on
 * the stack. AddTemplates supplies both dialogs whatever the part; the choice of parts that offer
 * the commands is made where the menu is built.
 */
#include "CanLinPages.h"

#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"

namespace erwold {

using pages::CCan0Page;
using pages::CLin0Page;

namespace {

// Both dialogs use this same control id, so one constant serves the two bindings.
constexpr UINT kConfigurePortIO = 7017;

// The crossbar position and mask must agree with the signal rows in CrossbarData.cpp: CAN_TX and
// CAN_RX use position 13 with 0x02, and the LIN0 rows use position 15 with 0x01.
const pages::Can0Binding kCan0 = {
    .dialogId = 7708,
    .divider = {7665, 7666, 7667, 7668},
    .clockBox = 7688,
    .changeSysclk = 7669,
    .status = {.name = "CAN0",
               .interruptStatus = 7670,
               .configureInterrupts = 7672,
               .crossbarStatus = 7671,
               .configurePortIO = kConfigurePortIO,
               .interruptEnable = 3, // EIE2
               .interruptMask = 0x02,
               .crossbar = 13, // XBR0
               .crossbarMask = 0x02},
    .cfg = 0,
};

// LIN0CF bit 6 set is master mode here.
const pages::Lin0Binding kLin0 = {
    .dialogId = 7709,
    .enable = 7673,
    .master = 7677,
    .slave = 7678,
    .manualBaud = 7679,
    .automaticBaud = 7680,
    .status = {.name = "LIN0",
               .interruptStatus = 7675,
               .configureInterrupts = 7674,
               .crossbarStatus = 7676,
               .configurePortIO = kConfigurePortIO,
               .interruptEnable = 1, // EIE1
               .interruptMask = 0x80,
               .crossbar = 15, // XBR2
               .crossbarMask = 0x01},
    .cfg = 0,
    .modeBitIsMaster = true,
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
    {Registry(), ID_ERWOLD_CAN, &RunCan},
    {Registry(), ID_ERWOLD_LIN, &RunLin},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CCAN0PropPage, CCan0Page, kCan0, kContext)
IMPLEMENT_FAMILY_CLASS(CLIN0PropPage, CLin0Page, kLin0, kContext)

} // namespace erwold
