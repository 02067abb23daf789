/*
 * Edits the counter settings in one dialog: nine receipt texts, the paper width and length, and
 * the receipt destination. Every box starts from the stored settings. The printer list offers the
 * default printer, the installed printers and the PDF folder, each item carrying its
 * ReceiptDestination as data, so saving needs no name matching. Saving writes everything at once
 * and closes the dialog only when the database accepted it.
 */
#include "pos/ui/CounterSettingsDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "output/ui/InstalledPrinters.h"
#include "pos/CounterSettings.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Database.h"

namespace jinlv {

CounterSettingsDialog::CounterSettingsDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName(u"frmxs_posfzsz"_qs);
    setWindowTitle(tr("POS 辅助设置"));
    auto* form = new QFormLayout(this);
    const char* captions[] = {"分店标题：", "分店名称：", "分店地址：", "分店电话：", "问候语：",
                              "结束语1：",  "结束语2：",  "结束语3：",  "结束语4："};
    const CounterSettings stored = CounterSettings::read(db);
    for (int i = 0; i < 9; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(u"Text7_%1"_qs.arg(i));
        // value() gives a null string for a missing entry, and that box stays empty.
        if (!stored.texts.value(i).isNull()) e->setText(stored.texts[i]);
        form->addRow(tr(captions[i]), e);
        texts_ << e;
    }
    auto number = [&](const QString& name, const QString& value) {
        auto* e = new QLineEdit(value, this);
        e->setObjectName(name);
        // Only whole numbers from 0 to 10000 can be typed. An empty box reads as 0 when saved.
        e->setValidator(new QIntValidator(0, 10000, e));
        return e;
    };
    width_ = number(u"Text8"_qs, stored.width);
    length_ = number(u"Text9"_qs, stored.length);
    form->addRow(tr("宽度(毫米)："), width_);
    form->addRow(tr("长度(毫米)："), length_);
    printer_ = new QComboBox(this);
    printer_->setObjectName(u"CboPrinter"_qs);
    QStringList names = ListInstalledPrinters().names;
    // A printer chosen on another PC, or since removed, stays chosen rather than being lost.
    const QString storedName = stored.destination.printerName;
    if (!storedName.isEmpty() && !names.contains(storedName)) names << storedName;
    // The default item carries a destination that is not the PDF folder and has an empty printer
    // name.
    printer_->addItem(tr("默认打印机"), QVariant::fromValue(ReceiptDestination{}));
    for (const QString& name : names)
        printer_->addItem(name, QVariant::fromValue(ReceiptDestination{false, name}));
    printer_->addItem(tr("PDF 文件夹"), QVariant::fromValue(ReceiptDestination{true, {}}));
    for (int i = 0; i < printer_->count(); ++i) {
        const auto d = printer_->itemData(i).value<ReceiptDestination>();
        // The default item matches a stored blank name, and the PDF item matches any stored PDF
        // setting. A named item matches only its own name.
        if (d.pdfFolder == stored.destination.pdfFolder && (d.pdfFolder || d.printerName == storedName))
            printer_->setCurrentIndex(i);
    }
    form->addRow(tr("小票打印机："), printer_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("设置(&S)"), this);
    ok->setObjectName(u"Command1"_qs);
    auto* quit = new QPushButton(tr("&Q  退出"), this);
    quit->setObjectName(u"Command2"_qs);
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &CounterSettingsDialog::save);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

void CounterSettingsDialog::save() {
    QStringList texts;
    for (QLineEdit* e : texts_) texts << e->text();
    try {
        // The texts are passed in box order, which is the order of the captions.
        CounterSettings::save(db_, texts, width_->text().toLongLong(), length_->text().toLongLong(),
                              printer_->currentData().value<ReceiptDestination>());
    } catch (const DbError& e) {
        // Nothing was saved; the boxes keep what was typed.
        ShowMessage(this, NoticeIcon::Critical, e.fullText());
        return;
    }
    accept();
}

}  // namespace jinlv
