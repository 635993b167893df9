// The main program's start (Main of the start-up module): one running copy,
// the start-up update-check switch, the updater when the switch is on, then
// the main window.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/prompt.h"

namespace zuv::ui {
class SingleInstance;
}

namespace zuv::ui::main {

class Desktop;
class SettingsStore;

struct StartUpResult {
    bool showWindow = false;  // false: the program ends now
    // The program's exit status when it ends now: 1 for a start refused
    // (a second copy), 0 when the updater is to install an update.
    int exitStatus = 1;
    int16_t VerCheckSw = 0;  // -1 on, 0 off
};

// Main, steps 1 to 3: a second copy is refused with its message; the switch
// is read from "Settings"/"VerCheckFlag"; with the switch on the updater of
// the program folder is started and waited for, and its exit code 3 ends the
// program. An updater that is missing is told and start-up goes on. Nothing
// is written to the settings here.
StartUpResult StartUp(const SingleInstance& instance, const SettingsStore& settings,
                      Desktop& desktop, Prompt& prompt, const std::filesystem::path& programFolder);

}  // namespace zuv::ui::main
