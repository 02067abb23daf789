/*
 * Builds the widgets the period windows share and the backup step that runs before their
 * operations. ProgressInto turns a bar into the callback a core service reports percentages to.
 * MakeBackupButton and BackUpBeforeWork both write through BackupWriter into the session's data
 * folder. On success both name the written file in the backup label.
 */
#include "posting/ui/PeriodWindowSupport.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/ui/MessageBoxes.h"
#include "store/BackupWriter.h"
#include "store/Session.h"

namespace jinlv {

ClosingProgress ProgressInto(QProgressBar* bar) {
    // The callback keeps the raw bar pointer, so it must not outlive the bar. processEvents
    // repaints but excludes user input, so clicks and keys are not handled mid-operation.
    return [bar](int percent) {
        bar->setValue(percent);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

QProgressBar* MakeProgressBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(u"ProgressBar1"_qs);
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

QLabel* MakeBackupLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(u"lblBackup"_qs);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* MakeBackupButton(QWidget* parent, Session& session, QLabel* fileLabel) {
    auto* button = new QPushButton(QCoreApplication::translate("PeriodWindows", "备份数据"), parent);
    button->setObjectName(u"cmdBackup"_qs);
    // The button is disabled while the backup is written, so a second click cannot start another.
    // It is enabled again before any message, whatever the outcome.
    QObject::connect(button, &QPushButton::clicked, parent, [parent, &session, fileLabel, button] {
        button->setEnabled(false);
        BackupWriter writer(session.db());
        const Outcome o = writer.writeToFolder(session.options().dataDir, u"手工备份"_qs);
        button->setEnabled(true);
        if (!o) {
            ShowMessage(parent, o.icon(), o.text());
            return;
        }
        fileLabel->setText(BackupDoneText(writer.file()));
        ShowMessage(parent, NoticeIcon::Information, BackupDoneText(writer.file()));
    });
    return button;
}

void AddBackupAndProgress(QVBoxLayout* layout, QWidget* window, Session& session, QLabel* backupFile,
                          QProgressBar* progress, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(MakeBackupButton(window, session, backupFile));
    row->addStretch();
    // The buttons follow the stretch in the order given, so they line up on the right.
    for (QPushButton* button : buttons) row->addWidget(button);
    layout->addWidget(backupFile);
    layout->addWidget(progress);
    layout->addLayout(row);
}

// A successful backup names its file in the label and returns true without asking. On failure the
// label shows the error and the operator's Yes/No answer is returned.
bool BackUpBeforeWork(QWidget* parent, Session& session, const QString& reason, QLabel* fileLabel) {
    BackupWriter writer(session.db());
    const Outcome o = writer.writeToFolder(session.options().dataDir, reason);
    if (o) {
        fileLabel->setText(BackupDoneText(writer.file()));
        return true;
    }
    fileLabel->setText(o.text());
    return AskYesNo(parent,
                    o.text() + QCoreApplication::translate("PeriodWindows", "\n\n没有备份，仍然继续吗?"), {},
                    NoticeIcon::Warning);
}

QTextEdit* MakeNote(QWidget* parent, const QString& text) {
    auto* note = new QTextEdit(parent);
    note->setObjectName(u"Text1"_qs);
    note->setReadOnly(true);
    QFont font(u"楷体_GB2312"_qs);
    font.setPointSizeF(14.25);
    font.setBold(true);
    note->setFont(font);
    note->setStyleSheet(u"QTextEdit { background-color: #FFFFE1; }"_qs);
    note->setPlainText(text);
    return note;
}

}  // namespace jinlv
