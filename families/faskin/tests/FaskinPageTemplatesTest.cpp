// The static texts of the Faskin port I/O dialogs: both crossbar pages' legends, row labels and
// pin notes, and the labels of the output, drive-strength and match pages.
#include "DialogItemCheck.h"
#include "FaskinView.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kHires = 17157, kLores = 17558, kOutput = 17100, kDriveStrength = 17166, kMatch = 17153;

TEST(FaskinPageTemplates, PortIOTexts) {
    CResourceModule module("faskin-page-templates-test");
    faskin::Registry().AddTemplates(module);
    dlgcheck::ExpectTexts(module, {
        {kHires, "Crossbar Priority Decoder Setup"},
        {kHires, "Pin Skip -->"},
        {kHires, "Analog / Digital -->"},
        {kHires, "Push-Pull / Open Drain -->"},
        {kHires, "Assigned"},
        {kHires, "Skipped"},
        {kHires, "D - Digital\nA - Analog"},
        {kHires, "O- Open Drain\nP - Push-Pull"},
        {kHires, "P0.0 - VREF\nP0.1 - AGND\nP0.2 - XTAL1\nP0.3 - XTAL2\nP0.6 - CNVSTR"},
        {kHires, "Enable Crossbar"},
        {kHires, "Disable Weak Pull-Up"},
        {kLores, "Crossbar Priority Decoder Setup"},
        {kLores, "Assigned"},
        {kLores, "Skipped"},
        {kLores, "D - Digital\nA - Analog"},
        {kLores, "O- Open Drain\nP - Push-Pull"},
        {kLores, "Crossbar Region:"},
        {kLores, "P0.0 - VREF\nP0.1 - AGND\nP0.2 - XTAL1\nP0.3 - XTAL2\nP0.6 - CNVSTR\nP0.7 - IREF0"},
        {kLores, "P2.4 - ALE\nP2.5 - RD\nP2.6 - WR"},
        {kLores, "CP0A"},
        {kOutput, "D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"},
        {kOutput, "Analog / Digital -->"},
        {kOutput, "Push-Pull / Open Drain -->"},
        {kOutput, "P6"},
        {kDriveStrength, "Port 0 Output Drive Strength -->"},
        {kDriveStrength, "Port 6 Output Drive Strength -->"},
        {kMatch, "Port Match Event"},
        {kMatch, "When P0 Is Not Equal To"},
        {kMatch, "When P1 Is Not Equal To"},
    });
}

} // namespace
