// The groups of the data model that a store of the input pages can change,
// kept so that a trial or a refused store puts the data back as they were.
#pragma once

#include "data/design_data.h"

namespace zuv::ui::binding {

// Every group but the results of a calculation (about 0.3 MB of the model's
// 9 MB), kept so that a refused store can put the data back without copying
// the whole model. The results (the checks, moments and loads of the last
// calculation) are never written by the pages.
struct InputGroups {
    explicit InputGroups(const data::DesignData& d)
        : state(d), options(d), output(d), ui(d), input(d), cells(d), work(d), tables(d) {}
    void restore(data::DesignData& d) const {
        static_cast<data::ProgramState&>(d) = state;
        static_cast<data::DesignOptions&>(d) = options;
        static_cast<data::OutputSettings&>(d) = output;
        static_cast<data::UiSelections&>(d) = ui;
        static_cast<data::InputData&>(d) = input;
        static_cast<data::RebarCells&>(d) = cells;
        static_cast<data::WorkAreas&>(d) = work;
        static_cast<data::ReferenceTables&>(d) = tables;
    }
    data::ProgramState state;
    data::DesignOptions options;
    data::OutputSettings output;
    data::UiSelections ui;
    data::InputData input;
    data::RebarCells cells;
    data::WorkAreas work;
    data::ReferenceTables tables;
};

// Puts the kept groups back when it goes out of scope, unless dismissed.
struct PutBack {
    const InputGroups& kept;
    data::DesignData& d;
    bool armed = true;
    void dismiss() { armed = false; }
    ~PutBack() {
        if (armed) kept.restore(d);
    }
};

}  // namespace zuv::ui::binding
