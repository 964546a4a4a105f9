// Message maps: per-class tables binding commands and control notifications to member functions.
#pragma once

#include "afxtypes.h"

#include <functional>

class CCmdTarget;
class CCmdUI;
class CScrollBar;

// Window messages and notification codes the layer uses.
enum : UINT {
    WM_CLOSE = 0x0010,
    WM_SHOWWINDOW = 0x0018,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115,
    WM_USER = 0x0400,
    WM_APP = 0x8000,
};

// Values repeat across control types: CN_COMMAND and BN_CLICKED are both 0, CBN_SELCHANGE and
// LBN_SELCHANGE both 1, BN_DOUBLECLICKED and CBN_EDITCHANGE both 5. A code therefore means
// something only together with the entry's kind and the control's id.
enum : int {
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = -1,
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400,
    EN_KILLFOCUS = 0x0200,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_EDITCHANGE = 5,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    // Grid control events, sent like control notifications.
    GRIDN_CLICK = 0x7001,
};

// Scroll-bar and slider codes.
enum : UINT {
    // Horizontal and vertical names share values, and the TB_ codes repeat the SB_ ones, so one
    // handler can serve scroll bars and sliders. Two names with the same value, such as SB_LINEUP
    // and TB_LINEUP, cannot both be case labels in one switch.
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_LEFT = 6,
    SB_BOTTOM = 7,
    SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
    TB_LINEUP = 0,
    TB_LINEDOWN = 1,
    TB_PAGEUP = 2,
    TB_PAGEDOWN = 3,
    TB_THUMBPOSITION = 4,
    TB_THUMBTRACK = 5,
    TB_TOP = 6,
    TB_BOTTOM = 7,
    TB_ENDTRACK = 8,
};

// Extra data for a handler beyond the id. The Bind overloads pick out what the handler's signature
// asks for: cmdUI for update handlers, the three scroll fields for scroll handlers. Whatever the
// sender leaves unset arrives as null or 0.
struct AFX_MSGARGS {
    CCmdUI* cmdUI = nullptr;
    UINT scrollCode = 0;
    UINT scrollPos = 0;
    CScrollBar* scrollBar = nullptr;
};

enum class AfxMsgKind { End, Command, Notify, UpdateUI, HScroll, VScroll };

using AFX_PMSG = std::function<void(CCmdTarget*, UINT id, const AFX_MSGARGS&)>;

// One row of a class's table. The id range includes both ends, and a single id is stored as a
// range with firstId equal to lastId.
struct AFX_MSGMAP_ENTRY {
    AfxMsgKind kind;
    int code;     // notification code (Notify entries)
    UINT firstId; // command or control id range
    UINT lastId;
    AFX_PMSG fn;
};

// The base is linked through a function rather than a table pointer, so the base's table is built
// when it is first asked for. The entries carry no count; the row of kind End marks where they
// stop.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* entries;
};

namespace afx {

// Wraps a member function in the uniform AFX_PMSG shape. T is given by the macros as the class
// owning the map, while U is deduced, so a handler inherited from a base class binds too. The cast
// to T is unchecked: the target must really be a T, and T must be a complete class derived from
// CCmdTarget where the map is defined.
template <class T, class U>
AFX_PMSG Bind(void (U::*fn)()) {
    return [fn](CCmdTarget* t, UINT, const AFX_MSGARGS&) { (static_cast<T*>(t)->*fn)(); };
}
// Passes the id on, which lets one handler serve a range: bound to 57616 through 57631, it
// receives 57618 for the third command.
template <class T, class U>
AFX_PMSG Bind(void (U::*fn)(UINT)) {
    return [fn](CCmdTarget* t, UINT id, const AFX_MSGARGS&) { (static_cast<T*>(t)->*fn)(id); };
}
template <class T, class U>
AFX_PMSG Bind(void (U::*fn)(CCmdUI*)) {
    return [fn](CCmdTarget* t, UINT, const AFX_MSGARGS& a) { (static_cast<T*>(t)->*fn)(a.cmdUI); };
}
template <class T, class U>
AFX_PMSG Bind(void (U::*fn)(UINT, UINT, CScrollBar*)) {
    return [fn](CCmdTarget* t, UINT, const AFX_MSGARGS& a) {
        (static_cast<T*>(t)->*fn)(a.scrollCode, a.scrollPos, a.scrollBar);
    };
}

} // namespace afx

// The static getter must be public because derived maps take its address. The macro ends with
// private, so members declared after it are private unless another access label follows.
#define DECLARE_MESSAGE_MAP()                                                                                  \
public:                                                                                                        \
    static const AFX_MSGMAP* GetThisMessageMap();                                                              \
    const AFX_MSGMAP* GetMessageMap() const override;                                                          \
                                                                                                               \
private:

// Leaves the function body and the array open, so only ON_ entries and then END_MESSAGE_MAP may
// follow. The typedefs supply the class names those macros use. Being function-local statics, the
// tables are built on the first call, independent of initialisation order between source files. A
// baseClass without a map of its own works if it inherits GetThisMessageMap.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                 \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                          \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                          \
        typedef theClass ThisClass;                                                                            \
        typedef baseClass TheBaseClass;                                                                        \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                                      \
    {AfxMsgKind::End, 0, 0, 0, nullptr}                                                                        \
    }                                                                                                          \
    ;                                                                                                          \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};              \
    return &messageMap;                                                                                        \
    }

// The entry macros end in a comma, so maps list them without separators.
#define ON_COMMAND(id, fn) {AfxMsgKind::Command, CN_COMMAND, UINT(id), UINT(id), afx::Bind<ThisClass>(fn)},
#define ON_COMMAND_RANGE(first, last, fn)                                                                      \
    {AfxMsgKind::Command, CN_COMMAND, UINT(first), UINT(last), afx::Bind<ThisClass>(fn)},
#define ON_UPDATE_COMMAND_UI(id, fn)                                                                           \
    {AfxMsgKind::UpdateUI, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id), afx::Bind<ThisClass>(fn)},
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn)                                                            \
    {AfxMsgKind::UpdateUI, CN_UPDATE_COMMAND_UI, UINT(first), UINT(last), afx::Bind<ThisClass>(fn)},
// The code comes before the id here, while the wrappers below take the id first: ON_EN_CHANGE(5,
// fn) becomes a Notify row with code 0x0300 and range 5 to 5.
#define ON_CONTROL(code, id, fn) {AfxMsgKind::Notify, int(code), UINT(id), UINT(id), afx::Bind<ThisClass>(fn)},
#define ON_CONTROL_RANGE(code, first, last, fn)                                                                \
    {AfxMsgKind::Notify, int(code), UINT(first), UINT(last), afx::Bind<ThisClass>(fn)},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_GRID_CLICK(id, fn) ON_CONTROL(GRIDN_CLICK, id, fn)
// The range covers every UINT id, so the row does not select by control; the handler can tell the
// sender from its CScrollBar argument. The handler's name is fixed as OnHScroll.
#define ON_WM_HSCROLL() {AfxMsgKind::HScroll, 0, 0, 0xFFFFFFFFu, afx::Bind<ThisClass>(&ThisClass::OnHScroll)},
#define ON_WM_VSCROLL() {AfxMsgKind::VScroll, 0, 0, 0xFFFFFFFFu, afx::Bind<ThisClass>(&ThisClass::OnVScroll)},
