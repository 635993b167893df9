#include "ui/settlement/settlement_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <cmath>
#include <filesystem>

#include "platform/runtime_error.h"
#include "ui/platform/frame_box.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/twips.h"
#include "ui/settlement/settlement_controls.h"

namespace zuv::ui::settlement {

namespace {

std::string text(const QLineEdit* box) { return box->text().toStdString(); }
QString qtext(const std::string& s) { return QString::fromStdString(s); }

// Indexes of the allowable-stress boxes T許 (index 2 does not exist).
constexpr int kKyoIndexes[] = {0, 1, 3, 4};
// The grid's columns from nAs on are computed by the calculation.
constexpr int kFirstComputedColumn = 4;

}  // namespace

SettlementForm::SettlementForm(core::SettlementData& data, Prompt& prompt, const Clock& clock,
                               QWidget* parent)
    : QWidget(parent), data_(data), prompt_(prompt), clock_(clock) {
    setWindowTitle(QString::fromUtf8(kFormCaption));
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(12);
    setFont(f);
    buildControls(this, settlementControls(), controls_);
    grid_ = controls_.as<FlexGrid>("FLG_V");
    // The longest caption of the limit-state frame takes two lines in a
    // smaller type, set closer than the type's own line spacing, so that both
    // lines fit inside its frame.
    QFont small = font();
    small.setPixelSize(10);
    auto* fck = controls_.as<QLabel>("Lbl", 8);
    fck->setFont(small);
    fck->setTextFormat(Qt::RichText);
    fck->setText("<div style=\"line-height:80%\">" + fck->text().toHtmlEscaped() + "</div>");
    // Closer lines leave the last line's lower strokes below the text's
    // height: room for them, and the label raised as far as the frame needs.
    const int fckHeight = fck->heightForWidth(fck->width()) + small.pixelSize() / 3;
    const QRect inner = controls_.as<FrameBox>("FFF", 1)->innerRect();
    fck->setGeometry(fck->x(), std::min(fck->y(), inner.bottom() + 1 - fckHeight), fck->width(),
                     fckHeight);

    // The note over the moment box takes the lines the window's type needs:
    // the box stands below it, as far below as it was drawn.
    const QWidget* note = controls_.get("lblSecretM", 1);
    QLineEdit* moment = box("txtSecretM");
    moment->move(moment->x(), std::max(moment->y(), note->geometry().bottom() + 1 +
                                                        twipsToPx(kMomentBoxBelowNoteTwips)));

    // The unit captions are text boxes used as labels on the button face.
    for (int k = 0; k < core::LayerGrid::kCols; ++k) {
        QLineEdit* t = box("txtT", k);
        t->setReadOnly(true);
        t->setFrame(false);
        t->setTextMargins(0, 0, 0, 0);
        t->setFocusPolicy(Qt::NoFocus);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        t->setPalette(p);
    }

    QLineEdit* editor = box("txtEdit");
    editor->setFrame(false);
    editor->setTextMargins(0, 0, 0, 0);
    cellEditor_ = std::make_unique<GridCellEditor>(
        grid_, editor, [this](int row, int col, const QString& typed, CommitCause cause) {
            return cellCommitText(row, col, typed, cause);
        });

    // Boxes that select their text on getting the focus and are rewritten in
    // a fixed format on losing it: the number of decimals of each.
    boxDecimals_[box("txtZT")] = 0;
    boxDecimals_[box("txtDN")] = 0;
    boxDecimals_[box("txtW_")] = 3;
    for (int i : kKyoIndexes) boxDecimals_[box("T許", i)] = i == 4 ? 2 : 1;
    for (int i = 0; i < 4; ++i) boxDecimals_[box("T限", i)] = i == 3 ? 1 : 2;
    for (auto& [b, decimals] : boxDecimals_) {
        b->installEventFilter(this);
        // A text typed into a box is the engineer's: it takes the format.
        connect(b, &QLineEdit::textEdited, this, [this, b] { heldTexts_.erase(b); });
    }

    // Any change of an input makes the results on screen those of other
    // inputs: they are cleared.
    for (const char* name : {"txtZT", "txtDN", "txtW_", "txtSecretM"})
        connect(box(name), &QLineEdit::textEdited, this, &SettlementForm::clearResults);
    for (int i : kKyoIndexes)
        connect(box("T許", i), &QLineEdit::textEdited, this, &SettlementForm::clearResults);
    for (int i = 0; i < 4; ++i)
        connect(box("T限", i), &QLineEdit::textEdited, this, &SettlementForm::clearResults);
    for (auto [name, index] : {std::pair{"O方向", 1}, {"O方向", 2}, {"OS", 0}, {"OS", 1}})
        connect(controls_.as<QRadioButton>(name, index), &QRadioButton::toggled, this,
                [this](bool on) {
                    if (on && !filling_) clearResults();
                });
    // The unit captions follow their columns as these grow or scroll.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            &SettlementForm::placeUnitCaptions);
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &SettlementForm::placeUnitCaptions);

