/*
 * Checks the device tables as a whole and then by chosen samples. The first test walks the id and
 * part lists for size, duplicates and agreement between the lookups; the other two probe single
 * ids and names, including unknown ones, which give empty text. An id lookup returns the part name
 * with a trailing space, while a part lookup needs the name without it.
 */
#include "DeviceTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace DeviceTables;

TEST(DeviceTables, SizesAndUniqueness) {
    // Both counts are exact, so adding or removing a table entry means changing them here. With
    // 373 ids and 379 distinct parts, at least six parts have no id.
    EXPECT_EQ(AllIds().size(), 373u);
    EXPECT_EQ(AllParts().size(), 379u);
    std::set<DWORD> ids;
    std::set<std::string> parts;
    for (const IdEntry& e : AllIds()) {
        // insert reports false in second when the id is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
        EXPECT_EQ(PartForDeviceId(e.id), CString(e.part) + " ");
        EXPECT_EQ(FamilyForDeviceId(e.id), e.family);
        // A part named by an id must also be found by its name, with the same family.
        EXPECT_EQ(FamilyForPart(e.part), e.family);
    }
    for (const IdEntry& e : AllParts()) EXPECT_TRUE(parts.insert(e.part).second) << e.part;
}

// The family cannot be taken from the part name: ids 72 and 73 are Parvik parts of the Zorvan
// family. Several unknown ids sit right after a known one, such as 0x0200001C after 0x0200001B, to
// catch a range that reaches too far.
TEST(DeviceTables, IdLookups) {
    struct Case {
        DWORD id;
        const char* part;
        const char* family;
    } cases[] = {
        {233, "Abrel04 ", "Abrel"},
        {230, "Abrel01 ", "Abrel"},
        {220, "Abrel05 ", "Abrel"},
        {0x02000000, "Abrel18 ", "Abrel"},
        {0x02000009, "Abrel27 ", "Abrel"},
        {0x0200000A, "Brisko01 ", "Brisko"},
        {0x02000014, "Brisko11/19 ", "Brisko"},
        {0x0200001B, "Brisko18/26 ", "Brisko"},
        {0x01000091, "Lorvin01-GM/IM ", "Lorvin"},
        {0x0100009C, "Lorvin07-GS/IS ", "Lorvin"},
        {0x010000A1, "Lorvin12-GS/IS ", "Lorvin"},
        {72, "Parvik11 ", "Zorvan"},
        {73, "Parvik12 ", "Zorvan"},
        {74, "Zorvan01 ", "Zorvan"},
        {1, "Nalvor05 ", "Nalvor"},
        {83, "Nalvor04 ", "Nalvor"},
        {189, "Solvek20 ", "Solvek"},
        {182, "Solvek11 ", "Solvek"},
        {0x01000036, "Galmor03 ", "Galmor"},
        {0x01000039, "Galmor02 ", "Galmor"},
        {417, "Kelmar14 ", "Kelmar"},
        {0x04000000, "Imbral01 ", "Imbral"},
        {0x03000001, "Faskin18 ", "Faskin"},
        // Ids that belong to no part.
        {0, "", ""},
        {190, "", ""},
        {191, "", ""},
        {207, "", ""},
        {234, "", ""},
        {415, "", ""},
        {418, "", ""},
        {0x0100002A, "", ""},
        {0x010000A2, "", ""},
        {0x0200001C, "", ""},
        {0x05000000, "", ""},
        {0xFF000001, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartForDeviceId(c.id), c.part) << c.id;
        EXPECT_EQ(FamilyForDeviceId(c.id), c.family) << c.id;
    }
}

// Names match exactly, including case and spaces. A combined entry such as "Brisko17/25" is found
// only as a whole, so "Brisko11" alone gives no family although id 0x02000014 is "Brisko11/19".
TEST(DeviceTables, PartLookups) {
    struct Case {
        const char* part;
        const char* family;
    } cases[] = {
        {"Solvek04", "Solvek"}, {"Solvek15", "Solvek"}, {"Brisko17/25", "Brisko"}, {"Parvik11", "Zorvan"},
        {"Parvik08", "Parvik"}, {"Abrel18", "Abrel"},    {"Lorvin12-GS/IS", "Lorvin"},
        {"Abrel09", ""},        {"Abrel17", ""},          {"Brisko11", ""},      {"Abrel04 ", ""},
        {"abrel04", ""},        {"", ""},                 {"Lorvin01", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FamilyForPart(c.part), c.family) << c.part;
}
