#pragma once

// Reader for scenario scripts: one action per line, handlers indented below the action that
// opens something. Only the standard library is used, so the runner and the unit tests can
// share it without pulling in the program.

#include <string>
#include <vector>

namespace scenario {

struct Arg {
    // Word: a bare token (number, id, keyword, #3, icon=warning).
    // Text: a double-quoted string, escapes already resolved.
    enum Kind { Word, Text };
    Kind kind = Word;
    std::string value;
    std::string key;  // set for key=value and key="..." tokens, value then holds the right side
};

struct Line {
    int number = 0;  // 1-based line in the file
    int depth = 0;   // indentation level, two spaces each
    std::string action;
    std::vector<Arg> args;
    std::vector<Line> children;  // lines one level deeper directly below this one
};

struct ParseResult {
    std::vector<Line> lines;  // top level; empty when parsing failed
    std::string error;        // "LINE: message", empty on success
    int errorLine = 0;
};

// Parses a whole script. Stops at the first error.
ParseResult Parse(const std::string& text);

// Replaces every "$SCN" inside Text args, in all nested lines, by folder.
void ExpandScn(std::vector<Line>& lines, const std::string& folder);

}  // namespace scenario
