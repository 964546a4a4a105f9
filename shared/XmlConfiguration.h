// Reads the XML configuration file (.kvp) that another tool hands to the program.
#pragma once

#include "CString.h"
#include "ImportedSFR.h"

#include <vector>

// Loads the file; on failure shows "XML File unable to load" and returns 0 without touching
// the outputs. Otherwise sets the three texts, appends one record per register element in
// file order and returns 1. Missing elements give empty texts, no records or value 0.
int ReadXmlConfiguration(const CString& path, CString& projectName, CString& workingDirectory,
                         CString& selectedDevice, std::vector<ImportedSFR>& out);

// A new heap vector holding copies of all records; the caller owns it.
std::vector<ImportedSFR>* CopyImportedSFRs(const std::vector<ImportedSFR>& list);
