/*
 * Lets scripts plan faults and delays for coming requests, switch the network off or slow it down,
 * and look at what was sent. The steps only change the session's network; the effect shows in
 * later frames. The readings search its record of sent requests by operation pattern.
 */
#include "tools/playtest/failure.h"
#include "tools/playtest/pattern.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

Fault TakeFault(Arguments& arguments) {
    using enum Fault::Kind;
    // With nothing after the operation, the request is never sent.
    if (arguments.IsEmpty() || arguments.Take("never sent")) return {NeverSent};
    // Has to be tried before `reply`, which would otherwise take `lost` as its body.
    if (arguments.Take("reply lost")) return {ReplyLost};
    if (arguments.Take("500")) return {Http500};
    if (arguments.Take("empty")) return {Empty};
    if (arguments.Take("no data")) return {NoData};
    if (arguments.Take("garbage")) return {Garbage};
    if (arguments.Take("refused")) return {Refused, arguments.Text()};
    if (arguments.Take("reply")) return {Replaced, arguments.Rest()};
    Fail("the faults are: never sent, reply lost, 500, empty, no data, garbage, refused CODE, reply BODY");
}

// The pointers lead into the network's own record, in its order, and are meant for use at once,
// before another frame can add to it.
std::vector<const SentRequest*> RequestsOf(const Play& play, const std::string& operation) {
    std::vector<const SentRequest*> found;
    for (const auto& request : play.session.network.sent) {
        if (Fits(request.operation, operation)) found.push_back(&request);
    }
    return found;
}

const Steps kNetworkSteps = {
    {"fail next",
     [](Play& play, Arguments& arguments) {
         // The operation is read before the fault in its own statement, since the order of
         // evaluation within a call is not fixed.
         const auto operation = arguments.Text();
         play.session.network.Plan(operation, TakeFault(arguments));
     }},
    {"delay next",
     [](Play& play, Arguments& arguments) {
         const auto operation = arguments.Text();
         // Names only the delay, so the fault's other fields keep their defaults.
         play.session.network.Plan(operation, {.delay = arguments.Duration()});
     }},
    {"network off", [](Play& play, Arguments&) { play.session.network.isOnline = false; }},
    {"network on", [](Play& play, Arguments&) { play.session.network.isOnline = true; }},
    {"network latency", [](Play& play, Arguments& arguments) { play.session.network.latency = arguments.Duration(); }},
};

const Readings kNetworkReadings = {
    {"requests",
     [](Play& play, Arguments& arguments) { return std::to_string(RequestsOf(play, arguments.Text()).size()); }},
    {"last request",
     [](Play& play, Arguments& arguments) {
         const auto requests = RequestsOf(play, arguments.Text());
         // `requests` answers 0 here, but there is no content to give, so a condition that asks
         // does not hold, even with `not`.
         if (requests.empty()) throw NoValue("no such request was sent");
         return requests.back()->content;
     }},
};

}  // namespace
}  // namespace playtest
