#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include "ShellFixture.h"
#include "reports/ReportRequest.h"
#include "shell/ui/CommandDispatcher.h"
#include "shell/ui/DesktopButton.h"
#include "shell/ui/DesktopWindow.h"
#include "shell/ui/DispatchTable.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ScreenWindow.h"

namespace jinlv {
namespace {

class DispatcherTest : public test::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        frame.setCentralWidget(area);
        frame.resize(1000, 700);
        frame.show();
        dispatcher = std::make_unique<CommandDispatcher>(session(), registry, area, &frame);
    }
    void TearDown() override {
        dispatcher.reset();
        SessionTest::TearDown();
    }
    QStringList openChildren() const {
        QStringList out;
        for (QMdiSubWindow* w : area->subWindowList())
            if (!w->isHidden()) out << w->widget()->objectName();
        return out;
    }
    const test::OpenRecord& last() const { return log.opened.last(); }

    QMainWindow frame;
    QMdiArea* area = new QMdiArea;
    std::unique_ptr<CommandDispatcher> dispatcher;
};

TEST_F(DispatcherTest, EveryFunctionOpensItsScreenInItsMode) {
    struct Case {
        QString function, form;
        bool child;
    } cases[] = {
        {u"销货单"_qs, u"frmXs_xsd"_qs, true},      {u"销退单"_qs, u"FrmXs_Thd"_qs, true},
        {u"收款单"_qs, u"FrmXs_Skd"_qs, true},      {u"进货单"_qs, u"Frmcg_jhd"_qs, true},
        {u"进退单"_qs, u"FrmCg_Thd"_qs, true},      {u"付款单"_qs, u"FrmCg_Fkd"_qs, true},
        {u"零售窗口"_qs, u"FrmXs_Pos"_qs, true},    {u"客户"_qs, u"frmJcxxKS"_qs, true},
        {u"供应商"_qs, u"frmJcxxCS"_qs, true},      {u"职员"_qs, u"frmjcxxzy"_qs, true},
        {u"产成品"_qs, u"FrmJcxxSp"_qs, true},      {u"规格设置"_qs, u"FrmJcxxLb"_qs, true},
        {u"颜色分组"_qs, u"FrmJcxxYs"_qs, false},   {u"权限设置"_qs, u"FrmFzUserGL"_qs, false},
        {u"公司设置"_qs, u"Frmfzgsxx"_qs, false},   {u"系统设置"_qs, u"Frmfzxtcssz"_qs, true},
        {u"单号设置"_qs, u"FrmFz_DJBH"_qs, false},  {u"票打设置"_qs, u"FrmFzPrtSz"_qs, false},
        {u"启用系统"_qs, u"Frmfzglqyxt"_qs, false}, {u"重建系统"_qs, u"FrmFz_SjQl"_qs, false},
        {u"每月结转"_qs, u"Frmfzglyj"_qs, true},    {u"反结帐"_qs, u"Frmfzglsjfjz"_qs, false},
        {u"数据修正"_qs, u"FrmFzglsjxz"_qs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function.toStdString());
        const int before = int(log.opened.size());
        dispatcher->dispatch(c.function);
        ASSERT_EQ(log.opened.size(), before + 1);
        EXPECT_EQ(last().formName, c.form);
        EXPECT_EQ(last().properties.value(u"functionName"_qs).toString(), c.function);
        EXPECT_EQ(last().modal, !c.child);
        EXPECT_EQ(openChildren().contains(c.form), c.child);
    }
    // The till is told which counter it is.
    for (const auto& r : log.opened)
        if (r.formName == u"FrmXs_Pos"_qs) {
            EXPECT_EQ(r.properties.value(u"JQBH"_qs).toString(), u"LS"_qs);
        }
}

