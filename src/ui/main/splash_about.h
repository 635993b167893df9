// The two small forms that show the program's name and version: the splash
// window frmSplash, shown while the main window loads, and the About box
// frmAbout of the Help menu.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "platform/clock.h"

namespace zuv::ui::main {

class Desktop;

// The maker's notice and contact of the About box.
struct AboutContact {
    int firstYear = 2024;
    QString holder;
    QString tel, fax, mail, url;
};
AboutContact aboutContact();

// The notice text: the first year, "-" and the current year when they
// differ, a blank and the holder.
QString aboutNotice(const AboutContact& contact, int currentYear);

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    // frmSplash.Form_Load: the picture with the product name and
    // "ﾊﾞｰｼﾞｮﾝ " + the version text.
    SplashWindow(const QString& sysVerText, QWidget* parent = nullptr);
    QLabel* lblProductName() const { return productName_; }
    QLabel* lblVersion() const { return version_; }

  protected:
    // Form_KeyPress: any key closes the splash.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* productName_;
    QLabel* version_;
};

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    // frmAbout.Form_Load: caption, version and notice from the clock's year.
    AboutBox(const QString& sysVerText, const Clock& clock, Desktop& desktop,
             QWidget* parent = nullptr);

    QLabel* lblTitle() const { return title_; }
    QLabel* lblVersion() const { return version_; }
    QLineEdit* notice() const { return notice_; }
    // The contact boxes: 0 TEL, 1 FAX, 2 E-Mail, 3 URL (Text5).
    QLineEdit* contactBox(int k) const { return contacts_[k]; }
    QLineEdit* text5() const { return contacts_[3]; }
    QPushButton* cmdOK() const { return ok_; }

    // Text5_Click: the web address turns purple and is opened; the outcome
    // is not reported.
    void Text5_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Desktop& desktop_;
    QLabel* title_;
    QLabel* version_;
    QLineEdit* notice_;
    QLineEdit* contacts_[4];
    QPushButton* ok_;
};

// "ﾊﾞｰｼﾞｮﾝ " followed by the version text.
QString versionCaption(const QString& sysVerText);

}  // namespace zuv::ui::main
