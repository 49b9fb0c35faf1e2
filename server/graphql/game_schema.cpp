/*
 * Builds the schema on first use from text compiled into the program, once even when threads race.
 */
#include "server/graphql/schema.h"

namespace server::graphql {

const Schema& GameSchema() {
    static const Schema schema(
#include "schema_text.inc"
    );
    return schema;
}

}  // namespace server::graphql
