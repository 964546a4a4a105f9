#pragma once
// What the register pages of this module share.
#include "SheetCommon.h"

namespace abrel {

constexpr int kPreview = 23368; // every page's code preview box

using pages::ConfirmReset;
using pages::kLegacyPageAsm;
using pages::kLegacyPageC;
using pages::kResetCommand;
using pages::SetLegacyPrefix;

} // namespace abrel
