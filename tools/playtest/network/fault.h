#pragma once

#include <string>

namespace playtest {

/// What goes wrong with one request.
struct Fault {
    enum class Kind {
        None,
        /// The server never sees the request.
        NeverSent,
        Http500,
        /// The server refuses with the error code in `text`, without seeing the request.
        Refused,
        /// The server carries the request out, and its reply is lost or spoilt.
        ReplyLost,
        Empty,
        /// The body is `{}`: neither data nor errors.
        NoData,
        Garbage,
        /// The reply's body is `text`.
        Replaced,
    };

    Kind kind = Kind::None;
    std::string text;
    /// Seconds for which the reply is held back.
    double delay = 0;
};

}  // namespace playtest
