// The code window of every Calvet part and the commands of the part menus.
#pragma once

#include "DeviceView.h"
#include "Registry.h"

namespace calvet {

// Command ids of the Calvet part menus.
enum : UINT {
    ID_CALVET_TACTARA = 50200,
    ID_CALVET_SPI = 50202,
    ID_CALVET_SAVE_SOURCE = 50203,
    ID_CALVET_TIMERS = 50204,
    ID_CALVET_UART = 50205,
    ID_CALVET_OSCILLATORS = 50206,
    ID_CALVET_INTERRUPTS = 50207,
    ID_CALVET_VOLTAGE_REFERENCE = 50208,
    ID_CALVET_RESET_SOURCES = 50209,
    ID_CALVET_COMPARATOR = 50210,
    ID_CALVET_PORTIO = 50211,
    ID_CALVET_ADC = 50212,
    ID_CALVET_PCA = 50213,
    ID_CALVET_RESET_ALL = 50214,
    ID_CALVET_HELP = 50215,
    ID_CALVET_CODEFORMAT_C = 50216,
    ID_CALVET_CODEFORMAT_ASM = 50217,
    ID_CALVET_VOLTAGE_REGULATOR = 50218,
    ID_CALVET_SMBUS = 50219,
};

class CCalvetView : public CDeviceView {
    DECLARE_DYNCREATE(CCalvetView)
public:
    CCalvetView();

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

} // namespace calvet
