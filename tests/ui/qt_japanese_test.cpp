// Qt's standard dialogs in a Japanese window: with Qt's Japanese
// translations loaded, as the programs load them at start, the open dialog
// Qt draws itself names its title, its folder box and its buttons in
// Japanese.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "screenshot.h"
#include "ui/platform/qt_japanese.h"

namespace zuv::ui::test {
namespace {

// The captions a user reads on a dialog: its title, its labels and its
// buttons.
QStringList dialogCaptions(const QDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) texts << l->text();
    for (const QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->isVisible() && !b->text().isEmpty()) texts << b->text();
    return texts;
}

TEST(QtJapaneseTest, TheOpenDialogSpeaksJapanese) {
    QObject owner;
    ASSERT_TRUE(loadQtJapanese(owner))
        << "qtbase_ja.qm (qt6-translations-l10n, scripts/install-deps.sh) was not loaded";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("データ")));
    QFileDialog dialog(nullptr, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ (*.zuv)"));
    dialog.show();
    QApplication::processEvents();
    saveScreenshot(dialog.grab(), QStringLiteral("open_dialog_ja.png"));
    const QStringList captions = dialogCaptions(dialog);
    // Qt's English captions of the dialog are gone ...
    for (const char* english :
         {"Open", "Look in:", "Cancel", "File name:", "Files of type:", "Detail View"})
        EXPECT_FALSE(captions.contains(QString::fromLatin1(english)))
            << english << " in " << captions.join(u'|').toStdString();
    // ... and its title and buttons read as Qt's Japanese translation has
    // them.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("開く"));
    EXPECT_TRUE(captions.contains(QStringLiteral("キャンセル")))
        << captions.join(u'|').toStdString();
    dialog.reject();
}

// Without the translations loaded (their owner gone) Qt speaks English
// again: the captions above come from the translation, not from the dialog.
TEST(QtJapaneseTest, TheTranslationsGoWithTheirOwner) {
    {
        QObject owner;
        ASSERT_TRUE(loadQtJapanese(owner));
        EXPECT_EQ(
            QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            QStringLiteral("キャンセル"));
    }
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
              QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace zuv::ui::test
