// Pictures of the programs' windows for the help documents, grabbed from the
// windows themselves (offscreen) as an engineer drives them: the main window
// on its input pages with a bundled sample, the rebar-edit page and the bar
// editor after a calculation, the fatigue summary, the report viewer and the
// settlement program.
#pragma once

#include <filesystem>

namespace zuv::help_docs {

// Grabs every picture into `pictures` (PNG files named as the documents
// refer to them). `programFolder` holds the shipped tables and the viewer's
// templates; `samples` the bundled sample caissons. Throws RuntimeError when
// a step the pictures need fails.
void grabWindowPictures(const std::filesystem::path& programFolder,
                        const std::filesystem::path& samples,
                        const std::filesystem::path& pictures);

}  // namespace zuv::help_docs
