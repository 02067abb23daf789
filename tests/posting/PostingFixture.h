#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

#include "TestDatabase.h"
#include "documents/DocumentKind.h"

namespace jinlv::test {

// One stored line of a goods document.
struct TestLine {
    QString SPBH = u"A1"_qs;
    QString SPGG = u"M"_qs;
    QString SPYS = u"红"_qs;
    double SL = 5;
    double JE = 50;
    int FLH = 1;
    QString HWMC = u"门店"_qs;
    QString SPPC;  // empty: stored as Null
    QString ZYDH;
};

// The figures of one open-period ledger row.
struct LedgerFigures {
    double QCSL = 0;
    double LRSL = 0;
    double LRJE = 0;
    double LCSL = 0;
    double LCJE = 0;
};

// Documents of every kind written straight into their tables, and the ledger read back.
class PostingTest : public StoreTest {
protected:
    static QDate inPeriod() { return QDate(2026, 12, 10); }

    // A header of `kind` (unapproved) with its lines. Trade headers use the warehouse "门店", transfers go
    // from "A" to "B"; the total is the sum of the lines' amounts unless given.
    void addDocument(DocumentKind kind, const QString& number, const QVector<TestLine>& lines,
                     QDate date = inPeriod(), const QString& partner = u"001"_qs,
                     std::optional<double> total = {});
    void addLines(DocumentKind kind, const QString& number, const QVector<TestLine>& lines);
    std::optional<LedgerFigures> ledger(const QString& HWMC, const QString& SPBH = u"A1"_qs,
                                        const QString& SPGG = u"M"_qs, const QString& SPYS = u"红"_qs,
                                        const QString& SPPC = QString(), const QString& ZYDH = QString());
    void setOpening(const QString& HWMC, double QCSL, const QString& SPBH = u"A1"_qs,
                    const QString& SPGG = u"M"_qs, const QString& SPYS = u"红"_qs);
    int ledgerRows();
    void setOption(const QString& name, int value);
    // An operator in a group whose only right on `function` is everything but approval.
    void addClerkWithoutApproval(const QString& function);
    int status(DocumentKind kind, const QString& number);
};

}  // namespace jinlv::test
