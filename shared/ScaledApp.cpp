/*
 * Supplies the sheet scale factors, each falling back to 1 on its own.
 */
#include "ScaledApp.h"

CScaledApp::~CScaledApp() = default;

void CScaledApp::GetScale(double& x, double& y) {
    auto* app = dynamic_cast<CScaledApp*>(AfxGetApp());
    x = app && app->gridScaleX > 0 ? app->gridScaleX : 1.0;
    y = app && app->gridScaleY > 0 ? app->gridScaleY : 1.0;
}
