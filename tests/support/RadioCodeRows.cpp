#include "RadioCodeRows.h"

#include <deque>

namespace radiocode {

namespace {

// Texts built at run time that rows point to.
const char* Keep(std::string s) {
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(s)).c_str();
}

const char* Named(const char* page, const char* what) { return Keep(std::string(page) + what); }

// The radios `ids` with these codes in turn.
std::vector<std::pair<int, int>> Zip(const std::vector<int>& ids, std::initializer_list<int> codes) {
    std::vector<std::pair<int, int>> out;
    auto id = ids.begin();
    for (int c : codes) out.push_back({*id++, c});
    return out;
}

} // namespace

const char* Action(const char* verb, int id) { return Keep(std::string(verb) + " " + std::to_string(id)); }

const char* Actions(const char* verb1, int id1, const char* verb2, int id2) {
    return Keep(std::string(verb1) + " " + std::to_string(id1) + "\n" + verb2 + " " + std::to_string(id2));
}

Rows ExternalOscillatorRows(int c, int mode, int freq) {
    return {
        {"external oscillator mode", c, "Oscillators", "External Oscillator", "OSCXCN", 0x70,
         Run(mode, {0x00, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70})},
        {"external oscillator frequency control", c, "Oscillators", "External Oscillator", "OSCXCN", 0x07,
         Run(freq, {0, 1, 2, 3, 4, 5, 6, 7}), Action("click", mode + 5)},
    };
}

Rows OscillatorRows(const OscillatorIds& i) {
    const int c = i.command;
    const Rows divider = {{"internal oscillator divider", c, "Oscillators", "Internal Oscillator", "OSCICN", 0x07,
                           Run(i.divider, {0, 1, 2, 3, 4, 5, 6, 7})}};
    const Rows clock = {
        {"clock multiplier input", c, "Oscillators", "Clock Multiplier", "CLKMUL", 0x03, Run(i.mulInput, {0, 1, 2, 3})},
        {"clock multiplier scale", c, "Oscillators", "Clock Multiplier", "CLKMUL", 0x1C,
         Run(i.mulScale, {0x00, 0x0C, 0x10, 0x14, 0x18, 0x1C})},
        {"SYSCLK source internal", c, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{i.sysclk, 0}}},
        {"SYSCLK source external", c, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{i.sysclk + 1, 1}}, nullptr,
         nullptr, nullptr, kInvalidSysclkOk},
        {"SYSCLK source multiplier", c, "Oscillators", "SYSCLK Select", "CLKSEL", 0x03, {{i.sysclk + 2, 2}}, nullptr,
         nullptr, "msgbox \"Do you want to enable the Clock Multiplier?\\nNote: system may be unstable if not enabled.\" no"},
    };
    return Join({divider, ExternalOscillatorRows(c, i.extMode, i.extFreq), clock});
}

Rows Timer01Rows(const Timer01Ids& i) {
    const int c = i.command;
    return {
        {"Timer 0 mode", c, "Timers", "Timer 0", "TMOD", 0x03, Run(i.mode, {0, 1, 2, 3})},
        {"Timer 0 prescale", c, "Timers", "Timer 0", "CKCON", 0x03, Run(i.prescale, {0, 1, 2, 3})},
        {"/INT0 trigger", c, "Timers", "Timer 0", "TCON", 0x01, Run(i.int0, {0x00, 0x01})},
        {"TL0 source (C/T)", c, "Timers", "Timer 0", "TMOD", 0x04, Run(i.source, {0x00, 0x00, 0x04})},
        {"TL0 source (clock)", c, "Timers", "Timer 0", "CKCON", i.t0Clock, Run(i.source, {i.t0Clock, 0x00, 0x00})},
        {"TH0 source", c, "Timers", "Timer 0", "CKCON", i.t0Clock, Run(i.th0, {i.t0Clock, 0x00}),
         Actions("click", i.mode + 3, "check", i.th0Check)},
        {"Timer 1 mode", c, "Timers", "Timer 1", "TMOD", 0x30, Run(i.mode, {0x00, 0x10, 0x20, 0x30})},
        {"Timer 1 prescale", c, "Timers", "Timer 1", "CKCON", 0x03, Run(i.prescale, {0, 1, 2, 3})},
        {"/INT1 trigger", c, "Timers", "Timer 1", "TCON", 0x04, Run(i.int1, {0x00, 0x04})},
        {"Timer 1 source (C/T)", c, "Timers", "Timer 1", "TMOD", 0x40, Run(i.source, {0x00, 0x00, 0x40})},
        {"Timer 1 source (clock)", c, "Timers", "Timer 1", "CKCON", i.t1Clock, Run(i.source, {i.t1Clock, 0x00, 0x00})},
    };
}

