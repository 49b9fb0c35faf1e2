/*
 * Holds what the HTTP and socket clients share: the record of sent requests, the planned faults,
 * the way to the server and the trace. Announce runs when a request leaves and settles its fault;
 * Answer runs when it arrives and applies that fault. An address that TargetOf does not recognise
 * gets a connection error.
 */
#include "tools/playtest/network/network.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/playtest/pattern.h"

namespace playtest {
namespace {

std::string_view WithoutScheme(std::string_view url) {
    const auto separator = url.find("://");
    return separator == std::string_view::npos ? std::string_view() : url.substr(separator + 3);
}

}  // namespace

// The scheme is dropped on both sides before host and port are compared, so a socket's address
// fits too. An address without a path gives `/`, which leaves the empty result free to mean
// another host.
std::string TargetOf(std::string_view url) {
    const auto address = WithoutScheme(url);
    const auto slash = address.find('/');
    if (address.substr(0, slash) != WithoutScheme(Network::kServerUrl)) return {};
    return slash == std::string_view::npos ? "/" : std::string(address.substr(slash));
}

server::HttpRequest ToServerRequest(const platform::HttpRequest& request) {
    server::HttpRequest converted{.method = request.method,
                                  .target = TargetOf(request.url),
                                  .headers = {request.headers.begin(), request.headers.end()},
                                  .body = request.body};
    converted.headers.emplace_back("Host", WithoutScheme(Network::kServerUrl));
    return converted;
}

Network::Network(const engine::Clock& clock, server::GameServer& server, std::ostream* trace)
    : clock(clock), server(server), trace(trace) {}

void Network::Plan(std::string operationPattern, Fault fault) {
    planned.emplace_back(std::move(operationPattern), std::move(fault));
}

std::vector<std::string> Network::PendingFaults() const {
    std::vector<std::string> operations;
    for (const auto& [operation, fault] : planned) operations.push_back(operation);
    return operations;
}

// Compares whole names, without patterns, and includes requests that a fault kept from the server.
std::ptrdiff_t Network::CountSent(const std::string& operation) const {
    return std::ranges::count(sent, operation, &SentRequest::operation);
}

Fault Network::Announce(const SentRequest& request) {
    sent.push_back(request);
    Trace("request", request.operation, request.content);
    // Checked after the request is recorded but before the plans are searched: requests made
    // offline are counted, yet use up no planned fault.
    if (!isOnline) return {Fault::Kind::NeverSent};

    const auto due =
        std::ranges::find_if(planned, [&](const auto& plan) { return Fits(request.operation, plan.first); });
    // A planned fault comes before chooseFault and strikes once. The oldest plan that fits wins,
    // so a `*` planned before `DoSpin` takes the next request, whatever it is.
    if (due == planned.end()) return chooseFault ? chooseFault(request) : Fault();
    auto fault = std::move(due->second);
    planned.erase(due);
    return fault;
}

// Faults handled before the call of Handle leave the server's state alone. Those after it change
// only what the game gets to see, so the two sides may then disagree about what happened.
platform::HttpResponse Network::Answer(const platform::HttpRequest& request, const Fault& fault) {
    using enum Fault::Kind;
    if (fault.kind == NeverSent || TargetOf(request.url).empty()) return {.networkError = "Could not connect"};
    if (fault.kind == Http500) return {.status = 500, .body = "Internal Server Error"};
    if (fault.kind == Refused) {
        // A refusal travels as GraphQL errors in a reply with status 200, not as an HTTP error.
        const nlohmann::json error = {{"error", fault.text}, {"message", fault.text}};
        const nlohmann::json refusal = {{"data", {{"result", nullptr}}}, {"errors", nlohmann::json::array({error})}};
        return {.status = 200, .body = refusal.dump()};
    }

    const auto measuring = serverTime.Measure();
    auto reply = server.Handle(ToServerRequest(request));
    if (fault.kind == ReplyLost) return {.networkError = "Connection reset"};
    if (fault.kind == Empty) reply.body.clear();
    if (fault.kind == NoData) reply.body = "{}";
    if (fault.kind == Garbage) reply.body = "<html>{\"data\": [\xff";
    if (fault.kind == Replaced) reply.body = fault.text;
    // A spoilt body keeps the server's own status and content type, so the game can notice the
    // damage only in the body.
    return {.status = reply.status, .headers = {{"Content-Type", reply.contentType}}, .body = std::move(reply.body)};
}

void Network::Trace(std::string_view kind, std::string_view subject, const std::string& body, int status) const {
    if (!trace) return;
    using Json = nlohmann::ordered_json;
    // The ordered type keeps the keys as they are added, time first. Times are rounded to
    // milliseconds: 1.23456 becomes 1.235.
    Json line = {{"time", std::round(clock.Steady() * 1000) / 1000}, {kind, subject}};
    if (status != 0) line["status"] = status;
    if (Json::accept(body)) {
        line["body"] = Json::parse(body);
    } else {
        // Other text goes in as a string. Bytes that are not UTF-8, such as the one in the Garbage
        // reply, are replaced when the line is dumped; by default the library would throw.
        line["body"] = body.starts_with("\x89PNG") ? fmt::format("a picture of {} bytes", body.size()) : body;
    }
    *trace << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace playtest