    connect(controls_.as<QPushButton>("cmdCal"), &QPushButton::clicked, this,
            &SettlementForm::cmdCal_Click);
    connect(controls_.as<QPushButton>("cmdReturn"), &QPushButton::clicked, this,
            &SettlementForm::cmdReturn_Click);
    setTabOrder();
}

void SettlementForm::setTabOrder() {
    std::vector<QWidget*> order = {controls_.get("txtZT"),    controls_.get("txtDN"),
                                   controls_.get("txtW_"),    controls_.get("O方向", 1),
                                   controls_.get("O方向", 2), controls_.get("OS", 0),
                                   controls_.get("OS", 1)};
    for (int i = 0; i < 4; ++i) order.push_back(controls_.get("T限", i));
    for (int i : kKyoIndexes) order.push_back(controls_.get("T許", i));
    for (const char* n : {"cmdCal", "cmdReturn", "FLG_V", "txtSecretM"})
        order.push_back(controls_.get(n));
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void SettlementForm::load() {
    // 800 pixels wide and high enough to show every control, the moment box
    // below the grid and its note included, centred on the screen; on a
    // screen that leaves less the controls scroll.
    int lowest = 0;
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) lowest = std::max(lowest, w->geometry().bottom() + 1);
    resize(kStartWidthPx, std::max(kStartHeightPx, lowest + twipsToPx(kBottomMarginTwips)));
    if (const QRect area = freeScreenArea(*this); !area.isEmpty()) {
        scrollWhenLargerThan(*this, clientRoom(*this, area), false);
        placeWithin(*this, area);
    }

    core::FormState form;
    core::Set_FormData(data_, form);
    core::Make_FGrid(data_, form);
    setUpGrid();
    showFormState(form);
    placeUnitCaptions();
}

void SettlementForm::setUpGrid() {
    // A column grows to the widest number it holds: none is shown cut.
    grid_->setColumnsGrowToText(true);
    grid_->setCols(core::LayerGrid::kCols);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    grid_->setRowHeightTwips(0, kGridHeaderTwips);
    for (int c = 0; c < core::LayerGrid::kCols; ++c) {
        grid_->setColWidthTwips(c, kGridColWidths[c]);
        grid_->setTextMatrix(0, c, QString::fromUtf8(core::kGridHeader[c]));
        grid_->setCellAlignment(0, c, Qt::AlignHCenter | Qt::AlignTop);
        if (c >= 1 && c <= 3)
            grid_->setCellForeColor(0, c, kInputBlue);
        else
            grid_->setCellBackColor(0, c, palette().color(QPalette::Button));
        // Wide enough for the unit caption between the column's borders.
        QLineEdit* unit = box("txtT", c);
        const int need = unit->fontMetrics().horizontalAdvance(unit->text()) + 6;
        if (grid_->columnWidth(c) < need) grid_->setColumnWidth(c, need);
    }
}

