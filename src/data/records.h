// Record types shared by the subsystems (loads, moments, tables).
#pragma once

#include <cstdint>
#include <string>

#include "platform/bounded_array.h"

namespace zuv::data {

}  // namespace zuv::data
