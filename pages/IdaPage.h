// The current DAC page on IDAnCN: enable (bit 7), the update source (bits 6-4), the full-scale
// output current (bits 1-0) and the skip check of the output pin with "Configure Port I/O".
#pragma once

#include "BoundPage.h"

#include <initializer_list>
#include <tuple>

class CDeviceView;

namespace pages {

struct IdaBinding {
    UINT dialogId;
    const char* name; // "IDA0": caption, enable box and pin texts
    int position;     // IDAnCN in the DAC record
    // The enable box; the three current radios (0.5, 1.0, 2.0 mA) and the eight update-source
    // radios (values 0 to 7) follow their first id.
    UINT enable, currentFirst, updateFirst;
    UINT pinStatus, configurePortIO;
    const char* updateLabel; // "DAC output updates on:"
    const char* crossbarGroup = "IDA0 on the Crossbar";
    // The output pin and its skip bit in the port I/O record.
    const char* pin = "P0.1";
    int skipReg = 6;
    BYTE skipMask = 0x02;
};

class CIdaPage : public CBoundPage {
    DECLARE_DYNAMIC(CIdaPage)
public:
    CIdaPage(const IdaBinding& binding, const FamilyContext& context);

    Periph* portIOPeriph = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void UpdateControls() override;
    void UpdatePinStatus();

private:
    const IdaBinding& b;
};

// The "DACs" command: the pages in this order on one copy of the DAC record and of the port I/O;
// OK stores the DAC record.
void RunIdaSheet(CDeviceView& view, std::initializer_list<CIdaPage*> pages, int dacId);

template <class... Page>
void RunIdaSheetOf(CDeviceView& view, int dacId) {
    std::tuple<Page...> pages;
    std::apply([&](Page&... p) { RunIdaSheet(view, {static_cast<CIdaPage*>(&p)...}, dacId); }, pages);
}

DlgTemplate IdaTemplate(const IdaBinding& b, UINT previewId);

} // namespace pages
