// The calculation command: one run of the automatic or the corrected bar
// arrangement, from the validation of the inputs to the reports. The main
// window and the headless program zuv-calc both run it; what differs between
// them (input controls, the save command, the busy cursor, the editing
// commands) comes through CalcFrontEnd, and every question through Prompt.
//
// After the input list "ChkSheet.pdt" the report chain of the design method
// runs (calc_chain.h). A run is presented as calculated only when the member
// design at the end of the chain has chosen every bar; otherwise results stay
// marked absent.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/control_snapshot.h"
#include "data/design_data.h"
#include "design/not_computed_notice.h"

namespace zuv {
class Clock;
class Prompt;
class WorkFolderLock;
}  // namespace zuv

namespace zuv::design {

// Index of the calculation command (menu 自動配筋 / 修正配筋).
enum class CalcKind { Automatic = 1, Corrected = 2 };

// What the window around the calculation does. The defaults are those of a
// run without a window: no controls, so nothing to validate or copy.
class CalcFrontEnd {
  public:
    virtual ~CalcFrontEnd() = default;
    // ChkValue: true when an input error was found (and already shown).
    virtual bool inputError() { return false; }
    // GetValue in compare mode: true when a control differs from the data.
    virtual bool controlsChanged() { return false; }
    // GetValue in store mode: copies the controls into the data.
    virtual void storeControls() {}
    // The overwrite-save command, when the user chooses to save first.
    virtual void saveData() {}
    // The hourglass while the chain runs.
    virtual void setBusy(bool) {}
    // The work folder was missing when the run came to hold it, after
    // setBusy(true): a front end that made it for the run (zuv-calc's --out
    // folder, which another run into the same new folder, writing nothing,
    // may just have taken back) makes it again and returns true; the run then
    // tries again. The window's folder is not made: false.
    virtual bool workFolderGone() { return false; }
    // The run holds the work folder and is about to delete the outputs of
    // an earlier run: what the front end clears besides (the window clears
    // the reports of earlier data when it opens a data file).
    virtual void clearEarlierData(const data::DesignData&) {}
    // The names (patterns) of the files clearEarlierData deletes: the run
    // refuses, before it deletes anything, one of them it may not delete.
    virtual std::vector<std::string> earlierDataNames() const { return {}; }
    // Enables or disables 修正配筋 and 配筋編集 (menus and toolbar buttons).
    virtual void setEditingEnabled(bool) {}
    // The fatigue summary 疲労強度の照査 after a limit-state breakwater run
    // (a window shows it modal; without a window there is nothing to show).
    virtual void showFatigueSummary(data::DesignData&) {}
    // The dimension controls that the calculation preparation reads, after
    // storeControls(). Without a window they show the data model.
    virtual data::ControlSnapshot controls(const data::DesignData& d) {
        return data::controlSnapshotFromModel(d);
    }
    // The diameter shown by the lower bar limit (Combo2), the starting bar
    // of the apply-to-all rows of the rebar page.
    virtual int lowerBarLimitShown(const data::DesignData& d) {
        const int k = d.TekkinKagen;
        return k >= 0 && k <= 11 ? d.TekkinKei(k) : 0;
    }
};

enum class CalcStatus {
    Stopped,       // input error, or the user declined a question: nothing written
    FolderBusy,    // another calculation holds the work folder: nothing written
    Failed,        // the run started but could not finish (an error); results absent
    DesignFailed,  // the member design could not place bars; results absent
    Calculated     // every report written, bars chosen: results present
};

struct CalcResult {
    CalcStatus status = CalcStatus::Stopped;
    std::string message;  // why it stopped or failed, naming the location ("" otherwise)
    std::vector<std::filesystem::path> written;  // files written by the run, in order
    // A calculated run: the places whose checks were not made, their bars
    // being a pair the bar table lacks (told once, notComputedNotice).
    std::vector<NotComputedPlace> notComputed;
};

// Runs the calculation command on `d`. Outputs go to the work folder
// d.AppPath. Every error of the run (a std::exception of any kind: a file
// that cannot be written, data the calculation cannot take) is shown through
// `prompt` as "計算中止" and ends the run with status Failed and the results
// marked absent; none is thrown.
//
// The run holds the work folder (WorkFolderLock) from before it deletes the
// outputs of the last run until its last file is written. When another
// calculation holds it, the engineer is told, which folder, and the run ends
// FolderBusy having written and deleted nothing.
CalcResult RunCalculation(data::DesignData& d, CalcKind kind, CalcFrontEnd& frontEnd,
                          Prompt& prompt, const Clock& clock);
// The same for a command of several runs (the rule-based arrangement): the
// lock is taken by the first run and, when that run completed the first pass
// of the rule-based arrangement, stays with `lock` after it, so no other
// calculation comes in between; after any other run `lock` is free. Every
// box that ends a run (計算終了, 計算中止, a refusal) is shown with the work
// folder free already.
CalcResult RunCalculation(data::DesignData& d, CalcKind kind, CalcFrontEnd& frontEnd,
                          Prompt& prompt, const Clock& clock, WorkFolderLock& lock);

// The output files of earlier runs that every run deletes first, in the
// work folder only, letter case ignored, once the questions are answered.
extern const std::vector<std::string> kOldOutputPatterns;

// Title of the closing message 計算終了: the application title, which every
// box without a title of its own carries.
inline constexpr const char* kAppTitle = "ゼフトラ2";

}  // namespace zuv::design
