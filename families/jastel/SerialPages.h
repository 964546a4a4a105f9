// The Jastel UART and SPI0 pages on the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace jastel {

FAMILY_CLASS(CUartPropPage, pages::CSstaUartPage);

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

} // namespace jastel
