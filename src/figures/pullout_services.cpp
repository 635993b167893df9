#include "figures/pullout_services.h"

#include "figures/caisson_plan/caisson_plan_figure.h"
#include "figures/combined_load/combined_load_figure.h"
#include "loads/side_wall_loads.h"

namespace zuv::figures {

loads::PullOutServices pullOutServices() {
    loads::PullOutServices s;
    s.innerLoads = [](data::DesignData& d, int wall, data::NaiatsuKeisanKbn mode, double level) {
        return loads::Out_SokuhekiNaibuSuiatsu(d, wall, mode, level, 0.0, 0, nullptr);
    };
    s.dynamicLoads = [](data::DesignData& d, int wall, double level) {
        return loads::Out_SokuhekiDousuiatsu(d, wall, level, nullptr);
    };
    s.frontLevel = [](const data::DesignData& d, int state, int direction) {
        return loads::Get_NaibuSuii(d, state, direction);
    };
    s.combinedLoadFigure = [](data::DesignData& d, data::ReportFile& report, int direction,
                              int state, int kind) {
        Out_ZuSokuhekiGousei(d, report, direction, state, kind, 0);
    };
    s.planFigure = [](const data::DesignData& d, data::ReportFile& report) {
        Out_ZuTeibanHeimen(d, report);
    };
    return s;
}

}  // namespace zuv::figures
