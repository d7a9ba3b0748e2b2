// The player's language. Every text a player reads or hears is English where it is
// written, and is looked up here in the player's language as it is used; where there is
// no translation it stays as written.
//
// The lookup has the shape of Qt's own (QCoreApplication::translate), so that Qt's
// lupdate finds every text where it is written: a call `translate("Context", "Text")`
// with both strings written out. A text is a whole sentence, never a piece joined to
// others, with numbered placeholders (%1, %2) that the caller fills with Fill once the
// text is looked up. Where a count or a list whose length varies is part of the
// sentence, its count goes along as `n`, so that each language picks its plural form
// ("turns d5", "turns d4, e4, d5"); a %n in a text stands for n itself.
//
// A text that has to be written down before it can be looked up (a constant, a table,
// the cause of a journal failure found before any language is chosen) is marked with
// TRANSLATABLE("Context", "Text") where it is written, which lupdate also finds, and is
// looked up later with Translated.
//
// No Qt here: the window implements Language with Qt's translations (ui/language/), the
// tests with English or with a small table of their own.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks `source` for translation in `context` and stands for it unchanged.
#define TRANSLATABLE(context, source) source

namespace zellan {

class Language {
public:
    virtual ~Language() = default;

    // `source`, an English text of `context`, in this language, in UTF-8; the source
    // itself where the language has no translation for it. `disambiguation` tells apart
    // two uses of one English text; `n`, when not -1, is the count that picks the plural
    // form and replaces %n.
    virtual std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                                  int n = -1) const = 0;
};

// The texts as they are written, with %n replaced by the count.
class English : public Language {
public:
    std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                          int n = -1) const override;
};

// A text marked TRANSLATABLE(context, ...) where it was written, in `language`.
// `marked` ends where its string literal ends.
inline std::string Translated(const Language& language, const char* context, std::string_view marked) {
    return language.translate(context, marked.data());
}

// `pattern` with each %1 ... %9 replaced by the argument of that number, in one pass: an
// argument's own text is never read for placeholders. A placeholder without an argument
// and every other character stay as they are.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// `text` with every %n replaced by `n`, as a looked-up text has it.
std::string WithCount(std::string_view text, int n);

}  // namespace zellan
