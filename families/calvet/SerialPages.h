// The Calvet serial pages: UART0, SPI0 (no SPI1) and SMBus on the serial engines.
#pragma once

#include "SerialEngines.h"

namespace calvet {

class CUART0PropPage : public pages::CUartPage {
    DECLARE_DYNCREATE(CUART0PropPage)
public:
    CUART0PropPage();
};

class CSPI0PropPage : public pages::CSpiPage {
    DECLARE_DYNCREATE(CSPI0PropPage)
public:
    CSPI0PropPage();
};

class CSMBusPropPage : public pages::CSmbusPage {
    DECLARE_DYNCREATE(CSMBusPropPage)
public:
    CSMBusPropPage();
};

} // namespace calvet
