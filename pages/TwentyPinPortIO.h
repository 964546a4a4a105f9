// The "Port I/O" sheet of the 20-pin crossbar line (Vantor, Wendal): the priority crossbar page over
// P0.0 to P2.3 on the counting crossbar engine and the page of the pins off the crossbar (P2.4 to
// P2.7, P3.0 to P3.4) on the pin-button engine, both built from a family's ids.
#pragma once

#include "CrossbarPage.h"
#include "FamilyClass.h"
#include "PinButtonsPage.h"
#include "PortIORun.h"
#include "Registry.h"
#include "Resources.h"

#include <vector>

namespace pages::xbar20 {

constexpr int kPins = 20;

// A text under the skip box of a pin (null text: none).
struct PinNote {
    int pin;
    const char* text;
};

struct PortIOIds {
    UINT crossbarDialog, grid, inOutDialog;
    UINT uart0, spi0, smbus, cp0, cp0a, cp1, cp1a, sysclk;
    UINT cex[5];
    UINT eci, t0, t1;
    UINT enableCrossbar, weakPullUp;
    UINT skip[kPins], mode[kPins], output[kPins];
    UINT assignedBitmap, skippedBitmap;
    // Off the crossbar: P2.4 to P2.7, then P3.0 to P3.4.
    UINT inOutMode[9], inOutOutput[9];
    UINT port3BitsLabel; // "4     3     2     1  ", hidden with P3.1 to P3.4
    // The two smallest packages (no P1.6, P1.7, P2.6, P2.7) and the parts with P3.1 to P3.4.
    bool (*smallPackage)(int deviceId);
    bool (*hasPort3Pins)(int deviceId);
    PinNote notes[4];
    // The in/out page's port 3 pins from P3.0 (5: P3.0 to P3.4; with 1 neither the P3.1 to P3.4
    // buttons nor their bit numbers exist).
    int port3Pins = 5;
    // The in/out page's port labels and port 2's bit numbers, with their ids (0xFFFF: none), and
    // the parts on which port 2's buttons and those two labels are hidden (null: none).
    const char* port2Text = "Port 2";
    const char* port3Text = "Port 3";
    const char* port2BitsText = "7     6     5     4";
    UINT port2Label = 0xFFFF, port2BitsLabel = 0xFFFF;
    bool (*hidesPort2)(int deviceId) = nullptr;
};

// Port I/O positions: PnMDIN 0-3, PnMDOUT 4-7, PnSKIP 8-10, XBR0 11, XBR1 12.
enum : int { kP2Mdin = 2, kP3Mdin = 3, kP2Mdout = 6, kP3Mdout = 7, kXbr0 = 11, kXbr1 = 12, kRegisters = 13 };

// The pages' parts from the document's device id: the smallest packages keep the skip boxes of
// P1.6 and P1.7 disabled; the in/out page hides the buttons of the pins the part lacks.
CrossbarPart SelectPart(const PortIOIds& ids, int deviceId);
std::vector<UINT> HiddenInOutItems(const PortIOIds& ids, int deviceId);

CrossbarBinding CrossbarOf(const PortIOIds& ids, CrossbarPart (*selectPart)(int));
PinButtonsBinding InOutOf(const PortIOIds& ids, std::vector<UINT> (*hidden)(int));

// The two dialogs and the legend bitmaps.
void AddTemplates(CResourceModule& module, const PortIOIds& ids, UINT previewId);

// The family's bindings.
template <const PortIOIds& ids>
struct PortIO {
    static CrossbarPart Part(int deviceId) { return SelectPart(ids, deviceId); }
    static std::vector<UINT> Hidden(int deviceId) { return HiddenInOutItems(ids, deviceId); }
    static CrossbarBinding Crossbar() { return CrossbarOf(ids, &Part); }
    static PinButtonsBinding InOut() { return InOutOf(ids, &Hidden); }
};

// The sheet of both pages on a port I/O copy ("Configure Port I/O" of the analog pages), the
// crossbar page with a copy of the document's SPI record; OK stores the copy into the document.
INT_PTR RunBothPages(CCrossbarPage& crossbar, CPinButtonsPage& inOut, Periph* portIO, int spiId);

// The family's sheets on its page classes: the crossbar page alone (with the document's or the
// caller's SPI record), both pages nested, and the view's Port I/O command.
template <class Crossbar, class InOut, int spiId>
struct Sheets {
    static INT_PTR Alone(Periph* portIO) {
        Crossbar page;
        return RunCrossbarAlone(page, portIO, spiId);
    }
    static INT_PTR AloneWithSpi(Periph* portIO, Periph* spi) {
        Crossbar page;
        return RunCrossbarAlone(page, portIO, spiId, spi);
    }
    static INT_PTR Both(Periph* portIO) {
        Crossbar crossbar;
        InOut inOut;
        return RunBothPages(crossbar, inOut, portIO, spiId);
    }
    static void Command(CDeviceView& view) {
        Crossbar crossbar;
        InOut inOut;
        RunPortIOSheetOn(view, crossbar, crossbar.spiPeriph, spiId, {&inOut});
    }
};

} // namespace pages::xbar20

// In the family's namespace: its two page classes and the sheets its pages open on a port I/O copy
// (the crossbar page alone, with the document's or the caller's SPI record, and both pages); OK
// stores the copy.
#define TWENTY_PIN_PORTIO_CLASSES                                                                              \
    using pages::CCrossbarPage;                                                                                \
    using pages::CPinButtonsPage;                                                                              \
    FAMILY_CLASS(CPortIOCrossbarPropPage, CCrossbarPage);                                                      \
    FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage);                                                       \
    INT_PTR RunCrossbarAlone(Periph* portIO);                                                                  \
    INT_PTR RunCrossbarWithSpi(Periph* portIO, Periph* spi);                                                   \
    INT_PTR OpenPortIOSheet(Periph* portIO)

// The classes and sheets on the family's ids, with its Port I/O command and templates registered.
#define IMPLEMENT_TWENTY_PIN_PORTIO(ids, registry, commandId, spiId, context, previewId)                       \
    namespace {                                                                                                \
    const pages::CrossbarBinding kCrossbar = pages::xbar20::PortIO<ids>::Crossbar();                           \
    const pages::PinButtonsBinding kInOut = pages::xbar20::PortIO<ids>::InOut();                               \
    using PortIOSheets = pages::xbar20::Sheets<CPortIOCrossbarPropPage, CPortIOInOutPropPage, spiId>;          \
    void AddPortIOTemplates(CResourceModule& module) { pages::xbar20::AddTemplates(module, ids, previewId); } \
    const pages::PageRegistry::Entry kPortIORegistered[] = {{registry, commandId, &PortIOSheets::Command},     \
                                                            {registry, &AddPortIOTemplates}};                  \
    }                                                                                                          \
    IMPLEMENT_FAMILY_CLASS(CPortIOCrossbarPropPage, CCrossbarPage, kCrossbar, context)                         \
    IMPLEMENT_FAMILY_CLASS(CPortIOInOutPropPage, CPinButtonsPage, kInOut, context)                             \
    INT_PTR RunCrossbarAlone(Periph* portIO) { return PortIOSheets::Alone(portIO); }                           \
    INT_PTR RunCrossbarWithSpi(Periph* portIO, Periph* spi) { return PortIOSheets::AloneWithSpi(portIO, spi); } \
    INT_PTR OpenPortIOSheet(Periph* portIO) { return PortIOSheets::Both(portIO); }
