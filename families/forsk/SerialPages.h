// The Forsk serial pages (SMBus, UART0, SPI0) and the SCK calculator on the shared serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace forsk {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartPage;

FAMILY_CLASS(CSMBusPropPage, CSmbusPage);

FAMILY_CLASS(CUart0PropPage, CUartPage);

FAMILY_CLASS(CSpi0PropPage, CSpiPage);

} // namespace forsk
