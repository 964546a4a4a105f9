#pragma once
// What the register pages of this module share.
#include "DeviceData.h"

class CWnd;

namespace abrel {

constexpr int kPreview = 23368;      // every page's code preview box
constexpr int kResetCommand = 8888;  // the sheet's Reset button

extern const char* const kLegacyPageC;
extern const char* const kLegacyPageAsm;

// The legacy-page prologue of the paged parts, or none.
void SetLegacyPrefix(Periph* p, bool paged);

// Asks the Reset button's question; true when the user answers Yes.
bool ConfirmReset(CWnd& page);

} // namespace abrel
