/*
 * Tests RecordNavigator through SalesScreen over Xs_xsd headers and their Xs_xsdmx lines. Each
 * test checks which screen events fire and in what order (takeLog), which record is shown, the
 * page counters and the ten button flags after each press. Saves, edits and deletes are checked
 * against the database, including that failures leave headers, lines and the XS counter as they
 * were. Tests driven by case tables call SetUp and TearDown per case, so each case starts on a
 * fresh database.
 */
#include <gtest/gtest.h>

#include "SalesScreen.h"
#include "TestDatabase.h"
#include "docframe/RecordNavigator.h"
#include "store/Numbering.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::NoticeRecorder;
using test::StoreTest;
using B = RecordNavigator;
using test::SalesScreen;

class NavigatorTest : public StoreTest {
protected:
    // Each header gets one line with FLH 1, so a line count above 1 comes from what the screen
    // itself saved.
    void addHeaders(const QStringList& numbers) {
        for (const QString& n : numbers) {
            db().exec(u"INSERT INTO Xs_xsd (XSDH, XSLB, KHBH) VALUES (?, 0, '001')"_qs, {n});
            db().exec(u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SL) VALUES (?, 1, 'A1', 1)"_qs, {n});
        }
    }
    int count(const QString& table, const QString& dh) {
        return db().scalar(u"SELECT COUNT(*) FROM "_qs + table + u" WHERE XSDH = ?"_qs, {dh}).toInt();
    }
    int headers() { return db().scalar(u"SELECT COUNT(*) FROM Xs_xsd"_qs).toInt(); }
};

// Turns a row of 0/1 into the QList<bool> that enabled() is compared with; any non-zero value
// counts as true.
QList<bool> flags(std::initializer_list<int> bits) {
    QList<bool> out;
    for (int b : bits) out << (b != 0);
    return out;
}