Rows SplitTimerRows(int c, const char* page, const char* tmrcn, int low, int high, int mode, int l0, int l1, int l2,
                    int h0, int h1, int h2) {
    const char* split = Action("click", mode + 1);
    return {
        {Named(page, " mode"), c, "Timers", page, tmrcn, 0x08, Run(mode, {0x00, 0x08})},
        {Named(page, " low byte clock"), c, "Timers", page, "CKCON", low, {{l0, low}, {l1, 0x00}, {l2, 0x00}}},
        {Named(page, " low byte external clock"), c, "Timers", page, tmrcn, 0x01, {{l1, 0x00}, {l2, 0x01}}},
        {Named(page, " high byte clock"), c, "Timers", page, "CKCON", high, {{h0, high}, {h1, 0x00}, {h2, 0x00}}, split},
        {Named(page, " high byte external clock"), c, "Timers", page, tmrcn, 0x01, {{h1, 0x00}, {h2, 0x01}}, split},
    };
}

Rows Uart0Rows(const Uart0Ids& i) {
    const int c = i.command;
    std::vector<std::pair<int, int>> prescaler;
    for (size_t n = 0; n < i.prescaler.size(); ++n) prescaler.push_back({i.prescaler[n], int(n)});
    return {
        {"UART0 receive condition", c, "UART", "UART0", "SMOD0", 0x80, Run(i.receive, {0x00, 0x80}),
         Action("check", i.receiveCheck)},
        {"UART0 stop bit length", c, "UART", "UART0", "SMOD0", 0x01, Run(i.stop, {0x00, 0x01})},
        {"UART0 prescaler", c, "UART", "UART0", "SBCON0", 0x03, prescaler},
        {"UART0 parity", c, "UART", "UART0", "SMOD0", 0x60, Run(i.parity, {0x00, 0x20, 0x40, 0x60}),
         Action("check", i.parityCheck)},
        {"UART0 data length", c, "UART", "UART0", "SMOD0", 0x0C, Run(i.data, {0x00, 0x04, 0x08, 0x0C})},
    };
}

Rows PcaTimebaseRows(int c, const char* sheet, int first) {
    return {
        {"PCA timebase", c, sheet, "PCA0", "PCA0MD", 0x0E,
         {{first, 0}, {first + 1, 2}, {first + 2, 4}, {first + 4, 8}, {first + 5, 10}}},
        {"PCA timebase ECI", c, sheet, "PCA0", "PCA0MD", 0x0E, {{first + 3, 6}}, nullptr, nullptr,
         "dialog \"ECI Pin Frequency\"\n  cancel"},
    };
}

Rows UartsRows(const UartsIds& i) {
    const int c = i.command;
    const char* mode1 = Action("click", i.mode[1]);
    return {
        {"UART0 mode", c, "UARTs", "UART0", "SCON0", 0xC0, Zip(i.mode, {0x00, 0x40, 0x80, 0xC0})},
        {"UART0 stop bit", c, "UARTs", "UART0", "SCON0", 0x20, Zip(i.stop0, {0x00, 0x20}), mode1},
        {"UART0 ninth bit", c, "UARTs", "UART0", "SCON0", 0x20, Zip(i.ninth0, {0x00, 0x20}), Action("click", i.mode[3])},
        {"UART0 transmit source", c, "UARTs", "UART0", "SSTA0", 0x0C, Zip(i.transmit, {0x00, 0x04, 0x08, 0x0C}), mode1},
        {"UART0 receive source", c, "UARTs", "UART0", "SSTA0", 0x03, Zip(i.receive, {0, 1, 2, 3}), mode1},
        {"UART1 mode", c, "UARTs", "UART1", "SCON1", 0x80, Zip(i.mode, {0x00, 0x80})},
        {"UART1 stop bit", c, "UARTs", "UART1", "SCON1", 0x20, Zip(i.stop1, {0x00, 0x20}), Action("click", i.mode[0])},
        {"UART1 ninth bit", c, "UARTs", "UART1", "SCON1", 0x20, Zip(i.ninth1, {0x00, 0x20}), mode1},
    };
}

Rows SmbusRows(int c, int clock, int call, int callCheck) {
    return {
        {"SMBus clock source", c, "SMBus", "SMBus", "SMB0CF", 0x03, Run(clock, {0, 1, 2, 3})},
        {"SMBus general call", c, "SMBus", "SMBus", "SMB0ADR", 0x01, Run(call, {0x00, 0x01}), Action("check", callCheck)},
    };
}

Rows Spi0Rows(int c, const char* sheet, int master, int phase, int polarity, int wire) {
    return SpiRows(c, sheet, "SPI0", "SPI0CFG", "SPI0CN",
                   {master, master + 1, phase, phase + 1, polarity, polarity + 1, wire, wire + 1, wire + 2});
}

