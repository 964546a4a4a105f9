/*
 * Picks, by build order, which peripheral tables a part document runs and in what sequence.
 */
#include "AbrelDocs.h"

namespace abrel {

IMPLEMENT_DYNAMIC(CAbrelFamilyDoc, CPartDocument)

CAbrelFamilyDoc::CAbrelFamilyDoc(int partDeviceId, const char* cHeaderName, BuildOrder order, bool briskoLCD)
    : CPartDocument(partDeviceId, cHeaderName), m_order(order), m_lcd(briskoLCD) {}

void CAbrelFamilyDoc::InitializePeripherals() {
    // Starts from an empty list, so a repeated call does not add peripherals twice. Order C takes
    // just the common calls; A and B put InitDCDCConv first, B adds InitEMI and D ends with
    // InitTactara.
    ClearPeripherals();
    if (m_order == BuildOrder::Brisko) {
        BuildBrisko();
        return;
    }
    if (m_order == BuildOrder::A || m_order == BuildOrder::B) InitDCDCConv();
    InitTimer();
    InitUART();
    InitOscillator();
    InitInterrupts();
    InitVoltageRef();
    InitResetSources();
    InitSPI();
    InitComparators();
    InitPortIO();
    InitADC();
    InitPCA();
    InitSMBus();
    InitIREF();
    if (m_order == BuildOrder::B) InitEMI();
    if (m_order == BuildOrder::D) InitTactara();
}

} // namespace abrel
