#pragma once

#include <functional>
#include <string>

#include "tools/playtest/script/arguments.h"

namespace playtest {

/// Whether a condition holds, and what was found, for the report.
struct Verdict {
    bool holds = false;
    std::string finding;
    /// Takes the place of a finding that is dear to work out, since a wait discards all but its last.
    std::function<std::string()> investigate;

    std::string Explain() const { return investigate ? investigate() : finding; }
};

/// Takes the remaining words. Numbers joined by + - * / are worked out; anything else stays as it is written.
std::string Evaluate(Arguments& arguments);

/// Takes `OPERATOR VALUE` and holds `actual` against it, as numbers when both are, else as JSON or as text.
/// Without an operator it tests for equality.
Verdict Compare(const std::string& actual, Arguments& arguments);

}  // namespace playtest
