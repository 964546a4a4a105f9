// The Zorvan serial pages: SPI0 on the SPI engine, SMBus on the SMB0CR engine, and the UARTs.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace zorvan {

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

FAMILY_CLASS(CSmbusPropPage, pages::CSmbusCrPage);

FAMILY_CLASS(CUart0PropPage, pages::CSstaUartPage);

FAMILY_CLASS(CUart1PropPage, pages::CUartPage);

} // namespace zorvan
