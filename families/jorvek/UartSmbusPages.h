// The Jorvek UART0 and SMBus pages: no Jorvek layout of their own, so the design's pages with
// their dialog and control ids, on this family's records (UART 4, SMBus 5) and preview.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace jorvek {

FAMILY_CLASS(CUART0PropPage, pages::CUartPage);

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

} // namespace jorvek
