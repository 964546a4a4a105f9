// The Dravik serial pages (UART0, SMBus with its slave address, SPI0) and the SCK calculator on
// the shared serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace dravik {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartPage;

FAMILY_CLASS(CSMBusPropPage, CSmbusPage);

FAMILY_CLASS(CUart0PropPage, CUartPage);

FAMILY_CLASS(CSpi0PropPage, CSpiPage);

} // namespace dravik
