#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "tools/playtest/script/arguments.h"
#include "tools/playtest/script/comparison.h"

namespace playtest {

class Play;

/// Something a script can say, known by its first words. Where several phrases fit a line, the longest wins.
template <class Result>
struct Phrase {
    std::string words;
    std::function<Result(Play&, Arguments&)> perform;
};

/// Adds phrases to the language. Define one at namespace scope in a file under steps/.
template <class Result>
struct Vocabulary {
    Vocabulary(std::initializer_list<Phrase<Result>> phrases) {
        All().insert(All().end(), phrases);
        std::ranges::sort(All(), std::greater(), [](const auto& phrase) { return phrase.words.size(); });
    }

    /// The phrase that the arguments begin with, whose words are taken; null when there is none.
    static const Phrase<Result>* Take(Arguments& arguments) {
        for (const auto& phrase : All()) {
            if (arguments.Take(phrase.words)) return &phrase;
        }
        return nullptr;
    }

private:
    static std::vector<Phrase<Result>>& All() {
        static std::vector<Phrase<Result>> phrases;
        return phrases;
    }
};

/// Lines of a script. They throw to fail.
using Steps = Vocabulary<void>;
/// What `expect`, `wait until`, `if` and `while` can ask. They change nothing.
using Conditions = Vocabulary<Verdict>;
/// Values that a condition can compare and that `${...}` can insert. They change nothing.
using Readings = Vocabulary<std::string>;

/// Thrown by a reading that has no value yet. The condition that asked does not hold, with or without `not`.
struct NoValue : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace playtest
