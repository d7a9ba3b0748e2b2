// Filling a looked-up text: the placeholders a sentence keeps whatever its language,
// and English, which is the texts as written.
#include "Language.h"

#include <gtest/gtest.h>

using namespace zellan;

namespace {

TEST(Fill, EachPlaceholderTakesItsArgumentWhereverTheLanguagePutsIt) {
    // A language may put the placeholders in another order, or use one twice; the text
    // of an argument is never read again, and a placeholder without an argument stays.
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    };
    const Case cases[] = {
        {"%1, Black, turns %2.", {"d6", "d5"}, "d6, Black, turns d5."},
        {"Schwarz dreht mit %1 %2.", {"d6", "d5"}, "Schwarz dreht mit d6 d5."},
        {"%2 retourné par %1.", {"d6", "d5"}, "d5 retourné par d6."},
        {"%1 and %1", {"x"}, "x and x"},
        {"%1 is no square.", {"%2"}, "%2 is no square."},
        {"%1: %2.", {"moves.mdb"}, "moves.mdb: %2."},
        {"100% sure, %", {}, "100% sure, %"},
        {"%10", {"a"}, "a0"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, c.arguments), c.filled) << c.pattern;
}

TEST(English, IsTheTextsAsWrittenWithTheCountInPlaceOfPercentN) {
    // No plural form of its own: the count only replaces %n, and a text without a count
    // keeps a %n as it stands.
    const English english;
    EXPECT_EQ(english.translate("Speech", "Black can play %1.", nullptr, 4), "Black can play %1.");
    EXPECT_EQ(english.translate("Speech", "%n discs", nullptr, 1), "1 discs");
    EXPECT_EQ(english.translate("Speech", "%n of %n", nullptr, 12), "12 of 12");
    EXPECT_EQ(english.translate("Speech", "%n discs"), "%n discs");
    EXPECT_EQ(english.translate("Speech", "Undo", "command"), "Undo");
}

}  // namespace
