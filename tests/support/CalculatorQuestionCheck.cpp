/*
 * Turns each table row into one scenario script that walks from the part window into a sheet, its
 * page and a button, up to the expected question. Indentation carries the nesting: what happens
 * inside a dialog stands deeper than the line that opened it.
 */
#include "CalculatorQuestionCheck.h"

#include "XmlConfigurationText.h"

namespace calccheck {

std::vector<scenariobatch::Case> QuestionCases(const std::vector<QuestionRow>& rows) {
    using scenariobatch::Quoted;
    std::vector<scenariobatch::Case> cases;
    for (const QuestionRow& r : rows) {
        std::string s = "start \"$SCN/part.kvp\"\ncommand " + std::to_string(r.command) + "\n  dialog " +
                        Quoted(r.sheet) + "\n" + (r.page ? "    page " + Quoted(r.page) + "\n" : "") +
                        scenariobatch::Indented(r.before, "    ") + "    click " + std::to_string(r.button) + "\n";
        // Shared by both branches: the answer, then the numbers left open.
        const std::string ask = " no numbers=any\n";
        if (r.dialog) {
            s += "      dialog " + Quoted(r.dialog) + "\n" + scenariobatch::Indented(r.choice, "        ");
            if (r.target) s += "        type " + std::to_string(r.target) + " " + Quoted(r.value) + "\n";
            // The calculator is still open after the answer No, so it needs its own cancel before
            // the sheet's.
            s += "        ok\n          msgbox " + Quoted(r.question) + ask + "        cancel\n";
        } else {
            s += "      msgbox " + Quoted(r.question) + ask;
        }
        s += "    cancel\n";
        std::string what = std::string(r.part) + " \"" + (r.page ? r.page : r.sheet) + "\" " + std::to_string(r.button);
        if (r.choice) what += " [" + std::string(r.choice) + "]";
        cases.push_back({what + ": " + Quoted(r.question),
                         s,
                         {{"part.kvp", XmlConfigurationText(r.part, scenariobatch::Registers(r.also))}}});
    }
    return cases;
}

} // namespace calccheck
