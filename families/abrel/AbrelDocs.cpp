#include "AbrelDocs.h"

namespace abrel {

IMPLEMENT_DYNAMIC(CAbrelFamilyDoc, CDeviceDocument)

CAbrelFamilyDoc::CAbrelFamilyDoc(int partDeviceId, const char* cHeaderName, BuildOrder order, bool briskoLCD)
    : m_partId(partDeviceId), m_header(cHeaderName), m_order(order), m_lcd(briskoLCD) {}

BOOL CAbrelFamilyDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    deviceId = m_partId;
    deviceData.cInclude = "#include \"compiler_defs.h\"\r\n";
    deviceData.headerName = m_header;
    deviceData.codeFormat = 0;
    InitializePeripherals();
    return TRUE;
}

void CAbrelFamilyDoc::InitializePeripherals() {
    deviceData.periphs.clear();
    const int defaults[5] = {2500000, 24500000, 20000000, 0, 0};
    std::copy(defaults, defaults + 5, clocks);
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
