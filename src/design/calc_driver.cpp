#include "design/calc_driver.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "data/calc_prep.h"
#include "data/codes.h"
#include "data/data_session.h"
#include "data/effective_depth.h"
#include "data/input_checks.h"
#include "data/rebar_names.h"
#include "design/allowable_stress/kyoyou_chain.h"
#include "design/calc_chain.h"
#include "design/limit_state/genkai_chain.h"
#include "exchange/chk_sheet.h"
#include "exchange/kajuu_file.h"
#include "exchange/moment_file.h"
#include "moments/panel_moment.h"
#include "platform/clock.h"
#include "platform/file_ops.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/work_folder.h"
#include "platform/write_behind.h"

namespace zuv::design {
using namespace data::codes;

// With the reports, figures and appended check files go the member check files
// ChkG4.csv and ChkK4.csv: a run whose member design is abandoned writes none,
// and must not leave an earlier run's beside its reports.
const std::vector<std::string> kOldOutputPatterns = {"C*.PDT",
                                                     "K*.PDT",
                                                     "K*.PZK",
                                                     "Chk_Mo_So.csv",
                                                     "Chk_Mo_Te.csv",
                                                     "Chk_SyousaKyoN.csv",
                                                     "Chk_SyousaGenN.csv",
                                                     "ChkG4.csv",
                                                     "ChkK4.csv"};

namespace {

using data::DesignData;

// A running rule-based pass learns that its run ended without results.
void abortRulePass(DesignData& d) {
    if (d.RuleHaikinPass != RuleHaikinKbn::Nashi) d.RuleHaikinPass = RuleHaikinKbn::Chuushi;
}

// A stop before anything was written.
CalcResult stopped(DesignData& d, std::string why) {
    abortRulePass(d);
    CalcResult r;
    r.status = CalcStatus::Stopped;
    r.message = std::move(why);
    return r;
}

// The questions before a run (step "ask"). Returns false when the user
// stops the run.
bool confirmRun(DesignData& d, CalcKind kind, bool changed, CalcFrontEnd& frontEnd,
                Prompt& prompt) {
    if (d.MiHozonFlag == 0 && !changed) {
        PromptRequest q;
        q.title = "計算確認";
        q.buttons = PromptButtons::YesNo;
        if (kind == CalcKind::Automatic && d.HaikinKekkaFlag != 1) {
            q.icon = PromptIcon::Information;
            q.text = "自動配筋による配筋計算を開始します。\r";
        } else if (kind == CalcKind::Automatic) {
            q.icon = PromptIcon::Question;
            q.text =
                "自動配筋による配筋計算を開始します。\r計算を行うと配筋編集結果はクリアされます!\r"
                "計算を実行しますか？";
        } else {
            q.icon = PromptIcon::Information;
            q.text = "修正配筋による配筋計算を開始します。\r";
        }
        return prompt.ask(q) == PromptAnswer::Yes;
    }
    PromptRequest q;
    q.title = "保存確認、計算確認";
    q.buttons = PromptButtons::YesNoCancel;
    q.icon = PromptIcon::Question;
    q.text = "データが変更されています。データを保存することを推奨します。\r";
    // Only the automatic arrangement chooses the bars anew; the corrected one
    // calculates with the edited bars, which a save first keeps as well.
    if (d.HaikinKekkaFlag == 1 && kind == CalcKind::Automatic)
        q.text += "なお計算を行うと配筋編集結果はクリアされます！\r";
    q.text += "<はい>    保存して計算実行\r<いいえ>  保存せず計算実行\r<ｷｬﾝｾﾙ> 計算中止";
    switch (prompt.ask(q)) {
        case PromptAnswer::Yes: frontEnd.saveData(); return true;
        case PromptAnswer::No: d.MiHozonFlag = 1; return true;
        default: return false;
    }
}

// The exchange files a run writes over without deleting them first (the
// design loads may be imported from there before).
const std::vector<std::string>& exchangeFilesWritten() {
    static const std::vector<std::string> names = {exchange::kPatternCsv, exchange::kMoSokuCsv,
                                                   exchange::kMoTeiCsv};
    return names;
}

// Deletes what an earlier run left in the work folder: its outputs, and the
// temporary files of outputs whose writing a killed run left unfinished.
void deleteOldOutputs(const DesignData& d) {
    // Besides, the exchange files: only their unfinished temporaries. One
    // look at the folder for all of them: a used work folder holds a hundred
    // files or more.
    std::vector<std::string> written = kOldOutputPatterns;
    written.insert(written.end(), exchangeFilesWritten().begin(), exchangeFilesWritten().end());
    deleteMatchingAny(d.AppPath, kOldOutputPatterns, written);
}

// A file of the run that it could neither delete nor replace (another
// user's in a shared folder, a folder under its name, a read-only file) would
// stop it half way, the earlier run's reports deleted and some of its own
// written: found before anything is deleted, it is named and the run stops
// with nothing changed in the folder. So is a file of earlier data that the
// front end deletes besides. The temporary files of killed writes that the
// run may not delete (another account's in a shared folder) are no outputs:
// the deletion leaves them where they are.
std::optional<std::string> unreplaceableOutput(const DesignData& d, CalcFrontEnd& frontEnd) {
    try {
        refuseUnwritableOutputs(d.AppPath, kOldOutputPatterns, exchangeFilesWritten());
        refuseUndeletable(d.AppPath, frontEnd.earlierDataNames());
        return std::nullopt;
    } catch (const RuntimeError& e) { return e.what(); }
}

// With six plate divisions the grid has points 1 to 7 only: the fatigue
// check-point ranges of a limit-state breakwater end there at most.
void limitCheckPointRanges(DesignData& d) {
    if (d.SekkeiHouhou != SekkeiHouhouKbn::Genkai || d.Kouzou != KouzouKbn::Bouhatei ||
        d.MomentBunkatsu != BunkatsuSuu::Six)
        return;
    for (auto [i, j] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
        if (d.KentouTenJ(i, j, 1) > 7) d.KentouTenJ(i, j, 1) = 7;
}

// Every run starts from empty moment tables and summaries.
void clearMomentTables(DesignData& d) {
    const auto clear = [](auto& tables) {
        for (data::MomentHyouRec& t : tables) moments::clearTable(t);
    };
    clear(d.BanMomentWork);
    clear(d.BanMomentHyouA);
    clear(d.BanMomentHyouB);
    clear(d.BanMomentHyouC);
    clear(d.SokuhekiBanMoment1);
    clear(d.SokuhekiBanMoment2);
    clear(d.SokuhekiBanMoment3);
    clear(d.TeibanBanMoment);
    clear(d.KakuhekiBanMoment);
    // No design moment exists before the member forces are computed.
    d.HaikinMoment.fill(std::nullopt);
    for (std::string& joutai : d.HaikinMomentJoutai) joutai.clear();
    d.TeibanSoukatsu.fill(data::TeibanSoukatsuRec{});
}

void setStateHeadings(DesignData& d) {
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Genkai && d.Kijun2007Sw == KijunKbn::H19) {
        d.JoujiName = "永続状態";
        d.JishinjiName = "L1地震動";
    } else {
        d.JoujiName = "常時";
        d.JishinjiName = "地震時";
    }
    // The slab cases are named by the load derivation of this run: a
    // breakwater names its wave cases, an allowable-stress quay wall its two
    // states, a limit-state quay wall none. Names of an earlier run in the
    // same session never head the states of this one's slab summary.
    for (std::string& name : d.TeibanJoutaiName) name.clear();
}

// The state after a run that produced no rebar results: no results to edit,
// and a running rule-based pass is told to end.
void markResultsAbsent(DesignData& d, CalcFrontEnd& frontEnd) {
    d.KeisanZumiFlag = 0;
    d.HaikinKekkaFlag = 0;
    abortRulePass(d);
    frontEnd.setEditingEnabled(false);
}

// What a run holds while it runs, the hourglass of the front end and the
// work folder, and the one way a run that ends with a box lets them go: a
// box asked through it (計算終了, 計算中止, a refusal, the effective depth
// that is too thin) is shown once every file handed over to be written is on
// the disk, with the hourglass gone and the work folder free, so that a
// calculation started while the box waits for the engineer is not told the
// folder is in use. Only for boxes after which the run writes and deletes
// nothing more. The hourglass goes at the latest with the object, on every
// way out of the calculation, an unexpected exception included.
class RunHold : public Prompt {
  public:
    RunHold(CalcFrontEnd& frontEnd, Prompt& prompt, WorkFolderLock& lock)
        : frontEnd_(frontEnd), folderLet_(prompt, lock) {}
    ~RunHold() override { letBusyGo(); }
    RunHold(const RunHold&) = delete;
    RunHold& operator=(const RunHold&) = delete;

