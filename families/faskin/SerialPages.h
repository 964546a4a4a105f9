// The Faskin serial pages: UART0, SPI0 and SMBus on the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace faskin {

FAMILY_CLASS(CUART0PropPage, pages::CUartPage);

FAMILY_CLASS(CSPI0PropPage, pages::CSpiPage);

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

} // namespace faskin
