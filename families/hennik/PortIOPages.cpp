#include "PortIOPages.h"

#include "Context.h"
#include "HennikDocs.h"
#include "HennikView.h"

namespace hennik {

namespace {

bool IsHennik02(int deviceId) { return !IsHennik01(deviceId); }

// P2.4 to P2.7 and P3.0 off the crossbar; Hennik02 shows only P3.0's pair.
constexpr pages::xbar20::PortIOIds kIds = {
    .crossbarDialog = 8887, .grid = 8683, .inOutDialog = 8913,
    .uart0 = 8684, .spi0 = 8685, .smbus = 8686, .cp0 = 8687, .cp0a = 8730, .cp1 = 8691, .cp1a = 8759, .sysclk = 8688,
    .cex = {8731, 8732, 8733, 8755, 8757},
    .eci = 8735, .t0 = 8736, .t1 = 8738,
    .enableCrossbar = 8689, .weakPullUp = 8690,
    .skip = {8712, 8714, 8715, 8716, 8717, 8718, 8719, 8720, 8721, 8722,
             8723, 8724, 8725, 8726, 8727, 8728, 8742, 8743, 8744, 8751},
    .mode = {8692, 8693, 8695, 8697, 8700, 8702, 8704, 8706, 8708, 8710,
             8711, 8713, 8729, 8739, 8740, 8741, 8746, 8748, 8749, 8753},
    .output = {8766, 8768, 8770, 8771, 8772, 8773, 8774, 8776, 8778, 8780,
               8782, 8784, 8786, 8788, 8790, 8792, 8794, 8795, 8797, 8799},
    .assignedBitmap = 8889, .skippedBitmap = 8891,
    .inOutMode = {8886, 8885, 8884, 8883, 8909},
    .inOutOutput = {8894, 8892, 8890, 8947, 8911},
    .port3BitsLabel = 0xFFFF,
    .smallPackage = nullptr,
    .hasPort3Pins = nullptr,
    .notes = {{2, "X1"}, {3, "X2"}, {6, "CNV STR"}, {7, "V\nREF"}},
    .port3Pins = 1,
    .port2Text = "P2",
    .port3Text = "P3",
    .port2BitsText = "7     6      5      4",
    .port2Label = 8915,
    .port2BitsLabel = 8914,
    .hidesPort2 = IsHennik02,
};

} // namespace

IMPLEMENT_TWENTY_PIN_PORTIO(kIds, Registry(), ID_HENNIK_PORTIO, kSPI, kContext, kPreview)

} // namespace hennik
