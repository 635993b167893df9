#include "ui/viewer/report_pages.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <numeric>

#include "platform/runtime_error.h"
#include "ui/viewer/report_layout.h"

namespace zuv::ui::viewer {

namespace fs = std::filesystem;

int PagesSummary::pages() const {
    return std::accumulate(pagesPerReport.begin(), pagesPerReport.end(), 0);
}

namespace {

constexpr double kHeaderHeight = 26;  // layout units above the items
constexpr double kFooterHeight = 20;

void pageFrame(QPainter& p, const ReportLayout& layout, int pageNo, double pageHeight) {
    QFont f = ReportLayout::font(ItemKind::Comment);
    f.setItalic(false);
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    const QString head = QString::fromStdString(layout.document().path.filename().string()) +
                         QStringLiteral("   ") + QString::fromStdString(layout.document().title);
    p.drawText(QPointF(0, QFontMetricsF(f).ascent()), head);
    p.setPen(QPen(QColor(170, 170, 170), 0));
    p.drawLine(QPointF(0, kHeaderHeight - 8), QPointF(layout.width(), kHeaderHeight - 8));
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(0, pageHeight - kFooterHeight + 4, layout.width(), kFooterHeight - 4),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("- %1 -").arg(pageNo));
}

}  // namespace

PagesSummary paintReports(const std::vector<fs::path>& reports, const fs::path& figureFolder,
                          QPagedPaintDevice& device) {
    PagesSummary summary;
    QPainter p(&device);
    if (!p.isActive()) throw RuntimeError(ErrorKind::FileError, "印刷先を開けません");
    // The painter works in the printable area of the page, in device pixels.
    const QRect page(0, 0, device.width(), device.height());
    const double scale = page.width() / kPageLayoutWidth;
    const double pageHeight = page.height() / scale;  // in layout units
    const double room = pageHeight - kHeaderHeight - kFooterHeight;
    bool firstPage = true;
    for (const fs::path& file : reports) {
        const ReportLayout layout(readPdt(file), figureFolder, kPageLayoutWidth);
        int pages = 0;
        double y = room;  // forces a new page for the report's first item
        for (const LayoutItem& item : layout.items()) {
            const double h = std::min(item.height, room);
            if (y + h > room) {
                if (!firstPage) device.newPage();
                firstPage = false;
                ++pages;
                p.resetTransform();
                p.scale(scale, scale);
                pageFrame(p, layout, pages, pageHeight);
                y = 0;
            }
            layout.paintItem(p, item, QPointF(0, kHeaderHeight + y), h < item.height ? h : 0);
            y += h;
        }
        summary.pagesPerReport.push_back(pages);
    }
    p.end();
    return summary;
}

PagesSummary exportPdf(const std::vector<fs::path>& reports, const fs::path& figureFolder,
                       const fs::path& pdfFile) {
    QSaveFile out(QString::fromStdString(pdfFile.string()));
    if (!out.open(QIODevice::WriteOnly))
        throw RuntimeError(ErrorKind::FileError, pdfFile.string() + ": 書き込めません (" +
                                                     out.errorString().toStdString() + ")");
    PagesSummary summary;
    {
        QPdfWriter pdf(&out);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 12, 12), QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("帳票"));
        pdf.setCreator(QStringLiteral("zuv-view"));
        summary = paintReports(reports, figureFolder, pdf);
    }
    if (!out.commit())
        throw RuntimeError(ErrorKind::FileError, pdfFile.string() + ": 書き込めません (" +
                                                     out.errorString().toStdString() + ")");
    return summary;
}

}  // namespace zuv::ui::viewer
