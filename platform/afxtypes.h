// Basic types and constants of the framework layer.
#pragma once

#include <cstdint>

// Gives the rest of the program the Windows names for integers, handles, geometry, colours and
// message boxes in portable C++. A window handle is a plain pointer to a WndState, and message
// parameters are pointer-sized integers, so a handle or a text pointer fits in an LPARAM.
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int BOOL;
typedef long LONG;
typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uint32_t COLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

struct WndState;
typedef WndState* HWND;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef uintptr_t DWORD_PTR;

// Both halves are cut to 16 bits and come back unsigned: a code of -1 reads as 0xFFFF from HIWORD.
inline constexpr WPARAM MAKEWPARAM(UINT lo, UINT hi) { return WPARAM((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)); }
inline constexpr UINT LOWORD(WPARAM w) { return UINT(w & 0xFFFF); }
inline constexpr UINT HIWORD(WPARAM w) { return UINT((w >> 16) & 0xFFFF); }

struct CSize {
    int cx = 0, cy = 0;
};
struct CPoint {
    int x = 0, y = 0;
};
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Red sits in the lowest byte: RGB(255, 128, 0) is 0x000080FF.
inline constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
inline constexpr BYTE GetRValue(COLORREF c) { return BYTE(c); }
inline constexpr BYTE GetGValue(COLORREF c) { return BYTE(c >> 8); }
inline constexpr BYTE GetBValue(COLORREF c) { return BYTE(c >> 16); }

// Message box button sets, icons and results.
enum : UINT {
    // Button set and icon share one value; MB_YESNO | MB_ICONQUESTION is 0x24, which the two masks
    // split into 0x4 and 0x20.
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
};

enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};
