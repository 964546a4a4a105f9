// The "Port I/O" sheet of the table-driven crossbar families: the crossbar page and the port
// match page on one copy of the document's port I/O record, the family's opener per package and
// resolution, the view's command and the nested crossbar sheet of "Configure Port I/O".
#pragma once

#include "PortMatchPage.h"
#include "TableCrossbarPage.h"

class CDeviceDocument;
class CDeviceView;

namespace pages::xbar {

// One opener per package and resolution: the sheet, nested (crossbar page alone) or not.
using PortIOOpener = INT_PTR (*)(CDeviceDocument* doc, BOOL nested, Periph* spi);
// The family's opener for a part and the view's resolution.
using ChooseOpener = PortIOOpener (*)(int deviceId, bool highRes);

struct PortIOSheetIds {
    int portIO, spi;
};

// Runs "Port I/O" with both pages on a copy of the document's port I/O record (the match page
// only when not nested); the crossbar page reads `spi`, or a copy of the document's SPI record
// when it is null. OK stores the copy. The family sets its part flags on the pages first.
INT_PTR RunPortIOSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, CPortMatchPage& match, BOOL nested,
                       Periph* spi, PortIOSheetIds ids);
// Runs "Port I/O" with the crossbar page and, when given, a second page, both on `portIO`; the
// crossbar page reads `spi`, or a copy of the document's SPI record when it is null. OK stores
// `portIO` into the document.
INT_PTR RunCrossbarSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, CBoundPage* second, Periph* portIO,
                         Periph* spi, PortIOSheetIds ids);
// The view's Port I/O command: the part's sheet, then the code window.
void RunPortIOCommand(CDeviceView& view, ChooseOpener choose);
// "Configure Port I/O": the nested sheet of the part at the view's resolution; afterwards the
// caller's copy is the document's port I/O record, OK or not.
INT_PTR OpenNestedCrossbar(ChooseOpener choose, Periph* portIO, Periph* spi, int portIOId);

} // namespace pages::xbar
