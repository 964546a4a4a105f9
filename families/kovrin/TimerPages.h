// The Kovrin Timer 0 and Timer 1 pages: SYSCLK or the shared prescaler, no counter input.
#pragma once

#include "TimerPage.h"

namespace kovrin {

class CTimer0PropPage : public pages::CTimer01Page {
    DECLARE_DYNCREATE(CTimer0PropPage)
public:
    CTimer0PropPage();

    BOOL OnInitDialog() override;
};

class CTimer1PropPage : public pages::CTimer01Page {
    DECLARE_DYNCREATE(CTimer1PropPage)
public:
    CTimer1PropPage();

    BOOL OnInitDialog() override;
};

} // namespace kovrin