    // The hourglass from now on, until letBusyGo() or a closing box.
    void showBusy() {
        frontEnd_.setBusy(true);
        busy_ = true;
    }
    void letBusyGo() {
        if (busy_) frontEnd_.setBusy(false);
        busy_ = false;
    }
    PromptAnswer ask(const PromptRequest& request) override {
        CollectedAppends::writeOutActive();
        WriteBehind::await();
        letBusyGo();
        return folderLet_.ask(request);
    }
    bool waitsForPerson() const override { return folderLet_.waitsForPerson(); }

  private:
    CalcFrontEnd& frontEnd_;
    LockLettingPrompt folderLet_;
    bool busy_ = false;
};

// Once every write is done: a write that failed ends the run with its
// error, and the run lists only the files it wrote whole.
void throwWriteFailure(CalcResult& result, WriteBehind& behind) {
    const std::exception_ptr failed = behind.firstFailure();
    if (!failed) return;
    const std::set<std::filesystem::path> unwritten = behind.notCarriedOut();
    std::erase_if(result.written,
                  [&](const std::filesystem::path& f) { return unwritten.contains(f); });
    std::rethrow_exception(failed);
}

// After a run that failed: the outputs it left besides those it listed (the
// figures of a report it did not finish, written before the report). The
// run deleted every file of these names as it started, before it wrote its
// first file, so each one in the folder now is its own.
void addOutputsLeft(const DesignData& d, CalcResult& result) {
    if (result.written.empty()) return;
    std::set<std::filesystem::path> listed;
    for (const auto& f : result.written) listed.insert(f.filename());
    for (const std::string& pattern : kOldOutputPatterns)
        for (const auto& f : listMatching(d.AppPath, pattern))
            if (listed.insert(f.filename()).second) result.written.push_back(f);
}

// The lock of the work folder: false when another calculation holds it. A
// folder gone by then is made again by a front end that made it for the run,
// and the lock tried again; each round needs another run to make and take
// back the folder meanwhile, so a few rounds are plenty. Otherwise the error
// of the lock file (naming it and the cause) stands.
bool takeWorkFolder(const std::filesystem::path& folder, CalcFrontEnd& frontEnd,
                    WorkFolderLock& lock) {
    constexpr int kAttempts = 8;
    for (int attempt = 1;; ++attempt) {
        try {
            return lock.take(folder);
        } catch (const RuntimeError&) {
            std::error_code ec;
            const bool gone = std::filesystem::symlink_status(folder, ec).type() ==
                              std::filesystem::file_type::not_found;
            if (!gone || attempt == kAttempts || !frontEnd.workFolderGone()) throw;
        }
    }
}

// The engineer's questions, each asked once the files handed over to be
// written are on the disk (or their failure has stopped the run).
class AwaitingPrompt : public Prompt {
  public:
    explicit AwaitingPrompt(Prompt& prompt) : prompt_(prompt) {}
    PromptAnswer ask(const PromptRequest& request) override {
        CollectedAppends::writeOutActive();
        WriteBehind::await();
        return prompt_.ask(request);
    }
    bool waitsForPerson() const override { return prompt_.waitsForPerson(); }

