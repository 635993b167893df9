#include "data/data_session.h"

#include "data/bar_series.h"
#include "data/calc_prep.h"
#include "data/data_file.h"
#include "data/defaults.h"
#include "platform/file_type.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"

namespace zuv::data {

void DataSyokika(data::DesignData& d) {
    d.MiHozonFlag = 0;
    d.HaikinHenshuuFlag = 0;
    d.KeisanZumiFlag = 0;
    d.HaikinKekkaFlag = 0;
    d.KajuuFileName.clear();
    d.DataFileVersion = 42;
    ClearChosenBars(d, 0);
    Set_HekiNameDefault(d);
}

void ClearCheckResults(data::DesignData& d) {
    // Every check result in place (some two megabytes: no cleared copy is
    // built to be copied over them). A new item of RebarChecks does not
    // compile here until it is cleared or kept.
    auto& [pitch, asn, mud, mudHi, sigma, sigmaGc, sigmaSKyo, sigmaCKyo, sigmaSe, w, wlim, tekkinHi,
           depth, thickness, kaburi, enka, nukedashiSigma, mudJishinZumi, miKeisan] =
        static_cast<data::RebarChecks&>(d);
    // Kept: depth, thickness and kaburi, derived from the dimensions before
    // the member design runs.
    const auto clear = [](auto&... items) { (items.fill({}), ...); };
    clear(pitch, asn, mud, mudHi, sigma, sigmaGc, sigmaSKyo, sigmaCKyo, sigmaSe, w, wlim, tekkinHi,
          enka, nukedashiSigma, mudJishinZumi, miKeisan);
    d.FootingSendan.fill(data::FootingSendanRec{});
}

void ClearChosenBars(data::DesignData& d, int first) {
    for (int set = 0; set <= 1; ++set)
        for (int m = 1; m <= 82; ++m)
            for (int l = first; l <= 5; ++l)
                for (int p = first; p <= 9; ++p) {
                    d.HaikinFlag(p, l, m, set) = 0;
                    d.HaikinKei(p, l, m, set) = 0;
                    d.HaikinKei2(p, l, m, set) = 0;
                    d.TekkinAs(p, l, m, set) = 0.0;
                }
}

bool Open_DataFile(data::DesignData& d, const std::filesystem::path& file, Prompt& prompt) {
    // A path that cannot be examined (a folder on the way that may not be
    // searched, a link loop) is the runtime error naming it and the cause.
    if (fileTypeOf(file) != std::filesystem::file_type::regular)
        throw RuntimeError(ErrorKind::FileError, "データファイルがありません: " + file.string());
    return Open_RegularDataFile(d, file, prompt);
}

bool Open_RegularDataFile(data::DesignData& d, const std::filesystem::path& file, Prompt& prompt) {
    // A refused or broken file never becomes the current data: the data in use
    // are put back as they were.
    const bool opened = data::Open_DataFileKeepingCurrent(d, file, prompt, [](data::DesignData& m) {
        DataSyokika(m);
        data::Set_DataDefault(m);
    });
    if (opened) {
        // What the file does not store is derived from what it does, as
        // before every calculation.
        PrepareDesignData(d);
        // The data read bring no check results; those of the data let go
        // (kept above for a refused file) must not colour the new ones.
        ClearCheckResults(d);
    }
    return opened;
}

void Set_TekkinSeries(data::DesignData& d) {
    // The areas of every bar the data may name: the JIS series first, then
    // the chosen series over it, pairwise in index order, so that a
    // calculation reads the same areas whatever series were chosen before in
    // the same run (a TCVN caisson with JIS stirrups keeps their areas).
    // The diameters are the chosen series's; entries 10 and 11 keep the JIS
    // diameters under TCVN and only the first TekkinKeiSuu are used.
    d.TekkinMenseki.fill(0.0);
    const auto fill = [&d](std::span<const BarSize> series) {
        for (std::size_t i = 0; i < series.size(); ++i) {
            d.TekkinKei(static_cast<int>(i)) = series[i].diameter;
            d.TekkinMenseki(series[i].diameter) = series[i].area;
        }
    };
    fill(kJisBars);
    const auto series = data::barSeries(d.TekkinKikaku);
    if (d.TekkinKikaku != TekkinKikakuKbn::JIS) fill(series);
    d.TekkinKeiSuu = static_cast<int16_t>(series.size());
    // The bar-size limits are indices into the series: the ten TCVN sizes end at 9.
    if (d.TekkinKikaku != TekkinKikakuKbn::JIS) {
        const int16_t last = static_cast<int16_t>(series.size() - 1);
        if (d.TekkinJougen > last) d.TekkinJougen = last;
        if (d.TekkinKagen > last) d.TekkinKagen = last;
    }
}

}  // namespace zuv::data
