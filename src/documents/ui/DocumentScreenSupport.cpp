/*
 * Small helpers the document screens share: the banner title and number label, the record
 * position, refusing a save, closing the screen's window, and approval. ApproveFromScreen runs its
 * steps in a fixed order: the operator's SecSH right, then a current record, then the approval
 * service. It reloads only when the service succeeds.
 */
#include "documents/ui/DocumentScreenSupport.h"

#include <QLabel>
#include <QMdiSubWindow>

#include "docframe/RecordNavigator.h"
#include "output/ui/RecordPositionLabel.h"
#include "posting/ApprovalService.h"
#include "security/Rights.h"
#include "store/Database.h"
#include "store/Session.h"

namespace jinlv {

// Nothing happens when no descendant label has that name.
void ShowBannerTitle(QWidget* screen, const QString& title) {
    if (auto* banner = screen->findChild<QLabel*>(u"UCGraphview1"_qs)) banner->setText(title);
}

QLabel* NewBannerNumber(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(u"UCGraphview1DH"_qs);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    label->setStyleSheet(u"color: #8b4513"_qs);
    return label;
}

void ShowPosition(RecordPositionLabel* label, int current, int sum) {
    label->setUPageCur(current);
    label->setUPageSum(sum);
}

// On a refusal the notice is shown before the navigator is told to refuse the save.
bool RefuseUnless(RecordNavigator& navigator, const Outcome& outcome) {
    if (outcome) return true;
    notify(outcome.notice());
    navigator.refuseSave();
    return false;
}

// Walks up the parents to the nearest QMdiSubWindow so the whole child window closes; outside an
// MDI area the screen itself is closed.
void CloseScreen(QWidget* screen) {
    for (QWidget* w = screen; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
    screen->close();
}

void ApproveFromScreen(Session& session, DocumentKind kind, const QString& rightsFunction,
                       RecordNavigator& navigator, bool approve, const std::function<void()>& reload) {
    Database& db = session.db();
    const QString op = session.context.OperatorName;
    if (!Rights(db, op, rightsFunction).SecSH) {
        notify(NoticeIcon::Information, QObject::tr("当前操作员无此权限"));
        return;
    }
    if (navigator.positionTest() == RecordNavigator::Position::Empty) {
        notify(NoticeIcon::Warning, approve ? QObject::tr("未核记录已空") : QObject::tr("已核记录已空"));
        return;
    }
    // The number is read from the current row under the kind's own number field, e.g. XSDH for a
    // sale.
    const QString number = navigator.C_RS().current().text(KindInfo(kind).numberField);
    try {
        ApprovalService service(db);
        const Outcome o = approve ? service.approve(kind, number, op) : service.unapprove(kind, number, op);
        if (!o) {
            notify(o.notice());
            return;
        }
    } catch (const DbError& e) {
        notify(NoticeIcon::Warning, e.fullText());
        return;
    }
    reload();
}

}  // namespace jinlv
