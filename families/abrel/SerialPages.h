// The serial pages of this module: the UART0 page, the SPI0 and SPI1 pages with their SCK
// calculator, and the SMBus page, bound to the serial engines.
#pragma once

#include "SerialEngines.h"

namespace abrel {

void AddSerialTemplates(CResourceModule& module);

namespace serialrate = pages::serialrate;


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
