#include "posting/ui/MonthEndWindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "docframe/ui/AccountPeriodPanel.h"
#include "posting/ClosingPeriod.h"
#include "posting/MonthEndClosing.h"
#include "posting/ui/LedgerTidyDialog.h"
#include "posting/ui/PeriodWindowSupport.h"
#include "posting/ui/PeriodWorkState.h"
#include "shell/ui/MessageBoxes.h"
#include "store/PeriodTiming.h"
#include "store/Session.h"

namespace jinlv {

MonthEndWindow::MonthEndWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(u"Frmfzglyj"_qs);
    setWindowTitle(tr("月结"));
    endProgram = [] { QCoreApplication::exit(0); };

    auto* note =
        MakeNote(this, tr(" 注意：              ") + u'\n' +
                           tr(" 结转之前一定要核对库存无误，方可结转，因为结转以后的资料不可更改；") + u'\n' +
                           tr(" 如果您不想手工核对库存，您可通过《数据修正》系统将会自动根据单据核对库存，"
                              "并自动修正数据。"));
    // The period control only shows the open period here.
    auto* frame = new QGroupBox(this);
    frame->setObjectName(u"Frame1"_qs);
    period_ = new AccountPeriodPanel(frame);
    period_->Rs_FzJxc = &session.systemRows;
    period_->clock = session.clock;
    period_->context = &session.context;
    period_->Brush();
    (new QVBoxLayout(frame))->addWidget(period_);
    frame->setEnabled(false);

    backupFile_ = MakeBackupLabel(this);
    progress_ = MakeProgressBar(this);
    confirm_ = new QPushButton(tr("&O 确认"), this);
    confirm_->setObjectName(u"Command1"_qs);
    cancel_ = new QPushButton(tr("&C 取消"), this);
    cancel_->setObjectName(u"Command2"_qs);
    connect(confirm_, &QPushButton::clicked, this, &MonthEndWindow::closeMonth);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(frame);
    AddBackupAndProgress(layout, this, session, backupFile_, progress_, {confirm_, cancel_});
}

void MonthEndWindow::closeMonth() {
    // What the operator sees is what is closed: another PC may have moved the period meanwhile.
    const int shown = session_.context.PeriodYear.toInt() * 100 + session_.context.PeriodMonth;
    // Before the period's last day a closing stops its documents and the till for the rest of it: the
    // operator confirms first, and Enter answers No.
    const PeriodTiming timing = ReadPeriodTiming(session_.db(), session_.clock.today());
    if (timing.early() && !AskYesNo(this, timing.earlyClosingQuestion())) return;
    PeriodWorkState state(progress_, {confirm_, cancel_});
    state.begin();
    if (!BackUpBeforeWork(this, session_, u"月结前"_qs, backupFile_)) {
        state.restore();
        return;
    }
    MonthEndClosing closing(session_.db());
    closing.setProgress(ProgressInto(progress_));
    if (!state.finished(this, closing.run(shown))) return;
    LoadSystemParameters(session_.context, session_.systemRows);
    period_->Brush();
    {
        LedgerTidyDialog tidy(session_, this);
        tidy.exec();
    }
    // Closing the window may delete it; what follows must not touch it.
    const std::function<void()> end = endProgram;
    QWidget* owner = window() == this ? nullptr : window();
    const QString text = tr("系统将退出");
    close();
    ShowMessage(owner, NoticeIcon::Information, text);
    if (end) end();
}

}  // namespace jinlv
