/*
 * Builds the customer-facing payment window: three caption and value label pairs for due, paid and
 * change in one large font, opened maximised. When it is shown and a second screen exists, it
 * moves to that screen. Any key press ends it. Return or Enter sets Bo_JS, emits JSLSD and
 * accepts; any other key rejects. After exec the caller reads the signal or Bo_JS.
 */
#include "pos/ui/PaymentDisplay.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "store/CommonRoutines.h"

namespace jinlv {

PaymentDisplay::PaymentDisplay(Money due, Money paid, Money change, int amountDecimals, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint) {
    setObjectName(u"FrmXs_PosShow"_qs);
    auto* layout = new QVBoxLayout(this);
    QFont font(u"楷体_GB2312"_qs);
    font.setPointSize(48);
    const struct {
        const char* caption;
        Money value;
        const char* name;
    } rows[] = {{"应收金额：", due, "Label_YS"},
                {"付款金额：", paid, "Label_FK"},
                {"找赎金额：", change, "Label_ZL"}};
    for (const auto& r : rows) {
        auto* caption = new QLabel(tr(r.caption), this);
        caption->setFont(font);
        // Values use the caller's amountDecimals. The object names Label_YS, Label_FK and Label_ZL
        // let each value label be found by name.
        auto* value = new QLabel(FormatMoney(QVariant::fromValue(r.value), amountDecimals), this);
        value->setObjectName(QString::fromLatin1(r.name));
        value->setFont(font);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setStyleSheet(u"color: #c00000;"_qs);
        layout->addWidget(caption);
        layout->addWidget(value);
    }
    setWindowState(Qt::WindowMaximized);
}

void PaymentDisplay::showEvent(QShowEvent* event) {
    // On a second screen, when one is attached, so the customer sees it.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() > 1) {
        // This is the second entry in Qt's screen list. The geometry is set before the base
        // showEvent runs, so the window first appears there.
        QScreen* other = screens.at(1);
        setGeometry(other->availableGeometry());
    }
    QDialog::showEvent(event);
}

void PaymentDisplay::keyPressEvent(QKeyEvent* event) {
    // Bo_JS is overwritten on every key, so it always tells which kind of key closed the dialog.
    Bo_JS = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (Bo_JS) {
        Q_EMIT JSLSD();
        accept();
    } else {
        reject();
    }
}

}  // namespace jinlv