Rows SpiRows(int c, const char* sheet, const char* page, const char* cfg, const char* cn, const SpiIds& i) {
    return {
        {Named(page, " master"), c, sheet, page, cfg, 0x40, {{i.slave, 0x00}, {i.master, 0x40}}},
        {Named(page, " phase"), c, sheet, page, cfg, 0x20, {{i.phase0, 0x00}, {i.phase1, 0x20}}},
        {Named(page, " polarity"), c, sheet, page, cfg, 0x10, {{i.polarity0, 0x00}, {i.polarity1, 0x10}}},
        {Named(page, " wire mode"), c, sheet, page, cn, 0x0C, {{i.wire3, 0x00}, {i.wire4, 0x04}, {i.wire4Nss, 0x08}},
         Action("click", i.master)},
    };
}

Rows DcdcRows(const DcdcIds& i) {
    const int c = i.command;
    const char* sheet = "DC-DC Converter";
    return {
        {"DC-DC minimum duty cycle", c, sheet, sheet, "DC0CN", 0xC0, Run(i.duty, {0x00, 0x40, 0x80, 0xC0})},
        {"DC-DC diode bypass", c, sheet, sheet, "DC0CN", 0x20, Run(i.bypass, {0x00, 0x20})},
        {"DC-DC current limit", c, sheet, sheet, "DC0CF", 0x04, Run(i.limit, {0x00, 0x04})},
        {"DC-DC clock source", c, sheet, sheet, "DC0CF", 0x01, Run(i.clock, {0x00, 0x01})},
        {"DC-DC clock divider", c, sheet, sheet, "DC0CF", 0x60, Run(i.divider, {0x00, 0x20, 0x40, 0x60}),
         Action("click", i.clock + 1)},
        {"DC-DC sleep mode", c, sheet, sheet, "DC0CF", 0x02, Run(i.sleep, {0x00, 0x02})},
    };
}

Rows Lin0Rows(int c, int mode, int baud) {
    return {
        {"LIN0 mode", c, "Local Interconnect Network", "LIN0", "LIN0CF", 0x40, Run(mode, {0x00, 0x40})},
        {"LIN0 baud rate selection", c, "Local Interconnect Network", "LIN0", "LIN0CF", 0x20, Run(baud, {0x00, 0x20}),
         Action("click", mode + 1)},
    };
}

Rows Can0Rows(int c, int divider) {
    return {{"CAN0 clock divider", c, "Controller Area Network", "CAN0", "CAN0CFG", 0x03, Run(divider, {0, 1, 2, 3})}};
}

Rows Adc0Rows(int c, int start, int tracking) {
    return {
        {"ADC0 start of conversion", c, "ADC", "ADC0", "ADC0CN", 0x03, Run(start, {0, 1, 3, 2})},
        {"ADC0 tracking", c, "ADC", "ADC0", "ADC0TK", 0x0C, Run(tracking, {0x08, 0x0C, 0x04})},
    };
}

Rows ReferenceRows(int c, std::pair<int, int> source, std::pair<int, int> zeroTc, std::pair<int, int> level) {
    return {
        {"reference source", c, "Voltage Reference", "Voltage Reference", "REF0CN", 0x08,
         {{source.first, 0x00}, {source.second, 0x08}}},
        {"ZeroTC", c, "Voltage Reference", "Voltage Reference", "REF0CN", 0x20, {{zeroTc.first, 0x00}, {zeroTc.second, 0x20}}},
        {"reference level", c, "Voltage Reference", "Voltage Reference", "REF0CN", 0x10,
         {{level.first, 0x00}, {level.second, 0x10}}},
    };
}

Rows RegulatorRows(int c, int output) {
    return {{"regulator output", c, "Voltage Regulator", "Voltage Regulator", "REG0CN", 0x10, Run(output, {0x00, 0x10})}};
}

Rows VddMonitorRows(int c, int threshold) {
    return {{"VDD monitor threshold", c, "Reset Sources", "Power-Fail Reset/VDD Monitor", "0:VDM0CN", 0x20,
             Run(threshold, {0x00, 0x20})}};
}

Rows IntPolarityRows(int c, int int0, int int1) {
    return {
        {"/INT0 polarity", c, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x08, Run(int0, {0x00, 0x08})},
        {"/INT1 polarity", c, "Interrupts", "INT0/INT1 Configuration", "IT01CF", 0x80, Run(int1, {0x00, 0x80})},
    };
}

Rows Emi0ModeRows(int c, int mode) {
    return {{"EMI0 memory mode", c, "EMIF", "EMIF0", "EMI0CF", 0x0C, Run(mode, {0x00, 0x04, 0x08, 0x0C})}};
}

Rows Emi0MultiplexRows(int c, int mux) {
    return {{"EMI0 multiplexing", c, "EMIF", "EMIF0", "EMI0CF", 0x10, Run(mux, {0x00, 0x10})}};
}

} // namespace radiocode
