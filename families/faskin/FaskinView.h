// The code window of every Faskin part and the commands of the part menus.
#pragma once

#include "DeviceView.h"
#include "Registry.h"

namespace faskin {

// Command ids of the Faskin part menus.
enum : UINT {
    ID_FASKIN_TACTARA = 49000,
    ID_FASKIN_SPI = 49002,
    ID_FASKIN_SAVE_SOURCE = 49003,
    ID_FASKIN_TIMERS = 49004,
    ID_FASKIN_UART = 49005,
    ID_FASKIN_OSCILLATORS = 49006,
    ID_FASKIN_INTERRUPTS = 49007,
    ID_FASKIN_VOLTAGE_REFERENCE = 49008,
    ID_FASKIN_RESET_SOURCES = 49009,
    ID_FASKIN_COMPARATOR = 49010,
    ID_FASKIN_PORTIO = 49011,
    ID_FASKIN_ADC = 49012,
    ID_FASKIN_PCA = 49013,
    ID_FASKIN_RESET_ALL = 49014,
    ID_FASKIN_HELP = 49015,
    ID_FASKIN_CODEFORMAT_C = 49016,
    ID_FASKIN_CODEFORMAT_ASM = 49017,
    ID_FASKIN_VOLTAGE_REGULATOR = 49018,
    ID_FASKIN_LOWRES = 49019,
    ID_FASKIN_HIGHRES = 49020,
    ID_FASKIN_SMBUS = 49021,
};

class CFaskinView : public CDeviceView {
    DECLARE_DYNCREATE(CFaskinView)
public:
    CFaskinView();

    void HeaderNames(int deviceId, CString& cName, CString& asmName) const override;
    void FixImport(CDeviceDocument* doc) override;
    void ApplyImportRules(CDeviceDocument* doc) override;
    void ApplyOpenRules(CDeviceDocument* doc) override;

    // The peripheral commands registered by the page files, then the message map.
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    DECLARE_MESSAGE_MAP()
};

// The peripheral commands and page templates of the module.
pages::PageRegistry& Registry();

} // namespace faskin
