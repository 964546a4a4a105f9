// The Galmor SMBus, UART0/UART1 and SPI0 pages on the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"
#include "UartBrgPage.h"

namespace galmor {

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

FAMILY_CLASS(CUart0PropPage, pages::CUartPage);
FAMILY_CLASS(CUart1PropPage, pages::CUartBrgPage);

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

} // namespace galmor
