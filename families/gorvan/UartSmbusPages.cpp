#include "UartSmbusPages.h"

#include "Context.h"
#include "GorvanDocs.h"
#include "GorvanView.h"

namespace gorvan {

using pages::CSmbusPage;
using pages::CUartPage;

namespace {

// No layout of their own: the design's pages on this family's dialogs (SCON0 at 0; SMB0CF,
// SMB0ADR, SMB0ADM at 0 to 2; positions in the other records as the design's).
const pages::UartBinding kUart0 = pages::DesignUart0(25540);
const pages::SmbusBinding kSmbus = pages::DesignSmbus(25553);

void RunUart(CDeviceView& view) {
    CUART0PropPage page;
    pages::RunSerialSheet(view, "UARTs", page, kUART, kTimers);
}

void RunSmbus(CDeviceView& view) {
    CSMBusPropPage page;
    pages::RunSerialSheet(view, "SMBus", page, kSMBus, kTimers);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_UART, &RunUart},
    {Registry(), ID_GORVAN_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUART0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

} // namespace gorvan
