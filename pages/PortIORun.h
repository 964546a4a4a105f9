// The Port I/O sheets of any crossbar page: `spiSlot` is the page's SPI record member.
#pragma once

#include "BoundPage.h"

#include <initializer_list>

class CDeviceView;

namespace pages {

// The page alone in a "Port I/O" sheet on portIO, with `spi` or else a copy of the document's SPI
// record; on OK portIO is stored into the document as the port I/O peripheral.
INT_PTR RunPortIOPageAlone(CBoundPage& page, Periph*& spiSlot, Periph* portIO, int spiId, Periph* spi = nullptr);
// The same with `more` pages after the crossbar page, all on portIO.
INT_PTR RunPortIOPagesOn(CBoundPage& crossbar, Periph*& spiSlot, std::initializer_list<CBoundPage*> more,
                         Periph* portIO, int spiId, Periph* spi = nullptr);

// The view's "Port I/O" sheet: the crossbar page, then `more`, all on a copy of the port I/O
// record, the crossbar page with a copy of the SPI record; OK stores the port I/O record.
void RunPortIOSheetOn(CDeviceView& view, CBoundPage& crossbar, Periph*& spiSlot, int spiId,
                      std::initializer_list<CBoundPage*> more);

} // namespace pages
