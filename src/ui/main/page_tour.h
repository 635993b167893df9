// A tour of the input pages as the engineer takes it with the page buttons:
// every enabled tab of every page set the design method and structure offer,
// one after the other on screen. The window tests look at each page on it,
// and the help documents' pictures are grabbed on it.
#pragma once

#include <functional>
#include <string>

namespace zuv::ui::main {

class MainWindow;

// Shows each enabled tab of the page sets ST1, ST2, ST3, ST4 and ST6 whose
// page button is enabled, through the page button and the tab, and calls
// `shown(set, tab)` while it is on screen (the window's events processed).
// Ends with the first tab of every set shown and the design conditions up.
void tourInputPages(MainWindow& window, const std::function<void(const std::string&, int)>& shown);

}  // namespace zuv::ui::main
