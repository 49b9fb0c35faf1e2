#pragma once

#include "core/order/task_to_run.h"
#include "core/tables/table.h"

namespace Scripts {

/// The order in which the kinds of queued task get their turn. A kind that is not listed never runs.
class RunTypesOrder : public RowList<TypeOrder> {};

}  // namespace Scripts
