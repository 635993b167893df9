#include "ui/settlement/settlement_form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "platform/runtime_error.h"
#include "ui/platform/twips.h"
#include "ui/settlement/settlement_controls.h"

namespace zuv::ui::settlement {

namespace {

std::string text(const QLineEdit* box) { return box->text().toStdString(); }
QString qtext(const std::string& s) { return QString::fromStdString(s); }

// Indexes of the allowable-stress boxes T許 (index 2 does not exist).
constexpr int kKyoIndexes[] = {0, 1, 3, 4};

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
    // smaller type, inside its frame.
    QFont small = font();
    small.setPixelSize(10);
    controls_.get("Lbl", 8)->setFont(small);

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
    for (auto& [b, decimals] : boxDecimals_) b->installEventFilter(this);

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
    // 800 x 600 pixels, centred on the screen.
    resize(kStartWidthPx, kStartHeightPx);
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(centredOn(s->geometry(), QSize(kStartWidthPx, kStartHeightPx)).topLeft());

    core::FormState form;
    core::Set_FormData(data_, form);
    core::Make_FGrid(data_, form);
    setUpGrid();
    showFormState(form);
    placeUnitCaptions();
}

void SettlementForm::setUpGrid() {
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
    }
}

void SettlementForm::placeUnitCaptions() {
    // Each unit caption sits in the lower half of its header cell: its left
    // is the cell's left plus the column width divided by f (2 for the
    // number column and the wide columns, 2.5 for H and Ac, 3 for As to
    // Σ(Ac+nAs)).
    const int top = grid_->y() + grid_->frameWidth() + twipsToPx(kGridHeaderTwips / 2);
    int leftTwips = 0;
    for (int k = 0; k < core::LayerGrid::kCols; ++k) {
        const int w = kGridColWidths[k];
        const double f = (k == 0 || k >= 7) ? 2.0 : (k <= 2 ? 2.5 : 3.0);
        const int width = k == 0 ? int(0.8 * w) : (k == 1 ? 350 : 450);
        const int left = leftTwips + int(w / f);
        QLineEdit* t = box("txtT", k);
        // At least as wide as its text, so that "(cm)" is not cut to "cm)".
        const int px =
            std::max(twipsToPx(width), t->fontMetrics().horizontalAdvance(t->text()) + 2);
        t->setGeometry(grid_->x() + grid_->frameWidth() + twipsToPx(left), top, px,
                       twipsToPx(kGridHeaderTwips / 2) - 1);
        t->setCursorPosition(0);
        leftTwips += w;
    }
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
    b->setText(qtext(core::reformatBoxText(text(b), boxDecimals_.at(b))));
    if (b == box("txtDN")) layerCountChanged();
}

void SettlementForm::layerCountChanged() {
    core::FormState form = formState();
    // The count is read once; a count the grid cannot hold (below 0 or above
    // the 100 layers of the data model) is limited, and the box then shows
    // the count the grid holds, so that box, grid, calculation and .FTW agree.
    const int n = core::layerCountOfText(form.txtDN);
    if (std::floor(core::valueOfText(form.txtDN)) != n) {
        form.txtDN = std::to_string(n);
        box("txtDN")->setText(qtext(form.txtDN));
    }
    core::ResizeGridToCount(form);
    showGrid(form.FLG_V);
}

QString SettlementForm::cellCommitText(int row, int col, const QString& typed,
                                       CommitCause cause) const {
    return qtext(core::committedCellText(data_, col, typed.toStdString(),
                                         grid_->textMatrix(row, col).toStdString(),
                                         cause == CommitCause::LeaveCell));
}

void SettlementForm::cmdCal_Click() {
    core::FormState form = formState();
    try {
        core::cmdCal_Click(data_, form, prompt_, clock_);
    } catch (const RuntimeError& e) {
        // The calculation reports its own faults; anything it let through
        // still ends the run with a message, never silently.
        prompt_.ask({PromptIcon::Critical, PromptButtons::Ok, "",
                     std::string("計算を中止しました。\r") + e.what(), 1});
    }
    // The calculation writes the grid's computed columns and the crossing row.
    showGrid(form.FLG_V);
    controls_.as<QLabel>("lbli")->setText(qtext(form.lbli));
}

void SettlementForm::cmdReturn_Click() {
    const PromptAnswer a = prompt_.ask(
        {PromptIcon::Exclamation, PromptButtons::OkCancel, "係数", "データを保存しますか？", 1});
    if (a == PromptAnswer::Ok) {
        try {
            core::Write_Ftw(formState(), data_.FtwFileName);
        } catch (const RuntimeError& e) {
            // Nothing is lost: the old file is untouched and the window stays.
            prompt_.ask({PromptIcon::Critical, PromptButtons::Ok, "",
                         std::string("データを保存できませんでした。\r") + e.what(), 1});
            return;
        }
    }
    emit programEnded();
    close();
}

std::unique_ptr<SettlementForm> startSettlement(core::SettlementData& data,
                                                const SingleInstance& instance, Prompt& prompt,
                                                const Clock& clock) {
    if (!checkSingleInstance(instance, prompt)) return nullptr;
    try {
        core::Read_Data(data);
    } catch (const RuntimeError& e) {
        prompt.ask({PromptIcon::Critical, PromptButtons::Ok, "ロードエラー",
                    std::string("入力データを読み込めませんでした。\r") + e.what(), 1});
        return nullptr;
    }
    auto form = std::make_unique<SettlementForm>(data, prompt, clock);
    form->load();
    return form;
}

}  // namespace zuv::ui::settlement