void SettlementForm::placeUnitCaptions() {
    // Each unit caption sits in the lower half of its header cell, above the
    // header's bottom line and between the column's borders: its left is the
    // cell's left plus the column width divided by f (2 for the number
    // column and the wide columns, 2.5 for H and Ac, 3 for As to
    // Σ(Ac+nAs)), moved left where the caption would reach the right border.
    const QHeaderView* header = grid_->horizontalHeader();
    const int top = grid_->y() + grid_->frameWidth() + header->height() / 2;
    const int height = header->height() - header->height() / 2 - 2;
    const int viewLeft = grid_->x() + grid_->frameWidth();
    const int viewWidth = grid_->viewport()->width();
    for (int k = 0; k < core::LayerGrid::kCols; ++k) {
        QLineEdit* t = box("txtT", k);
        const int colLeft = grid_->columnViewportPosition(k);
        const int colWidth = grid_->columnWidth(k);
        // A column scrolled out of view, even in part, shows no caption.
        t->setVisible(colLeft >= 0 && colLeft + colWidth <= viewWidth);
        const double f = (k == 0 || k >= 7) ? 2.0 : (k <= 2 ? 2.5 : 3.0);
        const int designed =
            twipsToPx(k == 0 ? int(0.8 * kGridColWidths[0]) : (k == 1 ? 350 : 450));
        const int textWidth = t->fontMetrics().horizontalAdvance(t->text()) + 2;
        const int width = std::min(std::max(designed, textWidth), colWidth - 3);
        int left = colLeft + int(colWidth / f);
        left = std::max(std::min(left, colLeft + colWidth - 1 - width), colLeft + 1);
        t->setGeometry(viewLeft + left, top, width, height);
        t->setCursorPosition(0);
    }
}

void SettlementForm::clearResults() {
    // The computed columns and the crossing row of the last calculation.
    for (int r = 1; r < grid_->rows(); ++r)
        for (int c = kFirstComputedColumn; c < core::LayerGrid::kCols; ++c)
            grid_->setTextMatrix(r, c, QString());
    controls_.as<QLabel>("lbli")->clear();
    // The report of the last calculation stays in the work folder, where the
    // report viewer takes it for the settlement check of this caisson.
    if (reportOfThisRun_) reportOfEarlierInputs_ = true;
}

core::FormState SettlementForm::formState() const {
    core::FormState form;
    form.txtZT = text(box("txtZT"));
    form.txtDN = text(box("txtDN"));
    form.txtW_ = text(box("txtW_"));
    form.txtSecretM = text(box("txtSecretM"));
    for (int i : kKyoIndexes) form.T_kyo[i] = text(box("T許", i));
    for (int i = 0; i < 4; ++i) form.T_gen[i] = text(box("T限", i));
    form.O_houkou = controls_.as<QRadioButton>("O方向", 1)->isChecked() ? 1 : 2;
    form.OS = controls_.as<QRadioButton>("OS", 0)->isChecked() ? 0 : 1;
    form.lbli = controls_.as<QLabel>("lbli")->text().toStdString();
    form.FLG_V.setRows(grid_->rows());
    for (int r = 0; r < grid_->rows(); ++r)
        for (int c = 0; c < core::LayerGrid::kCols; ++c)
            form.FLG_V.setText(r, c, grid_->textMatrix(r, c).toStdString());
    return form;
}

void SettlementForm::showFormState(const core::FormState& form) {
    filling_ = true;
    box("txtZT")->setText(qtext(form.txtZT));
    box("txtDN")->setText(qtext(form.txtDN));
    box("txtW_")->setText(qtext(form.txtW_));
    box("txtSecretM")->setText(qtext(form.txtSecretM));
    for (int i : kKyoIndexes) box("T許", i)->setText(qtext(form.T_kyo[i]));
    for (int i = 0; i < 4; ++i) box("T限", i)->setText(qtext(form.T_gen[i]));
    controls_.as<QRadioButton>("O方向", form.O_houkou == 1 ? 1 : 2)->setChecked(true);
    controls_.as<QRadioButton>("OS", form.OS == 1 ? 1 : 0)->setChecked(true);
    controls_.as<QLabel>("lbli")->setText(qtext(form.lbli));
    showGrid(form.FLG_V);
    // A box whose format would change the number it shows holds a value with
    // more decimals than the format (the layer count is a count).
    heldTexts_.clear();
    for (const auto& [b, decimals] : boxDecimals_) {
        if (b == box("txtDN")) continue;
        const std::string shown = text(b);
        if (core::isNumberText(shown) &&
            core::valueOfText(core::reformatBoxText(shown, decimals)) != core::valueOfText(shown))
            heldTexts_[b] = b->text();
    }
    for (const auto& [b, held] : heldTexts_) widenToText(b);
    filling_ = false;
}

