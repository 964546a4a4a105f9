// The part documents of the Abrel and Brisko families.
#pragma once

#include "AbrelDesignIds.h"
#include "PartDocument.h"

namespace abrel {

// Peripheral ids of this module: those of the design, then the Abrel/Brisko ones.
using namespace abreldesign;
enum AbrelPeriphId {
    kTactara = 16,
    kEncoder = 17,
    kAES = 18,
    kDMA = 19,
    kLCD = 20,
};

// The build orders of the parts: A Abrel01-04, B Abrel05-08, C Abrel09-17, D Abrel18/19/24/25.
enum class BuildOrder { A, B, C, D, Brisko };

// The small Abrel group (Abrel09 to Abrel25): three PCA modules, one comparator, one SPI.
inline bool IsSmallAbrelId(int deviceId) { return deviceId >= 0x02000000 && deviceId <= 0x02000009; }

// The paged parts.
inline bool IsBriskoId(int deviceId) { return deviceId >= 0x0200000A && deviceId <= 0x0200001B; }

// One document class per part derives from this; the part's identity selects the tables.
class CAbrelFamilyDoc : public CPartDocument {
    DECLARE_DYNAMIC(CAbrelFamilyDoc)
public:
    CAbrelFamilyDoc(int partDeviceId, const char* cHeaderName, BuildOrder order, bool briskoLCD = false);

    void InitializePeripherals() override;

    BuildOrder Order() const { return m_order; }
    bool IsBrisko() const { return m_order == BuildOrder::Brisko; }
    // Brisko01 alone: the LCD peripheral and the CONFIG_PAGE prefix of its port I/O peripheral.
    bool HasLCD() const { return m_lcd; }

    // Tables shared by the families' parts, with their variants (AbrelTables.cpp).
    void InitResetSources(); // peripherals 0 and 10
    void InitDCDCConv();
    void InitPCA();
    void InitTimer();
    void InitUART();
    void InitSMBus();
    void InitSPI();
    void InitADC();          // Abrel05 variant for build order B
    void InitEMI();
    void InitComparators();  // Abrel09 variant for build orders C and D
    void InitIREF();         // Abrel table; Brisko parts: BriskoTables.cpp
    void InitVoltageRef();
    void InitPortIO();       // Abrel table; Brisko parts: BriskoTables.cpp
    void InitOscillator();   // variants for B and for the Brisko parts
    void InitInterrupts();   // Brisko variant
    void InitTactara();

    // Tables of the Brisko parts only (BriskoTables.cpp).
    void InitDCDCBuckConv();
    void InitBriskoIREF();
    void InitBriskoPortIO();
    void InitEncoder();
    void InitAES();
    void InitDMA();
    void InitLCD();
    // The Brisko build order (BriskoTables.cpp).
    void BuildBrisko();

private:
    BuildOrder m_order;
    bool m_lcd;
};

} // namespace abrel
