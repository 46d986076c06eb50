#pragma once
// A parameterised case's name for the test list, made of the words that describe it:
// "taxable half up" gives "TaxableHalfUp", "-100.5" gives "Minus100_5". Test names hold only
// letters, digits and '_', and stay the same from run to run (never an address or raw bytes).
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view words)
{
    std::string name;
    bool wordStart = true;
    for (const char c : words) {
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        if (c == '-') {
            name += "Minus";
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
            name += c;
        } else if (c >= 'a' && c <= 'z') {
            name += wordStart ? static_cast<char>(c - 'a' + 'A') : c;
        } else {
            name += '_';
        }
        wordStart = false;
    }
    return name;
}
