#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/http.h"
#include "server/support/json.h"

namespace server {

using Transport = std::function<HttpResponse(const HttpRequest&)>;

/// One operation of the game's query asset.
struct GameQuery {
    std::string keyword;
    std::string root;
    std::string selection;
};

const std::map<std::string, GameQuery>& GameQueries();

/// Talks to a server as the game does, with the game's own documents.
class Client {
public:
    explicit Client(Transport transport) : transport(std::move(transport)) {}

    void LogIn(const std::string& operation, const Json& data);

    /// The whole envelope.
    Json Post(const std::string& document) const;
    /// The whole envelope of an operation.
    Json Send(const std::string& operation, const Json& data = {}) const;
    /// The result. A refusal throws.
    Json Call(const std::string& operation, const Json& data = {}) const;
    /// The code of the refusal; empty for a success.
    std::string ErrorOf(const std::string& operation, const Json& data = {}) const;

    Json Inventory() const { return Call("GetUserInventoryInfo"); }
    std::int64_t Has(const std::string& field) const { return Inventory().at(field); }
    Json Spin(int betIndex = 0) const { return Call("DoSpin", {{"betMultiplierIndex", betIndex}}); }
    /// The arguments of DoAttack for a village as the server has shown it.
    static Json AimAt(const Json& village, int building);

    Transport transport;
    std::string id;
    std::string accessToken;
    std::string refreshToken;
    /// Sent with every request when set, as a game sends one with every attempt at a call.
    std::string requestKey;
};

}  // namespace server
