// The Gorvan UART0 and SMBus pages: no Gorvan layout of their own, so the design's pages with
// their layout and control ids, on this family's dialogs, records (UART 4, SMBus 5) and preview.
#pragma once

#include "FamilyClass.h"
#include "SerialEngines.h"

namespace gorvan {

FAMILY_CLASS(CUART0PropPage, pages::CUartPage);

FAMILY_CLASS(CSMBusPropPage, pages::CSmbusPage);

} // namespace gorvan
