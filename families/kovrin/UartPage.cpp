/*
 * Binds the UART0 page and its baud-rate calculator to their controls and registers, and works out
 * the USB clock that both can use instead of SYSCLK. That clock is computed from the oscillator
 * record stored in the document and from the document's clock list, so edits in a sheet not yet
 * confirmed do not count. The page also gets a refusal function, which returns a message when the
 * USB clock comes from a multiplier that is off, and null otherwise.
 */
#include "UartPage.h"

#include "Context.h"
#include "DeviceDocument.h"
#include "KovrinDocs.h"
#include "KovrinView.h"
#include "PinStatus.h"

#include <cstdint>

namespace kovrin {

namespace {

// The stored record, not an open Oscillators sheet: CLKMUL at 1, CLKSEL at 2.
bool StoredOscillators(Periph& oscillators) {
    // False means there is no document and the caller's record was left unfilled, so callers must
    // test the result before reading registers from it.
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    if (!doc) return false;
    doc->GetPeripheral(&oscillators, kOscillators);
    return true;
}

// The USB clock from a multiplier that is off cannot clock the generator.
const char* UsbClockRefusal() {
    Periph oscillators;
    if (!StoredOscillators(oscillators)) return nullptr;
    // Bits 5-4 of CLKSEL at 00 select the multiplier, and bit 7 of CLKMUL enables it. With CLKSEL
    // 0x00 and CLKMUL 0x01 the message is returned; CLKMUL 0x81 or CLKSEL 0x20 gives null.
    const bool fromMultiplier = (pages::ValueAt(&oscillators, 2) & 0x30) == 0x00;
    const bool multiplierOff = (pages::ValueAt(&oscillators, 1) & 0x80) == 0;
    return fromMultiplier && multiplierOff
               ? "You must enable the Clock Multiplier in the Oscillators Dialog\nbefore using it as the BRG clock source."
               : nullptr;
}

// The register indexes must agree with those in kUart0, because page and calculator work on the
// same UART record. Box 3787 exists in both dialogs, which is allowed because ids need to be
// unique only within one dialog.
const pages::UartBrgCalculatorBinding kCalculator = {
    .frame = {.dialogId = 3821, .sysclkBox = 3825, .targetBox = 3787, .changeClock = 3826},
    .sbrll = 1,
    .sbrlh = 2,
    .sbcon = 4,
    .alternateClock = StoredUsbClock,
};

// Register numbers are positions in the UART record: SCON0, SBRLL0, SBRLH0, SMOD0, SBCON0. The ie
// and gpiocn numbers are positions in the interrupt and port I/O records instead.
const pages::UartBrgBinding kUart0 = {
    .dialogId = 3794,
    .reception = 3798,
    .extraBit = 3810,
    .stopOnly = 3804,
    .stopAndExtra = 3805,
    .stopShort = 3811,
    .stopLong = 3812,
    .parity = 3803,
    .parityFirst = 3799,
    .dataFirst = 3806,
    .brgEnable = 3815,
    .clockFirst = 3816,
    .sbrlhBox = 3813,
    .sbrllBox = 3814,
    .baudRateBox = 3787,
    .interruptText = 3795,
    .crossbarText = 0,
    .enableText = 3820,
    .configureInterrupts = 3822,
    .configureBaudRate = 3824,
    .configurePortIO = 3827,
    .calculator = &kCalculator,
    .scon0 = 0,
    .smod0 = 3,
    .sbrll = 1,
    .sbrlh = 2,
    .sbcon = 4,
    .records = {.ie = 5},
    .clockTexts = {"BRG Clock / 12", "/ 4", "/ 48", "/ 1"},
    .generatorClockFirst = 3828,
    .alternateClock = StoredUsbClock,
    .alternateClockRefusal = UsbClockRefusal,
    .digitalInputText = 3797,
    .gpiocn = 3,
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartBrgTemplate(kUart0, kPreview));
    module.AddDialog(pages::BrgBaudRateCalculatorTemplate(kCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KOVRIN_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UART", kUART, kTimers); }},
    {Registry(), &AddTemplates},
};

} // namespace

UINT StoredUsbClock() {
    Periph oscillators;
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    // Zero stands both for no document and for a USB clock that is switched off.
    if (!doc || !StoredOscillators(oscillators)) return 0;
    const UINT internal = UINT(doc->clocks[1]), external = UINT(doc->clocks[3]);
    const bool externalInput = (pages::ValueAt(&oscillators, 1) & 0x01) != 0;
    // Widened to 64 bits before multiplying, as four times a large input does not fit in 32. An
    // internal 12000000 Hz gives 48000000; an external 1100000000 Hz would give 4400000000, which
    // the first case limits to 0xFFFFFFFF instead of letting it wrap to a small rate.
    const std::uint64_t multiplier = std::uint64_t(externalInput ? external : internal) * 4;
    switch (pages::ValueAt(&oscillators, 2) & 0x30) {
    case 0x00: return multiplier > 0xFFFFFFFFu ? 0xFFFFFFFFu : UINT(multiplier);
    case 0x10: return internal >> 1;
    case 0x20: return external;
    default: return 0;
    }
}

using pages::CUartBrgPage;

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartBrgPage, kUart0, kContext)

} // namespace kovrin