TEST_F(DispatcherTest, NamesOutsideTheTableOrWithoutAScreenDoNothing) {
    ScreenRegistry empty;
    CommandDispatcher bare(session(), empty, area, &frame);
    for (const QString& name : {u""_qs, u"工具箱"_qs, u"销货单 "_qs, u"销售日报表"_qs})
        dispatcher->dispatch(name);
    for (const DispatchEntry& e : DispatchTable()) bare.dispatch(e.functionName, u"销售日报表"_qs);
    EXPECT_TRUE(log.opened.isEmpty());
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(DispatcherTest, ASecondRequestBringsTheOpenScreenForward) {
    dispatcher->dispatch(u"客户"_qs);
    QMdiSubWindow* customers = area->activeSubWindow();
    dispatcher->dispatch(u"产成品"_qs);
    customers->showMinimized();
    dispatcher->dispatch(u"客户"_qs);
    EXPECT_EQ(log.formNames(), (QStringList{u"frmJcxxKS"_qs, u"FrmJcxxSp"_qs}));
    EXPECT_EQ(area->activeSubWindow(), customers);
    EXPECT_FALSE(customers->isMinimized());

    // "规格设置" and "尺码分组" share one screen; the second only rebuilds the size-group tables.
    ASSERT_TRUE(session().sizeGroups.categories().isEmpty());
    dispatcher->dispatch(u"规格设置"_qs);
    EXPECT_TRUE(session().sizeGroups.categories().isEmpty());
    dispatcher->dispatch(u"尺码分组"_qs);
    EXPECT_EQ(log.formNames().count(u"FrmJcxxLb"_qs), 1);
    EXPECT_FALSE(session().sizeGroups.categories().isEmpty());

    // Once closed, the next request opens a new one.
    customers->close();
    test::RunDeferredDeletes();
    dispatcher->dispatch(u"客户"_qs);
    EXPECT_EQ(log.formNames().count(u"frmJcxxKS"_qs), 2);
}

TEST_F(DispatcherTest, AScreenThatClosesItselfTakesItsFrameAlong) {
    dispatcher->dispatch(u"客户"_qs);
    QWidget* screen = area->activeSubWindow()->widget();
    screen->close();
    test::RunDeferredDeletes();
    EXPECT_TRUE(openChildren().isEmpty());

    // A dialog opened as a child window (the numbering screen from the menu) closes its frame when it
    // finishes.
    QMdiSubWindow* numbering = dispatcher->openChild(u"FrmFz_DJBH"_qs, u"单号设置"_qs);
    ASSERT_NE(numbering, nullptr);
    EXPECT_FALSE(log.opened.last().modal);
    auto* dialog = qobject_cast<QDialog*>(numbering->widget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isWindow());
    dialog->accept();
    test::RunDeferredDeletes();
    EXPECT_TRUE(openChildren().isEmpty());
}

// A plain widget that answers like a selection dialog and closes itself once shown.
class SelfClosingWidget : public QWidget {
public:
    explicit SelfClosingWidget(QWidget* parent) : QWidget(parent) {}

protected:
    void showEvent(QShowEvent*) override {
        shownInsideModalFrame = window() != this && window()->isModal();
        setProperty("Bo_RS", true);
        ReportRequest request;
        request.reportName = u"库存总帐"_qs;
        setProperty("reportRequest", QVariant::fromValue(request));
        QTimer::singleShot(0, this, &QWidget::close);
    }

public:
    static inline bool shownInsideModalFrame = false;
};

TEST_F(DispatcherTest, PlainWidgetsServeModalEntriesAndSelfDeletingScreensLeaveNoFrame) {
    ScreenRegistry plain;
    QStringList created;
    plain.add(u"Frmkcslzzxz"_qs,
              [](Session&, QWidget* parent) -> QWidget* { return new SelfClosingWidget(parent); });
    plain.add(u"Frmkcslzz"_qs, [&created](Session&, QWidget* parent) -> QWidget* {
        auto* w = new QWidget(parent);
        w->setObjectName(u"Frmkcslzz"_qs);
        w->setAttribute(Qt::WA_DeleteOnClose);
        created << w->objectName();
        return w;
    });
    CommandDispatcher own(session(), plain, area, &frame);
    own.dispatch(u"库存总帐"_qs);
    EXPECT_TRUE(SelfClosingWidget::shownInsideModalFrame);
    ASSERT_EQ(created, QStringList{u"Frmkcslzz"_qs});
    QMdiSubWindow* report = own.openWindowOf(u"Frmkcslzz"_qs);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->widget()->property("reportRequest").value<ReportRequest>().reportName, u"库存总帐"_qs);

    // The report window deletes itself when it closes; its frame goes too.
    report->widget()->close();
    test::RunDeferredDeletes();
    EXPECT_EQ(own.openWindowOf(u"Frmkcslzz"_qs), nullptr);
    EXPECT_TRUE(openChildren().isEmpty());
}

