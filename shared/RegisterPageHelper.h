// The second base of every property page: bit and field access to the registers of the
// peripheral the page edits, its code preview, and the active document and view.
#pragma once

#include "DeviceData.h"

class CDeviceDocument;
class CView;

class CRegisterPageHelper {
public:
    virtual ~CRegisterPageHelper() = default;

    Periph* periph = nullptr;

    // Register positions outside the peripheral read as 0 and are not written.
    void SetRegBits(BOOL on, int reg, BYTE mask);
    BOOL TestRegBits(int reg, BYTE mask) const;
    CString FormatRegField(int reg, BYTE mask, int shift) const;
    void SetRegField(int reg, BYTE clearMask, BYTE bits);
    BYTE GetRegValue(int reg) const;
    Reg* RegAt(int reg) const;
    CString GetCodePreview() const;
    static CDeviceDocument* GetDeviceDocument();
    static CView* GetDeviceView();
};

// The preview text of a peripheral: the C lines of its emitted registers.
CString CodePreview(const Periph& p);

UINT HexToInt(CString text, int digits);
BOOL ValidateHex(CString& text, int maxDigits);
