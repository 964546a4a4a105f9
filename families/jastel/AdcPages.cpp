#include "AdcPages.h"

#include "Context.h"
#include "JastelDocs.h"
#include "JastelView.h"
#include "PeripheralCommand.h"

#include <array>

namespace jastel {

namespace {

// ADC record: AMX0SL, ADC0CF, ADC0CN, ADC0GTH, ADC0GTL, ADC0LTH, ADC0LTL; interrupt record: IE, IP,
// EIE1, EIE2; port I/O P0MODE to P3MODE at 7 to 10.
constexpr pages::FieldValueRadio kGains[] = {{1615, 0x00, "Gain = 1"}, {1616, 0x01, "Gain = 2"},
                                              {1617, 0x02, "Gain = 4"}, {1618, 0x03, "Gain = 8"},
                                              {1619, 0x04, "Gain = 16"}, {1620, 0x06, "Gain = 0.5"}};
constexpr pages::FieldValueRadio kSarClocks[] = {{1621, 0x00, "1 SYSCLK"}, {1622, 0x20, "2 SYSCLKs"},
                                                 {1623, 0x40, "4 SYSCLKs"}, {1624, 0x60, "8 SYSCLKs"},
                                                 {1625, 0x80, "16 SYSCLKs"}};

// "P0.0" to "P3.7", each code port x 8 + pin.
constexpr std::array<const char*, 32> kPinNames = {
    "P0.0", "P0.1", "P0.2", "P0.3", "P0.4", "P0.5", "P0.6", "P0.7", "P1.0", "P1.1", "P1.2",
    "P1.3", "P1.4", "P1.5", "P1.6", "P1.7", "P2.0", "P2.1", "P2.2", "P2.3", "P2.4", "P2.5",
    "P2.6", "P2.7", "P3.0", "P3.1", "P3.2", "P3.3", "P3.4", "P3.5", "P3.6", "P3.7"};

constexpr std::array<pages::AdcChannelGroup, 32> PinGroups() {
    std::array<pages::AdcChannelGroup, 32> groups{};
    for (int n = 0; n < 32; ++n) groups[size_t(n)].singles[0] = {kPinNames[size_t(n)], BYTE(n)};
    return groups;
}
constexpr std::array<pages::AdcChannelGroup, 32> kPinGroups = PinGroups();

// Jastel04 lists P0.0 to P2.5 only.
std::span<const pages::AdcChannelGroup> ChannelsOf(int deviceId) {
    return std::span(kPinGroups).first(deviceId == 194 ? 22 : 32);
}

// The low result and window bytes only on Jastel02.
bool LacksLowBytes(int deviceId) { return deviceId != kJastel02Id; }
constexpr UINT kLowByteControls[] = {1901, 1612, 1602, 1610};
constexpr pages::PartVariant kVariants[] = {{LacksLowBytes, kLowByteControls, {}}};

constexpr pages::Adc8BitBinding kAdc0 = {
    .dialogId = 1600,
    .caption = "ADC",
    .cx = 296,
    .cy = 370,
    .enable = 1603,
    .lowPowerTrack = 0,
    .leftJustify = 1610,
    .trackingHead = 1604,
    .trackingTail = 1605,
    .starts = {{1613, 0x00, "every write of '1' to ADBUSY"}, {1614, 0x0C, "on overflow of Timer 2"}},
    .startMask = 0x0C,
    .cnvstrRadio = 0,
    .cnvstrValue = 0xFF,
    .cnvstrTracking = "",
    .cnvstrPlain = "",
    .trackingTailText = "and lasts 3 SARs clocks, followed by conversion.",
    .greaterHigh = 1611,
    .greaterLow = 1612,
    .lessHigh = 1601,
    .lessLow = 1602,
    .interruptText = 1608,
    .windowInterruptText = 1609,
    .configureInterrupts = 1607,
    .pairBoxes = {},
    .singlePictures = {},
    .pairPictures = {},
    .singleBitmap = 0,
    .pairBitmap = 0,
    .channelList = 1606,
    .firstPinStatus = 0,
    .secondPinStatus = 0,
    .configurePortIO = 1837,
    .cnvstrStatus = 0,
    .sarClockBox = 0,
    .changeSar = 0,
    .sarBox = 0,
    .biasText = 0,
    .bufferText = 0,
    .configureReference = 0,
    .amxcf = -1,
    .amxsl = 0,
    .adccf = 1,
    .adccn = 2,
    .gth = 3,
    .gtl = 4,
    .lth = 5,
    .ltl = 6,
    .pmdin = -1,
    .pmdout = -1,
    .xbr = -1,
    .cnvstrXbarBit = 0,
    .eie = 3, // EIE2 bit 1
    .interruptBit = 0x02,
    .windowInterruptBit = 0x04,
    .refcn = -1,
    .name = "ADC",
    .pinName = "P%d",
    .pairEntry = "",
    .pairsLabel = "",
    .sarName = "",
    .sar = nullptr,
    .referenceId = kVoltageRef,
    .runReference = nullptr,
    .continuousTracking = 1653,
    .startTracking = 1654,
    .startTrackingText = "Tracking defined by ADSTM",
    .gains = kGains,
    .gainMask = 0x07,
    .channelMask = 0x1F,
    .windowEie = 2, // EIE1 bit 2
    .sarClocks = kSarClocks,
    .leftJustifyText = "Left justify ADC0H:ADC0L registers",
    .channelsOf = ChannelsOf,
    .muxEnable = 1899,
    .muxEnableMask = 0x20,
    .portPinStatus = 1900,
    .pinModeBase = 7,
    .windowLabel = 1901,
    .variants = kVariants,
};

// "ADC": the page on the ADC copy with the interrupt, reference and port I/O copies and SYSCLK.
void RunAdc(CDeviceView& view) {
    CPeripheralCommand command(view, "ADC");
    CAdc0PropPage adc;
    adc.periph = command.Copy(kADC);
    adc.interruptPeriph = command.Copy(kInterrupts);
    adc.referencePeriph = command.Copy(kVoltageRef);
    adc.portIOPeriph = command.Copy(kPortIO);
    adc.sysclk = command.Clock(0);
    adc.pairs = 0;
    command.AddPage(&adc);
    command.Run({kADC});
}

void AddTemplates(CResourceModule& module) { pages::AddAdc8BitTemplates(module, kAdc0, kPreview); }

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JASTEL_ADC, &RunAdc},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CAdc0PropPage, CAdc8BitPage, kAdc0, kContext)

} // namespace jastel
