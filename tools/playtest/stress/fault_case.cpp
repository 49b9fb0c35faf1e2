/*
 * Plays a flow over and over, each time with one request failing in one way, to see whether the
 * game recovers. ListCases learns the requests from an undisturbed Trial and crosses them with the
 * mishaps; RunCase plays one such pair in a fresh Trial. There Judge sees each request made after
 * the setup and, at the chosen one, arms a throw of Struck that breaks the script off. The Checkup
 * then takes over, and `afterwards` is played last.
 */
#include "tools/playtest/stress/fault_case.h"

#include <utility>

#include "engine/input/input.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/script/play.h"
#include "tools/playtest/session/finger.h"
#include "tools/playtest/stress/checkup.h"

namespace playtest {
namespace {

constexpr Mishap kMishaps[] = {
    {"never sent", Fault::Kind::NeverSent},
    {"reply lost", Fault::Kind::ReplyLost},
    {"HTTP 500", Fault::Kind::Http500},
    {"empty", Fault::Kind::Empty},
    {"no data", Fault::Kind::NoData},
    {"garbage", Fault::Kind::Garbage},
    {"app killed", Fault::Kind::ReplyLost, true},
};

/// One playing of a flow, on a new phone and a new server.
class Trial {
public:
    // `session` must stay declared ahead of `checkup` and `play`, which are built on it.
    Trial(const Flow& flow, const SessionOptions& options)
        : flow(flow), session(options), checkup(session, options.seed) {}

    /// Undisturbed when there is no case. Prints a report when anything is amiss.
    void Run(const std::string& title, const FaultCase* faultCase) {
        try {
            play.Run(flow.setup);
            session.network.chooseFault = [&](const SentRequest& request) { return Judge(request, faultCase); };
            faultCase ? PlayUpToFault(faultCase->mishap) : play.Run(flow.steps);
            // Copied before the checkup, whose own requests also pass through Judge and must not
            // become cases.
            flowRequests = requests;
            checkup.Run();
            // Set only now, as a retry during the checkup may still complete a purchase.
            play.variables["payments"] = std::to_string(payments);
            play.Run(flow.afterwards);
            session.Quit();
        } catch (const std::exception& error) {
            fmt::print("FAILED {}\n", title);
            ReportFailure(session, error, FailuresFolder() / PictureName(title));
            hasFailed = true;
        }
    }

    const Flow& flow;
    Session session;
    Checkup checkup;
    std::vector<std::string> flowRequests;
    bool hasFailed = false;

private:
    /// Thrown through the script, which was written for a flow that goes well.
    struct Struck {};

    Fault Judge(const SentRequest& request, const FaultCase* faultCase) {
        constexpr double kReplyNeverDue = 5;
        requests.push_back(request.operation);
        // Index 2 strikes the third request, when the list has grown to 3. Purchases that go
        // through are counted; a struck one is not.
        if (!faultCase || requests.size() != faultCase->index + 1) {
            if (request.operation == "/sandbox/store/purchase") ++payments;
            return {};
        }
        session.log.AllowLostRequests();
        session.afterFrame = [] { throw Struck(); };
        return {.kind = faultCase->mishap.kind, .delay = faultCase->mishap.kills ? kReplyNeverDue : 0};
    }

    void PlayUpToFault(const Mishap& mishap) {
        try {
            // A copy plays the steps, because Struck abandons it midway; `play` itself goes on to
            // `afterwards`.
            Play(play).Run(flow.steps);
            Fail("the request was never made");
        } catch (const Struck&) {
            // Otherwise the next frame would throw again, outside this try.
            session.afterFrame = nullptr;
        }
        // The throw may have come in the middle of a tap.
        if (engine::Input::IsPointerDown()) Finger(session).Release();
        if (!mishap.kills) return;
        // Leaves the server time to act, yet must end within the 5 s delay that Judge sets, which
        // holds for a latency below 1.25 s.
        session.RunFor(4 * session.network.latency);
        session.Kill();
        session.Start();
    }

    Play play{session, {}};
    std::vector<std::string> requests;
    int payments = 0;
};

}  // namespace

std::string FaultCase::Name() const {
    return fmt::format("{}: request {} ({}), {}", flow->name, index + 1, operation, mishap.name);
}

std::vector<Flow> ReadFlows(const std::filesystem::path& file) {
    std::vector<Flow> flows;
    for (const auto& scenario : ReadScenarios(file)) {
        auto& flow = flows.emplace_back(scenario.name);
        // The lines a, flow, b, afterwards, c give setup a, steps b and afterwards c. The marker
        // lines themselves are dropped.
        auto* section = &flow.setup;
        for (const auto& statement : scenario.statements) {
            if (statement.text == "flow") {
                section = &flow.steps;
            } else if (statement.text == "afterwards") {
                section = &flow.afterwards;
            } else {
                section->push_back(statement);
            }
        }
    }
    return flows;
}

// Three requests and seven mishaps make 21 cases. Each case points to `flow`, which must therefore
// outlive them and stay where it is in memory.
std::vector<FaultCase> ListCases(const Flow& flow, const SessionOptions& options) {
    Trial trial(flow, {.seed = options.seed});
    trial.Run(flow.name, nullptr);
    // Run catches what goes wrong, so a failure shows only in `hasFailed`.
    if (trial.hasFailed || trial.flowRequests.empty()) Fail("the flow '{}' does not work undisturbed", flow.name);

    std::vector<FaultCase> cases;
    for (std::size_t index = 0; index < trial.flowRequests.size(); ++index) {
        for (const auto& mishap : kMishaps) cases.push_back({&flow, index, trial.flowRequests[index], mishap});
    }
    return cases;
}

Tally RunCase(const FaultCase& faultCase, const SessionOptions& options) {
    Tally tally;
    for (const bool declines : {false, true}) {
        Trial trial(*faultCase.flow, options);
        trial.checkup.declinesRetry = declines;
        trial.Run(faultCase.Name() + (declines ? ", declined" : ""), &faultCase);
        ++(trial.hasFailed ? tally.failed : tally.passed);
        // Without a question about retrying, declining would change nothing, so the case counts
        // once.
        if (!trial.checkup.wasAskedToRetry) break;
    }
    return tally;
}

}  // namespace playtest
