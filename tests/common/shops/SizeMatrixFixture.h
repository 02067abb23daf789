#pragma once

#include <gtest/gtest.h>

#include <tuple>

#include "TestDatabase.h"
#include "docframe/SizeMatrix.h"
#include "store/SizeGroupTables.h"

namespace jinlv::test {

// A delivered database with three goods and a children's category whose sizes sit in other slots than those
// of "(全部)": 110 in slot 1, 120 in slot 2, M in slot 3, and slot 4 (XL in "(全部)") not in use.
//   A100 衬衫 (上衣): JG1 100, JG2 80;  P200 长裤 (裤类): JG1 150;  K300 童T (童装): JG1 50.
// Base is the test's fixture: StoreTest for core tests, the screen fixture for widget tests.
template <class Base>
class SizeMatrixFixtureOn : public Base {
protected:
    using Base::db;
    void SetUp() override {
        Base::SetUp();
        db().exec(u"INSERT INTO FZSPLB (SPLB, QS) VALUES ('童装', 0)"_qs);
        const QList<std::tuple<int, QString, bool>> kids = {
            {1, u"110"_qs, true}, {2, u"120"_qs, true}, {3, u"M"_qs, true}, {4, u"XL"_qs, false}};
        for (const auto& [id, name, inUse] : kids)
            db().exec(u"INSERT INTO FzSpgg (SPLB, ID, SPGG, ZT) VALUES ('童装', ?, ?, ?)"_qs,
                      {id, name, inUse});
        const QList<std::tuple<QString, QString, QString, QString, double, double>> goods = {
            {u"A100"_qs, u"衬衫"_qs, u"件"_qs, u"上衣"_qs, 100, 80},
            {u"P200"_qs, u"长裤"_qs, u"条"_qs, u"裤类"_qs, 150, 0},
            {u"K300"_qs, u"童T"_qs, u"件"_qs, u"童装"_qs, 50, 0},
        };
        for (const auto& [code, name, unit, category, jg1, jg2] : goods)
            db().exec(
                u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPLB, SPYS, JG1, JG2) "
                "VALUES (?, ?, ?, ?, '基本色', ?, ?)"_qs,
                {code, name, unit, category, jg1, jg2});
        sizes.LoadSizeGroups(db());
        setUpMatrix();
    }

    // Sets the matrix up again, e.g. after changing the options; the price row proposes JG1 including 17%
    // tax.
    void setUpMatrix() {
        matrix.setUp(db(), u"XS"_qs, options, sizes);
        DocumentParameters p;
        p.hasPriceRow = p.hasDiscountRow = true;
        p.priceLevel = 1;
        p.taxRate = 17;
        p.taxIncluded = true;
        p.discount = 100;
        matrix.setParameters(p);
    }

    // The operator types text into a cell and leaves it.
    void type(int r, int c, const QString& text) {
        const QString before = matrix.cell(r, c);
        matrix.setCell(r, c, text);
        matrix.leaveCell(r, c, before);
    }
    // Goods code typed into a row and confirmed.
    void enterGoods(int r, const QString& code) {
        const QString before = matrix.cell(r, MatrixColumn::Code);
        matrix.setCell(r, MatrixColumn::Code, code);
        matrix.enterGoods(r, before);
    }
    // The size column whose "(全部)" slot has this size name.
    int sizeColumn(const QString& size) const {
        return SizeColumnOfSlot(sizes.SizeSlotOf(size, SizeGroupTables::kAllSizesCategory));
    }
    QString cell(int r, int c) const { return matrix.cell(r, c); }

    SizeGroupTables sizes;
    SizeMatrixOptions options;
    SizeMatrix matrix;
};

using SizeMatrixFixture = SizeMatrixFixtureOn<StoreTest>;

}  // namespace jinlv::test
