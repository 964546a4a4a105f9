// The Calvet ADC0 page (parts of sets A and B).
#pragma once

#include "Adc0Page.h"

namespace calvet {

class CADC0PropPage : public pages::CAdc0Page {
    DECLARE_DYNCREATE(CADC0PropPage)
public:
    CADC0PropPage();
};

} // namespace calvet
