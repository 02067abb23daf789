/*
 * Builds a fixed-size notice of word-wrapped labels, one per text line, and an OK button that
 * accepts. The dialog filters its own labels' events: a left-button release on any label opens the
 * stored guide address externally, and every label click is consumed.
 */
#include "shell/ui/ReadmeDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/ExternalLaunch.h"

namespace jinlv {

ReadmeDialog::ReadmeDialog(const QUrl& guideAddress, QWidget* parent)
    : QDialog(parent), address_(guideAddress) {
    setObjectName(u"FrmReadme"_qs);
    setWindowTitle(tr("说明"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // A local file shows as its path and anything else as its full address.
    const QString where = address_.isLocalFile() ? address_.toLocalFile() : address_.toString();
    const QStringList lines{
        tr("使用说明：菜单“帮助(H)”→“帮助目录(H)”打开随程序提供的用户指南。"),
        tr("技术支持：请与为贵店安装本系统的服务人员联系，并说明数据文件夹的位置。"),
        tr("多台电脑共用数据：启动时以 --database 指定 PostgreSQL 服务器，详见用户指南。"),
        tr("单据与资料的打印模板是数据文件夹 report 目录中的 HTML 文件，可按需要自行修改。"),
        tr("定制报表、模板或功能，请与服务人员商定。"),
        tr("锦履 服装鞋业进销存系统 · 锦履开发组"),
        tr("用户指南：") + where,
        tr("初始用户:System 密码:(无)"),
    };
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    int n = 1;
    for (const QString& text : lines) {
        auto* label = new QLabel(text, this);
        // Labels are numbered Label1 to Label8 in list order, which the lookup below depends on.
        label->setObjectName(u"Label%1"_qs.arg(n++));
        label->setCursor(Qt::PointingHandCursor);
        label->setWordWrap(true);
        label->setMinimumWidth(460);
        label->installEventFilter(this);
        layout->addWidget(label);
    }
    // With eight lines this finds Label8, so the first-login line must stay last in the list to be
    // the one highlighted.
    auto* firstLogin = findChild<QLabel*>(u"Label%1"_qs.arg(lines.size()));
    firstLogin->setStyleSheet(u"color: #8b0000; font-weight: bold;"_qs);

    auto* ok = new QPushButton(tr("确定(&O)"), this);
    ok->setObjectName(u"Command1"_qs);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool ReadmeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched)) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && address_.isValid())
            OpenExternalUrl(address_);
        // A release with another button or with an invalid address is still swallowed.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace jinlv
