// What the Helvik pages tell the page engines: preview box and peripheral ids.
#pragma once

#include "BoundPage.h"
#include "OscillatorSheet.h"

namespace helvik {

constexpr UINT kPreview = 14417;

extern const pages::FamilyContext kContext;

// The oscillator record: OSCXCN, CLKMUL, CLKSEL, OSCICN; the multiplier feeds SYSCLK as source 2.
extern const pages::OscillatorClock kClock;

} // namespace helvik