TEST_F(NavigatorTest, FreshScreenWithRecordsShowsTheLastOne) {
    addHeaders({u"XS0000001"_qs, u"XS0000002"_qs, u"XS0000003"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    // On a list that has rows, C_IniConFrm runs FsCx, then ShowFields with the last record,
    // XS0000003, as page 3 of 3.
    EXPECT_EQ(s.takeLog(), (QStringList{u"FsCx"_qs, u"ShowFields"_qs}));
    EXPECT_EQ(s.shown, u"XS0000003"_qs);
    EXPECT_EQ(s.nav.UCPageCur(), 3);
    EXPECT_EQ(s.nav.UCPageSum(), 3);
    // The first four flags belong to the move buttons: at the last record the two backward ones
    // are on and the two forward ones off.
    EXPECT_EQ(s.enabled(), flags({1, 1, 0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.nav.caption(B::Add), u"(&A)添加"_qs);
    EXPECT_EQ(s.nav.C_RS().current().text(u"KHMC"_qs), u"零售客户"_qs);
}

TEST_F(NavigatorTest, FreshScreenWithoutRecordsClearsTheFields) {
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    // With no rows, SHOWBANK takes the place of ShowFields and both counters stay 0.
    EXPECT_EQ(s.takeLog(), (QStringList{u"FsCx"_qs, u"SHOWBANK"_qs}));
    EXPECT_EQ(s.enabled(), flags({0, 0, 0, 0, 1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(s.nav.UCPageCur(), 0);
    EXPECT_EQ(s.nav.UCPageSum(), 0);
}

TEST_F(NavigatorTest, MovesFollowTheStateTable) {
    addHeaders({u"XS0000001"_qs, u"XS0000002"_qs, u"XS0000003"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.nav.press(B::First);
    EXPECT_EQ(s.shown, u"XS0000001"_qs);
    EXPECT_EQ(s.nav.UCPageCur(), 1);
    EXPECT_EQ(s.enabled().mid(0, 4), flags({0, 0, 1, 1}));
    s.nav.press(B::Next);
    s.nav.press(B::Next);
    // The last row reached by Next leaves Next enabled; one more press runs past the end and falls back.
    EXPECT_EQ(s.shown, u"XS0000003"_qs);
    EXPECT_EQ(s.enabled().mid(0, 4), flags({1, 1, 1, 1}));
    s.takeLog();
    // The press past the end shows the same row again with one ShowFields, and only now turns the
    // forward buttons off.
    s.nav.press(B::Next);
    EXPECT_EQ(s.shown, u"XS0000003"_qs);
    EXPECT_EQ(s.takeLog(), QStringList{u"ShowFields"_qs});
    EXPECT_EQ(s.nav.UCPageCur(), 3);
    EXPECT_EQ(s.enabled().mid(0, 4), flags({1, 1, 0, 0}));
    s.nav.press(B::Previous);
    EXPECT_EQ(s.shown, u"XS0000002"_qs);
    EXPECT_EQ(s.nav.UCPageCur(), 2);
    s.nav.press(B::Previous);
    s.nav.press(B::Previous);  // runs into the beginning: First is done
    EXPECT_EQ(s.shown, u"XS0000001"_qs);
    EXPECT_EQ(s.nav.UCPageCur(), 1);
    EXPECT_EQ(s.enabled().mid(0, 4), flags({0, 0, 1, 1}));
}

TEST_F(NavigatorTest, SavingANewRecordStoresNumberHeaderAndLinesTogether) {
    addHeaders({u"XS0000001"_qs});
    // The XS counter at 1 makes the next number XS0000002, the one after the existing header.
    db().exec(u"UPDATE SysFzBh SET BHZ = 1 WHERE QZ = 'XS'"_qs);
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.takeLog();
    EXPECT_EQ(s.nav.nextNumber(), u"XS0000002"_qs);
    s.nav.press(B::Add);
    EXPECT_EQ(s.nav.mode(), B::Mode::Adding);
    EXPECT_EQ(s.nav.caption(B::Add), u"保存(&S)"_qs);
    EXPECT_EQ(s.nav.caption(B::Edit), u"取消(&C)"_qs);
    EXPECT_EQ(s.enabled(), flags({0, 0, 0, 0, 1, 1, 0, 0, 0, 1}));
    s.nav.press(B::Add);
    // The log holds both presses. Entering Adding gave FsEdit and SHOWBANK, and the save gave
    // SaveFields and SaveMX. Returning to browsing gave FsCx and ShowFields of the new record.
    EXPECT_EQ(s.takeLog(), (QStringList{u"FsEdit"_qs, u"SHOWBANK"_qs, u"SaveFields"_qs, u"SaveMX"_qs,
                                        u"FsCx"_qs, u"ShowFields"_qs}));
    EXPECT_EQ(s.shown, u"XS0000002"_qs);
    EXPECT_EQ(count(u"Xs_xsd"_qs, s.shown), 1);
    EXPECT_EQ(count(u"Xs_xsdmx"_qs, s.shown), 2);
    EXPECT_FALSE(s.inTransactionDuringEvent);
    EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
    EXPECT_EQ(s.nav.caption(B::Add), u"添加(&A)"_qs);
    EXPECT_EQ(s.nav.caption(B::Edit), u"修改(&E)"_qs);
    EXPECT_EQ(s.nav.UCPageCur(), 2);
    EXPECT_EQ(s.nav.UCPageSum(), 2);
    EXPECT_EQ(s.enabled(), flags({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The counter moved on by exactly one with the save.
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000003"_qs);
}

// A counter with more digits than a number holds: the record is stored under "溢出编号" and the operator is
// told so once the save's transaction has ended.
TEST_F(NavigatorTest, ANumberThatOverflowsIsToldAfterTheSave) {
    // The counter at 9999999 fills all seven digits, so the next value, 10000000, has eight and
    // does not fit the number.
    db().exec(u"UPDATE SysFzBh SET BHZ = 9999999 WHERE QZ = 'XS'"_qs);
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    QStringList told;
    bool toldInsideTransaction = false;
    // The handler notes whether the database was inside a transaction when any notice arrived.
    ScopedNoticeHandler handler([&](const Notice& n) {
        told << n.text;
        toldInsideTransaction = toldInsideTransaction || db().inTransaction();
    });
    s.nav.press(B::Add);
    s.nav.press(B::Add);
    EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
    EXPECT_EQ(told, QStringList{u"编号溢出"_qs});
    EXPECT_FALSE(toldInsideTransaction);
    EXPECT_EQ(count(u"Xs_xsd"_qs, u"溢出编号"_qs), 1);
}

TEST_F(NavigatorTest, FailedSaveLeavesNothingBehindAndStaysInAdding) {
    struct Case {
        const char* name;
        bool refuse;
        bool failLines;
        QString fixedNumber;
        QStringList notices;  // {"*"}: one notice, whatever the engine says
    };
    // Each case makes the save fail a different way: the screen refuses, the fixed number already
    // exists, or storing the lines fails.
    const QList<Case> cases = {
        {"screen refuses", true, false, {}, {}},
        {"number already used", false, false, u"XS0000001"_qs, {u"编号重复"_qs}},
        {"lines cannot be stored", false, true, {}, {u"*"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case calls SetUp and TearDown itself so that the cases do not see one another's
        // rows or counter.
        SetUp();
        addHeaders({u"XS0000001"_qs});
        db().exec(u"UPDATE SysFzBh SET BHZ = 1 WHERE QZ = 'XS'"_qs);
        SalesScreen s(db());
        s.nav.C_IniConFrm();
        s.nav.press(B::Add);
        s.takeLog();
        s.refuse = c.refuse;
        s.failLines = c.failLines;
        s.fixedNumber = c.fixedNumber;
        NoticeRecorder notices;
        s.nav.press(B::Add);
        if (c.notices == QStringList{u"*"_qs})
            EXPECT_EQ(notices.texts().size(), 1);
        else
            EXPECT_EQ(notices.texts(), c.notices);
        EXPECT_EQ(headers(), 1);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Xs_xsdmx"_qs).toInt(), 1);
        EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000002"_qs);  // a number taken is given back
        EXPECT_EQ(s.nav.mode(), B::Mode::Adding);
        EXPECT_EQ(s.nav.caption(B::Add), u"保存(&S)"_qs);
        EXPECT_EQ(s.nav.C_RS().count(), 1);
        // saveRefused is expected false after every failed case, the refusing one included.
        EXPECT_FALSE(s.nav.saveRefused());
        EXPECT_FALSE(s.takeLog().contains(u"ShowFields"_qs));
        // Corrected input saves.
        s.refuse = s.failLines = false;
        s.fixedNumber.clear();
        // The same navigator, still in Adding, now saves and raises the header count to 2.
        s.nav.press(B::Add);
        EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
        EXPECT_EQ(headers(), 2);
        TearDown();
    }
}

TEST_F(NavigatorTest, EditingSavesHeaderAndLinesOrNothing) {
    addHeaders({u"XS0000001"_qs, u"XS0000002"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.takeLog();
    s.nav.press(B::Edit);
    EXPECT_EQ(s.nav.mode(), B::Mode::Editing);
    EXPECT_EQ(s.enabled(), flags({0, 0, 0, 0, 1, 1, 0, 0, 0, 1}));
    // In Editing, Add is the save button.
    s.nav.press(B::Add);
    // Starting the edit shows the row as stored now.
    EXPECT_EQ(s.takeLog(), (QStringList{u"ShowFields"_qs, u"FsEdit"_qs, u"UpdateEdit"_qs, u"UpdateMx"_qs,
                                        u"FsCx"_qs, u"ShowFields"_qs}));
    EXPECT_EQ(db().scalar(u"SELECT BZ FROM Xs_xsd WHERE XSDH = 'XS0000002'"_qs).toString(), u"改过"_qs);
    EXPECT_EQ(count(u"Xs_xsdmx"_qs, u"XS0000002"_qs), 2);

    // Renumbering onto an existing number is refused and changes nothing.
    NoticeRecorder notices;
    // BZ is blanked so that a failed renumbering shows as no row holding 改过 afterwards.
    db().exec(u"UPDATE Xs_xsd SET BZ = ' '"_qs);
    s.nav.press(B::Edit);
    // fixedNumber makes the save renumber onto XS0000001, which another header already has.
    s.fixedNumber = u"XS0000001"_qs;
    s.nav.press(B::Add);
    EXPECT_EQ(notices.texts(), QStringList{u"修改编号重复"_qs});
    EXPECT_EQ(s.nav.mode(), B::Mode::Editing);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Xs_xsd WHERE BZ = '改过'"_qs).toInt(), 0);
    // Cancel shows the stored row again.
    s.takeLog();
    // Edit while Editing is the cancel button.
    s.nav.press(B::Edit);
    EXPECT_EQ(s.takeLog(), (QStringList{u"FsCx"_qs, u"ShowFields"_qs}));
    EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
    EXPECT_EQ(s.shown, u"XS0000002"_qs);
    EXPECT_EQ(s.nav.caption(B::Edit), u"修改(&E)"_qs);
}

TEST_F(NavigatorTest, EditAndCancelOnAnEmptyListGoStraightToAdding) {
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.takeLog();
    NoticeRecorder notices;
    s.nav.press(B::Edit);
    EXPECT_EQ(notices.texts(), QStringList{u"记录已空"_qs});
    // On an empty list, Edit tells 记录已空 and ends in Adding: FsEdit is logged twice, then SHOWBANK.
    EXPECT_EQ(s.takeLog(), (QStringList{u"FsEdit"_qs, u"FsEdit"_qs, u"SHOWBANK"_qs}));
    EXPECT_EQ(s.nav.mode(), B::Mode::Adding);
    s.nav.press(B::Edit);  // cancel
    // Cancel logs FsCx, but with no record to return to it enters Adding again.
    EXPECT_EQ(s.takeLog(), (QStringList{u"FsCx"_qs, u"FsEdit"_qs, u"SHOWBANK"_qs}));
    EXPECT_EQ(s.nav.mode(), B::Mode::Adding);
    EXPECT_EQ(s.nav.caption(B::Add), u"保存(&S)"_qs);
}

TEST_F(NavigatorTest, CancelWhileAddingReturnsToTheLastRecord) {
    addHeaders({u"XS0000001"_qs, u"XS0000002"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.nav.press(B::First);
    // Adding starts from the first record, yet Cancel returns to the last record, not the one
    // shown before.
    s.nav.press(B::Add);
    s.takeLog();
    s.nav.press(B::Edit);
    EXPECT_EQ(s.takeLog(), (QStringList{u"FsCx"_qs, u"ShowFields"_qs}));
    EXPECT_EQ(s.shown, u"XS0000002"_qs);
    EXPECT_EQ(s.nav.UCPageCur(), 2);
    EXPECT_EQ(s.nav.caption(B::Add), u"添加(&A)"_qs);
}

TEST_F(NavigatorTest, DeleteLandsOnTheRowBeforeAndRemovesTheLines) {
    struct Case {
        const char* name;
        int startAt;  // 1-based row deleted
        QString shownAfter;
        int pageCur;
    };
    // startAt picks the deleted row. The row before it is shown, or the new first row when the
    // first was deleted. For example, deleting row 3 of 3 shows XS0000002 as page 2.
    const QList<Case> cases = {
        {"first", 1, u"XS0000002"_qs, 1}, {"middle", 2, u"XS0000001"_qs, 1}, {"last", 3, u"XS0000002"_qs, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        addHeaders({u"XS0000001"_qs, u"XS0000002"_qs, u"XS0000003"_qs});
        SalesScreen s(db());
        s.nav.C_IniConFrm();
        s.nav.press(B::First);
        // First and then startAt−1 Next presses reach the row; startAt is at most 3, so Next never
        // runs past the end.
        for (int i = 1; i < c.startAt; ++i) s.nav.press(B::Next);
        const QString deleted = s.shown;
        s.takeLog();
        s.nav.press(B::Delete);
        EXPECT_EQ(s.takeLog(), (QStringList{u"DeleGridRc"_qs, u"ShowFields"_qs}));
        EXPECT_EQ(s.shown, c.shownAfter);
        EXPECT_EQ(s.nav.UCPageCur(), c.pageCur);
        EXPECT_EQ(s.nav.UCPageSum(), 2);
        EXPECT_EQ(count(u"Xs_xsd"_qs, deleted), 0);
        EXPECT_EQ(count(u"Xs_xsdmx"_qs, deleted), 0);
        TearDown();
    }
}

TEST_F(NavigatorTest, DeletingTheLastRecordLeavesABlankScreen) {
    addHeaders({u"XS0000001"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.takeLog();
    NoticeRecorder notices;
    s.nav.press(B::Delete);
    // Deleting the only record runs DeleGridRc, then SHOWBANK instead of ShowFields, and tells
    // 记录已空.
    EXPECT_EQ(s.takeLog(), (QStringList{u"DeleGridRc"_qs, u"SHOWBANK"_qs}));
    EXPECT_EQ(notices.texts(), QStringList{u"记录已空"_qs});
    EXPECT_EQ(s.enabled(), flags({0, 0, 0, 0, 1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(headers(), 0);
}

TEST_F(NavigatorTest, AFailedDeleteKeepsHeaderAndLines) {
    addHeaders({u"XS0000001"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.failLines = true;
    NoticeRecorder notices;
    s.nav.press(B::Delete);
    // A failing lines delete gives exactly one notice. The header and its line stay in the table
    // and in C_RS.
    EXPECT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(count(u"Xs_xsdmx"_qs, u"XS0000001"_qs), 1);
    EXPECT_EQ(s.nav.C_RS().count(), 1);
    EXPECT_EQ(s.nav.C_RS().current().text(u"XSDH"_qs), u"XS0000001"_qs);
}

TEST_F(NavigatorTest, AnsweringNoToTheDeleteQuestionKeepsTheRecord) {
    addHeaders({u"XS0000001"_qs, u"XS0000002"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    QStringList askedAbout;
    bool answer = false;
    // confirmDelete takes the place of the question; it is asked while the last record, XS0000002,
    // is current.
    s.nav.confirmDelete = [&] {
        askedAbout << s.nav.C_RS().current().text(u"XSDH"_qs);
        return answer;
    };
    s.takeLog();
    s.nav.press(B::Delete);
    EXPECT_EQ(askedAbout, QStringList{u"XS0000002"_qs});
    // An empty log means answering No stopped the delete before any screen event.
    EXPECT_TRUE(s.takeLog().isEmpty());  // no event: nothing was deleted
    EXPECT_EQ(headers(), 2);
    answer = true;
    s.nav.press(B::Delete);
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(count(u"Xs_xsd"_qs, u"XS0000002"_qs), 0);
}

TEST_F(NavigatorTest, RightsAndReadOnly) {
    addHeaders({u"XS0000001"_qs, u"XS0000002"_qs});
    {
        SCOPED_TRACE("no add, edit or delete right: read-only although C_NOEDIT is False");
        SalesScreen s(db());
        // With the first three rights false, the screen opens read-only although C_NOEDIT(false)
        // is set, and it shows the first record rather than the last.
        s.nav.setRights(RecordRights{false, false, false, true});
        s.nav.C_NOEDIT(false);
        s.nav.C_IniConFrm();
        EXPECT_TRUE(s.nav.isReadOnly());
        EXPECT_EQ(s.enabled(), flags({1, 1, 1, 1, 0, 0, 0, 1, 1, 1}));
        EXPECT_EQ(s.shown, u"XS0000001"_qs);
        EXPECT_EQ(s.nav.UCPageCur(), 1);
        EXPECT_EQ(s.nav.UCPageSum(), 2);
        // Add does nothing in read-only mode, so the navigator stays in Browsing.
        s.nav.press(B::Add);
        EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
    }
    {
        SCOPED_TRACE("edit only, no print");
        SalesScreen s(db());
        s.nav.setRights(RecordRights{false, true, false, false});
        s.nav.C_IniConFrm();
        EXPECT_FALSE(s.nav.isReadOnly());
        EXPECT_EQ(s.enabled(), flags({1, 1, 0, 0, 0, 1, 0, 1, 0, 1}));
        s.nav.press(B::Edit);
        s.nav.press(B::Add);
        // After editing and saving, all four move buttons are on, while Add, Delete and the print
        // flag stay off.
        EXPECT_EQ(s.enabled(), flags({1, 1, 1, 1, 0, 1, 0, 1, 0, 1}));
    }
    {
        SCOPED_TRACE("C_NOEDIT on an empty list");
        // The headers are deleted before the screen is built, so C_NOEDIT meets an empty list and
        // only the last flag stays on.
        db().exec(u"DELETE FROM Xs_xsd"_qs);
        SalesScreen s(db());
        s.nav.C_NOEDIT(true);
        s.nav.C_IniConFrm();
        EXPECT_EQ(s.takeLog(), (QStringList{u"FsCx"_qs, u"SHOWBANK"_qs}));
        EXPECT_EQ(s.enabled(), flags({0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    }
}

TEST_F(NavigatorTest, PrintRaisesPrintfrmWithTheButtonDisabled) {
    addHeaders({u"XS0000001"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.takeLog();
    // printEnabledWhilePrinting is taken inside Printfrm. Print is expected off during it and on
    // again after it.
    s.nav.press(B::Print);
    EXPECT_EQ(s.takeLog(), QStringList{u"Printfrm"_qs});
    EXPECT_FALSE(s.printEnabledWhilePrinting);
    EXPECT_TRUE(s.nav.isEnabled(B::Print));
}

TEST_F(NavigatorTest, QueryChoiceReopensWithTheNewConditionAndMovesToTheChosenRow) {
    addHeaders({u"XS0000001"_qs, u"XS0000002"_qs, u"XS0000003"_qs, u"XS0000004"_qs});
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    NavigatorQuery asked;
    // The query dialog keeps the query it is given and returns the current condition narrowed to
    // XSDH > XS0000001, with row 2 chosen.
    s.nav.queryDialog = [&](const NavigatorQuery& q) -> std::optional<NavigatorQueryChoice> {
        asked = q;
        return NavigatorQueryChoice{q.Cur_WHERE.narrowedBy(u"Xs_xsd.XSDH > ?"_qs, {u"XS0000001"_qs}), 2};
    };
    s.takeLog();
    s.nav.press(B::Query);
    EXPECT_EQ(asked.CXMC, u"销售发货主表"_qs);
    EXPECT_EQ(asked.Old_Where, WhereClause(u" WHERE Xs_xsd.XSLB = 0 "_qs));
    // The narrowed condition leaves 3 of the 4 rows; row 2 of them is XS0000003, shown as page 2.
    EXPECT_EQ(s.nav.C_RS().count(), 3);
    EXPECT_EQ(s.shown, u"XS0000003"_qs);
    EXPECT_EQ(s.nav.UCPageCur(), 2);
    EXPECT_EQ(s.enabled().mid(0, 4), flags({1, 1, 1, 1}));
    EXPECT_EQ(s.takeLog().last(), u"ShowFields"_qs);
    // The base condition stays what the screen set.
    EXPECT_EQ(s.nav.Str_Where(), WhereClause(u" WHERE Xs_xsd.XSLB = 0 "_qs));
    // A cancelled query list changes nothing but shows the record again.
    s.nav.queryDialog = [](const NavigatorQuery&) { return std::optional<NavigatorQueryChoice>(); };
    s.nav.press(B::Query);
    // A cancelled query runs only ShowFields and keeps the same row.
    EXPECT_EQ(s.takeLog(), QStringList{u"ShowFields"_qs});
    EXPECT_EQ(s.shown, u"XS0000003"_qs);
}

}  // namespace
}  // namespace jinlv
