// The Dunmar UART page with its own baud-rate generator (the UART command).
#pragma once

#include "FamilyClass.h"
#include "UartBrgPage.h"

namespace dunmar {

FAMILY_CLASS(CUart0PropPage, pages::CUartBrgPage);

} // namespace dunmar
