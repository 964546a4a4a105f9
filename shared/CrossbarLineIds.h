// Peripheral ids of the single-crossbar families (Imbral, Kelmar); the generated file lists the
// functions in this order.
#pragma once

namespace crossbarline {

enum : int {
    kResetSources = 0,
    kPCA = 1,
    kTimers = 2,
    kUART = 3,
    kSMBus = 4,
    kSPI = 5,
    kADC = 6,
    kEMI = 7,
    kComparators = 8,
    kCompResetSource = 9,
    kVoltageRef = 10,
    kVoltageReg = 11,
    kPrefetch = 12,
    kPortIO = 13,
    kOscillators = 14,
    kInterrupts = 15,
};

} // namespace crossbarline