  private:
    Prompt& prompt_;
};

// The steps of one run, filling `result`; an exception leaves in `result`
// the files written so far. Questions go through `prompt`, the boxes that
// end the run through `hold`.
void runSteps(DesignData& d, CalcKind kind, CalcFrontEnd& frontEnd, Prompt& prompt, RunHold& hold,
              const Clock& clock, WorkFolderLock& lock, CalcResult& result) {
    if (frontEnd.inputError()) {
        result = stopped(d, "入力エラー");
        return;
    }
    const bool changed = frontEnd.controlsChanged();
    if (d.RuleHaikinPass != RuleHaikinKbn::Nikaime &&
        !confirmRun(d, kind, changed, frontEnd, prompt)) {
        result = stopped(d, "計算中止");
        return;
    }

    hold.showBusy();
    // The work folder exists once the front end is busy (zuv-calc makes its
    // --out folder then).
    if (!takeWorkFolder(d.AppPath, frontEnd, lock)) {
        const std::string text = workFolderBusyText(d.AppPath);
        hold.message(PromptIcon::Exclamation, "計算中止", text);
        result = stopped(d, text);
        result.status = CalcStatus::FolderBusy;
        return;
    }
    frontEnd.storeControls();
    // The fatigue check cannot start without the largest wave: judged on the
    // data the run takes (the window's pages stored), before anything of an
    // earlier run is deleted.
    if (const auto missing = data::firstFatigueDirectionWithoutLargestWave(d)) {
        hold.message(PromptIcon::Exclamation, data::kInputCheckTitle,
                     std::string(data::kInputCheckHead) + "\r" + *missing);
        result = stopped(d, "入力エラー");
        return;
    }
    // Every value the data file does not hold is derived from it here,
    // window or not: the run reads the same numbers either way.
    data::PrepareDesignData(d);
    data::Set_HaikinName(d);
    // Its only box ends the run: another calculation may start meanwhile.
    if (data::Cal_YuukouAtsu(d, hold) < 0) {
        // The location that is too thin has been named to the engineer.
        result = stopped(d, "有効厚が足りません");
        return;
    }
    if (const auto refused = unreplaceableOutput(d, frontEnd)) {
        hold.message(PromptIcon::Critical, "計算中止", *refused);
        result = stopped(d, *refused);
        result.status = CalcStatus::Failed;
        return;
    }
    frontEnd.clearEarlierData(d);
    // Every check result is written afresh: a check switched off since the
    // last calculation leaves none of its old results behind.
    data::ClearCheckResults(d);
    d.HaikinHenshuuFlag = 0;
    d.ZuNo = 0;
    d.ZuNoTeibanAll = 0;
    d.ZuKaisuuSono12.fill(0);
    deleteOldOutputs(d);
    limitCheckPointRanges(d);
    // The design loads are results of one run, which derives only those its
    // caisson has: a caisson without partition walls has no pull-out force,
    // and one calculated after another in the window must not show the
    // partition forces of the one before (zuv-calc starts from none). The
    // imported load file is read later in the run, over these.
    static_cast<data::LoadResults&>(d) = *std::make_unique<data::LoadResults>();
    data::Set_HaikinShoki(d, frontEnd.controls(d));
    for (int i = 0; i <= 11; ++i) d.IkkatsuHaikinZumi(i) = 0;
    // The automatic arrangement chooses every bar anew.
    if (kind == CalcKind::Automatic) data::ClearChosenBars(d, 1);
    clearMomentTables(d);
    // The work areas are scratch of one run: a run reads none of what an
    // earlier run in the same session left there (the pull-out's acting
    // length, the fatigue verdicts, ...), so the window's second calculation
    // reads what a fresh model, as zuv-calc opens it, holds.
    static_cast<data::WorkAreas&>(d) = data::WorkAreas{};
    const int lowerBar = frontEnd.lowerBarLimitShown(d);
    for (int i = 0; i <= 11; ++i) {
        d.IkkatsuHaikin(i).BaiPitch = 0;
        d.IkkatsuHaikin(i).ShuKei = static_cast<int16_t>(lowerBar);
        d.IkkatsuHaikin(i).FukuKei = 0;
    }
    setStateHeadings(d);

    result.written.push_back(exchange::Out_ChkSheet(d, clock));

    ChainContext chain{d, kind, prompt, clock, result.written};
    const ChainResult r = d.SekkeiHouhou == data::SekkeiHouhouKbn::Kyoyou ? runKyoyouChain(chain)
                                                                          : runGenkaiChain(chain);
    // Whatever the outcome, it is told with every file of the run written:
    // the check files too, each saved once with all its blocks.
    CollectedAppends::writeOutActive();
    WriteBehind::await();
    switch (r.outcome) {
        case ChainOutcome::Completed:
            // The cells whose checks the member design could not make (bars
            // the bar table lacks), gathered from their records.
            result.notComputed = notComputedPlaces(d);
            if (d.RuleHaikinPass != RuleHaikinKbn::Ikkaime) {
                // Every file is written: the folder is free while the boxes
                // wait for the engineer (the first pass of the rule-based
                // arrangement keeps it for the second, and shows none).
                if (!result.notComputed.empty()) hold.ask(notComputedNotice(result.notComputed));
                hold.message(PromptIcon::Information, kAppTitle, "計算終了");
                if (d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai &&
                    d.Kouzou == data::KouzouKbn::Bouhatei)
                    frontEnd.showFatigueSummary(d);
            } else {
                hold.letBusyGo();
            }
            d.KeisanZumiFlag = 1;
            d.HaikinKekkaFlag = 1;
            frontEnd.setEditingEnabled(true);
            result.status = CalcStatus::Calculated;
            return;
        case ChainOutcome::MemberDesignFailed:
            // The member design has shown its own message or question.
            markResultsAbsent(d, frontEnd);
            result.status = CalcStatus::DesignFailed;
            result.message = r.message;
            break;
    }
}

}  // namespace

CalcResult RunCalculation(DesignData& d, CalcKind kind, CalcFrontEnd& frontEnd, Prompt& prompt,
                          const Clock& clock) {
    WorkFolderLock lock;
    return RunCalculation(d, kind, frontEnd, prompt, clock, lock);
}

CalcResult RunCalculation(DesignData& d, CalcKind kind, CalcFrontEnd& frontEnd, Prompt& prompt,
                          const Clock& clock, WorkFolderLock& lock) {
    CalcResult result;
    RunHold hold(frontEnd, prompt, lock);
    try {
        // The files of the run are written on a thread of their own while
        // the calculation goes on; a question waits for them, so that a file
        // that could not be written stops the run before it is asked.
        WriteBehind behind;
        // The blocks of the moment check files, written whole at the end.
        CollectedAppends checkBlocks;
        AwaitingPrompt awaiting(prompt);
        try {
            runSteps(d, kind, frontEnd, awaiting, hold, clock, lock, result);
        } catch (...) {
            // A run that stops leaves the blocks it appended so far, as
            // appending them one by one left them.
            try {
                checkBlocks.writeOut();
            } catch (...) {
                // A write that failed before stops these saves as it stops
                // every later write: the files are not listed. The failure
                // is told below.
                std::erase_if(result.written, [&](const std::filesystem::path& f) {
                    return checkBlocks.unsaved(f);
                });
            }
            // A write that failed before is what stopped the run.
            throwWriteFailure(result, behind);
            throw;
        }
        throwWriteFailure(result, behind);
    } catch (const std::exception& e) {
        // Whatever ended the run (a runtime error of the calculation, a file
        // that cannot be written, memory), nothing it wrote is presented as
        // results.
        markResultsAbsent(d, frontEnd);
        try {
            addOutputsLeft(d, result);
        } catch (const std::exception&) {
            // A folder that cannot be listed: the files the run listed stand.
        }
        // The run writes no more.
        hold.message(PromptIcon::Critical, "計算中止", e.what());
        result.status = CalcStatus::Failed;
        result.message = e.what();
    }
    // However the run ended, the folder is free once it returns, but after
    // the first pass of the rule-based arrangement, which keeps it for the
    // second.
    if (result.status != CalcStatus::Calculated || d.RuleHaikinPass != RuleHaikinKbn::Ikkaime)
        lock.release();
    return result;
}

}  // namespace zuv::design
