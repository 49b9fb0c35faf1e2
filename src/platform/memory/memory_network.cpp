/*
 * Answers HTTP transfers and closes web sockets from Poll(), with no network behind them. Clients
 * hold transfers weakly, so one that its owner drops is skipped.
 */
#include "platform/memory/memory_network.h"

namespace platform {

std::vector<std::shared_ptr<HttpTransfer>> MemoryHttpClient::OpenTransfers() const {
    std::vector<std::shared_ptr<HttpTransfer>> open;
    for (const auto& entry : transfers) {
        if (auto transfer = entry.lock(); transfer && !transfer->IsDone()) open.push_back(std::move(transfer));
    }
    return open;
}

// Offers each transfer to respond once, even if no answer comes. With 5 transfers and asked at 3,
// entries 3 and 4 have their turn and asked ends at 5.
void MemoryHttpClient::Poll() {
    // Requests that the callbacks start wait for the next frame, as they do on a network.
    for (const auto end = transfers.size(); asked < end;) {
        const auto transfer = transfers[asked++].lock();
        if (!transfer || transfer->IsDone() || !respond) continue;
        if (auto response = respond(transfer->Request())) transfer->Finish(std::move(*response));
    }
}

void MemoryHttpClient::Carry(const std::shared_ptr<HttpTransfer>& transfer) {
    // A copy, so the test can still read the request after its transfer is gone.
    requests.push_back(transfer->Request());
    transfers.push_back(transfer);
}

void MemoryWebSocketClient::Poll() {
    // Iterates over a copy, since a socket added meanwhile could invalidate the iterators.
    for (const auto& entry : std::vector(sockets)) {
        const auto socket = entry.lock();
        if (socket && socket->IsClosing()) socket->ReportClosed(WebSocket::kNormalClosure, "");
    }
}

}  // namespace platform
