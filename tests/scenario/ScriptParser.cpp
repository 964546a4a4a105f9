/*
 * Turns the text of a scenario script into a tree of lines, or into one error with its line
 * number. Parse cuts the text into physical lines and gives each to a fresh LineReader, which
 * checks the indentation and splits the rest into an action word and its arguments. Parse then
 * hangs the finished line under the latest line one level up. Errors travel as a message string
 * beside a false return, and the first one ends the parse and empties the result. ExpandScn is a
 * separate pass over a parsed tree, so a caller that wants the folder filled in runs it after
 * Parse.
 */
#include "ScriptParser.h"

#include <cstddef>
#include <utility>

namespace scenario {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits one physical line (line end already removed) into tokens.
class LineReader {
public:
    explicit LineReader(const std::string& s) : s_(s) {}

    // Returns false with error set; true otherwise. Comment-only or blank
    // lines give an empty action.
    bool Read(Line& line, std::string& error) {
        size_t indent = 0;
        while (indent < s_.size() && IsBlank(s_[indent])) ++indent;
        pos_ = indent;
        // Tested before the indentation rules, so a blank or comment line may hold tabs or an odd
        // number of spaces. A line that starts with "#3" is a comment too, since the item index
        // form counts for arguments only.
        if (AtEnd() || s_[pos_] == '#') return true;  // blank or comment only

        for (size_t i = 0; i < indent; ++i) {
            if (s_[i] == '\t') return Fail(error, "tab in indentation");
        }
        if (indent % 2 != 0) return Fail(error, "indentation is not a multiple of two spaces");
        line.depth = static_cast<int>(indent / 2);

        if (s_[pos_] == '"') return Fail(error, "line must start with an action word");
        Arg first;
        bool more = true;
        if (!ReadToken(first, more, error)) return false;
        if (!first.key.empty()) return Fail(error, "line must start with an action word");
        line.action = std::move(first.value);

        while (more) {
            SkipBlanks();
            if (AtEnd() || AtComment()) break;
            Arg arg;
            if (!ReadToken(arg, more, error)) return false;
            line.args.push_back(std::move(arg));
        }
        return true;
    }

private:
    bool AtEnd() const { return pos_ >= s_.size(); }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(s_[pos_])) ++pos_;
    }
    static bool Fail(std::string& error, const std::string& message) {
        error = message;
        return false;
    }

    // A '#' at the start of an argument begins a comment, except "#N" (an item index).
    bool AtComment() const {
        if (s_[pos_] != '#') return false;
        size_t end = pos_ + 1;
        while (end < s_.size() && IsDigit(s_[end])) ++end;
        // "#3" followed by a blank, the end or another '#' is an item index. "#" alone and "#3rd"
        // start a comment.
        return end == pos_ + 1 || !(end == s_.size() || IsBlank(s_[end]) || s_[end] == '#');
    }

    // Reads one token at pos_. `more` turns false when a comment ends the line.
    bool ReadToken(Arg& arg, bool& more, std::string& error) {
        if (s_[pos_] == '"') {
            arg.kind = Arg::Text;
            return ReadQuoted(arg.value, more, error);
        }
        size_t start = pos_;
        size_t eq = std::string::npos;
        for (; !AtEnd() && !IsBlank(s_[pos_]); ++pos_) {
            char c = s_[pos_];
            // A '#' inside a word ends it and starts a comment: "#3#note" gives the value "#3".
            // The first character is exempt, or an item index would come out empty.
            if (c == '#' && pos_ > start) break;
            // Only the first '=' splits the token: a=b=c has key "a" and value "b=c".
            if (c == '=' && eq == std::string::npos) {
                eq = pos_;
                if (eq == start) return Fail(error, "missing name before '='");
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '"') {
                    arg.key = s_.substr(start, eq - start);
                    arg.kind = Arg::Text;
                    ++pos_;
                    return ReadQuoted(arg.value, more, error);
                }
            } else if (c == '"') {
                return Fail(error, "quote inside a word");
            }
        }
        if (!AtEnd() && s_[pos_] == '#') more = false;
        arg.kind = Arg::Word;
        if (eq == std::string::npos) {
            arg.value = s_.substr(start, pos_ - start);
        } else {
            // Also reached by "a=#note", where the comment leaves nothing after the '='. An empty
            // value has to be written as a="".
            if (eq + 1 == pos_) return Fail(error, "missing value after '='");
            arg.key = s_.substr(start, eq - start);
            arg.value = s_.substr(eq + 1, pos_ - eq - 1);
        }
        return true;
    }

    // pos_ is on the opening quote; leaves it after the token.
    bool ReadQuoted(std::string& out, bool& more, std::string& error) {
        ++pos_;
        for (;;) {
            if (AtEnd()) return Fail(error, "unterminated text");
            char c = s_[pos_++];
            if (c == '"') break;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) return Fail(error, "unterminated text");
            char e = s_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return Fail(error, std::string("unknown escape \\") + e);
            }
        }
        // Text has to end at a blank, a comment or the end of the line, so "a""b" is refused
        // instead of being read as two arguments.
        if (AtEnd() || IsBlank(s_[pos_])) return true;
        if (s_[pos_] == '#') {
            more = false;
            return true;
        }
        return Fail(error, "text must be followed by a blank");
    }

    // A reference, not a copy: the string must outlive the reader.
    const std::string& s_;
    size_t pos_ = 0;
};

void ExpandIn(std::string& s, const std::string& folder) {
    static const std::string kVar = "$SCN";
    for (size_t at = s.find(kVar); at != std::string::npos; at = s.find(kVar, at)) {
        s.replace(at, kVar.size(), folder);
        // Steps over the inserted folder, so a folder name that itself contains "$SCN" is not
        // expanded again without end.
        at += folder.size();
    }
}

}  // namespace

ParseResult Parse(const std::string& text) {
    ParseResult result;
    // open[d] is the last line read at depth d; its children take depth d + 1.
    std::vector<Line*> open;

    size_t start = 0;
    // Editors on other systems may put a byte order mark first.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;

    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string raw = text.substr(start, end - start);
        start = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();

        Line line;
        line.number = number;
        std::string error;
        if (LineReader(raw).Read(line, error) && !line.action.empty()) {
            // Depth may grow by one level at most. After a line at depth 0, open holds one entry,
            // so depth 1 passes and depth 2 fails. This also keeps the resize below from adding
            // null pointers.
            if (line.depth > static_cast<int>(open.size())) {
                error = open.empty() ? "first action must not be indented"
                                     : "indented more than one level below the line before";
            } else {
                // Drops the lines at this depth or deeper before the push. The push may move the
                // siblings in memory, and by then no pointer to them is left in open; the
                // ancestors sit in other vectors and stay put.
                open.resize(line.depth);
                std::vector<Line>& into = open.empty() ? result.lines : open.back()->children;
                into.push_back(std::move(line));
                open.push_back(&into.back());
            }
        }
        if (!error.empty()) {
            result.lines.clear();
            result.errorLine = number;
            result.error = std::to_string(number) + ": " + error;
            return result;
        }
    }
    return result;
}

void ExpandScn(std::vector<Line>& lines, const std::string& folder) {
    for (Line& line : lines) {
        for (Arg& arg : line.args) {
            // Bare words keep "$SCN" as written, so a path that needs the folder must be in
            // quotes.
            if (arg.kind == Arg::Text) ExpandIn(arg.value, folder);
        }
        ExpandScn(line.children, folder);
    }
}

}  // namespace scenario
