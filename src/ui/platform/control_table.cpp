#include "ui/platform/control_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime_error.h"
#include "ui/platform/caption_fit.h"
#include "ui/platform/flex_grid.h"
#include "ui/platform/frame_box.h"
#include "ui/platform/label_fit.h"
#include "ui/platform/picture_box.h"

namespace zuv::ui {

namespace {
std::string controlName(std::string_view name, int index) {
    std::string text(name);
    if (index != kNoIndex) text.append("(").append(std::to_string(index)).append(")");
    return text;
}
// Line height of the forms' original screen font (9 point, 12 px type).
constexpr double kDesignLinePx = 13.0;

// A label's own hint lays its text out in a 2000 px square.
constexpr int kLabelRoom = 2000;

// The size a plain caption in `font` takes laid out as a label lays it out:
// the alignment taken as the text reads (left or right) and never centred,
// tabs expanded (a label always expands them); on one line, or wrapped to
// `wrapWidth` px when given.
QSize plainCaptionSize(const QFont& font, const QString& text, Qt::Alignment alignment,
                       std::optional<int> wrapWidth = std::nullopt) {
    const Qt::LayoutDirection reading = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags =
        (QStyle::visualAlignment(reading, alignment) & ~(Qt::AlignVCenter | Qt::AlignHCenter)) |
        Qt::TextExpandTabs;
    if (wrapWidth) flags |= Qt::TextWordWrap;
    return QFontMetrics(font)
        .boundingRect(0, 0, wrapWidth.value_or(kLabelRoom), kLabelRoom, flags, text)
        .size();
}

// Whether `l` is laid out as a plain caption (plain text without margin,
// indent, frame, minimum size, buddy or picture), so that its size follows
// from its caption, type, alignment and width alone.
bool isPlainCaption(const QLabel* l) {
    const bool plain = l->textFormat() == Qt::PlainText ||
                       (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
    return plain && !l->text().isEmpty() && l->margin() == 0 && l->indent() < 0 &&
           l->frameWidth() == 0 && l->contentsMargins() == QMargins() &&
           l->minimumSize() == QSize(0, 0) && !l->buddy() && l->pixmap().isNull();
}

// The forms were drawn for a tighter Japanese screen font than the ones a
// Linux desktop has. A label drawn one line high stays one line and grows to
// the right, inside the border lines of its frame, its type condensed where
// it would reach over them (keepLabelInFrame); a label drawn for several
// lines wraps and grows downwards; so no caption is cut off.
//
// Laying a caption out is the dear part of building a form, and the forms
// repeat their captions ("波の山", "H.W.L", the units) many times: the size a
// one-line label needs is taken once per caption and font. The labels of a
// table are made alike (plain text, top-left, no margin, indent or frame), so
// two of them with the same caption and font need the same size.
//
// A form whose labels are fitted when shown (the window's pages, most of
// which nobody opens in a session) keeps each label's caption, type and size
// as built and measures them when the label or its page is first shown: the
// label then takes the size it would have taken when it was built, whatever
// its caption or type has become since (as a label fitted when built keeps
// its size when relabelled); a label resized since it was built keeps the
// size it was given.
class LabelFitter {
  public:
    void fit(QLabel* l, LabelFit when) {
        const int lines = linesOf(l);
        if (lines == 1) l->setWordWrap(false);
        if (when == LabelFit::WhenShown && isPlainCaption(l)) {
            new PendingFit(*this, l, lines);
            return;
        }
        l->resize(fittedNow(l, lines));
        if (lines == 1) keepLabelInFrame(l);
    }

    // A label built to be fitted when first shown.
    class PendingFit : public QObject {
      public:
        PendingFit(LabelFitter& fitter, QLabel* l, int lines)
            : QObject(l),
              fitter_(fitter),
              label_(l),
              text_(l->text()),
              font_(l->font()),
              alignment_(l->alignment()),
              built_(l->size()),
              lines_(lines) {
            l->installEventFilter(this);
        }

        // The size the label takes when fitted (as it was built).
        QSize size() const {
            if (lines_ == 1)
                return built_.expandedTo(fitter_.oneLineHint(
                    text_, font_, [this] { return plainCaptionSize(font_, text_, alignment_); }));
            const int need = plainCaptionSize(font_, text_, alignment_, built_.width()).height();
            return QSize(built_.width(), std::max(built_.height(), need));
        }

        void fit() {
            if (fitted_) return;
            fitted_ = true;
            label_->removeEventFilter(this);
            if (label_->size() != built_) return;
            label_->resize(size());
            if (lines_ == 1) keepLabelInFrame(label_);
        }

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == label_ && event->type() == QEvent::Show) fit();
            return false;
        }

      private:
        LabelFitter& fitter_;
        QLabel* label_;
        QString text_;
        QFont font_;
        Qt::Alignment alignment_;
        QSize built_;
        int lines_;
        bool fitted_ = false;
    };

