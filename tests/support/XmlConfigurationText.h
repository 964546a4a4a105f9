// The text of an XML configuration that selects a part and sets registers, as the tests write
// it for an import (every register on SFR page 0).
#pragma once

#include <string>
#include <utility>
#include <vector>

inline std::string XmlConfigurationText(const std::string& part,
                                        const std::vector<std::pair<std::string, unsigned long>>& sfrs) {
    std::string xml = "<?xml version=\"1.0\"?>\n<DeviceConfiguration><SelectedDevice>" + part +
                      "</SelectedDevice><DeviceSFRs>\n";
    for (const auto& [name, value] : sfrs)
        xml += "<Device_SFR><SFR_Name>" + name + "</SFR_Name><SFR_Page>0</SFR_Page><SFR_Value>" +
               std::to_string(value) + "</SFR_Value></Device_SFR>\n";
    return xml + "</DeviceSFRs></DeviceConfiguration>\n";
}
