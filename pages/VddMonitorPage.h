// The "Power-Fail Reset/VDD Monitor" page: the VDD monitor and its threshold in VDM0CN. It shares
// the reset sources copy with the reset sources page; turning the monitor off also ends it as a
// reset source.
#pragma once

#include "BoundPage.h"

namespace pages {

struct VddMonitorBinding {
    UINT dialogId;
    UINT enable;          // "Enable VDD Monitor"
    UINT low, high;       // VDD threshold radios
    int vdm0cn = 0, rstsrc = 1; // in the reset sources record
    int compRstsrc = 1;         // in the comparator reset-source record
};

class CVddMonitorPage : public CBoundPage {
    DECLARE_DYNAMIC(CVddMonitorPage)
public:
    CVddMonitorPage(const VddMonitorBinding& binding, const FamilyContext& context);

    Periph* compResetPeriph = nullptr;

    void UpdateControls() override;

private:
    const VddMonitorBinding& b;
};

DlgTemplate VddMonitorTemplate(const VddMonitorBinding& b, UINT previewId);

} // namespace pages
