// The "Port I/O" sheet of the table-driven crossbar families: the crossbar page and the port
// match page on one copy of the document's port I/O record, the family's opener per package and
// resolution, the view's command and the nested crossbar sheet of "Configure Port I/O".
#pragma once

#include "DeviceDocument.h"
#include "PortMatchPage.h"
#include "TableCrossbarPage.h"

#include <initializer_list>

class CDeviceView;
class CResourceModule;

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
// The same with any further pages after the crossbar page; `beforeStore` (null: none) runs on
// `portIO` after OK, before it is stored.
INT_PTR RunCrossbarSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, std::initializer_list<CBoundPage*> more,
                         Periph* portIO, Periph* spi, PortIOSheetIds ids, void (*beforeStore)(Periph& portIO));
// The view's Port I/O command: the part's sheet, then the code window.
void RunPortIOCommand(CDeviceView& view, ChooseOpener choose);
// "Configure Port I/O": the nested sheet of the part at the view's resolution; afterwards the
// caller's copy is the document's port I/O record, OK or not.
INT_PTR OpenNestedCrossbar(ChooseOpener choose, Periph* portIO, Periph* spi, int portIOId);

// What a family's sheet sets on its pages for the part: the record ids and CAN0/LIN0 by device id.
struct PortIOFamily {
    PortIOSheetIds ids;
    bool (*hasCAN)(int deviceId);
    bool (*hasLIN)(int deviceId);
};

// The opener of one crossbar page class; `matchPins` 24 or 32 hides the pins the package lacks on
// the match page (any other value shows all).
template <class Crossbar, class Match, const PortIOFamily& family, int matchPins>
INT_PTR OpenPortIO(CDeviceDocument* doc, BOOL nested, Periph* spi) {
    Crossbar crossbar;
    Match match;
    const int deviceId = doc ? doc->deviceId : 0;
    crossbar.hasCAN = family.hasCAN(deviceId) ? 1 : 0;
    crossbar.hasLIN = family.hasLIN(deviceId) ? 1 : 0;
    match.SetPackage24Pin(matchPins == 24 ? TRUE : FALSE);
    match.SetPackage32Pin(matchPins == 32 ? TRUE : FALSE);
    return RunPortIOSheet(doc, crossbar, match, nested, spi, family.ids);
}

// A one-page-line family (crossbar page by part flags, port 4 page on the parts with port 4):
// the record ids and the part groups of its flags.
struct FlaggedPortIOFamily {
    PortIOSheetIds ids;
    bool (*port4)(int deviceId);
    bool (*secondUart)(int deviceId);
};

// Runs "Port I/O" on `portIO` with the part's flags set on the crossbar page and the port 4 page
// after it on the port-4 parts; OK stores `portIO` (see RunCrossbarSheet).
INT_PTR RunFlaggedCrossbarSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, CBoundPage& port4Page,
                                Periph* portIO, Periph* spi, const FlaggedPortIOFamily& family);

template <class Crossbar, class Port4, const FlaggedPortIOFamily& family>
INT_PTR RunFlaggedSheet(CDeviceDocument* doc, Periph* portIO, Periph* spi) {
    Crossbar crossbar;
    Port4 port4;
    return RunFlaggedCrossbarSheet(doc, crossbar, port4, portIO, spi, family);
}

// The view's Port I/O command of such a family: the sheet on a copy of the document's record.
void RunFlaggedPortIOCommand(CDeviceView& view, int portIOId,
                             INT_PTR (*run)(CDeviceDocument* doc, Periph* portIO, Periph* spi));

// The family's dialogs: the crossbar pages (legend and region bitmaps from the first low-resolution
// one) and the match page.
void AddPortIOTemplates(CResourceModule& module, std::initializer_list<const TableCrossbarBinding*> crossbars,
                        const PortMatchBinding& match, UINT previewId);

} // namespace pages::xbar
