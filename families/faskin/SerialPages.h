// The Faskin serial pages: UART0, SPI0 and SMBus on the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace faskin {

FAMILY_CLASS(CUART0PropPage, pages::CUartPage);

FAMILY_CLASS(CSPI0PropPage, pages::CSpiPage);

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

// SMB0ADR and SMB0ADM between the switch to the configuration page and the switch back; SMB0CF
// stays on the legacy page.
void UpdateSmbusSfrPaging(Periph& smbus);

} // namespace faskin
