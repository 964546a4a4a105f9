// Windows, controls, dialogs and property sheets of the framework layer.
// The state of every window lives in a WndState (the HWND); CWnd objects are wrappers around it,
// so several wrappers (a member control bound by data exchange, a cast of GetDlgItem) see one state.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "Resources.h"
#include "afxmsg.h"
#include "afxtypes.h"

#include <memory>
#include <vector>

class CWnd;
class CDataExchange;

enum : int {
    BST_UNCHECKED = 0,
    BST_CHECKED = 1,
    BST_INDETERMINATE = 2,
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    CB_ERR = -1,
    LB_ERR = -1,
    IDHELP = 9,
    ID_APPLY_NOW = 12321,
};

// Control messages understood by SendMessage / SendDlgItemMessage.
enum : UINT {
    WM_SETTEXT = 0x000C,
    WM_GETTEXTLENGTH = 0x000E,
    WM_ENABLE = 0x000A,
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    CB_GETCOUNT = 0x0146,
    CB_GETCURSEL = 0x0147,
    CB_ADDSTRING = 0x0143,
    CB_DELETESTRING = 0x0144,
    CB_INSERTSTRING = 0x014A,
    CB_RESETCONTENT = 0x014B,
    CB_FINDSTRINGEXACT = 0x0158,
    CB_SETCURSEL = 0x014E,
    CB_SELECTSTRING = 0x014D,
    CB_GETITEMDATA = 0x0150,
    CB_SETITEMDATA = 0x0151,
    LB_ADDSTRING = 0x0180,
    LB_INSERTSTRING = 0x0181,
    LB_DELETESTRING = 0x0182,
    LB_RESETCONTENT = 0x0184,
    LB_SETCURSEL = 0x0186,
    LB_GETCURSEL = 0x0188,
    LB_GETCOUNT = 0x018B,
    LB_SELECTSTRING = 0x018C,
    LB_GETITEMDATA = 0x0199,
    LB_SETITEMDATA = 0x019A,
    LB_FINDSTRINGEXACT = 0x01A2,
    TBM_GETPOS = WM_USER,
    TBM_GETRANGEMIN = WM_USER + 1,
    TBM_GETRANGEMAX = WM_USER + 2,
    TBM_SETPOS = WM_USER + 5,
    TBM_SETRANGE = WM_USER + 6,
    TBM_SETRANGEMIN = WM_USER + 7,
    TBM_SETRANGEMAX = WM_USER + 8,
};

// What changed in a window, for the host that mirrors windows on screen.
enum : UINT {
    WC_TEXT = 0x1,
    WC_CHECK = 0x2,
    WC_ENABLE = 0x4,
    WC_SHOW = 0x8,
    WC_ITEMS = 0x10,
    WC_SELECTION = 0x20,
    WC_RANGE = 0x40,
    WC_POS = 0x80,
    WC_CHILDREN = 0x100,
    WC_STYLE = 0x200,
    WC_CONTENT = 0x400, // kind-specific content (grid cells, rich text)
    WC_ALL = 0xFFFF,
};

// Extra state of special controls (grids, code windows); owned by the window.
class WndExtra {
public:
    virtual ~WndExtra() = default;
};

struct WndState {
    WndKind kind = WndKind::Window;
    UINT id = 0;
    CString text;
    DWORD style = 0;
    bool enabled = true;
    bool visible = true;
    int check = BST_UNCHECKED;
    std::vector<CString> items;
    std::vector<DWORD_PTR> itemData;
    int curSel = -1;
    int rangeMin = 0, rangeMax = 100, pos = 0;
    double scaleX = 1.0, scaleY = 1.0;      // sheets: factors applied to positioned templates
    const DlgItem* item = nullptr;          // the template entry this control was made from
    const DlgTemplate* dlgTemplate = nullptr; // dialogs and pages
    WndState* groupBox = nullptr;           // the group box a control sits in
    WndState* parent = nullptr;
    std::vector<std::unique_ptr<WndState>> children;
    CWnd* owner = nullptr;                  // the permanent wrapper, if one is attached
    std::unique_ptr<CWnd> wrapper;          // a temporary wrapper made by FromHandle
    std::unique_ptr<WndExtra> extra;

    WndState* Child(UINT id) const;
    WndState* TopLevel();
    bool IsEffectivelyEnabled() const; // itself and every ancestor enabled
    bool IsEffectivelyVisible() const;
    int ButtonType() const { return int(style & BS_TYPEMASK); }
    bool IsRadio() const;
    bool IsCheckBox() const;
};

// Tells the host what changed; the host mirrors it on screen when it shows windows.
void AfxWindowChanged(HWND wnd, UINT what);

class CCmdUI {
public:
    UINT m_nID = 0;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    bool m_bCheckSet = false;
    bool m_bEnableSet = false;
    bool m_bTextSet = false;
    CString m_text;
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE) {
        m_bEnabled = on;
        m_bEnableSet = true;
    }
    virtual void SetCheck(int check = 1) {
        m_nCheck = check;
        m_bCheckSet = true;
    }
    virtual void SetText(LPCTSTR text) {
        m_text = text;
        m_bTextSet = true;
    }
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Dispatches a command (code CN_COMMAND), a control notification or an update request
    // (CN_UPDATE_COMMAND_UI) through the message maps of this class and its bases.
    // With query set, only reports whether a handler exists.
    virtual BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false);
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    const AFX_MSGMAP_ENTRY* FindEntry(AfxMsgKind kind, int code, UINT id) const;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;

    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    BOOL Attach(HWND wnd);
    HWND Detach();
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND wnd);

    UINT GetDlgCtrlID() const;
    CWnd* GetParent() const;
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& out) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int cmdShow);
    BOOL IsWindowVisible() const;
    DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add);

    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& out) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM w = 0, LPARAM l = 0);
    LRESULT SendMessage(UINT message, WPARAM w = 0, LPARAM l = 0);
    BOOL PostMessage(UINT message, WPARAM w = 0, LPARAM l = 0);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx) {}
    virtual BOOL DestroyWindow();
    void Invalidate(BOOL erase = TRUE) {}
    void UpdateWindow() {}
    void SetRedraw(BOOL redraw = TRUE) {}

    // A command or control notification (low word id, high word code) from a child or a menu.
    virtual BOOL OnCommand(WPARAM w, LPARAM l);
    // Messages posted to this window, delivered after the current action.
    virtual LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) {}
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) {}

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

