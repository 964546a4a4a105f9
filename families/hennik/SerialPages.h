// The Hennik serial pages (SMBus, UART0, SPI0) and the SCK calculator on the shared serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace hennik {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartPage;

FAMILY_CLASS(CSMBusPropPage, CSmbusPage);

FAMILY_CLASS(CUart0PropPage, CUartPage);

FAMILY_CLASS(CSpi0PropPage, CSpiPage);

// Boxes every calculator shares: SYSCLK and "Change Clock Frequency".
constexpr UINT kCalcSysclkBox = 8578, kCalcChangeClock = 8585;

} // namespace hennik
