#include <gtest/gtest.h>

#include <optional>

#include "SalesScreen.h"
#include "TestDatabase.h"
#include "docframe/RecordNavigator.h"
#include "store/Numbering.h"

namespace jinlv {
namespace {

using B = RecordNavigator;
using test::NoticeRecorder;
using test::SalesScreen;
using test::StoreTest;
using test::usingPostgres;

// Two copies of the program on one database: this test's connection runs the navigator, `other` is the second
// PC.
class TwoCopiesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        other = fresh().openAnother();
        // A lock the other PC holds is waited for briefly, then the save is refused as busy.
        if (usingPostgres()) db().exec(u"SET lock_timeout = '300ms'"_qs);
        for (const char* n : {"XS0000001", "XS0000002"}) {
            db().exec(u"INSERT INTO Xs_xsd (XSDH, XSLB, KHBH, BZ) VALUES (?, 0, '001', '原来')"_qs,
                      {QString::fromLatin1(n)});
            db().exec(u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SL) VALUES (?, 1, 'A1', 1)"_qs,
                      {QString::fromLatin1(n)});
        }
        db().exec(u"UPDATE SysFzBh SET BHZ = 2 WHERE QZ = 'XS'"_qs);
    }
    void TearDown() override {
        other.reset();
        StoreTest::TearDown();
    }
    int count(const QString& table, const QString& dh) {
        return db().scalar(u"SELECT COUNT(*) FROM "_qs + table + u" WHERE XSDH = ?"_qs, {dh}).toInt();
    }
    QString remark(const QString& dh) {
        return db().scalar(u"SELECT BZ FROM Xs_xsd WHERE XSDH = ?"_qs, {dh}).toString();
    }
    // What the other PC does to a header meanwhile.
    void otherChanges(const QString& dh, const QString& bz) {
        other->exec(u"UPDATE Xs_xsd SET BZ = ?, ROWVER = COALESCE(ROWVER, 0) + 1 WHERE XSDH = ?"_qs,
                    {bz, dh});
    }
    void otherDeletes(const QString& dh) {
        other->exec(u"DELETE FROM Xs_xsdmx WHERE XSDH = ?"_qs, {dh});
        other->exec(u"DELETE FROM Xs_xsd WHERE XSDH = ?"_qs, {dh});
    }

    std::unique_ptr<Database> other;
};

TEST_F(TwoCopiesTest, ASaveWhileTheOtherHoldsTheLockKeepsTheTypedRecordAndSucceedsWhenRepeated) {
    struct Case {
        const char* name;
        bool adding;
    };
    for (const Case& c : {Case{"new record", true}, Case{"edited record", false}}) {
        SCOPED_TRACE(c.name);
        SalesScreen s(db());
        s.nav.C_IniConFrm();
        s.nav.press(c.adding ? B::Add : B::Edit);
        const QString dh = c.adding ? PeekNumber(db(), u"XS"_qs) : s.shown;
        s.typedRemark = u"刚输入的"_qs;
        s.takeLog();
        {
            // The other PC is in the middle of a write that touches the counter.
            Transaction held(*other);
            other->exec(u"UPDATE SysFzBh SET BHZ = BHZ WHERE QZ = 'XS'"_qs);
            other->exec(u"UPDATE Xs_xsd SET BZ = BZ WHERE XSDH = ?"_qs, {s.shown});
            NoticeRecorder notices;
            s.nav.press(B::Add);
            EXPECT_EQ(notices.texts(), QStringList{u"数据库正被其他电脑使用，请稍后再保存"_qs});
            // Still adding or editing, nothing shown over the typed values, nothing stored.
            EXPECT_EQ(s.nav.mode(), c.adding ? B::Mode::Adding : B::Mode::Editing);
            EXPECT_EQ(s.nav.caption(B::Add), u"保存(&S)"_qs);
            const QStringList log = s.takeLog();
            EXPECT_FALSE(log.contains(u"ShowFields"_qs) || log.contains(u"SHOWBANK"_qs))
                << log.join(u' ').toStdString();
            EXPECT_EQ(s.typedRemark, u"刚输入的"_qs);
            held.commit();
        }
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Xs_xsd WHERE BZ = '刚输入的'"_qs).toInt(), 0);
        if (c.adding) {
            EXPECT_EQ(PeekNumber(db(), u"XS"_qs), dh);  // no number was used up
        }
        // Saving again, now that the other PC is done, stores what was typed.
        NoticeRecorder notices;
        s.nav.press(B::Add);
        EXPECT_TRUE(notices.texts().isEmpty()) << notices.texts().join(u' ').toStdString();
        EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
        EXPECT_EQ(remark(dh), u"刚输入的"_qs);
        EXPECT_EQ(count(u"Xs_xsdmx"_qs, dh), 2);
        db().exec(u"UPDATE Xs_xsd SET BZ = '原来'"_qs);
    }
}

