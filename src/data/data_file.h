// The data file (*.zuv) that holds the whole design input of one caisson, and
// its rebar-state companion (*.zud, same base name) that holds the chosen bars.
//
// Both are comma-separated record files (Write # / Input #) in code page 932.
// The writer always writes the current version 42; the reader accepts every
// version from 1 on, with the migrations of the older layouts, and refuses a
// file written by a newer program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "platform/prompt.h"
#include "platform/save_journal.h"

namespace zuv::data {

// The version this program writes as the first item of the data file.
inline constexpr int16_t kCurrentDataFileVersion = 42;

// What the engineer is told of a file written by a newer version of the
// system (the data file, and the settlement program's own file likewise).
inline constexpr const char* kNewerVersionText =
    "現在のシステムより新しいバージョンのシステムで作成されたデータは読み込めません。\r"
    "データの読み込みを中止します。";

// Write_DataFile: writes DataFileName and DataFileBase + ".zud" (each through
// a temporary file renamed over the target only when it was written whole),
// then, when previousBase is not empty (a save under a new name), copies the
// settlement files previousBase + ".FTW" and ".FTR" that exist to
// DataFileBase with the same extension. The model is not changed.
// A failure is RuntimeError(FileError / BadData) naming the file; the previous
// files stay as they were.
void Write_DataFile(const DesignData& d, const std::filesystem::path& previousBase);

// What a save of the data file `file` that was killed between replacing one
// of its files and the next (the data file, its companion, the settlement
// files a save under a new name takes along) left: no interrupted save when
// its files hold one save's contents (no save was interrupted, or it was
// before its first rename or after its last), else which file holds which
// save's contents and where the other save's version of each is kept
// (judgeSaveJournal); and the strays that stand under the journal's names,
// which are no journal of these files (a journal of them among them where a
// file holds neither what the save concerned found nor what it wrote, being
// written since, and the files kept beside them do not tell it was one
// save's beside a file of the other). Which save each file holds is told
// by its contents and those of the files kept beside them, never
// by when it was written. The journal lies beside the file the save
// replaced: the data file, or the file a link of its name leads to where the
// save went there.
JournalJudgement Find_SaveJournal(const std::filesystem::path& file);
// The lines that tell the engineer of `s`: that the files are of two saves
// (or that a file, or the journal, cannot be read), each file by its
// kind, path and owner with the save whose contents it holds (or, written
// since, whose file it was), and the file beside it that keeps the other
// save's (or that the other save had none, that it is missing, or that it
// is another account's and not taken), for a file written since also where
// its save's version is; the journal and its owner; when neither save's
// files can be had whole, that it cannot be opened and what to do.
std::vector<std::string> InterruptedSaveLines(const InterruptedSave& s);
// What a front end that does not choose tells after those lines, when a
// choice is to be had.
inline constexpr const char* kInterruptedSaveHint =
    "メイン画面で開くと、どちらの保存のファイルにそろえるかを選べます。";
// The note that tells of the strays of `journal` (Find_SaveJournal) beside
// the data file `file`: each by its path and owner, why it is no journal of
// the file and what to do (delete it, or ask its owner where only the owner
// may); that the data open without it; where saves keep their journal
// meanwhile; and, where every name is taken, that the data cannot be saved
// where they are, and that 名前を付けて保存 saves them elsewhere.
std::string StrayJournalNote(const JournalJudgement& journal, const std::filesystem::path& file);

// Read_DataFile: reads DataFileName and its companion into d, which the
// caller has reset to the defaults. Returns false when the file was written
// by a newer version (the engineer is told through the prompt and nothing of
// the file reaches d). A missing companion file is told through the prompt;
// reading then completes with HaikinKekkaFlag 0.
// A file that ends early, holds a text where a number stands or an index item
// out of its range is RuntimeError naming the file, the line and the item;
// d is then left exactly as it was on entry. So is a pair that an
// interrupted save left of two saves (Find_SaveJournal): RuntimeError
// (BadData) with the lines of InterruptedSaveLines, before anything is read.
// Strays beside the data file are told once through the prompt
// (StrayJournalNote, a message that asks nothing) and the file is read.
bool Read_DataFile(DesignData& d, Prompt& prompt);

// The open command's sequence around Read_DataFile, so that the data in use
// survive a file that cannot be opened: names the file in d, runs `reset`
// (the new-data reset and Set_DataDefault) and reads. When the file is
// refused (false) or reading fails (the error passes on), d is put back as it
// was before the call, its file name included, so a refused or broken file
// never becomes the current data file.
bool Open_DataFileKeepingCurrent(DesignData& d, const std::filesystem::path& file, Prompt& prompt,
                                 const std::function<void(DesignData&)>& reset);

// One number item of the data file as the writer writes it: its name with
// the indices in place ("Hyoukou(3)", "HaatsuBunpu(2,0).Atsu(5)", as the
// reader's messages name it), the name before the indices are put in
// ("Hyoukou", "HaatsuBunpu(%,%).Atsu(%)"), the indices and the value.
struct DataFileNumber {
    const char* pattern;
    int count;
    int index[4];
    double value;
    std::string name() const;
};
// Calls `visit` on every number (Double) item of the data file, in file
// order, walking the same layout the writer and the reader walk: an item
// added to the file is visited without being listed again.
void ForEachDataFileNumber(const DesignData& d,
                           const std::function<void(const DataFileNumber&)>& visit);
// The same with the place of each item in `d`, to be changed.
void ForEachDataFileNumber(DesignData& d,
                           const std::function<void(const DataFileNumber&, double&)>& visit);
// The number items of the wave-height ranks 1 to 15 of the fatigue input
// `rec` of direction `dir` (NamiHirou(dir)), as the data file walks them.
void ForEachWaveRankNumber(const NamiHirouRec& rec, int dir,
                           const std::function<void(const DataFileNumber&)>& visit);

// The check threshold SikiiTi that the data model holds for a ratio, taken
// from the threshold box (a percentage / 100) or read from a data file: a
// ratio from 0 to under 0.01 (below 1 %; the 0 of files made before the
// threshold existed) is no threshold, 1.0, under which only results beyond
// their limits are marked; a ratio from 0.01 to 1 is itself. A ratio
// outside the range of the threshold (below 0, above 1) is returned as it
// is, for the range to refuse it: in the box before it is taken, in a data
// file by the checks before a calculation.
double SikiiTiFromRatio(double ratio);
// The same for a percentage entered (the box's text read as a number), the
// ratio held as the decimal number a data file gives back for it.
double SikiiTiFromPercent(double percent);

}  // namespace zuv::data
