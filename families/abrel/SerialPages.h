// The serial pages of this module: the UART0 page, the SPI0 and SPI1 pages with their SCK
// calculator, and the SMBus page, bound to the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace abrel {

void AddSerialTemplates(CResourceModule& module);

namespace serialrate = pages::serialrate;


using pages::CUartPage;
using pages::CSpiPage;
using pages::CSmbusPage;
using CSPIPage = pages::CSpiPage;

FAMILY_CLASS(CUART0PropPage, CUartPage);

FAMILY_CLASS(CSPI0PropPage, CSpiPage);

FAMILY_CLASS(CSPI1PropPage, CSpiPage);

FAMILY_CLASS(CSMBusPropPage, CSmbusPage);

// The SPI record of a paged part: the switch to the legacy page before the first changed SPI0
// register and the switch to the SPI1 page before the first changed SPI1 register.
void UpdateSpiPaging(Periph& spi);

} // namespace abrel
