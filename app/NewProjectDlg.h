// The New Project dialog: a family, then one of its parts.
#pragma once

#include "afxwin.h"

#include <vector>

class CNewProjectDlg : public CDialog {
public:
    CNewProjectDlg() : CDialog(1004) {}

    CListBox familyList;
    CListBox partList;
    CButton okButton;

    CString GetFamily() const { return chosenFamily; }
    CString GetPart() const { return chosenPart; }

    // The families in list order, and the parts each one lists.
    static const std::vector<CString>& Families();
    static std::vector<CString> PartsOf(const CString& family);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFamilyChanged();
    void OnPartChanged();
    void OnPartDoubleClick();
    void OnOpenExisting();

private:
    CString chosenFamily;
    CString chosenPart;
    DECLARE_MESSAGE_MAP()
};
