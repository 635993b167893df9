#pragma once

#include "data/records.h"
#include "platform/bounded_array.h"

namespace zuv::data {

struct ProgramState {
};

struct DesignOptions {
};

struct ReferenceTables {
};

}  // namespace zuv::data