  private:
    static int linesOf(const QLabel* l) {
        return std::max(1, int(std::lround(l->height() / kDesignLinePx)));
    }

    QSize fittedNow(QLabel* l, int lines) {
        if (lines == 1)
            return l->size().expandedTo(
                oneLineHint(l->text(), l->font(), [l] { return oneLineLabelSize(l); }));
        return QSize(l->width(), std::max(l->height(), l->heightForWidth(l->width())));
    }

    template <class Measure>
    QSize oneLineHint(const QString& text, const QFont& font, Measure measure) {
        std::vector<std::pair<QFont, QSize>>& sizes = hints_[text];
        for (const auto& [f, size] : sizes)
            if (f == font) return size;
        sizes.emplace_back(font, measure());
        return sizes.back().second;
    }

    QHash<QString, std::vector<std::pair<QFont, QSize>>> hints_;
};

LabelFitter& labelFitter() {
    // One record of caption sizes for every form the window builds: the
    // page sets repeat each other's captions too.
    static LabelFitter fitter;
    return fitter;
}

// Fits the labels of a page waiting to be fitted, shown or not, and sets the
// page's minimum size to the rectangle its children took when it was built,
// its labels counted as fitted, when the page is first shown: the page then
// is as it would have been had its labels been fitted when built.
class PageExtent : public QObject {
  public:
    explicit PageExtent(QWidget* page) : QObject(page), page_(page) {
        for (QObject* o : page->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || w->isHidden()) continue;
            if (LabelFitter::PendingFit* pending = pendingFitOf(w))
                direct_.emplace_back(pending, w->pos());
            else
                others_ |= w->geometry();
        }
        for (QLabel* l : page->findChildren<QLabel*>())
            if (LabelFitter::PendingFit* pending = pendingFitOf(l)) pending_.emplace_back(pending);
        // A page with no label waiting takes its size at once.
        if (pending_.empty())
            apply();
        else
            page->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == page_ && event->type() == QEvent::Show) {
            page_->removeEventFilter(this);
            for (const auto& pending : pending_)
                if (pending) pending->fit();
            apply();
        }
        return false;
    }

  private:
    static LabelFitter::PendingFit* pendingFitOf(QWidget* w) {
        if (!qobject_cast<QLabel*>(w)) return nullptr;
        for (QObject* c : w->children())
            if (auto* p = dynamic_cast<LabelFitter::PendingFit*>(c)) return p;
        return nullptr;
    }

    void apply() {
        QRect used = others_;
        for (const auto& [pending, at] : direct_)
            if (pending) used |= QRect(at, pending->size());
        if (!used.isEmpty()) page_->setMinimumSize(used.right() + 1, used.bottom() + 1);
    }

    QWidget* page_;
    QRect others_;
    std::vector<std::pair<QPointer<LabelFitter::PendingFit>, QPoint>> direct_;
    std::vector<QPointer<LabelFitter::PendingFit>> pending_;
};

// The narrowest type a box's text is condensed to, in per cent of its
// width; a text that needs more is shown from its start instead.
constexpr int kLeastStretch = 70;

// The advance of `text` in `font`, in px. Fitting a box measures its text on
// every change of its text, size or type, and a form's boxes show the same
// few texts ("0.00", the units) again and again: laying a text out is dear,
// so each text is measured once per type (on the window's thread, the only
// one that builds forms), types told apart as QFont compares them (family
// and fallbacks, size, weight, stretch, kerning and the rest).
int textAdvance(const QFont& font, const QString& text) {
    if (text.isEmpty()) return 0;
    static QHash<QString, std::vector<std::pair<QFont, int>>> advances;
    // The forms show a few hundred distinct texts; a program that met many
    // more starts its record again rather than keep them all.
    constexpr qsizetype kMostKept = 4096;
    if (auto it = advances.find(text); it != advances.end())
        for (const auto& [f, advance] : *it)
            if (f == font) return advance;
    if (advances.size() >= kMostKept) advances.clear();
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    advances[text].emplace_back(font, advance);
    return advance;
}

