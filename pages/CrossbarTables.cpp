/*
 * Expands signal rows and package data into the flat records of a CrossbarSignalList. Row order
 * becomes decode priority, and the pin-bit records follow. Records are appended and SetPinCount
 * keeps the old ones, so the list must come in without records.
 */
#include "CrossbarTables.h"

#include "PinStatus.h"

namespace pages::xbar {

namespace {

int ControlOf(const CrossbarPackage& package, int pin, int PinControls::*which, int base) {
    for (const PinControls& o : package.overrides)
        if (o.pin == pin && o.*which) return o.*which;
    return base + pin;
}

} // namespace

void InitSignalTables(CrossbarSignalList& list, const std::vector<SignalRow>& rows, const CrossbarPackage& package,
                      const PinRegisters& regs, bool threeWire) {
    list.SetPinCount(package.pinCount);
    list.gridPins = package.gridPins;
    const int end = package.rangeEnd;
    int gridRow = 0;
    for (const SignalRow& r : rows) {
        const bool tw = threeWire && r.spi;
        const char* name = tw && r.threeWireName ? r.threeWireName : r.name;
        int first = tw ? r.threeWireFirst : r.first;
        // With rangeEnd 24 and back 1 the last pin is 23; a fixed row ends on its own first pin
        // instead.
        int last = r.fixed ? r.first : end - (tw ? r.threeWireBack : r.back);
        // Without this a signal that takes no pin would keep a real upper end from the subtraction
        // above.
        if (first == kNoPin) last = kNoPin;
        // 0 is a valid clearValue, hence the test for >= 0; -1 selects the overload that derives
        // it from the minimum.
        if (r.minimum && r.clearValue >= 0)
            list.AddSignalWithMinimum(name, gridRow, first, last, r.controlId, r.label, r.regIndex, r.mask, r.minimum,
                                      BYTE(r.clearValue));
        else if (r.minimum)
            list.AddSignalWithMinimum(name, gridRow, first, last, r.controlId, r.label, r.regIndex, r.mask, r.minimum);
        else
            list.AddSignal(name, gridRow, first, last, r.controlId, r.label, r.regIndex, r.mask);
        ++gridRow;
    }
    auto bit = [](int pin) { return BYTE(1u << (pin % 8)); };
    std::vector<int> skipPins;
    for (int pin = 0; pin < package.skipPins; ++pin) skipPins.push_back(pin);
    skipPins.insert(skipPins.end(), package.moreSkipPins.begin(), package.moreSkipPins.end());
    // Pin 10 gives register skip + 1 and mask 0x04.
    for (int pin : skipPins)
        list.AddSkipBit("Skipped", 0, pin, pin, ControlOf(package, pin, &PinControls::skip, package.skipBase),
                        "Skipped,     ", BYTE(regs.skip + pin / 8), bit(pin));
    // Starts at pin 0 without gaps because an entry's index is its pin number.
    for (int pin = 0; pin < package.inputPins; ++pin)
        list.AddPinBit(ControlOf(package, pin, &PinControls::mode, package.modeBase), BYTE(regs.mdin + pin / 8),
                       bit(pin));
    for (int pin = 0; pin < package.outputPins; ++pin)
        list.AddOutputPinBit(ControlOf(package, pin, &PinControls::output, package.outputBase),
                             BYTE(regs.mdout + pin / 8), bit(pin));
}

bool IsSPI0ThreeWire(const Periph* spi, int spi0cnPos) { return (ValueAt(spi, spi0cnPos) & 0x0C) == 0; }

// Both ends are included; last below first gives an empty list.
std::vector<int> IdRange(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

} // namespace pages::xbar
