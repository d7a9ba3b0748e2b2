// A language standing in for a translation in the tests without Qt: the few texts a
// test gives it, each with one form, or a form for one and one for more than one;
// every other text comes back in brackets, "[Black to move.]", so that a piece of
// English built around a lookup instead of looked up shows at once.
#pragma once

#include "Language.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zellan::testing {

class StandInLanguage : public Language {
public:
    struct Text {
        const char* context;
        const char* source;
        std::vector<std::string> forms;  // one, or the form for 1 and the form for more
    };

    StandInLanguage(std::initializer_list<Text> texts) {
        for (const Text& text : texts) texts_[{text.context, text.source}] = text.forms;
    }

    std::string translate(const char* context, const char* source, const char*, int n) const override {
        const auto found = texts_.find({context, source});
        if (found == texts_.end()) return "[" + std::string(source) + "]";
        const std::vector<std::string>& forms = found->second;
        const std::string& form = n != 1 && forms.size() > 1 ? forms[1] : forms[0];
        return n == -1 ? form : WithCount(form, n);
    }

private:
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> texts_;
};

}  // namespace zellan::testing
