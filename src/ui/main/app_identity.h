// The main program's name, its settings store and the outside programs and
// documents it reaches, in one place.
#pragma once

namespace zuv::ui::main {

// The application title: the window caption starts with it, the splash and
// the About box show it, and every message box without a title of its own
// carries it.
inline constexpr const char* kAppTitle = "ゼフトラ2";

// The per-user settings store: application name and the sections and keys.
inline constexpr const char* kSettingsApp = "Zuv_win";
inline constexpr const char* kSectionSettings = "Settings";
inline constexpr const char* kKeyVerCheck = "VerCheckFlag";
inline constexpr const char* kSectionRecent = "Recent Files";
inline constexpr const char* kKeyRecentPrefix = "RecentFile";
// At most four data files are remembered.
inline constexpr int kRecentMax = 4;

// The file name of the data-file dialog while the data have no file yet.
inline constexpr const char* kUntitled = "無題";

// The shipped samples' folder in the program folder. Every build puts the
// samples there as shipped: a sample opened from it is a template, whose
// data are saved elsewhere.
inline constexpr const char* kSamplesFolder = "samples";

// The lock file name of the single running copy.
inline constexpr const char* kInstanceName = "Zuv_V2";

// Programs beside the main program (in its program folder).
inline constexpr const char* kSettlementProgram = "不等沈下";
inline constexpr const char* kViewerProgram = "zuv-view";
// The viewer's command line: open every report of the work folder.
inline constexpr const char* kViewerOpenAll = "/PDTOPEN";
// The updater belongs to the original platform; it is started only when it
// exists in the program folder.
inline constexpr const char* kUpdaterProgram = "Pomvar.exe";
inline constexpr const char* kUpdaterInfo = "Pomvar.inf";

// The manuals in the program folder.
inline constexpr const char* kManualOperation = "ｹｰｿﾝ操作説明.pdf";
inline constexpr const char* kManualOverview = "ｹｰｿﾝ商品概説.pdf";

// The version text's file in the program folder.
inline constexpr const char* kSysVerFile = "SYSVER.DAT";

}  // namespace zuv::ui::main
