/*
 * Provides English, which returns the source text as written or with %n replaced, and the two
 * helpers that fill placeholders in a looked-up text.
 */
#include "Language.h"

#include <vector>

namespace zellan {

std::string English::translate(const char*, const char* source, const char*, int n) const {
    // n of -1 means no count, so a %n in the text stays as written.
    return n == -1 ? std::string(source) : WithCount(source, n);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit is read, so %10 is %1 followed by "0"; %0 or a digit beyond the arguments
        // leaves the % as written.
        const std::size_t number = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '0') : 0;
        if (pattern[i] == '%' && number >= 1 && number <= values.size()) {
            filled += values[number - 1];
            // Skips the digit; the argument is appended and never scanned for placeholders.
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

std::string WithCount(std::string_view text, int n) {
    std::string counted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Any other %, including one at the very end, is copied unchanged.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            counted += std::to_string(n);
            ++i;
        } else {
            counted += text[i];
        }
    }
    return counted;
}

}  // namespace zellan
