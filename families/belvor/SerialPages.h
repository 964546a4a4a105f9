// The Belvor serial pages: UART0 and UART1 (PCON doublers, Timer 1 or the reload timer 2 / 4),
// the SMBus on SMB0CN/SMB0CR with its Timer 3 timeout, and SPI0.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace belvor {

FAMILY_CLASS(CUart0PropPage, pages::CSstaUartPage);

FAMILY_CLASS(CUart1PropPage, pages::CSstaUartPage);

FAMILY_CLASS(CSmbusPropPage, pages::CSmbusCrPage);

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

} // namespace belvor
