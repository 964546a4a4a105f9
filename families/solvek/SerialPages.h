// The Solvek UART, SPI0 and SMBus pages on the serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace solvek {

FAMILY_CLASS(CUartPropPage, pages::CSstaUartPage);

FAMILY_CLASS(CSpi0PropPage, pages::CSpiPage);

FAMILY_CLASS(CSmbusPropPage, pages::CSmbusCrPage);

} // namespace solvek
