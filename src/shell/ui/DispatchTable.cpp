// Screens the command dispatcher and the main window's menus open, by the form name each area registers in
// its Register<Area>Screens (src/<area>/ui/<Area>Screens.cpp). A name nobody registered yet is simply not
// opened.
//
//   function name   form name                          mode
//   销货单           frmXs_xsd                          child
//   销退单           FrmXs_Thd                          child
//   收款单           FrmXs_Skd                          child
//   进货单           Frmcg_jhd                          child
//   进退单           FrmCg_Thd                          child
//   付款单           FrmCg_Fkd                          child
//   销货报表         FrmXs_RepXsHzxz → FrmXs_RepXshzsp  modal selection, then child report window
//   进货报表         Frmcg_Repcgtjxz → Frmcg_Repcgtjsp  modal selection, then child report window
//   销售排行表       FrmXs_RepXsPhxz → FrmXs_RepXsPh    modal selection, then child report window
//   应收帐款表       FrmXs_KhdzbXz   → FrmXs_KhDzb      modal selection, then child report window
//   应付帐款表       FrmCg_CsJybxz   → FrmCg_CsJyb      modal selection, then child report window
//   库存总帐         Frmkcslzzxz     → Frmkcslzz        modal selection, then child report window
//   零售窗口         FrmXs_Pos                          child (property JQBH = "LS")
//   贵宾卡管理       Frmfzgbk                           child
//   客户             frmJcxxKS                          child
//   供应商           frmJcxxCS                          child
//   职员             frmjcxxzy                          child
//   产成品           FrmJcxxSp                          child
//   规格设置         FrmJcxxLb                          child
//   尺码分组         FrmJcxxLb                          child, then the size-group tables are rebuilt
//   颜色分组         FrmJcxxYs                          modal
//   权限设置         FrmFzUserGL                        modal
//   公司设置         Frmfzgsxx                          modal
//   系统设置         Frmfzxtcssz                        child
//   单号设置         FrmFz_DJBH                         modal (the menu item opens it as a child window)
//   票打设置         FrmFzPrtSz                         modal (also the menu item "打印设置")
//   启用系统         Frmfzglqyxt                        modal
//   重建系统         FrmFz_SjQl                         modal
//   每月结转         Frmfzglyj                          child
//   反结帐           Frmfzglsjfjz                       modal
//   数据修正         FrmFzglsjxz                        modal
//
// What every screen the dispatcher opens receives, as Qt properties set after its factory returned and before
// it is shown: "functionName" (the function it was opened for) and the entry's presets ("JQBH" for the till,
// "Str_Cxmc" for a report family's selection). When the screen has a Q_INVOKABLE loadScreen(), the dispatcher
// calls it after setting them. A report family's selection dialog says "confirmed" through its property BO_CX
// (Bo_RS for the stock ledger) and holds the operator's choices as one typed value, the report request
// (property "reportRequest", a jinlv::ReportRequest); the dispatcher hands that value to the report window.
#include "shell/ui/DispatchTable.h"

