// The Ambrek UART0, SMBus and SPI0 pages on the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace ambrek {

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

FAMILY_CLASS(CUart0PropPage, pages::CUartPage);

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

} // namespace ambrek