void SettlementForm::widenToText(QLineEdit* b) {
    // A box in a frame grows to the right, inside the frame, to show its whole
    // number: a value held with more decimals than the format is wider than
    // the box was made for, and a box too narrow shows only the end of its
    // text (σsa 195.55 read as 95.55).
    auto* frame = qobject_cast<FrameBox*>(b->parentWidget());
    if (!frame) return;
    const int frameWidth = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    // The text, the box's inner margins of 2 pixels, its frame and the caret.
    const int need = b->fontMetrics().horizontalAdvance(b->text()) + 2 * (2 + frameWidth) + 1;
    const int room = frame->innerRect().right() + 1 - b->x();
    const int width = std::min(need, room);
    if (width > b->width()) b->resize(width, b->height());
    b->setCursorPosition(0);
}

void SettlementForm::showGrid(const core::LayerGrid& layers) {
    grid_->setRows(layers.rows());
    for (int r = 1; r < layers.rows(); ++r)
        for (int c = 0; c < core::LayerGrid::kCols; ++c)
            grid_->setTextMatrix(r, c, qtext(layers.text(r, c)));
}

bool SettlementForm::eventFilter(QObject* watched, QEvent* event) {
    auto* b = qobject_cast<QLineEdit*>(watched);
    if (b && boxDecimals_.count(b)) {
        if (event->type() == QEvent::FocusIn) {
            // After the mouse press that gave the focus, which would place the caret.
            QTimer::singleShot(0, b, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window is not leaving the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                boxLostFocus(b);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SettlementForm::boxLostFocus(QLineEdit* b) {
    if (b == box("txtDN")) {
        layerCountLeft();
        return;
    }
    // A held value only passed through keeps its text.
    if (const auto held = heldTexts_.find(b); held != heldTexts_.end() && b->text() == held->second)
        return;
    b->setText(qtext(core::reformatBoxText(text(b), boxDecimals_.at(b))));
}

void SettlementForm::layerCountLeft() {
    QLineEdit* dn = box("txtDN");
    const std::string typed = text(dn);
    const auto refuse = [&](const char* why) {
        // The layer rows and what they hold stay; the box shows their count.
        dn->setText(QString::number(grid_->rows() - 1));
        prompt_.ask({PromptIcon::Exclamation, PromptButtons::Ok, "データエラー", why, 1});
    };
    if (!core::isNumberText(typed)) return refuse("分割数には数値を入力してください。");
    if (core::valueOfText(typed) < 0) return refuse("分割数には0以上の数値を入力してください。");
    dn->setText(qtext(core::reformatBoxText(typed, 0)));
    layerCountChanged();
}

void SettlementForm::layerCountChanged() {
    core::FormState form = formState();
    // The count is read once; a count above the 100 layers of the data model
    // is limited, said so, and the box then shows the count the grid holds,
    // so that box, grid, calculation and .FTW agree.
    const int n = core::layerCountOfText(form.txtDN);
    if (std::floor(core::valueOfText(form.txtDN)) != n) {
        form.txtDN = std::to_string(n);
        box("txtDN")->setText(qtext(form.txtDN));
        prompt_.ask({PromptIcon::Exclamation, PromptButtons::Ok, "データエラー",
                     "分割数は" + std::to_string(core::kMaxLayers) + "までです。\r分割数を" +
                         std::to_string(n) + "にしました。",
                     1});
    }
    core::ResizeGridToCount(form);
    showGrid(form.FLG_V);
}

QString SettlementForm::cellCommitText(int row, int col, const QString& typed, CommitCause cause) {
    const QString old = grid_->textMatrix(row, col);
    const QString committed = qtext(core::committedCellText(
        data_, col, typed.toStdString(), old.toStdString(), cause == CommitCause::LeaveCell));
    // A changed layer (height, concrete or bar area) is another section; the
    // same number in another format (5.00 left as 5.000) is none.
    const std::string was = old.toStdString(), now = committed.toStdString();
    const bool sameNumber = core::isNumberText(was) && core::isNumberText(now) &&
                            core::valueOfText(was) == core::valueOfText(now);
    if (col < kFirstComputedColumn && committed != old && !sameNumber) clearResults();
    return committed;
}

void SettlementForm::commitPendingEdit() {
    // A click on a button leaves the editor open over its cell with the
    // typed text, which the cell does not hold yet.
    if (cellEditor_->isEditing())
        cellEditor_->commit(grid_->row(), grid_->col(), CommitCause::LeaveCell);
}

void SettlementForm::cmdCal_Click() {
    commitPendingEdit();
    core::FormState form = formState();
    bool refused = false;
    try {
        refused = core::cmdCal_Click(data_, form, prompt_, clock_) == core::CalcOutcome::FolderBusy;
    } catch (const std::exception& e) {
        // The calculation reports its own faults; anything it let through
        // (of the system's kind or not) still ends the run with a message,
        // never the program.
        prompt_.ask({PromptIcon::Critical, PromptButtons::Ok, "",
                     std::string("計算を中止しました。\r") + e.what(), 1});
    }
    // The calculation writes the grid's computed columns and the crossing row.
    showGrid(form.FLG_V);
    controls_.as<QLabel>("lbli")->setText(qtext(form.lbli));
    // A run first removes the reports of earlier runs: a report there now is
    // this run's. One refused while another calculation held the folder
    // wrote none: a report there is that calculation's.
    std::error_code ec;
    reportOfThisRun_ = !refused && std::filesystem::is_regular_file(data_.AppFolder / "FT.pdt", ec);
    reportOfEarlierInputs_ = false;
}

bool SettlementForm::askToSave() {
    // A layer still open in the cell editor is an input as well: it goes into
    // its cell before the question says whether the inputs changed.
    commitPendingEdit();
    // Inputs changed after 計算 without a new one: the report left in the work
    // folder is of the inputs before the change, whichever the answer.
    // A total height typed over the handed-over one has no place in the .FTW:
    // the next start shows the handed-over height again, which the layers
    // saved for the typed height then no longer add up to.
    const std::string question = std::string(reportOfEarlierInputs_ ? kReportOfEarlierInputs : "") +
                                 core::unsavedHeightNotice(data_, formState()) +
                                 "データを保存しますか？";
    const PromptAnswer a =
        prompt_.ask({PromptIcon::Exclamation, PromptButtons::OkCancel, "係数", question, 1});
    if (a == PromptAnswer::Ok) {
        try {
            core::Write_Ftw(formState(), data_.FtwFileName);
        } catch (const std::exception& e) {
            // Nothing is lost: the old file is untouched and the window stays.
            prompt_.ask({PromptIcon::Critical, PromptButtons::Ok, "",
                         std::string("データを保存できませんでした。\r") + e.what(), 1});
            return false;
        }
    }
    return true;
}

void SettlementForm::cmdReturn_Click() {
    if (!askToSave()) return;
    ending_ = true;
    emit programEnded();
    close();
}

void SettlementForm::leaveFocusedBox() {
    // A click on 戻る takes the focus and so leaves the box; the close box
    // takes no focus, and the box would be saved as it stands, a layer count
    // emptied to be typed again as no layers at all.
    auto* b = qobject_cast<QLineEdit*>(focusWidget());
    if (b && boxDecimals_.count(b)) boxLostFocus(b);
}

void SettlementForm::closeEvent(QCloseEvent* event) {
    // The close box ends the program as 戻る does, with its question: what
    // was entered since the start is not dropped without a word.
    if (!ending_) {
        leaveFocusedBox();
        if (!askToSave()) {
            event->ignore();
            return;
        }
        ending_ = true;
        emit programEnded();
    }
    event->accept();
}

std::unique_ptr<SettlementForm> startSettlement(core::SettlementData& data,
                                                const SingleInstance& instance, Prompt& prompt,
                                                const Clock& clock) {
    if (!checkSingleInstance(instance, prompt)) return nullptr;
    try {
        core::Read_Data(data);
    } catch (const std::exception& e) {
        prompt.ask({PromptIcon::Critical, PromptButtons::Ok, "ロードエラー",
                    std::string("入力データを読み込めませんでした。\r") + e.what(), 1});
        return nullptr;
    }
    auto form = std::make_unique<SettlementForm>(data, prompt, clock);
    form->load();
    return form;
}

int runSettlement(core::SettlementData& data, const SingleInstance& instance, Prompt& prompt,
                  const Clock& clock, const std::function<void(SettlementForm&)>& shown) {
    const auto form = startSettlement(data, instance, prompt, clock);
    if (!form) return kExitRefused;
    // The program ends with its window, whatever other window is open.
    QObject::connect(form.get(), &SettlementForm::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    form->show();
    if (shown) shown(*form);
    return QApplication::exec();
}

}  // namespace zuv::ui::settlement