namespace jinlv {

namespace {

// The selection's report request goes to the report window as it is.
ReportSteps reportSteps(const QString& windowForm, const QByteArray& confirmedFlag = "BO_CX",
                        bool takesOption = false) {
    return {windowForm, confirmedFlag, {{"reportRequest", "reportRequest"}}, takesOption};
}

QList<DispatchEntry> buildTable() {
    using M = ScreenMode;
    QList<DispatchEntry> t;
    auto add = [&t](const QString& fn, const QString& form, M mode) {
        DispatchEntry e;
        e.functionName = fn;
        e.formName = form;
        e.mode = mode;
        t.append(e);
        return &t.last();
    };
    add(u"销货单"_qs, u"frmXs_xsd"_qs, M::Child);
    add(u"销退单"_qs, u"FrmXs_Thd"_qs, M::Child);
    add(u"收款单"_qs, u"FrmXs_Skd"_qs, M::Child);
    add(u"进货单"_qs, u"Frmcg_jhd"_qs, M::Child);
    add(u"进退单"_qs, u"FrmCg_Thd"_qs, M::Child);
    add(u"付款单"_qs, u"FrmCg_Fkd"_qs, M::Child);
    add(u"销货报表"_qs, u"FrmXs_RepXsHzxz"_qs, M::ReportFamily)->report =
        reportSteps(u"FrmXs_RepXshzsp"_qs, "BO_CX", true);
    add(u"进货报表"_qs, u"Frmcg_Repcgtjxz"_qs, M::ReportFamily)->report =
        reportSteps(u"Frmcg_Repcgtjsp"_qs, "BO_CX", true);
    add(u"销售排行表"_qs, u"FrmXs_RepXsPhxz"_qs, M::ReportFamily)->report = reportSteps(u"FrmXs_RepXsPh"_qs);
    add(u"应收帐款表"_qs, u"FrmXs_KhdzbXz"_qs, M::ReportFamily)->report = reportSteps(u"FrmXs_KhDzb"_qs);
    add(u"应付帐款表"_qs, u"FrmCg_CsJybxz"_qs, M::ReportFamily)->report = reportSteps(u"FrmCg_CsJyb"_qs);
    add(u"库存总帐"_qs, u"Frmkcslzzxz"_qs, M::ReportFamily)->report = reportSteps(u"Frmkcslzz"_qs, "Bo_RS");
    add(u"零售窗口"_qs, u"FrmXs_Pos"_qs, M::Child)->presets = {{"JQBH", u"LS"_qs}};
    add(u"贵宾卡管理"_qs, u"Frmfzgbk"_qs, M::Child);
    add(u"客户"_qs, u"frmJcxxKS"_qs, M::Child);
    add(u"供应商"_qs, u"frmJcxxCS"_qs, M::Child);
    add(u"职员"_qs, u"frmjcxxzy"_qs, M::Child);
    add(u"产成品"_qs, u"FrmJcxxSp"_qs, M::Child);
    add(u"规格设置"_qs, u"FrmJcxxLb"_qs, M::Child);
    add(u"尺码分组"_qs, u"FrmJcxxLb"_qs, M::Child)->reloadSizeGroups = true;
    add(u"颜色分组"_qs, u"FrmJcxxYs"_qs, M::Modal);
    add(u"权限设置"_qs, u"FrmFzUserGL"_qs, M::Modal);
    add(u"公司设置"_qs, u"Frmfzgsxx"_qs, M::Modal);
    add(u"系统设置"_qs, u"Frmfzxtcssz"_qs, M::Child);
    add(u"单号设置"_qs, u"FrmFz_DJBH"_qs, M::Modal);
    add(u"票打设置"_qs, u"FrmFzPrtSz"_qs, M::Modal);
    add(u"启用系统"_qs, u"Frmfzglqyxt"_qs, M::Modal);
    add(u"重建系统"_qs, u"FrmFz_SjQl"_qs, M::Modal);
    add(u"每月结转"_qs, u"Frmfzglyj"_qs, M::Child);
    add(u"反结帐"_qs, u"Frmfzglsjfjz"_qs, M::Modal);
    add(u"数据修正"_qs, u"FrmFzglsjxz"_qs, M::Modal);
    return t;
}

}  // namespace

const QList<DispatchEntry>& DispatchTable() {
    static const QList<DispatchEntry> table = buildTable();
    return table;
}

const DispatchEntry* FindDispatchEntry(const QString& functionName) {
    if (functionName.isEmpty()) return nullptr;
    for (const DispatchEntry& e : DispatchTable())
        if (e.functionName == functionName) return &e;
    return nullptr;
}

QStringList DispatchedFormNames() {
    QStringList names;
    for (const DispatchEntry& e : DispatchTable()) {
        if (!names.contains(e.formName)) names << e.formName;
        if (!e.report.windowForm.isEmpty() && !names.contains(e.report.windowForm))
            names << e.report.windowForm;
    }
    return names;
}

}  // namespace jinlv
