#include "predef/predefsave.h"

#include <string_view>

namespace glintmark {

namespace {

// A name becomes a file name in the predefs folder; it must not lead out of
// it nor be cut short by the file system.
bool safe_name(const std::string &name)
{
    if (name == "." || name == "..")
        return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

bool is_blank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A no-break space (U+00A0) looks like a blank too.
bool starts_blank(std::string_view name)
{
    return is_blank(static_cast<unsigned char>(name.front())) || name.substr(0, 2) == "\xC2\xA0";
}
bool ends_blank(std::string_view name)
{
    return is_blank(static_cast<unsigned char>(name.back()))
           || (name.size() >= 2 && name.substr(name.size() - 2) == "\xC2\xA0");
}
bool only_blanks(std::string_view name)
{
    while (!name.empty()) {
        if (is_blank(static_cast<unsigned char>(name.front())))
            name.remove_prefix(1);
        else if (name.substr(0, 2) == "\xC2\xA0")
            name.remove_prefix(2);
        else
            return false;
    }
    return true;
}

} // namespace

std::string name_refusal(const std::string &name)
{
    if (name.empty())
        return "No File Name Entered!";
    if (!safe_name(name))
        return "A predefined character's name cannot hold / or \\ and cannot be . or .."
               " \xE2\x80\x94 choose another name.";
    // "A " would save a second "A" that looks the same in the list.
    if (only_blanks(name))
        return "A predefined character's name cannot be only blanks"
               " \xE2\x80\x94 choose another name.";
    if (starts_blank(name) || ends_blank(name))
        return "A predefined character's name cannot begin or end with a blank"
               " \xE2\x80\x94 remove the blanks or choose another name.";
    return {};
}

} // namespace glintmark
