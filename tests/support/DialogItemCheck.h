// Checks on built dialog templates: every item by id, an item by its text, and placement.
#pragma once

#include "Resources.h"

#include <initializer_list>
#include <map>
#include <set>
#include <vector>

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

// Static texts and pictures of a template, nested ones included, that stand twice with the same
// text on the same place and none of which the page can hide by its id: drawn on top of
// each other, they look bold. One entry for each further copy.
std::vector<const DlgItem*> TextsDrawnTwice(const DlgTemplate& t);

// A text that a dialog of the module must show in one of its items, nested ones included.
struct DialogText {
    UINT dialog;
    const char* text;
};
void ExpectTexts(const CResourceModule& module, std::initializer_list<DialogText> texts);

} // namespace dlgcheck