// With someone to ask (a screen), the lock is waited for in short steps with no transaction open in between:
// the operator may give the wait up, keeping what was typed, or the save goes through once the other is done.
TEST_F(TwoCopiesTest, WaitingForTheOtherInShortStepsCanBeGivenUpOrEndsWhenTheOtherIsDone) {
    // Long enough for several steps (the fixture's 300 ms would be one).
    if (usingPostgres()) db().exec(u"SET lock_timeout = '5s'"_qs);
    const QString normalWait =
        usingPostgres() ? u"SELECT current_setting('lock_timeout')"_qs : u"PRAGMA busy_timeout"_qs;
    const QString before = db().scalar(normalWait).toString();
    for (const bool giveUp : {true, false}) {
        SCOPED_TRACE(giveUp ? "given up" : "the other finishes");
        SalesScreen s(db());
        s.nav.C_IniConFrm();
        s.nav.press(B::Add);
        const QString dh = PeekNumber(db(), u"XS"_qs);
        s.typedRemark = u"刚输入的"_qs;
        auto held = std::make_optional<Transaction>(*other);
        other->exec(u"UPDATE SysFzBh SET BHZ = BHZ WHERE QZ = 'XS'"_qs);
        int asked = 0;
        bool inTransactionWhenAsked = false;
        int waits = 0;
        s.nav.waiting.started = [&] { ++waits; };
        s.nav.waiting.ended = [&] { --waits; };
        s.nav.waiting.keepWaiting = [&] {
            inTransactionWhenAsked |= db().inTransaction();
            if (++asked < 3) return true;
            if (giveUp) return false;
            held.reset();  // the other PC is done
            return true;
        };
        NoticeRecorder notices;
        s.nav.press(B::Add);
        EXPECT_EQ(asked, 3);
        EXPECT_FALSE(inTransactionWhenAsked);
        EXPECT_EQ(waits, 0) << "every wait that started has ended";
        EXPECT_EQ(db().scalar(normalWait).toString(), before) << "the connection waits as before again";
        if (giveUp) {
            EXPECT_EQ(notices.texts(), QStringList{u"已放弃保存，输入的内容仍在屏幕上，可以再保存"_qs});
            EXPECT_EQ(s.nav.mode(), B::Mode::Adding);
            EXPECT_EQ(s.typedRemark, u"刚输入的"_qs);
            EXPECT_EQ(count(u"Xs_xsd"_qs, dh), 0);
            EXPECT_EQ(PeekNumber(db(), u"XS"_qs), dh) << "no number was used up";
            held.reset();
            s.nav.press(B::Add);  // saved again once the other is done
        } else {
            EXPECT_TRUE(notices.texts().isEmpty()) << notices.texts().join(u" | "_qs).toStdString();
        }
        EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
        EXPECT_EQ(remark(dh), u"刚输入的"_qs);
    }
}

