// The Elvrin serial pages (SMBus, UART0) on the shared serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace elvrin {

using pages::CSmbusPage;
using pages::CUartPage;

FAMILY_CLASS(CSMBusPropPage, CSmbusPage);

FAMILY_CLASS(CUart0PropPage, CUartPage);

} // namespace elvrin
