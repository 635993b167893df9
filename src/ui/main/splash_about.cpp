#include "ui/main/splash_about.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/main/app_identity.h"
#include "ui/main/app_pictures.h"
#include "ui/main/desktop.h"

namespace zuv::ui::main {

namespace {

QFont uiFont(int px, bool bold = false) {
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The fixed title of the About box.
constexpr const char* kAboutTitle = "ゼフトラ2-標準函/堤頭函";

}  // namespace

AboutContact aboutContact() {
    AboutContact c;
    c.firstYear = 2024;
    c.holder = QStringLiteral("Zuv 開発チーム");
    // No telephone, fax, mail or web page of a maker is part of this build.
    c.tel = c.fax = c.mail = QStringLiteral("－");
    c.url = QString();
    return c;
}

QString aboutNotice(const AboutContact& contact, int currentYear) {
    QString years = QString::number(contact.firstYear);
    if (currentYear != contact.firstYear) years += '-' + QString::number(currentYear);
    return years + ' ' + contact.holder;
}

QString versionCaption(const QString& sysVerText) {
    return QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + sysVerText;
}

SplashWindow::SplashWindow(const QString& sysVerText, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setFixedSize(320, 200);
    setFont(uiFont(12));
    auto* picture = new QLabel(this);
    picture->setPixmap(splashPicture(size()));
    picture->setGeometry(rect());
    productName_ = new QLabel(QString::fromUtf8(kAppTitle), this);
    productName_->setObjectName(QStringLiteral("lblProductName"));
    productName_->setFont(uiFont(30, true));
    productName_->setStyleSheet(QStringLiteral("color: rgb(20, 50, 100);"));
    productName_->setGeometry(16, 14, 290, 44);
    version_ = new QLabel(versionCaption(sysVerText), this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setFont(uiFont(13));
    version_->setStyleSheet(QStringLiteral("color: rgb(20, 50, 100);"));
    version_->setGeometry(18, 60, 200, 22);
    setWindowTitle(QString::fromUtf8(kAppTitle));
}

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }

AboutBox::AboutBox(const QString& sysVerText, const Clock& clock, Desktop& desktop, QWidget* parent)
    : QDialog(parent), desktop_(desktop) {
    setWindowTitle(QString::fromUtf8(kAppTitle) + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    setFont(uiFont(12));
    setModal(true);
    const AboutContact contact = aboutContact();

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(appIcon().pixmap(48, 48));
    icon->setFixedSize(52, 52);
    title_ = new QLabel(QString::fromUtf8(kAboutTitle), this);
    title_->setObjectName(QStringLiteral("lblTitle"));
    title_->setFont(uiFont(16, true));
    version_ = new QLabel(versionCaption(sysVerText), this);
    version_->setObjectName(QStringLiteral("lblVersion"));

    notice_ = new QLineEdit(aboutNotice(contact, clock.now().year), this);
    notice_->setReadOnly(true);

    static const char* const kLabels[] = {"TEL：", "FAX：", "E-Mail：", "URL："};
    const QString values[] = {contact.tel, contact.fax, contact.mail,
                              contact.url.isEmpty() ? QStringLiteral("－") : contact.url};
    auto* grid = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(new QLabel(QString::fromUtf8(kLabels[k]), this), k, 0);
        contacts_[k] = new QLineEdit(values[k], this);
        contacts_[k]->setReadOnly(true);
        contacts_[k]->setMinimumWidth(260);
        grid->addWidget(contacts_[k], k, 1);
    }
    contacts_[3]->setObjectName(QStringLiteral("Text5"));
    contacts_[3]->installEventFilter(this);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* head = new QHBoxLayout;
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->addWidget(title_);
    names->addWidget(version_);
    names->addWidget(notice_);
    head->addLayout(names, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(head);
    all->addSpacing(8);
    all->addLayout(grid);
    all->addSpacing(8);
    all->addLayout(buttons);
}

void AboutBox::Text5_Click() {
    QPalette p = text5()->palette();
    p.setColor(QPalette::Text, QColor(128, 0, 128));
    text5()->setPalette(p);
    const QString url = aboutContact().url;
    // Only a web address is handed to the desktop.
    if (url.startsWith(QStringLiteral("https://")) || url.startsWith(QStringLiteral("http://")))
        desktop_.openUrl(url);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text5() && event->type() == QEvent::MouseButtonRelease) Text5_Click();
    return QDialog::eventFilter(watched, event);
}

}  // namespace zuv::ui::main