TEST_F(DispatcherTest, AScreenThatCannotOpenIsReportedAndLeavesNothingBehind) {
    ScreenRegistry failing;
    for (const QString& form : {u"frmJcxxKS"_qs, u"FrmJcxxYs"_qs})
        failing.add(form, [](Session& s, QWidget*) -> QWidget* {
            s.db().query(u"SELECT * FROM NoSuchTable"_qs);
            return nullptr;
        });
    CommandDispatcher own(session(), failing, area, &frame);
    own.dispatch(u"客户"_qs);
    own.dispatch(u"颜色分组"_qs);
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(u"NoSuchTable"_qs, Qt::CaseInsensitive)) << shown[0].toStdString();
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(DispatcherTest, ReportFamiliesHandTheSelectionToTheReportWindow) {
    dispatcher->dispatch(u"销货报表"_qs, u"销售统计表"_qs);
    ASSERT_EQ(log.formNames(), (QStringList{u"FrmXs_RepXsHzxz"_qs, u"FrmXs_RepXshzsp"_qs}));
    EXPECT_TRUE(log.opened[0].modal);
    EXPECT_EQ(log.opened[0].properties.value(u"Str_Cxmc"_qs).toString(), u"销售统计表"_qs);
    // The selection's choices arrive as one typed report request.
    auto handed = [this](int i) {
        return log.opened[i].properties.value(u"reportRequest"_qs).value<ReportRequest>();
    };
    EXPECT_EQ(handed(1).reportName, u"销售统计表"_qs);
    EXPECT_EQ(handed(1).layout, SizeLayout::Single);
    EXPECT_EQ(handed(1).from, QDate(2024, 3, 1));
    EXPECT_EQ(handed(1).to, QDate(2024, 3, 31));
    EXPECT_FALSE(log.opened[1].properties.contains(u"Str_WhereSql"_qs));
    EXPECT_TRUE(area->activeSubWindow()->isMaximized());

    for (const QString& f : {u"库存总帐"_qs, u"应付帐款表"_qs, u"销售排行表"_qs}) {
        dispatcher->dispatch(f);
        const QString selection = log.opened[log.opened.size() - 2].formName;
        EXPECT_EQ(last().properties.value(u"reportRequest"_qs).value<ReportRequest>().reportName, selection);
    }
    EXPECT_EQ(last().formName, u"FrmXs_RepXsPh"_qs);

    // A second report of the same family opens beside the first, which stays as it was.
    dispatcher->dispatch(u"销货报表"_qs, u"销售日报表"_qs);
    EXPECT_EQ(openChildren().count(u"FrmXs_RepXshzsp"_qs), 2);
}

TEST_F(DispatcherTest, AnUnconfirmedSelectionOpensNoReport) {
    log.confirmSelections = false;
    for (const QString& f :
         {u"销货报表"_qs, u"进货报表"_qs, u"销售排行表"_qs, u"应收帐款表"_qs, u"库存总帐"_qs})
        dispatcher->dispatch(f, u"x"_qs);
    EXPECT_EQ(log.formNames(), (QStringList{u"FrmXs_RepXsHzxz"_qs, u"Frmcg_Repcgtjxz"_qs,
                                            u"FrmXs_RepXsPhxz"_qs, u"FrmXs_KhdzbXz"_qs, u"Frmkcslzzxz"_qs}));
    EXPECT_TRUE(openChildren().isEmpty());
}

class DesktopTest : public DispatcherTest {
protected:
    void SetUp() override {
        DispatcherTest::SetUp();
        connect();
    }
    void connect() {
        QObject::connect(&desktop, &DesktopWindow::commandRequested, dispatcher.get(),
                         &CommandDispatcher::dispatch);
        desktop.resize(1000, 700);
        desktop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop));
    }
    DesktopButton* button(const QString& name) { return control<DesktopButton>(&desktop, name); }
    QString tip() { return control<QLabel>(&desktop, u"lblTS"_qs)->text(); }
    // Through the window, so the move arrives as a real mouse event (with its enter and leave events).
    void moveTo(QWidget* w, QPoint pos) {
        QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), pos));
    }
    void hover(QWidget* w) { moveTo(w, w->rect().center()); }
    DesktopWindow desktop;
};

