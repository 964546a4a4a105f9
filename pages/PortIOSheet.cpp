#include "PortIOSheet.h"

#include "DeviceDlg.h"
#include "DeviceView.h"
#include "Resources.h"

namespace pages::xbar {

INT_PTR RunPortIOSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, CPortMatchPage& match, BOOL nested,
                       Periph* spi, PortIOSheetIds ids) {
    Periph portIO;
    if (doc) doc->GetPeripheral(&portIO, ids.portIO);
    return RunCrossbarSheet(doc, crossbar, nested ? nullptr : &match, &portIO, spi, ids);
}

INT_PTR RunCrossbarSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, CBoundPage* second, Periph* portIO,
                         Periph* spi, PortIOSheetIds ids) {
    if (!second) return RunCrossbarSheet(doc, crossbar, {}, portIO, spi, ids, nullptr);
    return RunCrossbarSheet(doc, crossbar, {second}, portIO, spi, ids, nullptr);
}

INT_PTR RunCrossbarSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, std::initializer_list<CBoundPage*> more,
                         Periph* portIO, Periph* spi, PortIOSheetIds ids, void (*beforeStore)(Periph& portIO)) {
    CDeviceDlg sheet("Port I/O");
    Periph documentSpi;
    crossbar.periph = portIO;
    for (CBoundPage* page : more) page->periph = portIO;
    if (!spi && doc) doc->GetPeripheral(&documentSpi, ids.spi);
    crossbar.spiPeriph = spi ? spi : &documentSpi;
    sheet.AddPage(&crossbar);
    for (CBoundPage* page : more) sheet.AddPage(page);
    const INT_PTR result = sheet.DoModal();
    if (result == IDOK && doc && portIO) {
        if (beforeStore) beforeStore(*portIO);
        doc->StorePeripheral(*portIO, ids.portIO);
    }
    return result;
}

void RunPortIOCommand(CDeviceView& view, ChooseOpener choose) {
    CDeviceDocument* doc = view.GetViewDocument();
    choose(doc ? doc->deviceId : 0, view.highRes != 0)(doc, FALSE, nullptr);
    view.UpdateCodeWindow();
}

INT_PTR OpenNestedCrossbar(ChooseOpener choose, Periph* portIO, Periph* spi, int portIOId) {
    auto* view = dynamic_cast<CDeviceView*>(CRegisterPageHelper::GetDeviceView());
    CDeviceDocument* doc = CRegisterPageHelper::GetDeviceDocument();
    const INT_PTR result = choose(doc ? doc->deviceId : 0, view && view->highRes)(doc, TRUE, spi);
    if (doc && portIO) doc->GetPeripheral(portIO, portIOId);
    return result;
}

INT_PTR RunFlaggedCrossbarSheet(CDeviceDocument* doc, CTableCrossbarPage& crossbar, CBoundPage& port4Page,
                                Periph* portIO, Periph* spi, const FlaggedPortIOFamily& family) {
    const int deviceId = doc ? doc->deviceId : 0;
    crossbar.port4 = family.port4(deviceId) ? 1 : 0;
    crossbar.secondUart = family.secondUart(deviceId) ? 1 : 0;
    return RunCrossbarSheet(doc, crossbar, crossbar.port4 ? &port4Page : nullptr, portIO, spi, family.ids);
}

void RunFlaggedPortIOCommand(CDeviceView& view, int portIOId,
                             INT_PTR (*run)(CDeviceDocument* doc, Periph* portIO, Periph* spi)) {
    CDeviceDocument* doc = view.GetViewDocument();
    Periph portIO;
    if (doc) doc->GetPeripheral(&portIO, portIOId);
    run(doc, &portIO, nullptr);
    view.UpdateCodeWindow();
}

void AddPortIOTemplates(CResourceModule& module, std::initializer_list<const TableCrossbarBinding*> crossbars,
                        const PortMatchBinding& match, UINT previewId) {
    for (const TableCrossbarBinding* b : crossbars)
        if (b->lores) {
            AddTableCrossbarBitmaps(module, *b);
            break;
        }
    for (const TableCrossbarBinding* b : crossbars) module.AddDialog(TableCrossbarTemplate(*b, previewId));
    module.AddDialog(PortMatchTemplate(match, previewId));
}

} // namespace pages::xbar
