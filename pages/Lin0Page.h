// The LIN0 page: enable, master or slave mode and (in slave mode only) manual or automatic baud
// rate in the LIN configuration register, the interrupt and crossbar status texts and the nested
// interrupt and Port I/O sheets. The register's page-switch texts come from the family's register
// table and stay as they are.
#pragma once

#include "StatusPage.h"

class CResourceModule;

namespace pages {

struct Lin0Binding {
    UINT dialogId;
    UINT enable;
    UINT master, slave;
    UINT manualBaud, automaticBaud;
    PeripheralStatus status;
    int cfg = 0;            // LIN0CF in the LIN record
    // The mode bit (0x40) set means master mode (else it means slave mode).
    bool modeBitIsMaster = false;
};

constexpr BYTE kLinEnable = 0x80, kLinMode = 0x40, kLinAutoBaud = 0x20;

// LIN0CF after choosing master or slave mode: master mode clears automatic baud rate too.
BYTE LinModeValue(BYTE cf, bool master, bool modeBitIsMaster);
bool LinIsMaster(BYTE cf, bool modeBitIsMaster);

class CLin0Page : public CStatusPage {
    DECLARE_DYNAMIC(CLin0Page)
public:
    CLin0Page(const Lin0Binding& binding, const FamilyContext& context);

    void UpdateControls() override;

private:
    void OnMode(bool master);
    void EnableBaudRadios(bool on);

    const Lin0Binding& b;
};

// The "Local Interconnect Network" command: the page on copies of the LIN, interrupt and port I/O
// records; OK stores the LIN record.
void RunLin0Sheet(CDeviceView& view, CLin0Page& page, int linId);

DlgTemplate Lin0Template(const Lin0Binding& b, UINT previewId);

} // namespace pages
