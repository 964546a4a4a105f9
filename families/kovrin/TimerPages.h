// The Kovrin Timer 0 and Timer 1 pages: SYSCLK or the shared prescaler, no counter input.
#pragma once

#include "FamilyClass.h"
#include "TimerPage.h"

namespace kovrin {

FAMILY_CLASS(CTimer0PropPage, pages::CTimer01Page);
FAMILY_CLASS(CTimer1PropPage, pages::CTimer01Page);

} // namespace kovrin
