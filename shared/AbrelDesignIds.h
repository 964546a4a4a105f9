// Peripheral ids of the families built on the Abrel/Brisko design (Abrel, Brisko, Gorvan).
#pragma once

namespace abreldesign {

enum PeriphId {
    kResetSources = 0,
    kDCDC = 1,
    kPCA = 2,
    kTimers = 3,
    kUART = 4,
    kSMBus = 5,
    kSPI = 6,
    kADC = 7,
    kEMI = 8,
    kComparators = 9,
    kCompResetSource = 10,
    kIREF = 11,
    kVoltageRef = 12,
    kPortIO = 13,
    kOscillators = 14,
    kInterrupts = 15,
};

} // namespace abreldesign
