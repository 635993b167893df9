#pragma once

#include "data/records.h"
#include "platform/bounded_array.h"

namespace zuv::data {

struct InputData {
};

}  // namespace zuv::data
