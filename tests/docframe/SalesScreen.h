#pragma once

#include <QStringList>
#include <functional>
#include <utility>

#include "docframe/RecordNavigator.h"
#include "store/Database.h"

namespace jinlv::test {

// A small record screen over the sales headers: it logs every event and, when saving, writes the header and
// its lines the way the document screens do.
struct SalesScreen {
    explicit SalesScreen(Database& db) : nav(db) {
        nav.Str_SelectFrom =
            u" SELECT Xs_xsd.*, JcxxKh.KHMC FROM Xs_xsd LEFT JOIN JcxxKh ON Xs_xsd.KHBH = JcxxKh.KHBH"_qs;
        nav.setStr_Where(u" WHERE Xs_xsd.XSLB = 0 "_qs);
        nav.Str_Order = u" ORDER BY Xs_xsd.XSDH "_qs;
        nav.setNumberingKind(u"XS"_qs);
        nav.Str_Cxmc = u"销售发货主表"_qs;
        nav.setTable(u"Xs_xsd"_qs, u"XSDH"_qs);
        auto& e = nav.events;
        e.ShowFields = [this] {
            log << u"ShowFields"_qs;
            shown = nav.C_RS().current().text(u"XSDH"_qs);
            shownRemark = nav.C_RS().current().text(u"BZ"_qs);
        };
        e.SaveFields = [this] {
            log << u"SaveFields"_qs;
            inTransactionDuringEvent |= nav.C_RS().db().inTransaction();
            if (whileAsking) whileAsking();
            if (refuse) {
                nav.refuseSave();
                return;
            }
            if (fixedNumber.isEmpty())
                nav.takeNumberOnSave();
            else
                nav.C_RS().setField(u"XSDH"_qs, fixedNumber);
            nav.C_RS().setField(u"XSLB"_qs, 0);
            nav.C_RS().setField(u"KHBH"_qs, u"001"_qs);
            nav.C_RS().setField(u"BZ"_qs, typedRemark);
        };
        e.UpdateEdit = [this] {
            log << u"UpdateEdit"_qs;
            inTransactionDuringEvent |= nav.C_RS().db().inTransaction();
            if (refuse) {
                nav.refuseSave();
                return;
            }
            if (!fixedNumber.isEmpty()) nav.C_RS().setField(u"XSDH"_qs, fixedNumber);
            nav.C_RS().setField(u"BZ"_qs, typedRemark);
        };
        e.Printfrm = [this] {
            log << u"Printfrm"_qs;
            printEnabledWhilePrinting = nav.isEnabled(RecordNavigator::Print);
        };
        e.SHOWBANK = [this] { log << u"SHOWBANK"_qs; };
        e.DeleGridRc = [this] {
            log << u"DeleGridRc"_qs;
            nav.deleteLinesOf(u"Xs_xsdmx"_qs, u"XSDH"_qs);
            if (failLines) nav.deleteLinesOf(u"Xs_xsdmx_missing"_qs, u"XSDH"_qs);
        };
        e.FsEdit = [this] { log << u"FsEdit"_qs; };
        e.FsCx = [this] { log << u"FsCx"_qs; };
        e.SaveMX = [this] {
            log << u"SaveMX"_qs;
            writeLines();
        };
        e.UpdateMx = [this] {
            log << u"UpdateMx"_qs;
            writeLines();
        };
    }
    // Two lines; a line table that does not exist makes the store step fail after the header was written.
    void writeLines() {
        nav.storeLines({u"Xs_xsdmx"_qs,
                        u"XSDH"_qs,
                        {u"FLH"_qs, u"SPBH"_qs, u"SL"_qs},
                        {{1, u"A1"_qs, 1}, {2, u"A1"_qs, 1}}});
        if (failLines) nav.storeLines({u"Xs_xsdmx_missing"_qs, u"XSDH"_qs, {u"FLH"_qs}, {{1}}});
    }
    QStringList takeLog() { return std::exchange(log, {}); }
    QList<bool> enabled() const {
        QList<bool> out;
        for (int i = 0; i < RecordNavigator::ButtonCount; ++i) out << nav.isEnabled(i);
        return out;
    }

    RecordNavigator nav;
    QStringList log;
    QString shown;
    QString shownRemark;
    QString typedRemark = u"改过"_qs;  // what the operator typed; the navigator never clears it
    QString fixedNumber;
    bool refuse = false;
    bool failLines = false;
    bool printEnabledWhilePrinting = true;
    bool inTransactionDuringEvent = false;
    // Runs inside SaveFields, as a question or message box would: the operator takes their time here.
    std::function<void()> whileAsking;
};

}  // namespace jinlv::test
