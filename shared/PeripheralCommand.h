// The pattern of every peripheral menu command: copies of the peripherals out of the document,
// the sheet run on them, the listed copies stored back on OK, the code window regenerated always.
#pragma once

#include "DeviceDlg.h"
#include "DeviceView.h"

#include <functional>
#include <initializer_list>
#include <map>

class CPeripheralCommand {
public:
    CPeripheralCommand(CDeviceView& view, LPCTSTR title);

    CDeviceDocument* Document() const { return m_doc; }
    // A copy of the document's peripheral (inserted empty when absent); stable while the command runs.
    Periph* Copy(int id);
    int* Clock(int index) { return m_doc ? &m_doc->clocks[index] : nullptr; }
    int ClockValue(int index) const { return m_doc ? m_doc->clocks[index] : 0; }
    CDeviceDlg& Sheet() { return m_sheet; }
    void AddPage(CPropertyPage* page) { m_sheet.AddPage(page); }
    // Runs on OK right before the copies are stored (the command's own fix-ups of them).
    void BeforeStore(std::function<void()> fn) { m_beforeStore = std::move(fn); }

    // Runs the sheet; on OK stores the copies of `store` (in that order), marking the document
    // changed when a copy differs from what it held; with `restoreClocks`, a cancelled sheet puts
    // SYSCLK and the external oscillator frequency back. The code window is regenerated in every
    // case. (Clocks change within the sheet only through dialogs and nested sheets that mark the
    // document themselves.)
    INT_PTR Run(std::initializer_list<int> store, bool restoreClocks = false);

private:
    CDeviceView& m_view;
    CDeviceDocument* m_doc;
    CDeviceDlg m_sheet;
    std::map<int, Periph> m_copies;
    std::function<void()> m_beforeStore;
};
