#include "UartSmbusPages.h"

#include "Context.h"
#include "JorvekDocs.h"
#include "JorvekView.h"

namespace jorvek {

using pages::CSmbusPage;
using pages::CUartPage;

namespace {

// The design's dialogs (UART0 23073, SMBus 23086): SCON0 at 0; SMB0CF, SMB0ADR, SMB0ADM at 0 to
// 2; positions in the other records as the design's. No part pages these functions.
const pages::UartBinding kUart0 = pages::DesignUart0(23073);
const pages::SmbusBinding kSmbus = pages::DesignSmbus(23086);

void RunUart(CDeviceView& view) { pages::RunSerialSheetOf<CUART0PropPage>(view, "UARTs", kUART, kTimers); }

void RunSmbus(CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JORVEK_UART, &RunUart},
    {Registry(), ID_JORVEK_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUART0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

} // namespace jorvek
