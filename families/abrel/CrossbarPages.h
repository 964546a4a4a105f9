// The priority crossbar pages: the signals take the free pins of P0.0 to P2.7 in priority order,
// skipped pins are passed over; UART0 and SPI1 sit on fixed pins.
#pragma once

#include "FamilyClass.h"
#include "AbrelDocs.h"
#include "CrossbarPage.h"

namespace abrel {

void AddCrossbarTemplates(CResourceModule& module);

using pages::CCrossbarLoresPage;
using pages::CCrossbarPage;

// Part kinds of the crossbar.
enum class CrossbarPartKind { Kind16, Kind16NoSpi1, Kind17NoSpi1, Kind24, Kind16Port2, KindPagedOdd, KindPagedEven, None };
CrossbarPartKind SelectCrossbarPartKind(int deviceId);

extern const pages::CrossbarBinding kCrossbar;

FAMILY_CLASS(CPortIOCrossbarHiresPropPage, CCrossbarPage);

FAMILY_CLASS(CPortIOCrossbarLoresPropPage, CCrossbarLoresPage);

// Opens the crossbar page alone in a "Port I/O" sheet on a port I/O copy, in the resolution of the
// active view; stores the copy into the document when the sheet ends with OK. Returns the result.
INT_PTR RunNestedCrossbar(Periph* portIO);
// The same with the caller's SPI record shown in place of the document's (null: the document's).
INT_PTR RunNestedCrossbarWithSpi(Periph* portIO, Periph* spi);

} // namespace abrel
