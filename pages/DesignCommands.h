// The peripheral commands and nested sheets of the families on the Abrel/Brisko peripheral ids
// whose views run the same sheets (Gorvan, Jorvek): each family names its own page classes.
#pragma once

#include "AbrelDesignIds.h"
#include "InterruptSheetPages.h"
#include "OscillatorSheet.h"
#include "PeripheralCommand.h"
#include "ResetSourcesPage.h"
#include "SerialEngines.h"
#include "SupplyFormPage.h"

namespace pages {

// "Oscillators": the precision, external and SYSCLK select pages on the document (see
// RunOscillatorSheet).
template <class Precision, class External, class Select>
INT_PTR RunDesignOscillators(CDeviceDocument* doc, const FamilyContext& context) {
    Precision precision;
    External external;
    Select select;
    return RunOscillatorSheet(doc, context, {&precision, &external, &select});
}

// "Enhanced Serial Peripheral Interface": SPI0 and SPI1 on one copy of the SPI record, stored on OK.
template <class Spi0, class Spi1>
void RunDesignSpi(CDeviceView& view) {
    CPeripheralCommand command(view, "Enhanced Serial Peripheral Interface");
    Spi0 spi0;
    Spi1 spi1;
    BindSerialPage(command, spi0, abreldesign::kSPI, abreldesign::kTimers);
    BindSerialPage(command, spi1, abreldesign::kSPI, abreldesign::kTimers);
    command.Run({abreldesign::kSPI});
}

// The DC-DC converter, EMI, interrupts and reset sources commands, and the nested interrupt sheets
// on a page's interrupt copy (OK stores it into the document).
template <class Dcdc, class Emi, class Enable, class Priority, class Int01, class ResetSources>
struct DesignSystemCommands {
    static void RunDcdcConverter(CDeviceView& view) {
        RunSupplyFormCommand<Dcdc>(view, "DC-DC Converter", abreldesign::kDCDC);
    }
    static void RunEmi(CDeviceView& view) { RunSupplyFormCommand<Emi>(view, "EMI", abreldesign::kEMI); }
    static void RunInterrupts(CDeviceView& view) {
        RunInterruptsCommand<Enable, Priority, Int01>(view, abreldesign::kInterrupts);
    }
    // The page on the reset sources with copies of the comparator reset source and the
    // comparators; OK stores the reset sources and the comparator reset source.
    static void RunResetSources(CDeviceView& view) {
        RunResetSourcesCommand<ResetSources>(view, abreldesign::kResetSources, abreldesign::kComparators,
                                             abreldesign::kCompResetSource);
    }
    static INT_PTR RunNestedInterrupts(Periph* interrupts) {
        return RunNestedInterruptsSheet<Enable, Priority>(interrupts, abreldesign::kInterrupts);
    }
    static INT_PTR RunNestedInt01Config(Periph* interrupts) {
        return RunNestedInt01Sheet<Int01>(interrupts, abreldesign::kInterrupts);
    }
};

} // namespace pages
