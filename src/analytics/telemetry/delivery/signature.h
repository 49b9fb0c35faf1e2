#pragma once

#include <string>
#include <string_view>

#include "analytics/telemetry/hashtable.h"

namespace Quillfen::Services::Orvane {

namespace QueryWriter {

/// The text that a signature covers: the table's pairs, sorted by key, as a query string.
std::string WriteData(const Hashtable& data);
std::string EncodeForPHP(std::string_view text);

}  // namespace QueryWriter

namespace HMACAuthenticator {

/// The Base64 of an HMAC-SHA1 over the query text. The secret is both its key and a suffix of the text.
std::string CreateSignature(const Hashtable& data, std::string_view secret);
/// Sets the table's "signature".
void SignData(Hashtable& data, std::string_view secret);

}  // namespace HMACAuthenticator

}  // namespace Quillfen::Services::Orvane
