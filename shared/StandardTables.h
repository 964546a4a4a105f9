// Register lists that several families' tables share, at their reset values and in position order.
#pragma once

#include "RegisterTable.h"

#include <vector>

using RegDefs = std::vector<RegDef>;

// TCON to TMR2H, then the five timer 3 registers when asked.
RegDefs TimerRegs(bool timer3);
RegDefs UartRegs();
RegDefs SmbusRegs();
// SPI0CFG, SPI0CN, SPI0CKR, then the SPI1 three when asked.
RegDefs SpiRegs(bool spi1);
// CPT0CN, CPT0MX, CPT0MD, then the comparator 1 three when asked.
RegDefs ComparatorRegs(BYTE cpt0Mux, bool comparator1);
// PCA0CN, PCA0MD, the six mode registers, PCA0PWM, PCA0L, PCA0H and `comparePairs` compare pairs.
// The watchdog (PCA0MD bit 6) is cleared before PCA0MD and set again after the low compare
// register of `watchdogModule`.
RegDefs PcaRegs(int comparePairs, int watchdogModule);
// ADC0MX, ADC0CF, ADC0CN, the family's own registers, then the window registers.
RegDefs AdcRegs(BYTE adc0cf, const RegDefs& afterControl);
// PnMDIN, PnMDOUT, PnSKIP, PnDRV of ports 0-2, XBR0, XBR1 (XBR2 when asked), P0/P1 MAT and MASK.
RegDefs PortIORegs(BYTE p2Skip, bool xbr2);
// P0-P3MDIN, P0-P4MDOUT, P0-P3SKIP, XBR0-XBR2 (XBR3 when asked), P0-P3MAT, P0-P3MASK.
RegDefs FourPortIORegs(bool xbr3);
RegDefs InterruptRegs();
// The tables the single-crossbar families (Imbral, Kelmar) share.
// SCON0, SBRLL1, SBRLH1, SCON1, SMOD1, SBCON1.
RegDefs CrossbarLineUartRegs();
// CPT0CN, CPT0MX, CPT0MD, CPT1CN, CPT1MX, CPT1MD.
RegDefs CrossbarLineComparatorRegs();
// P0-P4MDIN, P0-P4MDOUT, P0-P3SKIP, XBR0-XBR2.
RegDefs CrossbarLinePortIORegs();
// AMX0P, AMX0N, ADC0CF, ADC0CN, then the window registers.
RegDefs CrossbarLineAdcRegs();
// Five modules, the low compare registers before the high ones; module 4 is the watchdog.
RegDefs CrossbarLinePcaRegs();
// TCON to TMR3H, CKCON1, then the Timer 4 and Timer 5 registers (all 00).
RegDefs CrossbarLineTimerRegs();
// CKCON1 and the Timer 4 and 5 registers (positions 17 to 27 of those) sit on the configuration
// page: the switches the timer pages keep around them.
void UpdateCrossbarLineTimerPaging(Periph& timers);
RegDefs TactaraRegs();
