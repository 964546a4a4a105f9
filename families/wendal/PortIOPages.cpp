/*
 * Supplies the shared twenty-pin crossbar engine with the Wendal control ids, pin notes and
 * package tests. The macro at the end combines them with the registry, the menu command and the
 * family context.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

namespace {

// Wendal01, Wendal03 and Wendal05 have P3.1 to P3.4.
bool HasPort3Pins(int deviceId) { return deviceId == 0x5C || deviceId == 0x05 || deviceId == 0x07; }

// The skip, mode and output lists hold twenty ids each, one per crossbar pin from P0.0 to P2.3, so
// they must stay equally long. Notes go by the same count: 2 and 3 are P0.2 and P0.3, the crystal
// pins. The package tests are passed as functions because the answer depends on the device id.
constexpr pages::xbar20::PortIOIds kIds = {
    .crossbarDialog = 8393, .grid = 8183, .inOutDialog = 8394,
    .uart0 = 8184, .spi0 = 8185, .smbus = 8186, .cp0 = 8187, .cp0a = 8230, .cp1 = 8191, .cp1a = 8259, .sysclk = 8188,
    .cex = {8231, 8232, 8233, 8255, 8257},
    .eci = 8235, .t0 = 8236, .t1 = 8238,
    .enableCrossbar = 8189, .weakPullUp = 8190,
    .skip = {8212, 8214, 8215, 8216, 8217, 8218, 8219, 8220, 8221, 8222,
             8223, 8224, 8225, 8226, 8227, 8228, 8242, 8243, 8244, 8251},
    .mode = {8192, 8193, 8195, 8197, 8200, 8202, 8204, 8206, 8208, 8210,
             8211, 8213, 8229, 8239, 8240, 8241, 8246, 8248, 8249, 8253},
    .output = {8266, 8268, 8270, 8271, 8272, 8273, 8274, 8276, 8278, 8280,
               8282, 8284, 8286, 8288, 8290, 8292, 8294, 8295, 8297, 8299},
    .assignedBitmap = 8480, .skippedBitmap = 8481,
    .inOutMode = {8372, 8371, 8370, 8369, 8385, 8379, 8378, 8377, 8383},
    .inOutOutput = {8376, 8375, 8374, 8373, 8386, 8382, 8381, 8380, 8384},
    .port3BitsLabel = 8390,
    .smallPackage = PartSkipsP16P17,
    .hasPort3Pins = HasPort3Pins,
    .notes = {{0, "VREF"}, {2, "X1"}, {3, "X2"}, {6, "CNV STR"}},
};

} // namespace

IMPLEMENT_TWENTY_PIN_PORTIO(kIds, Registry(), ID_WENDAL_PORTIO, kSPI, kContext, kPreview)

} // namespace wendal
