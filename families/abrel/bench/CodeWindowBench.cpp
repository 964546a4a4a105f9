// Benchmark (not a test): regeneration and colouring of the code window for the largest
// configuration, every register of every peripheral changed; and colouring of texts of n and 2n.
#include "AbrelDocs.h"
#include "CodeColorizer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double Millis(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The vector is taken by value, so sorting leaves the caller's samples alone. An even count gives
// the upper of the two middle values: for 50 samples it is v[25]. An empty vector has no element
// to return, so callers must take at least one sample.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double TimeColorize(const CString& text, int cMode, int rounds) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        WndState state;
        state.text = text;
        CRichEditCtrl ctrl;
        // The control works on a local WndState in place of a real window, and lets go of it
        // before both leave scope.
        ctrl.m_hWnd = &state;
        auto start = std::chrono::steady_clock::now();
        CCodeColorizer c;
        c.SetCMode(cMode);
        c.Colorize(0, -1, ctrl);
        ctrl.SetSel(0, 0);
        times.push_back(Millis(start));
        ctrl.m_hWnd = nullptr;
    }
    return Median(times);
}

} // namespace

int main() {
    abrel::CAbrelFamilyDoc doc(0x0200000A, "Brisko01_defs", abrel::BuildOrder::Brisko, true);
    doc.OnNewDocument();
    size_t regs = 0;
    for (auto& [id, p] : doc.deviceData.periphs)
        for (Reg& r : p.regs) {
            // The complement differs from the reset value in all eight bits, so no register can
            // count as unchanged: 0xF8 becomes 0x07. The cast drops the upper bits that ~ sets
            // after promotion to int.
            r.value = BYTE(~r.resetValue);
            ++regs;
        }
    for (int format : {0, 1}) {
        doc.deviceData.codeFormat = format;
        std::vector<double> times;
        CString text;
        for (int i = 0; i < 50; ++i) {
            // The clock starts before GenerateCode, so this median covers generation and
            // colouring, while TimeColorize measures colouring alone.
            auto start = std::chrono::steady_clock::now();
            text = doc.GenerateCode();
            WndState state;
            state.text = text;
            CRichEditCtrl ctrl;
            ctrl.m_hWnd = &state;
            CCodeColorizer c;
            c.SetCMode(format == 0 ? 1 : 0);
            c.Colorize(0, -1, ctrl);
            ctrl.SetSel(0, 0);
            times.push_back(Millis(start));
            ctrl.m_hWnd = nullptr;
        }
        std::printf("%s: %zu registers, %d characters, regenerate and colour: median %.3f ms\n",
                    format ? "assembler" : "C", regs, text.GetLength(), Median(times));
    }
    doc.deviceData.codeFormat = 0;
    CString text = doc.GenerateCode();
    for (int k = 0; k < 4; ++k) text += text; // 16 x
    // Colouring time against text length: doubling the text should about double the time.
    double previous = 0;
    // The text doubles after each measurement, so the runs see 16, 32, 64 and 128 times the
    // generated file.
    for (int k = 0; k < 4; ++k) {
        double t = TimeColorize(text, 1, 21);
        std::printf("colouring %7d characters: %7.3f ms", text.GetLength(), t);
        if (previous > 0) std::printf("  (x%.2f for twice the text)", t / previous);
        std::printf("\n");
        previous = t;
        text += text;
    }
    return 0;
}
