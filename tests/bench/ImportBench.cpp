// Import benchmark: reads a generated .kvp of N register records and applies them to a
// document with a part-sized peripheral map. Not a test: it prints the times.
//   import-bench [N...]      default 100000 1000000
#include "TestFolders.h"
#include "DeviceDocument.h"
#include "XmlConfiguration.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// 24 peripherals of 8 registers; names repeat across peripherals as shared SFRs do.
void FillPeripherals(CDeviceDocument& doc) {
    for (int p = 0; p < 24; ++p) {
        Periph periph;
        periph.id = p;
        for (int r = 0; r < 8; ++r) {
            Reg reg;
            reg.index = r;
            // The number runs to 191 over the 24 peripherals and wraps at 160, so peripheral 20,
            // register 0 is SFR00 again: SFR00 to SFR31 occur twice, SFR32 to SFR159 once.
            reg.name = FormatString("SFR%02d", (p * 8 + r) % 160);
            reg.cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n";
            periph.regs.push_back(reg);
        }
        doc.deviceData.periphs[p] = periph;
    }
}

// Returns the path of a new temporary file, which the caller removes. mkstemp writes the final
// name into the string's own buffer, so the template has to be a modifiable copy.
std::string WriteKvp(long records) {
    std::string name = TempTemplate("setwise-import-bench");
    int fd = mkstemp(name.data());
    FILE* f = fdopen(fd, "w");
    std::fputs("<?xml version=\"1.0\"?>\n<DeviceConfiguration><SelectedDevice>Abrel04</SelectedDevice><DeviceSFRs>\n",
               f);
    // Names cycle through 200 while the map stops at SFR159, so one record in five, such as record
    // 165, names no register there. Values stay within a byte.
    for (long i = 0; i < records; ++i)
        std::fprintf(f, "<Device_SFR><SFR_Name>SFR%02ld</SFR_Name><SFR_Page>0</SFR_Page><SFR_Value>%ld</SFR_Value></Device_SFR>\n",
                     i % 200, i % 256);
    std::fputs("</DeviceSFRs></DeviceConfiguration>\n", f);
    std::fclose(f);
    return name;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<long> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atol(argv[i]));
    if (counts.empty()) counts = {100000, 1000000};
    for (long n : counts) {
        std::string path = WriteKvp(n);
        // A fresh document for each count keeps one run's imported values out of the next.
        CDeviceDocument doc;
        FillPeripherals(doc);
        CString project, folder, device;
        std::vector<ImportedSFR> records;
        auto start = std::chrono::steady_clock::now();
        ReadXmlConfiguration(path.c_str(), project, folder, device, records);
        double read = Seconds(start);
        doc.importedSFRs = CopyImportedSFRs(records);
        // The clock restarts after the copy, so neither time includes duplicating the records.
        start = std::chrono::steady_clock::now();
        doc.ApplyImportedSFRs();
        double apply = Seconds(start);
        std::printf("%8ld records: read %.3f s, apply %.3f s\n", n, read, apply);
        std::remove(path.c_str());
    }
    return 0;
}
