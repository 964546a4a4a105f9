// The Marrek serial pages (SMBus0 and SMBus1 on one record, UART0, SPI0) on the shared serial
// engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace marrek {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartPage;

FAMILY_CLASS(CSMBusPropPage, CSmbusPage);
FAMILY_CLASS(CSMBus1PropPage, CSmbusPage);

FAMILY_CLASS(CUart0PropPage, CUartPage);

FAMILY_CLASS(CSpi0PropPage, CSpiPage);

} // namespace marrek
