// The detail dialogs opened on a bundled sample: type into their boxes as
// the engineer does (the box selected, the text typed, Tab to leave), press
// their buttons, compare the whole data model with a copy kept before, run
// the calculation on what they stored, and save their pictures (with
// ZUV_SCREENSHOT_DIR set) to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "data/data_file.h"
#include "data/design_data.h"
#include "data/tekkin_table.h"
#include "design/calc_driver.h"
#include "label_room.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::ui::dialogs::test {

class DialogTest : public ::testing::Test {
  protected:
    void open(const std::string& sample) { d = zuv::test::openSample(sample, work.path()); }
    // The model as it stands before the dialog: what Cancel must leave.
    void keep() { before = std::make_unique<data::DesignData>(*d); }
    bool unchanged() const { return *d == *before; }

    static void show(QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Selects the whole text of a box, types `text` and leaves with Tab.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // Types `text` into a box as type() does, or with no text passes through
    // the box without typing: into it and out again with Tab.
    static void typeOrPassThrough(QLineEdit* box, const char* text) {
        if (text) {
            type(box, QString::fromUtf8(text));
            return;
        }
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // OK pressed by Enter in a box, without leaving it first; true when the
    // dialog was accepted.
    static bool okByEnterIn(QDialog& dialog, QLineEdit* box) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Return);
        return dialog.result() == QDialog::Accepted;
    }
    // The three ways of closing a dialog without OK.
    enum class Closing { CancelButton, Esc, CloseButton };
    static constexpr Closing kClosings[] = {Closing::CancelButton, Closing::Esc,
                                            Closing::CloseButton};
    static void closeWithout(QDialog& dialog, QWidget* cancel, Closing how) {
        switch (how) {
            case Closing::CancelButton: click(cancel); break;
            case Closing::Esc: QTest::keyClick(&dialog, Qt::Key_Escape); break;
            case Closing::CloseButton: dialog.close(); break;
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << int(how);
        EXPECT_FALSE(dialog.isVisible()) << int(how);
    }
    // After OK on a refused value: one box with the dialog's message, the
    // dialog still open with the refused box focused, the data as before.
    void expectRefused(const QDialog& dialog, const QWidget* box, const std::string& message) {
        ASSERT_EQ(prompt.asked.size(), 1u) << message;
        EXPECT_EQ(prompt.asked[0].title, "入力エラー");
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
        EXPECT_EQ(prompt.asked[0].text, message);
        EXPECT_TRUE(dialog.isVisible()) << message;
        EXPECT_EQ(dialog.focusWidget(), box) << message;
        EXPECT_TRUE(unchanged()) << message;
        prompt.asked.clear();
    }
    // The same for a number outside the range of the item its box stores:
    // the words of the range under the title and head of the input checks
    // before a calculation, as zuv-calc gives them.
    void expectRefusedByItsRange(const QDialog& dialog, const QWidget* box,
                                 const std::string& words) {
        ASSERT_EQ(prompt.asked.size(), 1u) << words;
        EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
        EXPECT_EQ(prompt.asked[0].text, "入力データエラー\r" + words);
        EXPECT_TRUE(dialog.isVisible()) << words;
        EXPECT_EQ(dialog.focusWidget(), box) << words;
        EXPECT_TRUE(unchanged()) << words;
        prompt.asked.clear();
    }
    static void click(QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }

    // The picture of a shown dialog, saved under ZUV_SCREENSHOT_DIR; every
    // shown label of it must show its whole text.
    static void grabAndCheck(QWidget& dialog, const char* name) {
        QApplication::processEvents();
        const QPixmap shot = dialog.grab();
        ASSERT_FALSE(shot.isNull());
        const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) shot.save(QString::fromUtf8(dir) + '/' + name);
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            // Nothing reaches beyond the dialog.
            const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
            EXPECT_TRUE(dialog.rect().contains(r)) << w->objectName().toStdString();
            auto* l = qobject_cast<QLabel*>(w);
            if (!l || l->text().isEmpty()) continue;
            if (l->wordWrap()) {
                // A wrapping label is tall enough for all its lines, and
                // none of its lines is wider than the label: a word that
                // cannot be broken (a number, a sign and its digits) is no
                // wider than the room it is wrapped in.
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
                EXPECT_GE(ui::test::textRoom(*l).width(), ui::test::wrappedTextWidth(*l))
                    << l->text().toStdString();
                continue;
            }
            for (const QString& line : l->text().split('\n'))
                EXPECT_GE(ui::test::textRoom(*l).width(), l->fontMetrics().horizontalAdvance(line))
                    << line.toStdString();
        }
    }
    // The model written by the program's writer and read into new data, the
    // bar table of its series read as the program loads it.
    std::unique_ptr<data::DesignData> writtenAndRead() {
        d->DataFileName = work.path() / "roundtrip.zuv";
        d->DataFileBase = work.path() / "roundtrip";
        data::Write_DataFile(*d, {});
        auto again = data::makeDesignData();
        ScriptedPrompt quiet;
        EXPECT_TRUE(data::Open_DataFile(*again, d->DataFileName, quiet));
        again->AppPath = d->AppPath;
        again->ProgramPath = d->ProgramPath;
        EXPECT_TRUE(data::Read_NewTek(*again, again->TekkinKikaku, quiet));
        return again;
    }
    // The calculation as the menu 自動配筋 runs it, without a window.
    void calculate() {
        design::CalcFrontEnd headless;
        ScriptedPrompt answers;  // Yes to the confirmation
        const design::CalcResult r =
            design::RunCalculation(*d, design::CalcKind::Automatic, headless, answers, clock);
        ASSERT_TRUE(r.status == design::CalcStatus::Calculated) << r.message;
    }
    // A report of the work folder, in UTF-8.
    std::string report(const char* name) const { return readTextFile(work / name); }

    const FixedClock clock{{2026, 2, 2, 9, 0, 0}};
    zuv::test::TempDir work;
    std::unique_ptr<data::DesignData> d, before;
    ScriptedPrompt prompt;
};

}  // namespace zuv::ui::dialogs::test
