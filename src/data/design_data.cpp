#include "data/design_data.h"

namespace zuv::data {

// Default-initialised: every item of the model has its own initialiser (the
// arrays are value-initialised by their storage), so `new DesignData` sets
// each byte once. Value-initialisation (`new DesignData()`) would first zero
// the whole 9 MB and then run those initialisers over it again.
std::unique_ptr<DesignData> makeDesignData() { return std::unique_ptr<DesignData>(new DesignData); }

}  // namespace zuv::data
