// The serial pages of this module: the UART0 page, the SPI0 and SPI1 pages with their SCK
// calculator, and the SMBus page, bound to the serial engines.
#pragma once

#include "SerialEngines.h"

namespace abrel {

void AddSerialTemplates(CResourceModule& module);

namespace serialrate = pages::serialrate;

// The "Port I/O" sheet with the crossbar page of the active view's resolution on a port I/O copy,
// read afresh from the document first; the crossbar page reads `spi` for NSS, or a fresh copy of
// the document's SPI when none is given. OK stores the copy into the document; Cancel puts it back
// as it was read.
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

using pages::CUartPage;
using pages::CSpiPage;
using pages::CSmbusPage;
using CSPIPage = pages::CSpiPage;

class CUART0PropPage : public CUartPage {
    DECLARE_DYNCREATE(CUART0PropPage)
public:
    CUART0PropPage();
};

class CSPI0PropPage : public CSpiPage {
    DECLARE_DYNCREATE(CSPI0PropPage)
public:
    CSPI0PropPage();
};

class CSPI1PropPage : public CSpiPage {
    DECLARE_DYNCREATE(CSPI1PropPage)
public:
    CSPI1PropPage();
};

class CSMBusPropPage : public CSmbusPage {
    DECLARE_DYNCREATE(CSMBusPropPage)
public:
    CSMBusPropPage();
};

} // namespace abrel
