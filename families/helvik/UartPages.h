// The Helvik UART page with its own baud-rate generator (the UART command).
#pragma once

#include "FamilyClass.h"
#include "UartBrgPage.h"

namespace helvik {

FAMILY_CLASS(CUart0PropPage, pages::CUartBrgPage);

} // namespace helvik
