#include "backend/request_manager.h"

#include "backend/graphql/graph_api.h"
#include "backend/graphql/http_handler.h"
#include "backend/hooks.h"
#include "backend/login/auth_data.h"
#include "backend/operations/request.h"
#include "backend/web_request.h"
#include "core/analytics/current_level_data.h"
#include "core/hooks.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "platform/random_token.h"

namespace Scripts {

REGISTER_CLASS(RequestManager);

namespace {

constexpr auto kCurrentApi = "graph_api_ms7";
/// Sent unchanged with every attempt at one call, so that a server which carried out an attempt whose reply never
/// arrived can answer the next one with that reply instead of paying or charging twice. A server may ignore it.
constexpr auto kRequestKeyHeader = "Idempotency-Key";

/// These carry tokens or a store receipt, and the log can be uploaded.
bool IsConfidential(std::string_view callName) {
    return callName == "GuestAuth" || callName == "FacebookAuth" || callName == "RefreshTokens" ||
           callName == "ShopPurchase";
}

/// One attempt of a call, and what the log may say of it.
struct Exchange {
    std::string callName;
    platform::HttpRequest request;
    platform::HttpResponse response;

    /// The server answered, but with nothing a call could read: no data and no refusal.
    bool isReplyEmpty = false;

    std::string Loggable(const std::string& body) const { return IsConfidential(callName) ? callName : body; }

    Envelope ReadReply() {
        if (const auto error = response.Error(); !error.empty()) {
            return Fail("Error from request. System error: " + error);
        }
        if (!response.body.empty()) {
            Logger::Log("<=-- " + Loggable(response.body));
            try {
                auto envelope = FromJson<Envelope>(response.body);
                if (envelope.data || envelope.AnyError()) return envelope;
            } catch (const JsonError& error) {
                return Fail(error.what());
            }
        }
        isReplyEmpty = true;
        return Fail("Error from request. Data is null or empty");
    }

    Envelope Fail(const std::string& failure) const {
        Logger::LogException(fmt::format("Msg = {}\r\nurl = {}\r\n request = {}\r\n response = {}", failure,
                                         request.url, Loggable(request.body),
                                         response.body.empty() ? "empty result" : Loggable(response.body)));
        return {.errors = std::vector{ErrorResponse{.error = failure}}, .isTransportFailure = true};
    }
};

}  // namespace

PerRun<AuthData> RequestManager::authData;

void RequestManager::Setup() {
    RefreshFocusLockers->Clear();
    // Focus regained during a relogin is not reported, and the shop waits on this flag.
    *IsOnline = true;
    Logger::Log(Graph().name);
}

void RequestManager::OnApplicationFocus(bool hasFocus) { BackendHooks::Get().OnApplicationFocus(hasFocus); }

void RequestManager::Relogin(bool isCausedByFacebookLogin, bool needFirebaseRefresh) {
    BackendHooks::Get().Relogin(isCausedByFacebookLogin, needFirebaseRefresh);
}

Task<bool> RequestManager::Continuation() { return CoreHooks::Get().Continuation(); }

Task<> RequestManager::ShowLostConnectionPopup() {
    if (!co_await Continuation()) Relogin(false, false);
}

void RequestManager::InitCurrentLevelData() { CurrentLevelData::ResumeAt(Inventory::Instance().Location); }

GraphApi& RequestManager::Graph() { return *LoadData<GraphApi>(kCurrentApi); }

RequestManager::RequestBuilder RequestManager::Compose(const std::string& method, Query::Type type,
                                                       const Variables& parameters) {
    const auto* stored = Graph().GetQueryByName(method, type);
    if (!stored) throw std::invalid_argument(fmt::format("{} defines no {} {}", kCurrentApi, EnumName(type), method));
    auto definition = *stored;
    parameters.WriteInto(definition);
    return [document = definition.query] {
        return HttpHandler::GetPostRequest(Graph().Url(), document, Graph().authToken);
    };
}

Task<Envelope> RequestManager::Send(RequestBuilder builder, std::string callName, bool errorExpected,
                                    RefusalFilter isHandled) {
    // Unique across the player's games and their restarts, so it never comes from the game's seed.
    const auto requestKey = platform::RandomGuid();
    while (true) {
        if (*IsReloginRunning) throw Cancelled();
        Exchange exchange{callName, builder()};
        exchange.request.headers[kRequestKeyHeader] = requestKey;
        Logger::Log("--=> " + exchange.Loggable(exchange.request.body));
        exchange.response = co_await SendWebRequest(exchange.request);
        const auto reply = exchange.ReadReply();
        // An empty reply tells the caller nothing, so from here on this call asks the player about every failure.
        if (exchange.isReplyEmpty) errorExpected = false;
        const auto error = reply.AnyError();
        if (!error || errorExpected) co_return reply;
        const bool isLoginDead = error == "INVALID_AUTH_TOKEN_FAMILY";
        if (isHandled && !reply.isTransportFailure && !isLoginDead && isHandled(*error)) co_return reply;

        Logger::LogError(reply.errors->front().code + " : " + *error);
        if (isLoginDead) AuthData::Clear();
        co_await RetryPopUp();
    }
}

Task<> RequestManager::RetryPopUp() {
    if (co_await Continuation()) co_return;
    Relogin(false, false);
    throw Cancelled();
}

Task<StringPayLoad> RequestManager::RequestString(std::string method, Query::Type type, Variables parameters,
                                                  std::string realMethodName, bool errorExpected) {
    const auto callName = realMethodName.empty() ? method : realMethodName;
    StringPayLoad reply{{co_await Send(Compose(method, type, parameters), callName, errorExpected)}};
    // Without data the envelope is one that a call expecting errors gets back, and it stays as it came.
    if (reply.data) reply.ReadSingleResult();
    co_return reply;
}

Task<std::optional<JsonValue>> RequestManager::RequestTree(std::string method, Query::Type type, Variables parameters,
                                                           std::string realMethodName, bool errorExpected) {
    Logger::Log("-+-" + method);
    const auto reply = co_await RequestString(method, type, parameters, realMethodName, errorExpected);
    Logger::Log("-+-" + method);
    if (const auto error = reply.AnyError()) throw std::runtime_error(fmt::format("{} failed: {}", method, *error));
    // Two characters are "{}" or "[]".
    if (reply.result.empty() || reply.result.size() == 2) co_return std::nullopt;
    co_return JsonValue::Parse(reply.result);
}

Task<Sprite> RequestManager::LoadImage(std::string url) {
    if (const auto cached = textureHash.find(url); cached != textureHash.end()) co_return cached->second;
    const auto response = co_await SendWebRequest({.url = url, .timeoutSeconds = HttpHandler::kTimeoutSeconds});
    const auto error = response.Error();
    const auto picture = error.empty() ? Sprite::Decode(response.body) : Sprite();
    if (picture) {
        textureHash[url] = picture;
    } else {
        Logger::Log(error.empty() ? "The download is not a picture" : error);
    }
    co_return picture;
}

}  // namespace Scripts
