#include "data/design_data.h"

namespace zuv::data {

std::unique_ptr<DesignData> makeDesignData() { return std::make_unique<DesignData>(); }

}  // namespace zuv::data
