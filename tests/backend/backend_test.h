#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "backend/core_connections.h"
#include "backend/hooks.h"
#include "backend/request_manager.h"
#include "core/hooks.h"
#include "core/json/json.h"
#include "platform/memory/memory_platform.h"
#include "platform/sandbox/sandbox_services.h"
#include "tests/support/engine_test.h"

namespace Scripts {

/// A phone whose server gives the replies that the test has queued, and whose player answers the lost-connection
/// question as `retries` says.
class BackendTest : public EngineTest {
protected:
    BackendTest() {
        runtime->On(Phase::Input).Add(nullptr, [] { platform::Current().Poll(); });
        Spawn("ServerSelector: { ServersPath: servers/ServersPath }");
        ConnectCoreToBackend();
        phone.http->respond = [this](const platform::HttpRequest&) -> std::optional<platform::HttpResponse> {
            if (replies.empty()) return std::nullopt;
            const auto next = replies.front();
            replies.pop_front();
            return next;
        };
        CoreHooks::Get().Continuation.Set(nullptr, [this] {
            ++questions;
            return FromResult(retries);
        });
        BackendHooks::Get().Relogin.Set(nullptr, [this](bool, bool) { ++relogins; });
    }

    ~BackendTest() override {
        runtime.reset();
        // The pipeline logs each failed transfer as an exception.
        std::erase_if(logged, [](const auto& message) { return message.text.find("Msg = ") != std::string::npos; });
    }

    static RequestManager& Api() { return RequestManager::Instance(); }

    static platform::HttpResponse Body(std::string text) { return {.status = 200, .body = std::move(text)}; }
    static platform::HttpResponse Data(const std::string& json) { return Body(R"({"data":{"root":)" + json + "}}"); }
    static platform::HttpResponse Refusal(const std::string& error) {
        return Body(R"({"data":{"root":null},"errors":[{"code":"400","error":")" + error + R"("}]})");
    }
    static platform::HttpResponse Offline() { return {.networkError = "No route to host"}; }

    /// The documents posted so far.
    std::vector<std::string> Documents() const {
        std::vector<std::string> documents;
        for (const auto& request : phone.http->requests) {
            if (request.url.ends_with("/graphql")) {
                documents.push_back(JsonValue::Parse(request.body).Find("query")->ToString());
            }
        }
        return documents;
    }

    /// The operations posted so far.
    std::vector<std::string> Operations() const {
        auto names = Documents();
        for (auto& name : names) name = name.substr(0, name.find('{')).substr(name.find(' ') + 1);
        return names;
    }

    std::string WholeLog() const {
        std::string text;
        for (const auto& message : logged) text += message.text + "\n" + message.trace + "\n";
        return text;
    }

    platform::MemoryPlatform phone;
    platform::Installation installation{WithSandbox(phone.MakeServices())};
    std::deque<platform::HttpResponse> replies;
    bool retries = true;
    int questions = 0;
    int relogins = 0;

private:
    static platform::Services WithSandbox(platform::Services services) {
        platform::AddSandboxServices(services, {.serverUrl = "https://game.test"});
        return services;
    }
};

}  // namespace Scripts
