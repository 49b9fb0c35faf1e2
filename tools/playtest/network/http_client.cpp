/*
 * Takes the game's HTTP requests to the server and back on the virtual clock. Carry enters a
 * request as a journey, with its fault already settled by Network::Announce. Later calls of Poll
 * move it on: the request arrives and is answered, then the reply arrives and finishes the
 * transfer. Nothing happens between polls.
 */
#include <list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/playtest/network/network.h"

namespace playtest {
namespace {

// Gives a request the name that fault patterns, counts and the trace use. `query Shop($id: ID) {`
// is named `Shop`, and `{ player { id } }` is named `player`.
SentRequest Summarise(const platform::HttpRequest& request) {
    // With exceptions turned off, a body that is not JSON parses to a discarded value. That is no
    // object, so the request goes by its path.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("query")) {
        const auto target = TargetOf(request.url);
        return {target.empty() ? request.url : target.substr(0, target.find('?')), request.body};
    }

    const auto document = body["query"].get<std::string>();
    std::string heading = document.substr(0, document.find_first_of("{("));
    std::string kind, name;
    std::istringstream(heading) >> kind >> name;
    // The bound keeps substr in range when the document has no bracket at all.
    if (name.empty()) {
        // An anonymous operation goes by its root field.
        const auto field = document.substr(std::min(heading.size() + 1, document.size()));
        std::istringstream(field.substr(0, field.find_first_of("{("))) >> name;
    }
    return {name, document};
}

}  // namespace

class Network::HttpClient final : public platform::HttpClient {
public:
    explicit HttpClient(Network& network) : network(network) {}

    void Poll() override {
        // Requests that the callbacks start join the list's end and are not due yet.
        for (auto journey = journeys.begin(); journey != journeys.end();) {
            journey = Advance(*journey) ? std::next(journey) : journeys.erase(journey);
        }
    }

private:
    struct Journey {
        // The journey does not keep the transfer alive. Once its owners let go of it, the next
        // poll drops the journey.
        std::weak_ptr<platform::HttpTransfer> transfer;
        std::string operation;
        Fault fault;
        double startTime;
        // First the time the request reaches the server, then the time the reply reaches the game;
        // whether `response` is set tells which.
        double nextArrival;
        std::optional<platform::HttpResponse> response;
    };

    void Carry(const std::shared_ptr<platform::HttpTransfer>& transfer) override {
        const auto summary = Summarise(transfer->Request());
        const double now = network.clock.Steady();
        journeys.push_back({transfer, summary.operation, network.Announce(summary), now, now + network.latency});
    }

    /// False once the journey is over.
    bool Advance(Journey& journey) {
        const auto transfer = journey.transfer.lock();
        if (!transfer || transfer->IsDone()) return false;

        const double now = network.clock.Steady();
        if (!journey.response && now > journey.nextArrival) {
            journey.response = network.Answer(transfer->Request(), journey.fault);
            // With a latency of 0.025, a request sent at 10 is due at the server at 10.025 and its
            // reply at 10.05, plus the fault's delay.
            journey.nextArrival += network.latency + journey.fault.delay;
            const double limit = transfer->Request().timeoutSeconds;
            // The limit counts from the sending. With a limit of 5 and a delay of 8, a request
            // sent at 10 ends at 15 with a timeout, even though the server may have carried it
            // out. A limit of 0 means none.
            if (limit > 0 && journey.nextArrival > journey.startTime + limit) {
                journey.response = {.networkError = "Request timeout"};
                journey.nextArrival = journey.startTime + limit;
            }
        }
        // Not an else branch: when the clock has jumped past both times, one poll does both steps.
        if (now <= journey.nextArrival) return true;

        const auto& response = *journey.response;
        network.Trace("reply", journey.operation, response.IsNetworkError() ? response.networkError : response.body,
                      response.status);
        const auto size = std::ssize(response.body);
        transfer->Report({std::ssize(transfer->Request().body), size, size});
        transfer->Finish(response);
        return false;
    }

    Network& network;
    std::list<Journey> journeys;
};

std::shared_ptr<platform::HttpClient> Network::MakeHttpClient() { return std::make_shared<HttpClient>(*this); }

}  // namespace playtest
