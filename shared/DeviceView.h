// The code window of a part: the generated source, coloured and read-only, with the commands
// every family's view offers (source export, printing, code format, resolution, Reset All, help).
#pragma once

#include "DeviceDocument.h"
#include "afxrich.h"

// Command ids of the part menus.
enum : UINT {
    ID_PERIPHERALS_RESETALL = 55001,
    ID_VIEW_RESOLUTION_LOWRES = 55002,
    ID_VIEW_RESOLUTION_HIGHRES = 55003,
    ID_FILE_SAVE_SOURCE = 55018,
    ID_HELP_HELP = 55019,
    ID_OPTIONS_CODEFORMAT_C = 55020,
    ID_OPTIONS_CODEFORMAT_ASM = 55021,
};

class CDeviceView : public CRichEditView {
    DECLARE_DYNAMIC(CDeviceView)
public:
    int highRes = 0;

    // The document of the active view of the main window's active frame, or null.
    static CDeviceDocument* GetDeviceDocument();
    CDeviceDocument* GetViewDocument() const { return dynamic_cast<CDeviceDocument*>(GetDocument()); }

    void UpdateCodeWindow();
    void ColorizeText(CDeviceDocument* doc);

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;

    // The family's header names by device id, for C and for assembler.
    virtual void HeaderNames(int deviceId, CString& cName, CString& asmName) const = 0;
    // Re-derives what an import leaves out (run once, on first display of an imported document).
    virtual void FixImport(CDeviceDocument* doc) {}
    // The import rules of the page engines the family binds, run before FixImport (none here).
    virtual void ApplyImportRules(CDeviceDocument* doc) {}
    // The open rules of those engines, run once on first display of a project opened from a file
    // (none here).
    virtual void ApplyOpenRules(CDeviceDocument* doc) {}

    // Print shows the print dialog first; without it the job goes to the default printer.
    virtual bool AsksForPrinter() const { return true; }

    void OnFileSaveSource();
    void OnHelpHelp();
    void OnFilePrint();
    void OnOptionsCodeformatC();
    void OnOptionsCodeformatAsm();
    void OnViewResolutionHighres();
    void OnViewResolutionLowres();
    void OnPeripheralsResetall();

protected:
    // The family's ids of the code-format items and of the resolution items (0: no resolution
    // setting, so no screen-size test either).
    struct MenuIds {
        UINT codeC, codeAsm, lowRes, highRes;
    };
    MenuIds menuIds = {ID_OPTIONS_CODEFORMAT_C, ID_OPTIONS_CODEFORMAT_ASM, ID_VIEW_RESOLUTION_LOWRES,
                       ID_VIEW_RESOLUTION_HIGHRES};

    // Sets the marks of Options > Code Format and View > Resolution on the frame's menu.
    void SetMenuMarks();
    void SetCodeFormat(int format);

    DECLARE_MESSAGE_MAP()
};
