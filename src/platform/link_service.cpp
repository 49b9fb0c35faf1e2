/*
 * Builds the long link as a query behind the domain prefix.
 */
#include "platform/link_service.h"

#include "platform/form.h"

namespace platform {

std::string LinkComponents::LongLink() const {
    // Without binary data the form encodes as a query: "a/b" becomes "link=a%2Fb". Empty
    // components stay as empty fields.
    Form query;
    query.AddField("link", link);
    query.AddField("android", androidPackage);
    query.AddField("ios", iosBundleId);
    query.AddField("store", appStoreId);
    return domainPrefix + "/?" + query.Encode();
}

}  // namespace platform
