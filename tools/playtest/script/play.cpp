/*
 * Carries out a script by matching the first words of a statement: blocks and includes run further
 * statements, conditions are tested, and other text goes to Perform as a step. Test expands and
 * judges a condition from its text, and Await and ExpectThroughout have the session's RunUntil
 * call it repeatedly. `variables` is shared throughout, while `trail` keeps the path to the
 * current statement.
 */
#include "tools/playtest/script/play.h"

#include "tools/playtest/failure.h"

namespace playtest {
namespace {

// Seconds that `expect` and `wait until` give a condition to come true when no `within` follows.
constexpr double kExpectLimit = 5;
constexpr double kWaitLimit = 60;
constexpr int kMostRounds = 1000;
constexpr std::size_t kDeepestNesting = 32;

}  // namespace

void Play::Run(const std::vector<Statement>& statements) {
    for (const auto& statement : statements) {
        trail.push_back({statement.file, statement.line, statement.text});
        // Blocks count towards the depth as well as includes.
        if (trail.size() > kDeepestNesting) Fail("the script includes itself");
        Run(statement);
        // Skipped when a statement throws, which leaves the path to the failure for Trail.
        trail.pop_back();
    }
}

// Conditions are handed on unexpanded, so that each test of them reads fresh values.
void Play::Run(const Statement& statement) {
    Arguments words(statement.text);
    if (words.Take("include")) {
        Include(Arguments(Expand(words.Rest())), statement.file);
    } else if (words.Take("repeat")) {
        Arguments count(Expand(words.Rest()));
        // The count is worked out once, before the first round: `repeat 2 * 3` runs six times, and
        // zero or less not at all.
        for (auto left = Arguments(Evaluate(count)).Integer(); left > 0; --left) Run(statement.body);
    } else if (words.Take("if")) {
        if (Test(words.Rest()).holds) Run(statement.body);
    } else if (words.Take("while")) {
        RunWhile(words.Rest(), statement.body);
    } else if (words.Take("wait until")) {
        Await(words, kWaitLimit);
    } else if (!words.Take("expect")) {
        Perform(Expand(statement.text));
    } else if (auto length = words.TakeOption("for")) {
        ExpectThroughout(words.Rest(), length->Duration());
    } else {
        Await(words, kExpectLimit);
    }
}

void Play::Perform(const std::string& step) {
    Arguments arguments(step);
    const auto* phrase = Steps::Take(arguments);
    if (!phrase) Fail("there is no such step");
    phrase->perform(*this, arguments);
    arguments.Finish();
}

void Play::Include(Arguments arguments, const std::filesystem::path& from) {
    const auto statements = ReadStatements(FindIncluded(arguments.Text(), from));
    const auto isParameter = [](const auto& variable) { return ToNumber(variable.first).has_value(); };
    // Variables named by a number are the parameters. The caller's are set aside and put back
    // afterwards, while the others are shared, so what the included script sets in them remains.
    auto callers = variables;
    std::erase_if(callers, std::not_fn(isParameter));
    std::erase_if(variables, isParameter);
    for (int position = 1; !arguments.IsEmpty(); ++position) variables[std::to_string(position)] = arguments.Raw();
    Run(statements);
    std::erase_if(variables, isParameter);
    variables.merge(callers);
}

void Play::RunWhile(const std::string& condition, const std::vector<Statement>& body) {
    for (int round = 0; Test(condition).holds; ++round) {
        if (round == kMostRounds) Fail("it still holds after {} rounds", kMostRounds);
        Run(body);
    }
}

void Play::Await(Arguments condition, double defaultLimit) {
    // Must come off before Rest takes what is left as the condition.
    auto given = condition.TakeOption("within");
    const double limit = given ? given->Duration() : defaultLimit;
    const auto text = condition.Rest();
    Verdict verdict;
    if (!session.RunUntil([&] { return (verdict = Test(text)).holds; }, limit)) {
        Fail("after {} s, {}", limit, verdict.Explain());
    }
}

void Play::ExpectThroughout(const std::string& condition, double seconds) {
    const double start = session.clock.Steady();
    Verdict verdict;
    // The test is turned round: RunUntil stops at the first failure, and running out of time is
    // the success.
    if (session.RunUntil([&] { return !(verdict = Test(condition)).holds; }, seconds)) {
        Fail("after {:.2f} s, {}", session.clock.Steady() - start, verdict.Explain());
    }
}

Verdict Play::Test(const std::string& condition) {
    try {
        Arguments arguments(Expand(condition));
        auto verdict = Judge(arguments);
        arguments.Finish();
        return verdict;
    } catch (const NoValue& missing) {
        // A missing value counts as not holding, so a wait goes on. `not` does not reverse this,
        // since the exception leaves Judge before the verdict is turned round.
        return {false, missing.what()};
    }
}

Verdict Play::Judge(Arguments& condition) {
    if (condition.Take("not")) {
        auto verdict = Judge(condition);
        verdict.holds = !verdict.holds;
        return verdict;
    }
    if (const auto* phrase = Conditions::Take(condition)) return phrase->perform(*this, condition);
    // The reading takes its words first, which leaves the operator and value for Compare.
    if (const auto* reading = Readings::Take(condition)) return Compare(reading->perform(*this, condition), condition);
    // A bare selector means `visible`. This relies on Conditions knowing that word, or Judge would
    // call itself without end.
    condition = Arguments("visible " + condition.Rest());
    return Judge(condition);
}

std::string Play::Expand(const std::string& text) {
    const auto start = text.find("${");
    if (start == std::string::npos) return text;
    const auto end = text.find('}', start);
    if (end == std::string::npos) Fail("a '${{' is not closed");
    // Expands just what follows the brace, so a `${` inside a value stays as it is.
    return text.substr(0, start) + ValueOf(text.substr(start + 2, end - start - 2)) + Expand(text.substr(end + 1));
}

std::string Play::ValueOf(const std::string& name) {
    // A variable hides a reading of the same name and keeps its quotes, which a reading's value
    // loses.
    if (const auto variable = variables.find(name); variable != variables.end()) return variable->second;
    Arguments arguments(name);
    const auto* reading = Readings::Take(arguments);
    if (!reading) Fail("'{}' is neither a variable nor a reading", name);
    auto value = reading->perform(*this, arguments);
    arguments.Finish();
    return Unquoted(value);
}

void Play::TakePicture(const std::string& name) {
    if (folder.empty()) return;
    session.SaveScreenshot(folder / (name + ".png"));
    ++pictureCount;
}

}  // namespace playtest
