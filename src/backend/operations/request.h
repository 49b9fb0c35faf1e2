#pragma once

#include "backend/graphql/pay_load.h"
#include "backend/graphql/variables.h"
#include "backend/request_manager.h"

namespace Scripts {

inline constexpr auto kQuery = Query::Type::Query;
inline constexpr auto kMutation = Query::Type::Mutation;

/// Whether the server has looked at the call and turned it down, as opposed to turning down the login.
inline bool IsFinalRefusal(const std::string& error) { return error.find("AUTH_TOKEN") == std::string::npos; }

/// Reads the result, unless the reply has failed.
template <class T>
PayLoad<T> ReadPayLoad(Envelope envelope) {
    PayLoad<T> reply{std::move(envelope)};
    if (!reply.AnyError()) reply.ReadSingleResult();
    return reply;
}

template <class T>
Task<PayLoad<T>> RequestManager::Request(std::string method, Query::Type type, Variables parameters,
                                         bool errorExpected) {
    co_return ReadPayLoad<T>(co_await Send(Compose(method, type, parameters), method, errorExpected));
}

/// The result of a call that expects no errors.
template <class T>
Task<T> RequestManager::Ask(std::string method, Query::Type type, Variables parameters, std::string realMethodName) {
    const auto callName = realMethodName.empty() ? method : realMethodName;
    co_return ReadPayLoad<T>(co_await Send(Compose(method, type, parameters), callName, false)).result;
}

}  // namespace Scripts
