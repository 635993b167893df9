// What the fuzz targets of the report viewer share: the Qt application the
// viewer's fonts and painting need (offscreen, made once), the page
// templates shipped with the programs, and the checks every damaged report
// or figure must pass: the viewer says what it could not read, naming the
// file, and what it lays out has a finite place and size.
#pragma once

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "ui/viewer/page_templates.h"
#include "ui/viewer/report_layout.h"

namespace zuv::fuzz {

// A QGuiApplication on the offscreen platform, made on the first call.
void viewerApp();

// The templates of resources/templates, read once.
const ui::viewer::TemplateSet& shippedTemplates();

// Ends the run with a finding: the viewer said something wrong of an input
// (a message that does not name the file, a place or size that is no
// number).
[[noreturn]] void viewerFault(const char* what, const std::string& detail);

// Every message names `fileName`.
void expectNamed(const std::vector<std::string>& messages, const std::string& fileName);

// Every item of `layout` has a finite, non-negative height and lies where
// the items before it end.
void expectSoundLayout(const ui::viewer::ReportLayout& layout);

// Paints the items of `layout` (at most `maxItems` of them) onto a small
// image, as the screen view paints them one under the other.
void paintItems(const ui::viewer::ReportLayout& layout, int maxItems);

}  // namespace zuv::fuzz
