// Forms described as tables of controls: each row names a control by the
// original's control name and index, its kind, its container, its rectangle
// in twips and its caption. buildControls makes the widgets; the registry
// finds them again by name and index, so binding code reads like the forms'
// own handlers ("txtDN", T許(3), O方向(1)).
#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "ui/platform/twips.h"

namespace zuv::ui {

// Frame is a captioned frame (QGroupBox); Container a frame drawn without
// border or caption (the frame that fills a tab page); ComboBox a drop-down
// list whose items are the lines of the caption; Picture a PictureBox.
enum class ControlKind {
    Label,
    TextBox,
    Frame,
    Option,
    CheckBox,
    Button,
    Grid,
    ComboBox,
    Container,
    Picture
};

// Index of a control that is not part of a control array.
inline constexpr int kNoIndex = -1;

struct ControlSpec {
    const char* name;
    int index;  // kNoIndex for a single control
    ControlKind kind;
    const char* parent;   // "" for the form itself, else a frame's name
    int parentIndex;      // the frame's index (kNoIndex for a single frame)
    TwipsRect rect;       // relative to the form's client area or the frame
    const char* caption;  // caption or initial text
    bool blue = false;    // text the engineer is to enter: RGB(0, 0, 255)
    const char* toolTip = "";
};

// Blue of the captions and texts the engineer is to enter.
inline const QColor kInputBlue{0, 0, 255};

class PictureBox;

// A line object of a picture box: array name, index, the picture that holds
// it, its end points in the picture's twips and its colour at design time.
struct LineSpec {
    const char* name;
    int index;
    const char* picture;
    int pictureIndex;
    int x1, y1, x2, y2;
    QColor color;
};

class ControlRegistry {
  public:
    void add(const std::string& name, int index, QWidget* widget);
    // The control, or nullptr.
    QWidget* find(std::string_view name, int index = kNoIndex) const;
    // The control; a name or index that the form does not have is
    // RuntimeError(SubscriptOutOfRange).
    QWidget* get(std::string_view name, int index = kNoIndex) const;
    template <class T>
    T* as(std::string_view name, int index = kNoIndex) const {
        return qobject_cast<T*>(get(name, index));
    }
    std::size_t size() const { return controls_.size(); }

    // Line objects: the picture box that holds line (name, index), or
    // nullptr; lineBox of a line the forms do not have is
    // RuntimeError(SubscriptOutOfRange).
    void addLine(const std::string& name, int index, PictureBox* picture);
    PictureBox* findLineBox(std::string_view name, int index = kNoIndex) const;
    PictureBox* lineBox(std::string_view name, int index = kNoIndex) const;
    // The colour of line (name, index), through its picture box.
    void setLineColor(const std::string& name, int index, const QColor& color) const;
    QColor lineColor(const std::string& name, int index = kNoIndex) const;

  private:
    // A control's name and index. The window looks its controls up by name
    // a few thousand times while it starts: they are hashed, and looked up
    // by a view of the name, without a copy of it.
    using Key = std::pair<std::string, int>;
    using KeyView = std::pair<std::string_view, int>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(KeyView k) const noexcept {
            const std::size_t h = std::hash<std::string_view>{}(k.first);
            return h ^ (std::size_t(k.second) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
        }
        std::size_t operator()(const Key& k) const noexcept {
            return (*this)(KeyView(k.first, k.second));
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const noexcept {
            return a.second == b.second && std::string_view(a.first) == std::string_view(b.first);
        }
    };
    std::unordered_map<Key, QWidget*, KeyHash, KeyEqual> controls_;
    std::unordered_map<Key, PictureBox*, KeyHash, KeyEqual> lines_;
};

// When a label built from a table is fitted to its caption: at once, or
// when it is first shown (with the caption, type and size it was built
// with, so that it takes the same size either way).
enum class LabelFit { Now, WhenShown };

// Builds the controls of `specs` on `form` in table order (frames before
// their contents) and records each in `registry`. Widget kinds: QLabel,
// QLineEdit, FrameBox (a QGroupBox), QRadioButton, QCheckBox, QPushButton,
// FlexGrid, QComboBox (a drop-down list of the caption's lines, none chosen),
// a plain QWidget (Container) and PictureBox. A label drawn one line high
// stays one line and grows to the right to show its caption whole (inside
// its frame's border lines, in a condensed type where that is too narrow),
// one drawn for more lines wraps and grows downwards; `labelFit` tells when.
void buildControls(QWidget* form, std::span<const ControlSpec> specs, ControlRegistry& registry,
                   LabelFit labelFit = LabelFit::Now);

// Gives `page` (just built) the minimum size its children take now, its
// labels counted at the size they are fitted to: at once, or when the page
// is first shown if a label on it is fitted when shown.
void fitMinimumSizeWhenShown(QWidget* page);

// A label built to be fitted when first shown (LabelFit::WhenShown) and not
// shown yet is fitted now, to the caption, type and size it was built with,
// as it would be when shown.
void fitLabelNow(QLabel* l);

// Places the line objects of `lines` in their picture boxes (registered
// already) and records each in `registry`.
void buildLines(std::span<const LineSpec> lines, ControlRegistry& registry);

// Keeps the whole text of a text box readable: a text wider than the box's
// contents is drawn in a type condensed just enough to fit (down to 70 per
// cent of its width), so that no sign or leading digit of a number is
// scrolled out of view; a text that does not fit even so is shown from its
// start while the box does not have the focus. The box's rectangle, and so
// the page's layout, stays as drawn. buildControls gives every text box this.
void fitTextToBox(QLineEdit* box);
// The size QLabel::sizeHint gives a one-line label `l` (no word wrap), with
// the text laid out once where the label's own hint lays it out three times
// (for its minimum size as well): building a form asks it of hundreds of
// labels. A label without text or with a margin, indent, frame, minimum
// size, buddy, picture or rich text gets its own hint.
QSize oneLineLabelSize(const QLabel* l);
// The width (px) a text box has for its text: its contents less its text
// margins and the margin the line edit keeps on both sides.
int textRoomOf(const QLineEdit* box);

// The text colour of a widget's caption or text.
void setTextColor(QWidget* widget, const QColor& color);

}  // namespace zuv::ui
