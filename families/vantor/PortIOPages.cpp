/*
 * Supplies the shared twenty-pin port I/O pages with Vantor's control ids and part checks. The
 * table covers the crossbar and the in/out dialog, and the macro at the end receives it along with
 * the registry, menu command, context and preview box.
 */
#include "PortIOPages.h"

#include "Context.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

namespace {

// Vantor01, Vantor03 and Vantor05 have P3.1 to P3.4.
bool HasPort3Pins(int deviceId) { return deviceId == 0x24 || deviceId == 0x26 || deviceId == 0x28; }

// The skip, mode and output lists hold twenty ids each and must stay parallel, one index for one
// pin. Among the notes, 0 and 3 agree with P0.0 for VREF and P0.3 for the external clock on the
// other pages.
constexpr pages::xbar20::PortIOIds kIds = {
    .crossbarDialog = 9892, .grid = 9769, .inOutDialog = 9893,
    .uart0 = 9770, .spi0 = 9771, .smbus = 9772, .cp0 = 9773, .cp0a = 9811, .cp1 = 9777, .cp1a = 9839, .sysclk = 9774,
    .cex = {9812, 9813, 9814, 9835, 9837},
    .eci = 9816, .t0 = 9817, .t1 = 9819,
    .enableCrossbar = 9775, .weakPullUp = 9776,
    .skip = {9793, 9795, 9796, 9797, 9798, 9799, 9800, 9801, 9802, 9803,
             9804, 9805, 9806, 9807, 9808, 9809, 9823, 9824, 9825, 9832},
    .mode = {9778, 9779, 9780, 9782, 9784, 9785, 9786, 9788, 9790, 9791,
             9792, 9794, 9810, 9820, 9821, 9822, 9827, 9829, 9830, 9833},
    .output = {9845, 9847, 9849, 9850, 9851, 9852, 9853, 9854, 9855, 9856,
               9857, 9858, 9859, 9861, 9862, 9864, 9865, 9866, 9867, 9868},
    .assignedBitmap = 9980, .skippedBitmap = 9981,
    .inOutMode = {9873, 9872, 9871, 9870, 9886, 9880, 9879, 9878, 9884},
    .inOutOutput = {9877, 9876, 9875, 9874, 9887, 9883, 9882, 9881, 9885},
    .port3BitsLabel = 9889,
    .smallPackage = PartSkipsP16P17,
    .hasPort3Pins = HasPort3Pins,
    .notes = {{0, "VREF"}, {3, "EXT CLK"}, {6, "CNV STR"}, {0, nullptr}},
};

} // namespace

IMPLEMENT_TWENTY_PIN_PORTIO(kIds, Registry(), ID_VANTOR_PORTIO, kSPI, kContext, kPreview)

} // namespace vantor
