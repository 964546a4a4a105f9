// The code window of every Abrel and Brisko part and the commands of the part's menu.
#pragma once

#include "DeviceView.h"

namespace abrel {

// One view class serves all these parts: the overrides receive a device id or a document and
// branch on it, so a new part means extending those branches and not deriving another view.
class CAbrelView : public CDeviceView {
    DECLARE_DYNCREATE(CAbrelView)
public:
    void HeaderNames(int deviceId, CString& cName, CString& asmName) const override;
    void FixImport(CDeviceDocument* doc) override;
    void ApplyImportRules(CDeviceDocument* doc) override;
    void ApplyOpenRules(CDeviceDocument* doc) override;

    // The message map in the source file ties a menu id to each of these handlers, so adding a
    // handler here has no effect until it gets an entry there.
    void OnPeripheralsPortio();
    void OnPeripheralsOscillators();
    void OnPeripheralsTimers();
    void OnPeripheralsPca();
    void OnPeripheralsInterrupts();
    void OnPeripheralsComparators();
    void OnPeripheralsTactara();
    void OnPeripheralsResetsources();
    void OnPeripheralsEmi();
    void OnPeripheralsDCDCConverter();
    void OnPeripheralsDMA();
    void OnPeripheralsAES();
    void OnPeripheralsEncoder();
    void OnPeripheralsAdc();
    void OnPeripheralsVoltagereference();
    void OnPeripheralsIref();
    void OnPeripheralsUart();
    void OnPeripheralsSpi();
    void OnPeripheralsSmbus();
    DECLARE_MESSAGE_MAP()
};

} // namespace abrel