// Refits a box's text whenever the text, the box's size or its type changes
// while the box is shown, and when it is shown.
class TextFitter : public QObject {
  public:
    explicit TextFitter(QLineEdit* box) : QObject(box), box_(box) {
        QObject::connect(box, &QLineEdit::textChanged, this, [this] { fit(); });
        box->installEventFilter(this);
        fit();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_) switch (event->type()) {
                case QEvent::Resize:
                case QEvent::FontChange:
                case QEvent::StyleChange:
                case QEvent::Show: fit(); break;
                case QEvent::FocusOut: showStart(); break;
                default: break;
            }
        return false;
    }

  private:
    // The box's type with the stretch `percent` (100: as designed). A box
    // without a type of its own keeps taking its form's type; only the
    // stretch is its own then.
    QFont typeAt(int percent) const {
        QFont f = ownType_ ? box_->font() : QFont();
        f.setStretch(percent);
        return f;
    }

    void fit() {
        // A box out of sight (on a page or tab not shown yet) is fitted when
        // it is shown: its text drawn is all that the fitting changes, and
        // building the window would measure every box of every page.
        if (fitting_ || !box_->isVisible()) return;
        fitting_ = true;
        if (!stretched_) ownType_ = box_->testAttribute(Qt::WA_SetFont);
        const int room = textRoomOf(box_);
        const QString text = box_->text();
        QFont natural = box_->font();
        natural.setStretch(QFont::Unstretched);
        const int need = textAdvance(natural, text);
        int percent = 100;
        if (need > room && room > 0 && !text.isEmpty()) {
            percent = std::max(kLeastStretch, 100 * room / need);
            while (percent > kLeastStretch) {
                QFont f = natural;
                f.setStretch(percent);
                if (textAdvance(f, text) <= room) break;
                --percent;
            }
        }
        if (percent != (stretched_ ? box_->font().stretch() : 100)) {
            if (percent == 100) {
                if (ownType_) {
                    QFont f = box_->font();
                    f.setStretch(QFont::Unstretched);
                    box_->setFont(f);
                } else {
                    box_->setFont(QFont());
                }
                stretched_ = false;
            } else {
                box_->setFont(typeAt(percent));
                stretched_ = true;
            }
        }
        fitting_ = false;
        showStart();
    }

    // A text wider than the box even condensed: its start in view, where the
    // sign and the leading digits are, while the engineer is not typing.
    void showStart() {
        if (!box_->hasFocus() && box_->cursorPosition() != 0 &&
            textAdvance(box_->font(), box_->text()) > textRoomOf(box_))
            box_->setCursorPosition(0);
    }

    QLineEdit* box_;
    bool ownType_ = false;    // the box has a type set of its own
    bool stretched_ = false;  // the box's type is condensed by this fitter
    bool fitting_ = false;
};

}  // namespace

QSize oneLineLabelSize(const QLabel* l) {
    if (l->wordWrap() || !isPlainCaption(l)) return l->sizeHint();
    return plainCaptionSize(l->font(), l->text(), l->alignment());
}

void fitMinimumSizeWhenShown(QWidget* page) { new PageExtent(page); }

void fitLabelNow(QLabel* l) {
    for (QObject* o : l->children())
        if (auto* pending = dynamic_cast<LabelFitter::PendingFit*>(o)) {
            pending->fit();
            return;
        }
}

int textRoomOf(const QLineEdit* box) {
    QStyleOptionFrame o;
    o.initFrom(box);
    o.rect = box->rect();
    o.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    o.features = QStyleOptionFrame::None;
    const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &o, box);
    // The line edit keeps two pixels free on either side of its text.
    constexpr int kSideMargin = 2;
    return r.marginsRemoved(box->textMargins()).width() - 2 * kSideMargin;
}

void fitTextToBox(QLineEdit* box) { new TextFitter(box); }

void fitTextToLabel(QLabel* label) {
    QFont natural = label->font();
    natural.setStretch(QFont::Unstretched);
    // One pixel kept free on either side, so that no figure touches the
    // label's border (or the neighbour's, one pixel further).
    constexpr int kSideClearance = 1;
    const int room = label->contentsRect().width() - 2 * (label->margin() + kSideClearance);
    const QStringList lines = label->text().split('\n');
    auto widest = [&lines](const QFont& f) {
        const QFontMetrics m(f);
        int w = 0;
        for (const QString& line : lines) w = std::max(w, m.horizontalAdvance(line));
        return w;
    };
    const int need = widest(natural);
    int percent = 100;
    if (need > room && room > 0) {
        percent = std::max(kLeastStretch, 100 * room / need);
        while (percent > kLeastStretch) {
            QFont f = natural;
            f.setStretch(percent);
            if (widest(f) <= room) break;
            --percent;
        }
    }
    // A label whose text fits keeps its type as it is, condensed by none.
    const int current = label->font().stretch();
    if (percent == 100 && (current == QFont::AnyStretch || current == QFont::Unstretched)) return;
    QFont f = natural;
    if (percent != 100) f.setStretch(percent);
    if (f != label->font()) label->setFont(f);
}

