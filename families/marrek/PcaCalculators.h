// The Marrek counter-array calculators: CEX frequency, duty cycle, ECI pin frequency and the
// watchdog timeout of module 2. The PCA and module pages that open them are not bound yet.
#pragma once

#include "PcaSheet.h"

namespace marrek {

// Three modules on the Marrek PCA record (PCA0PWM 5, PCA0L/H 6 and 7, the compare pairs from 8),
// module 2 the watchdog (PCA0CPL2); no real-time clock source. The PCA pages' own ids follow when
// their sheet is bound.
extern const pages::PcaBinding kPcaBinding;

} // namespace marrek