protected:
    WndState* State() const { return m_hWnd; }
};

// Delivers posted messages (WM_CLOSE and private messages) that are waiting.
void AfxPumpPostedMessages();

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};

class CEdit : public CWnd {
public:
    void SetReadOnly(BOOL readOnly = TRUE);
    void SetSel(int start, int end, BOOL noScroll = FALSE) {}
    void LimitText(int chars = 0) {}
};

class CStatic : public CWnd {};

class CComboBox : public CWnd {
public:
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& out) const;
    int GetLBTextLen(int index) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
};

class CListBox : public CComboBox {
public:
    void GetText(int index, CString& out) const { GetLBText(index, out); }
};

class CScrollBar : public CWnd {
public:
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    int GetScrollPos() const;
};

// A slider reports to its parent as a scroll bar does, so it is one.
class CSliderCtrl : public CScrollBar {
public:
    void SetRange(int minPos, int maxPos, BOOL redraw = FALSE);
    void SetRangeMin(int minPos, BOOL redraw = FALSE);
    void SetRangeMax(int maxPos, BOOL redraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int pos);
    int GetPos() const;
    void SetTicFreq(int freq) {}
    void SetPageSize(int size) {}
    void SetLineSize(int size) {}
};


// Creates the window state of a control (used by templates and by code that adds controls).
WndState* AfxCreateControl(WndState* parent, const DlgItem& item, WndState* groupBox = nullptr);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    BOOL IsEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }
    const DlgTemplate* GetTemplate() const { return m_pTemplate; }
    CResourceModule* GetResourceModule() const { return m_pModule; }

    BOOL OnCommand(WPARAM w, LPARAM l) override;
    LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;
    BOOL DestroyWindow() override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

protected:
    // Builds the window and its controls from the template, as a child of parent when given.
    BOOL CreateFromTemplate(WndState* parent, WndKind kind);

    const DlgTemplate* m_pTemplate = nullptr;
    CResourceModule* m_pModule = nullptr;
    std::unique_ptr<WndState> m_ownedState; // top-level dialogs own their window
    int m_nModalResult = -1;
    bool m_bEnded = false;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    void OnOK() override {}
    void OnCancel() override {}
    virtual BOOL OnApply();
    void SetModified(BOOL changed = TRUE) {}
    CString GetCaption() const;
    BOOL IsCreated() const { return m_hWnd != nullptr; }

    CPropertySheet* m_pSheet = nullptr;

private:
    UINT m_nIDCaption = 0; // the tab's caption string; 0: the template's caption
    friend class CPropertySheet;
    BOOL CreatePage(WndState* sheet);
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(LPCTSTR caption = "", CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    void SetTitle(LPCTSTR title) { m_strCaption = title; }
    CString GetTitle() const { return m_strCaption; }

    virtual INT_PTR DoModal();
    // Modeless creation (shown at once); ends by a close request.
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = WS_VISIBLE, DWORD exStyle = 0);
    virtual BOOL OnInitDialog();
    virtual void BuildPropPageArray() {}
    void EndDialog(int result);
    BOOL IsEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }
    BOOL PressButton(int id);
    BOOL DestroyWindow() override;

    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;

    CString m_strCaption;
    CWnd* m_pParentWnd;
    UINT m_nStartPage;

protected:
    BOOL CreateSheetWindow(DWORD style);
    void DoOK();
    void DoCancel();

    std::vector<CPropertyPage*> m_pages;
    std::unique_ptr<WndState> m_ownedState;
    int m_nActive = -1;
    int m_nModalResult = -1;
    bool m_bEnded = false;
    bool m_bModeless = false;
};

// Dialog data exchange.
class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    bool m_bFailed = false;
    void Fail() { m_bFailed = true; }
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
void DDX_Slider(CDataExchange* dx, int id, int& value);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// What a user does to a control; the host's widgets and the scenario runner both come through here.
// Each returns false (and does nothing) when the control cannot take the action: it is disabled,
// hidden, of another kind, or the index is out of range.
namespace afxuser {
bool Click(HWND wnd);
bool Type(HWND wnd, const CString& text);
bool Select(HWND wnd, int index);
bool DoubleClick(HWND wnd);
bool Slide(HWND wnd, int pos);
bool Scroll(HWND wnd, UINT code, int pos);
bool ClickCell(HWND wnd, int row, int col); // a cell of a grid control
// The radio buttons of the group a radio button belongs to, in template order.
std::vector<WndState*> RadioGroup(HWND button);
} // namespace afxuser

// File open/save dialog, answered by the host.
enum : DWORD {
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
};

struct CFileDialogRequest;

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr, DWORD flags = 0,
                LPCTSTR filter = nullptr, CWnd* parent = nullptr);
    ~CFileDialog();
    INT_PTR DoModal();
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

private:
    std::unique_ptr<CFileDialogRequest> m_request;
};
