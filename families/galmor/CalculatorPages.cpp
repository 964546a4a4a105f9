#include "CalculatorPages.h"

namespace galmor {

namespace {

// Boxes every calculator shares.
constexpr UINT kSysclkBox = 22743, kTargetBox = 22728, kChangeClock = 22747;
constexpr UINT kBaudRateDialog = 22654;

// The question names the bit-rate register "T" + one of these.
const char* const kBitRateLabels[4] = {"0H", "1H", "2L", "2H"};

} // namespace

const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = kBaudRateDialog,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = kTargetBox,
                                                          .changeClock = kChangeClock,
                                                          .regs = kTimerRegs};

const pages::UartBrgCalculatorBinding kBrgCalculator = {
    .frame = {.dialogId = kBaudRateDialog, .sysclkBox = kSysclkBox, .targetBox = kTargetBox, .changeClock = kChangeClock},
    .sbrll = 1, .sbrlh = 2, .sbcon = 5, .clockName = "SYSCLK", .number = 1};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 22656,
                                                         .sysclkBox = kSysclkBox,
                                                         .targetBox = kTargetBox,
                                                         .changeClock = kChangeClock,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kBitRateLabels};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 22666, .sysclkBox = kSysclkBox, .targetBox = 22786, .changeClock = kChangeClock};

void AddCalculatorTemplates(CResourceModule& module) {
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

} // namespace galmor