void ControlRegistry::add(const std::string& name, int index, QWidget* widget) {
    if (!controls_.emplace(std::make_pair(name, index), widget).second)
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "control " + controlName(name, index) + " defined twice");
}

QWidget* ControlRegistry::find(std::string_view name, int index) const {
    auto it = controls_.find(KeyView(name, index));
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* ControlRegistry::get(std::string_view name, int index) const {
    if (QWidget* w = find(name, index)) return w;
    throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                       "the form has no control " + controlName(name, index));
}

void ControlRegistry::addLine(const std::string& name, int index, PictureBox* picture) {
    if (!lines_.emplace(std::make_pair(name, index), picture).second)
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "line " + controlName(name, index) + " defined twice");
}

PictureBox* ControlRegistry::findLineBox(std::string_view name, int index) const {
    auto it = lines_.find(KeyView(name, index));
    return it == lines_.end() ? nullptr : it->second;
}

PictureBox* ControlRegistry::lineBox(std::string_view name, int index) const {
    if (PictureBox* p = findLineBox(name, index)) return p;
    throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                       "the form has no line " + controlName(name, index));
}

void ControlRegistry::setLineColor(const std::string& name, int index, const QColor& color) const {
    lineBox(name, index)->setLineColor(name, index, color);
}

QColor ControlRegistry::lineColor(const std::string& name, int index) const {
    return lineBox(name, index)->lineColor(name, index);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

void buildControls(QWidget* form, std::span<const ControlSpec> specs, ControlRegistry& registry,
                   LabelFit labelFit) {
    LabelFitter& labels = labelFitter();
    for (const ControlSpec& s : specs) {
        QWidget* parent = form;
        if (s.parent && *s.parent) parent = registry.get(s.parent, s.parentIndex);
        const QString caption = QString::fromUtf8(s.caption);
        QWidget* w = nullptr;
        switch (s.kind) {
            case ControlKind::Label: {
                auto* l = new QLabel(caption, parent);
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = l;
                break;
            }
            case ControlKind::TextBox: {
                // Made empty and given its text after: a box made with its
                // text lays the text out again for each setting its making
                // hands on (its type, palette and the rest), an empty one
                // lays out nothing.
                auto* e = new QLineEdit(parent);
                if (!caption.isEmpty()) e->setText(caption);
                w = e;
                break;
            }
            case ControlKind::Frame: w = new FrameBox(caption, parent); break;
            case ControlKind::Option: w = new QRadioButton(caption, parent); break;
            case ControlKind::CheckBox: w = new QCheckBox(caption, parent); break;
            case ControlKind::Button: w = new QPushButton(caption, parent); break;
            case ControlKind::Grid: w = new FlexGrid(parent); break;
            case ControlKind::ComboBox: {
                auto* c = new QComboBox(parent);
                if (!caption.isEmpty()) c->addItems(caption.split('\n'));
                c->setCurrentIndex(-1);
                w = c;
                break;
            }
            case ControlKind::Container:
                // A frame hides what lies under it (another container in the
                // same place).
                w = new QWidget(parent);
                w->setAutoFillBackground(true);
                break;
            case ControlKind::Picture: w = new PictureBox(parent); break;
        }
        w->setObjectName(QString::fromStdString(controlName(s.name, s.index)));
        w->setGeometry(twipsToPx(s.rect));
        if (auto* l = qobject_cast<QLabel*>(w)) labels.fit(l, labelFit);
        if (auto* e = qobject_cast<QLineEdit*>(w)) fitTextToBox(e);
        if (s.blue) setTextColor(w, kInputBlue);
        if (s.toolTip && *s.toolTip) w->setToolTip(QString::fromUtf8(s.toolTip));
        registry.add(s.name, s.index, w);
    }
}

void buildLines(std::span<const LineSpec> lines, ControlRegistry& registry) {
    for (const LineSpec& l : lines) {
        auto* picture = registry.as<PictureBox>(l.picture, l.pictureIndex);
        if (!picture)
            throw RuntimeError(ErrorKind::InvalidArgument, std::string("line ") + l.name +
                                                               " lies in " + l.picture +
                                                               ", which is not a picture box");
        picture->addLine(l.name, l.index, QLineF(l.x1, l.y1, l.x2, l.y2), l.color);
        registry.addLine(l.name, l.index, picture);
    }
}

}  // namespace zuv::ui
