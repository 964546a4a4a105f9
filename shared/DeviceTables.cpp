#include "DeviceTables.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace DeviceTables {
namespace {

struct Row {
    DWORD first;
    const char* family;
    std::vector<std::string> parts; // consecutive ids from `first`
};

// "Name05" .. "Name08"
std::vector<std::string> Seq(const char* name, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%02d", name, i);
        out.push_back(buf);
    }
    return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

std::vector<std::string> LorvinParts() {
    std::vector<std::string> out;
    for (int i = 1; i <= 6; ++i) {
        std::string n = Seq("Lorvin", i, i)[0];
        out.push_back(n + "-GU/IU");
        out.push_back(n + "-GM/IM");
    }
    for (int i = 7; i <= 12; ++i) out.push_back(Seq("Lorvin", i, i)[0] + "-GS/IS");
    return out;
}

std::vector<std::string> BriskoParts() {
    std::vector<std::string> out = Seq("Brisko", 1, 10);
    for (int i = 11; i <= 18; ++i) out.push_back("Brisko" + std::to_string(i) + "/" + std::to_string(i + 8));
    return out;
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {1, "Nalvor", Seq("Nalvor", 5, 8)},
        {5, "Wendal", Seq("Wendal", 3, 6)},
        {9, "Corvish", Seq("Corvish", 3, 6)},
        {13, "Ostrel", Seq("Ostrel", 5, 8)},
        {17, "Kovrin", Seq("Kovrin", 1, 2)},
        {19, "Wendal", Seq("Wendal", 7, 8)},
        {21, "Dravik", Seq("Dravik", 1, 4)},
        {25, "Ambrek", Seq("Ambrek", 1, 6)},
        {31, "Elvrin", Seq("Elvrin", 7, 7)},
        {32, "Ostrel", Seq("Ostrel", 1, 4)},
        {36, "Vantor", Seq("Vantor", 1, 8)},
        {44, "Tarven", Seq("Tarven", 1, 4)},
        {48, "Belvor", Seq("Belvor", 1, 4)},
        {52, "Tarven", Seq("Tarven", 5, 6)},
        {54, "Quenmar", Seq("Quenmar", 1, 10)},
        {64, "Parvik", Seq("Parvik", 1, 8)},
        {72, "Zorvan", Join({Seq("Parvik", 11, 12), Seq("Zorvan", 1, 2)})},
        {76, "Helvik", Seq("Helvik", 9, 12)},
        {80, "Nalvor", Seq("Nalvor", 1, 4)},
        {84, "Erwold", Seq("Erwold", 1, 2)},
        {86, "Isvar", Seq("Isvar", 1, 6)},
        {92, "Wendal", Seq("Wendal", 1, 2)},
        {94, "Hennik", Seq("Hennik", 1, 2)},
        {96, "Corvish", Seq("Corvish", 1, 2)},
        {98, "Erwold", Seq("Erwold", 3, 12)},
        {108, "Rivask", Seq("Rivask", 1, 4)},
        {112, "Forsk", Seq("Forsk", 1, 4)},
        {116, "Dunmar", Seq("Dunmar", 1, 12)},
        {128, "Faskin", Seq("Faskin", 1, 16)},
        {144, "Yelvik", Seq("Yelvik", 1, 4)},
        {148, "Dunmar", Seq("Dunmar", 13, 24)},
        {160, "Kelmar", Seq("Kelmar", 1, 12)},
        {172, "Rivask", Seq("Rivask", 5, 8)},
        {176, "Solvek",
         Join({Seq("Solvek", 1, 3), Seq("Solvek", 6, 8), Seq("Solvek", 11, 13), Seq("Solvek", 16, 20)})},
        {192, "Jastel", Seq("Jastel", 2, 8)},
        {199, "Helvik", Seq("Helvik", 1, 8)},
        {208, "Ulvric", Seq("Ulvric", 1, 12)},
        {220, "Abrel", Seq("Abrel", 5, 8)},
        {224, "Elvrin", Seq("Elvrin", 1, 6)},
        {230, "Abrel", Seq("Abrel", 1, 4)},
        {416, "Kelmar", Seq("Kelmar", 13, 14)},
        {0x01000000, "Calvet", Seq("Calvet", 1, 36)},
        {0x01000024, "Jorvek", Seq("Jorvek", 1, 6)},
        {0x01000030, "Jorvek", Seq("Jorvek", 7, 12)},
        {0x01000036, "Galmor", Join({Seq("Galmor", 3, 4), Seq("Galmor", 1, 2)})},
        {0x01000040, "Marrek", Seq("Marrek", 1, 14)},
        {0x0100004E, "Tarven", Seq("Tarven", 7, 8)},
        {0x01000060, "Gorvan", Seq("Gorvan", 1, 6)},
        {0x01000080, "Gorvan", Seq("Gorvan", 7, 12)},
        {0x01000090, "Lorvin", LorvinParts()},
        {0x02000000, "Abrel", Seq("Abrel", 18, 27)},
        {0x0200000A, "Brisko", BriskoParts()},
        {0x03000000, "Faskin", Seq("Faskin", 17, 18)},
        {0x04000000, "Imbral", Seq("Imbral", 1, 13)},
    };
    return rows;
}

struct Tables {
    std::vector<IdEntry> ids;
    std::vector<IdEntry> parts;
    std::map<DWORD, size_t> byId;
    std::map<std::string, size_t> byPart;
    std::vector<std::string> names; // owns the designation texts

    Tables() {
        size_t total = 0;
        for (const Row& r : Rows()) total += r.parts.size();
        names.reserve(total + 6);
        for (const Row& r : Rows()) {
            DWORD id = r.first;
            for (const std::string& p : r.parts) {
                names.push_back(p);
                ids.push_back({id++, r.family, names.back().c_str()});
            }
        }
        std::sort(ids.begin(), ids.end(), [](const IdEntry& a, const IdEntry& b) { return a.id < b.id; });
        for (size_t i = 0; i < ids.size(); ++i) byId.emplace(ids[i].id, i);

        parts = ids;
        for (int n : {4, 5, 9, 10, 14, 15}) {
            names.push_back(Seq("Solvek", n, n)[0]);
            parts.push_back({0, "Solvek", names.back().c_str()});
        }
        for (size_t i = 0; i < parts.size(); ++i) byPart.emplace(parts[i].part, i);
    }
};

const Tables& T() {
    static const Tables tables;
    return tables;
}

} // namespace

std::vector<CString> Sequence(const char* name, int from, int to) {
    std::vector<CString> out;
    for (const std::string& s : Seq(name, from, to)) out.push_back(CString(s));
    return out;
}

CString PartForDeviceId(DWORD id) {
    auto it = T().byId.find(id);
    return it == T().byId.end() ? CString() : CString(T().ids[it->second].part) + " ";
}

CString FamilyForDeviceId(DWORD id) {
    auto it = T().byId.find(id);
    return it == T().byId.end() ? CString() : CString(T().ids[it->second].family);
}

CString FamilyForPart(const CString& part) {
    auto it = T().byPart.find(part.str());
    return it == T().byPart.end() ? CString() : CString(T().parts[it->second].family);
}

const std::vector<IdEntry>& AllIds() { return T().ids; }
const std::vector<IdEntry>& AllParts() { return T().parts; }

} // namespace DeviceTables