TEST_F(TwoCopiesTest, AnEditOrDeleteOfARowTheOtherChangedOrDeletedIsRefusedAndStoresNothing) {
    struct Case {
        const char* name;
        int button;         // B::Edit: the edit is saved; B::Delete: the row is deleted
        bool otherDeletes;  // otherwise the other PC changes the row
        QString notice;
        int headersAfter;  // rows of XS0000002
        int linesAfter;
        int shownRows;  // the navigator's rows afterwards
    };
    const QList<Case> cases = {
        {"edit of a deleted row", B::Edit, true, u"记录 XS0000002 已被其他电脑删除，修改没有保存"_qs, 0, 0,
         1},
        {"edit of a changed row", B::Edit, false,
         u"记录 XS0000002 已被其他电脑修改，修改没有保存；现在显示的是保存的内容"_qs, 1, 1, 2},
        {"delete of a changed row", B::Delete, false,
         u"记录 XS0000002 已被其他电脑修改，没有删除；现在显示的是保存的内容"_qs, 1, 1, 2},
        {"delete of a deleted row", B::Delete, true, u"记录 XS0000002 已被其他电脑删除"_qs, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SalesScreen s(db());
        s.nav.C_IniConFrm();  // shows XS0000002, the last one
        ASSERT_EQ(s.shown, u"XS0000002"_qs);
        if (c.button == B::Edit) s.nav.press(B::Edit);
        if (c.otherDeletes)
            otherDeletes(u"XS0000002"_qs);
        else
            otherChanges(u"XS0000002"_qs, u"别人改的"_qs);
        NoticeRecorder notices;
        s.nav.press(c.button == B::Edit ? B::Add : B::Delete);
        EXPECT_EQ(notices.texts(), QStringList{c.notice});
        EXPECT_EQ(count(u"Xs_xsd"_qs, u"XS0000002"_qs), c.headersAfter);
        EXPECT_EQ(count(u"Xs_xsdmx"_qs, u"XS0000002"_qs), c.linesAfter);
        if (c.headersAfter > 0) {
            EXPECT_EQ(remark(u"XS0000002"_qs), u"别人改的"_qs);
        }
        EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
        EXPECT_EQ(s.nav.C_RS().count(), c.shownRows);
        // The screen shows the stored row: the other PC's values, or the row before the deleted one.
        EXPECT_EQ(s.shown, c.otherDeletes ? u"XS0000001"_qs : u"XS0000002"_qs);
        if (!c.otherDeletes) {
            EXPECT_EQ(s.shownRemark, u"别人改的"_qs);
        }
        TearDown();
    }
}

TEST_F(TwoCopiesTest, StartingAnEditShowsTheRowAsStoredNow) {
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    EXPECT_EQ(s.shownRemark, u"原来"_qs);
    otherChanges(u"XS0000002"_qs, u"已审核"_qs);
    s.nav.press(B::Edit);
    EXPECT_EQ(s.shownRemark, u"已审核"_qs);
    // The edit starts from that version: saving it is not refused.
    NoticeRecorder notices;
    s.nav.press(B::Add);
    EXPECT_TRUE(notices.texts().isEmpty());
    EXPECT_EQ(remark(u"XS0000002"_qs), u"改过"_qs);
}

// A header guarded by its status is written only while entered; an entered header may hold no status at all
// (NULL, from older builds or by hand) and is then edited and deleted as any other.
TEST_F(TwoCopiesTest, AHeaderWithoutAStatusCountsAsEnteredAndOneTheOtherApprovedIsRefused) {
    struct Case {
        const char* name;
        const char* status;  // what the other PC leaves in XSZT
        int button;          // B::Edit: an edit is begun before and saved after; B::Delete
        QString notice;
        int headersAfter;
        int linesAfter;
        QString remarkAfter;
    };
    const QString approvedEdit = u"单据 XS0000002 已在其他电脑审核，不能修改；现在显示的是审核后的单据"_qs;
    const QString approvedDelete = u"单据 XS0000002 已在其他电脑审核，不能删除；现在显示的是审核后的单据"_qs;
    const QList<Case> cases = {
        {"edit of a header without a status", "NULL", B::Edit, QString(), 1, 2, u"改过"_qs},
        {"delete of a header without a status", "NULL", B::Delete, QString(), 0, 0, QString()},
        {"edit of an approved header", "1", B::Edit, approvedEdit, 1, 1, u"原来"_qs},
        {"delete of an approved header", "1", B::Delete, approvedDelete, 1, 1, u"原来"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SalesScreen s(db());
        s.nav.C_RS().setEnteredStatus(u"XSZT"_qs, u"0"_qs);
        s.nav.C_IniConFrm();
        ASSERT_EQ(s.shown, u"XS0000002"_qs);
        if (c.button == B::Edit) s.nav.press(B::Edit);
        other->exec(u"UPDATE Xs_xsd SET XSZT = "_qs + QString::fromLatin1(c.status) +
                    u" WHERE XSDH = 'XS0000002'"_qs);
        if (c.button == B::Delete) s.nav.C_RS().reread();  // the version shown is the stored one
        NoticeRecorder notices;
        s.nav.press(c.button == B::Edit ? B::Add : B::Delete);
        EXPECT_EQ(notices.texts().join(u" | "_qs), c.notice);
        EXPECT_EQ(count(u"Xs_xsd"_qs, u"XS0000002"_qs), c.headersAfter);
        EXPECT_EQ(count(u"Xs_xsdmx"_qs, u"XS0000002"_qs), c.linesAfter);
        if (c.headersAfter > 0) {
            EXPECT_EQ(remark(u"XS0000002"_qs), c.remarkAfter);
        }
        EXPECT_EQ(s.nav.mode(), B::Mode::Browsing);
        TearDown();
    }
}

TEST_F(TwoCopiesTest, ACheckThatFailsShowsItsMessageWhileTheOtherWritesFreely) {
    SalesScreen s(db());
    s.nav.C_IniConFrm();
    s.nav.press(B::Add);
    bool otherWrote = false;
    s.whileAsking = [&] {
        // The operator reads the check's message; meanwhile the other PC stores a whole document.
        notify(NoticeIcon::Information, u"客户编号不能为空"_qs);
        Transaction t(*other);
        other->exec(u"INSERT INTO Xs_xsd (XSDH, XSLB, KHBH) VALUES ('XS0000009', 0, '001')"_qs);
        other->exec(u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SL) VALUES ('XS0000009', 1, 'A1', 1)"_qs);
        TakeNumber(*other, u"XS"_qs);
        t.commit();
        otherWrote = true;
        s.nav.refuseSave();
    };
    NoticeRecorder notices;
    s.nav.press(B::Add);
    EXPECT_TRUE(otherWrote);
    EXPECT_FALSE(s.inTransactionDuringEvent);
    EXPECT_EQ(notices.texts(), QStringList{u"客户编号不能为空"_qs});
    EXPECT_EQ(s.nav.mode(), B::Mode::Adding);
    EXPECT_EQ(count(u"Xs_xsd"_qs, u"XS0000009"_qs), 1);
}

}  // namespace
}  // namespace jinlv
