// What every module needs of the application object: the two scale factors of property sheets,
// measured once at start-up.
#pragma once

#include "afxdoc.h"

class CScaledApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    ~CScaledApp() override;

    double gridScaleX = 0;
    double gridScaleY = 0;

    // The running application's factors; 1 and 1 when none were measured (tests, tools).
    static void GetScale(double& x, double& y);
};
