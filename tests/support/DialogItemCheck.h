// Checks on built dialog templates: every item by id, an item by its text, and placement.
#pragma once

#include "Resources.h"

#include <initializer_list>
#include <map>
#include <set>

namespace dlgcheck {

using Ids = std::set<UINT>;
Ids Range(UINT first, UINT last);
Ids Join(std::initializer_list<Ids> parts);

// Every item with an id, nested ones included.
void Collect(const std::vector<DlgItem>& items, std::multimap<UINT, const DlgItem*>& out);
// How often each id (not 0) occurs in a template, nested items included.
std::map<UINT, size_t> IdCounts(const DlgTemplate& t);
const DlgItem* FindText(const std::vector<DlgItem>& items, const char* text);
bool Inside(const DlgItem& inner, const DlgItem& outer);
bool Overlap(const DlgItem& a, const DlgItem& b);

// A text that a dialog of the module must show in one of its items, nested ones included.
struct DialogText {
    UINT dialog;
    const char* text;
};
void ExpectTexts(const CResourceModule& module, std::initializer_list<DialogText> texts);

} // namespace dlgcheck
