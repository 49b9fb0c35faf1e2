/*
 * Judges a value against the rest of a condition. Compare takes an operator, has Evaluate work out
 * what remains, and then tests by pattern, equality or order. The finding is worded the same
 * whether the test holds or not.
 */
#include "tools/playtest/script/comparison.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/playtest/failure.h"
#include "tools/playtest/pattern.h"

namespace playtest {
namespace {

// `sum` holds the finished terms and `product` the one still open, so * and / bind tighter: `10 -
// 2 * 3` puts 10 into `sum`, turns `product` from -2 into -6 and gives 4. Operators must stand
// apart, as `2+3` is one word and no number.
std::optional<double> Calculate(Arguments terms) {
    double sum = 0;
    auto product = ToNumber(terms.Raw());
    while (product && !terms.IsEmpty()) {
        const auto operation = terms.Raw();
        const auto operand = terms.IsEmpty() ? std::nullopt : ToNumber(terms.Raw());
        if (!operand) return std::nullopt;
        if (operation == "*" || operation == "/") {
            product = operation == "*" ? *product * *operand : *product / *operand;
        } else if (operation == "+" || operation == "-") {
            sum += *std::exchange(product, operation == "+" ? *operand : -*operand);
        } else {
            return std::nullopt;
        }
    }
    return product ? std::optional(sum + *product) : std::nullopt;
}

bool AreEqual(const std::string& actual, const std::string& wanted) {
    using nlohmann::json;
    // Compared as JSON, spacing and the order of keys make no difference.
    if (json::accept(actual) && json::accept(wanted) && json::parse(actual) == json::parse(wanted)) return true;
    return Fits(Unquoted(actual), Unquoted(wanted));
}

}  // namespace

std::string Evaluate(Arguments& arguments) {
    const auto written = arguments.Rest();
    const auto number = Calculate(Arguments(written));
    return number ? fmt::format("{}", *number) : written;
}

Verdict Compare(const std::string& actual, Arguments& arguments) {
    std::string relation = "==";
    for (const char* known : {"==", "!=", "<", "<=", ">", ">=", "contains"}) {
        if (!arguments.Take(known)) continue;
        relation = known;
        break;
    }
    const auto wanted = Evaluate(arguments);
    const auto finding = fmt::format("it is {}, against {}", actual, wanted);
    if (relation == "contains") return {Fits(actual, "*" + Unquoted(wanted) + "*"), finding};
    if (relation == "==" || relation == "!=") return {AreEqual(actual, wanted) == (relation == "=="), finding};

    const auto left = ToNumber(actual);
    const auto right = ToNumber(wanted);
    // A wanted value that is no number is an error in the script, while an actual one merely fails
    // the test.
    if (!right) Fail("'{}' is not a number", wanted);
    if (!left) return {false, finding};
    if (*left == *right) return {relation.ends_with('='), finding};
    // For 7 > 5 both sides are false, so it holds.
    return {(*left < *right) == relation.starts_with('<'), finding};
}

}  // namespace playtest