TEST_F(DesktopTest, ReportButtonsOpenTheirFamilyWithTheirOption) {
    struct Case {
        int button;
        QString tip, selection, option;
    } cases[] = {
        {0, u"销售日报表"_qs, u"FrmXs_RepXsHzxz"_qs, u"销售日报表"_qs},
        {1, u"销售统计表"_qs, u"FrmXs_RepXsHzxz"_qs, u"销售统计表"_qs},
        // The detail buttons open the document lists although their tips say otherwise.
        {2, u"销售明细表"_qs, u"FrmXs_RepXsHzxz"_qs, u"销货单列表"_qs},
        {3, u"客户统计表"_qs, u"FrmXs_RepXsHzxz"_qs, u"客户统计表"_qs},
        {4, u"应收帐款表"_qs, u"FrmXs_KhdzbXz"_qs, u""_qs},
        {5, u"销售排行表"_qs, u"FrmXs_RepXsPhxz"_qs, u""_qs},
        {6, u"业绩统计表"_qs, u"FrmXs_RepXsHzxz"_qs, u"业绩统计表"_qs},
        {7, u"进货日报表"_qs, u"Frmcg_Repcgtjxz"_qs, u"进货日报表"_qs},
        {8, u"进货统计表"_qs, u"Frmcg_Repcgtjxz"_qs, u"进货统计表"_qs},
        {9, u"进货明细表"_qs, u"Frmcg_Repcgtjxz"_qs, u"进货单列表"_qs},
        {10, u"厂商统计表"_qs, u"Frmcg_Repcgtjxz"_qs, u"厂商统计表"_qs},
        {11, u"应付帐款表"_qs, u"FrmCg_CsJybxz"_qs, u""_qs},
        // The last button has no tip: hovering it clears the one shown.
        {12, u""_qs, u"FrmXs_RepXsHzxz"_qs, u"收银统计表"_qs},
    };
    log.confirmSelections = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        hover(button(u"PicBb(0)"_qs));
        hover(button(u"PicBb(%1)"_qs.arg(c.button)));
        EXPECT_EQ(tip(), c.tip);
        QTest::mouseClick(button(u"PicBb(%1)"_qs.arg(c.button)), Qt::LeftButton);
        ASSERT_FALSE(log.opened.isEmpty());
        EXPECT_EQ(last().formName, c.selection);
        EXPECT_EQ(last().properties.value(u"Str_Cxmc"_qs).toString(), c.option);
        EXPECT_EQ(last().properties.contains(u"Str_Cxmc"_qs), !c.option.isEmpty());
    }
}

TEST_F(DesktopTest, IconsOpenTheirScreensAndShowTheirTips) {
    const QStringList functions{u"销货单"_qs,   u"销退单"_qs, u"收款单"_qs, u"零售窗口"_qs, u"库存总帐"_qs,
                                u"每月结转"_qs, u"进货单"_qs, u"进退单"_qs, u"付款单"_qs};
    log.confirmSelections = false;
    for (int i = 0; i < 9; ++i) {
        DesktopButton* icon = button(u"Pict(%1)"_qs.arg(i));
        hover(icon);
        EXPECT_EQ(tip(), functions[i]);
        QTest::mouseClick(icon, Qt::LeftButton);
        EXPECT_EQ(last().properties.value(u"functionName"_qs).toString(), functions[i]);
        // Moving over the background clears the tip.
        moveTo(&desktop, QPoint(5, desktop.height() - 5));
        EXPECT_EQ(tip(), QString());
    }
    EXPECT_EQ(button(u"Pict(0)"_qs)->toolTip(), u"点击打开销售单"_qs);
    EXPECT_EQ(log.formNames().mid(0, 3), (QStringList{u"frmXs_xsd"_qs, u"FrmXs_Thd"_qs, u"FrmXs_Skd"_qs}));
}

TEST_F(DesktopTest, PressingShowsTheHourglassAndReleasingRestoresThePointer) {
    for (const QString& name : {u"Pict(4)"_qs, u"PicBb(3)"_qs, u"PicBb(12)"_qs}) {
        DesktopButton* b = button(name);
        const Qt::CursorShape own = name == u"PicBb(12)"_qs ? Qt::ArrowCursor : Qt::PointingHandCursor;
        EXPECT_EQ(b->cursor().shape(), own) << name.toStdString();
        QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
        EXPECT_EQ(b->cursor().shape(), Qt::WaitCursor) << name.toStdString();
        // Released outside the button: no click, the pointer comes back all the same.
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-5, -5));
        EXPECT_EQ(b->cursor().shape(), own) << name.toStdString();
    }
    EXPECT_TRUE(log.opened.isEmpty());
}

}  // namespace
}  // namespace jinlv
