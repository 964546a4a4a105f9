// The Isvar serial pages (SMBus, UART0) on the shared serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace isvar {

using pages::CSmbusPage;
using pages::CUartPage;

FAMILY_CLASS(CSMBusPropPage, CSmbusPage);

FAMILY_CLASS(CUart0PropPage, CUartPage);

} // namespace isvar
