// The settlement program started on the hand-over of a work folder, its
// window shown and active, and driven as the engineer drives it: texts typed
// into its boxes and, through the cell editor, into its layer cells, its
// buttons clicked.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>

#include "ui/settlement/settlement_form.h"

namespace zuv::ui::settlement::test {

struct StartedSettlementWindow {
    SingleInstance instance;
    zuv::settlement::SettlementData data;
    ScriptedPrompt prompt;
    std::unique_ptr<SettlementForm> form;

    StartedSettlementWindow(const std::filesystem::path& work, const FixedClock& clock)
        : instance(QString::fromStdString((work / "不等沈下.lock").string())) {
        data.AppFolder = work;
        form = startSettlement(data, instance, prompt, clock);
        if (!form) return;
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Focus, the whole text typed over, Tab to the next control.
    void typeIntoBox(QLineEdit* b, const QString& text) {
        b->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void typeIntoBox(const char* name, int index, const QString& text) {
        typeIntoBox(form->box(name, index), text);
    }
    // A key on the grid opens the cell editor; Enter commits it.
    void typeIntoCell(int row, int col, const QString& text) {
        FlexGrid* g = form->grid();
        g->setCurrent(row, col);
        g->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(g, text.left(1));
        ASSERT_TRUE(form->cellEditor()->isEditing());
        QTest::keyClicks(form->box("txtEdit"), text.mid(1));
        QTest::keyClick(form->box("txtEdit"), Qt::Key_Return);
    }
    void click(const char* name, int index = kNoIndex) {
        QTest::mouseClick(form->controls().get(name, index), Qt::LeftButton);
    }
    // 戻る, its question answered OK.
    void returnSaving() {
        prompt.asked.clear();
        prompt.push(PromptAnswer::Ok);
        click("cmdReturn");
    }
};

}  // namespace zuv::ui::settlement::test
