// What the pages of every family share: the sheet's Reset command, its question and the
// legacy-page prologue of the paged parts.
#pragma once

#include "DeviceData.h"

class CWnd;

namespace pages {

constexpr int kResetCommand = 8888; // the sheet's Reset button

extern const char* const kLegacyPageC;
extern const char* const kLegacyPageAsm;

// The legacy-page prologue of the paged parts, or none.
void SetLegacyPrefix(Periph* p, bool paged);
// The legacy-page line after what the C prologue holds (added once); the assembler prologue is
// the line alone.
void AppendLegacyPrefix(Periph& p);

// Asks the Reset button's question; true when the user answers Yes.
bool ConfirmReset(CWnd& page);

} // namespace pages
