// The Wendal serial pages (UART0) on the shared serial engines.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace wendal {

using pages::CUartPage;

FAMILY_CLASS(CUart0PropPage, CUartPage);

} // namespace wendal
