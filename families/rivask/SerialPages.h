// The Rivask serial pages: UART0 with its own baud-rate generator, SMBus, SPI0 and LIN0.
#pragma once

#include "FamilyClass.h"
#include "Lin0Page.h"
#include "SerialEngines.h"
#include "UartBrgPage.h"

namespace rivask {

FAMILY_CLASS(CUart0PropPage, pages::CUartBrgPage);

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

FAMILY_CLASS(CLIN0PropPage, pages::CLin0Page);

} // namespace rivask
