/*
 * Names the console codes that may not stand in a say text, and turns that reason into the status
 * text a refusal shows.
 */
#include "core/consolecode.h"

namespace glintmark {

std::optional<std::string_view> console_code_problem(Code code)
{
    switch (code) {
    case 0:
        return "would end the text";
    case 10:
        return "would end the console line";
    case 13:
        return "would make the script's lines ambiguous";
    case 34:
        return "would end the quoted text";
    default:
        return std::nullopt;
    }
}

std::string console_code_refusal(Code code)
{
    const std::optional<std::string_view> problem = console_code_problem(code);
    // An allowed code yields empty text, which type_char tests for.
    if (!problem)
        return {};
    return "code " + std::to_string(code) + " " + std::string(*problem);
}

} // namespace glintmark
