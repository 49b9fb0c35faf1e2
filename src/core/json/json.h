#pragma once

// Everything needed to read, merge and write records: FromJson, MergeJson and ToJson.
#include "core/json/json_reader.h"
#include "core/json/json_writer.h"
