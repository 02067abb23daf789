#include <gtest/gtest.h>

#include <memory>

#include "OlderDatabase.h"
#include "TestDatabase.h"
#include "docframe/RecordNavigator.h"
#include "documents/EnteredDocumentGuard.h"
#include "documents/MoneyDocumentSetup.h"
#include "documents/TradeDocumentSetup.h"
#include "masterdata/RecordFields.h"
#include "posting/ApprovalService.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/StartOptions.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using B = RecordNavigator;
using test::NoticeRecorder;
using test::TestDatabase;

// A document screen without its window, on its own connection: the unapproved list of a sale or a receipt,
// wired as the document screens wire it; a save writes the values the screen holds (the entered status
// included) and the lines, a delete takes the lines with the header.
struct DocumentList {
    DocumentList(Database& db, DocumentKind kind) : nav(db) {
        const bool receipt = kind == DocumentKind::CustomerReceipt;
        const QString table = receipt ? u"FzCw_Pzk"_qs : u"Xs_xsd"_qs;
        const QString number = receipt ? u"SYH"_qs : u"XSDH"_qs;
        nav.Str_SelectFrom = receipt ? ReceiptSetup().selectFrom : TradeSetupFor(kind).selectFrom;
        nav.setStr_Where(receipt ? ReceiptSetup().unapprovedWhere : TradeSetupFor(kind).unapprovedWhere);
        nav.Str_Order = receipt ? ReceiptSetup().order : TradeSetupFor(kind).order;
        nav.setTable(table, number);
        GuardEnteredDocuments(nav.C_RS(), kind);
        auto& e = nav.events;
        e.ShowFields = [this, number] { shown = nav.C_RS().current().text(number); };
        e.UpdateEdit = [this, receipt] {
            ApplyFields(nav.C_RS(), receipt ? FieldValues{{u"JFHJ"_qs, 999}, {u"PZZY"_qs, u"屏幕上的"_qs}}
                                            : FieldValues{{u"XSZT"_qs, 0}, {u"BZ"_qs, u"屏幕上的"_qs}});
        };
        e.UpdateMx = [this, receipt] {
            if (!receipt)
                nav.storeLines(
                    {u"Xs_xsdmx"_qs,
                     u"XSDH"_qs,
                     {u"FLH"_qs, u"JS"_qs, u"SPBH"_qs, u"SPGG"_qs, u"SPYS"_qs, u"HWMC"_qs, u"SL"_qs},
                     {{1, 1, u"A1"_qs, u"M"_qs, u"红"_qs, u"门店"_qs, 3}}});
        };
        e.DeleGridRc = [this, receipt] {
            nav.deleteLinesOf(receipt ? u"FzCw_Pzkmx"_qs : u"Xs_xsdmx"_qs, receipt ? u"SYH"_qs : u"XSDH"_qs);
        };
    }
    RecordNavigator nav;
    QString shown;
};

// What a document looks like in the store: the header's status, its remark and amount (what the screen
// would change), its lines, the stock issued for it and its vouchers.
struct Stored {
    bool approved;
    QString remark;
    double amount;
    int lines;
    double issued;
    int vouchers;
    bool operator==(const Stored&) const = default;
};
void PrintTo(const Stored& s, std::ostream* os) {
    *os << "{approved " << s.approved << ", remark \"" << s.remark.toStdString() << "\", amount " << s.amount
        << ", lines " << s.lines << ", issued " << s.issued << ", vouchers " << s.vouchers << "}";
}

// One case's database: a fresh delivered one, or one of the builds before row versions were required whose
// rows were written without a version, opened (and so upgraded) the way the program opens it. The document is
// an entered sale of one pair (XS0000005, amount 10) or an entered receipt of 500 (SK0000005) with one detail
// row.
class CaseDatabase {
public:
    CaseDatabase(DocumentKind kind, bool oldRows) {
        if (!oldRows) {
            place_ = std::make_unique<TestDatabase>();
            addDocument(place_->db(), kind, u"0"_qs);
            return;
        }
        place_ = std::make_unique<TestDatabase>(TestDatabase::Empty{});
        test::CreateVersion1Database(place_->db());
        addDocument(place_->db(), kind, u"NULL"_qs);
        StartOptions options = DefaultStartOptions(place_->dataDir());
        options.databaseUrl = place_->url();
        options.locationGiven = true;
        NoticeRecorder upgradeTold;
        upgraded_ = OpenExistingDatabase(options);
    }
    Database& db() { return upgraded_ ? *upgraded_ : place_->db(); }
    std::unique_ptr<Database> openAnother() const { return place_->openAnother(); }

private:
    static void addDocument(Database& db, DocumentKind kind, const QString& version) {
        if (kind == DocumentKind::CustomerReceipt) {
            db.exec(
                u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZXZ, RQ, KHBH, JFHJ, DFHJ, SH, PZZY, ROWVER) VALUES "
                u"('SK0000005', '收款单', '应收凭证', '2026-12-10', '001', 500, 0, FALSE, '原来', "_qs +
                version + u")"_qs);
            db.exec(u"INSERT INTO FzCw_Pzkmx (SYH, XH) VALUES ('SK0000005', 1)"_qs);
            return;
        }
        db.exec(
            u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, HWMC, JSHJ, BZ, ROWVER) VALUES "
            u"('XS0000005', 0, 0, '001', '2026-12-10', '门店', 10, '原来', "_qs +
            version + u")"_qs);
        db.exec(
            u"INSERT INTO Xs_xsdmx (XSDH, FLH, JS, SPBH, SPGG, SPYS, HWMC, SL, SJSL, JE, DJ) VALUES "
            u"('XS0000005', 1, 1, 'A1', 'M', '红', '门店', 1, 1, 10, 10)"_qs);
    }

    std::unique_ptr<TestDatabase> place_;
    std::unique_ptr<Database> upgraded_;
};

Stored storedIn(Database& db, DocumentKind kind, const QString& number) {
    if (kind == DocumentKind::CustomerReceipt) {
        const auto r = db.queryOne(u"SELECT SH, PZZY, JFHJ FROM FzCw_Pzk WHERE SYH = ?"_qs, {number});
        if (!r) return {false, u"(deleted)"_qs};
        return {r->flag(u"SH"_qs),
                r->text(u"PZZY"_qs),
                r->number(u"JFHJ"_qs),
                db.scalar(u"SELECT COUNT(*) FROM FzCw_Pzkmx WHERE SYH = ?"_qs, {number}).toInt(),
                0,
                0};
    }
    const auto r = db.queryOne(u"SELECT XSZT, BZ, JSHJ FROM Xs_xsd WHERE XSDH = ?"_qs, {number});
    if (!r) return {false, u"(deleted)"_qs};
    return {r->flag(u"XSZT"_qs),
            r->text(u"BZ"_qs),
            r->number(u"JSHJ"_qs),
            db.scalar(u"SELECT COUNT(*) FROM Xs_xsdmx WHERE XSDH = ?"_qs, {number}).toInt(),
            db.scalar(u"SELECT COALESCE(SUM(LCSL), 0) FROM Kc_Kczz WHERE QJ = 0 AND HWMC = '门店' AND SPBH = "
                      u"'A1'"_qs)
                .toDouble(),
            db.scalar(u"SELECT COUNT(*) FROM FzCw_Pzk WHERE YWDH = ?"_qs, {number}).toInt()};
}

// The other PC approves a document while this PC's screen shows it in the unapproved list: whatever this
// screen does next is refused, tells why and stores nothing; once the document is withdrawn (退单), the same
// screen edits it.
TEST(ApprovedDocumentTest, ADocumentApprovedOnTheOtherPcCannotBeChangedOrDeletedUntilItIsWithdrawn) {
    enum class Step { EditAfterApproval, EditBeforeSaveAfter, DeleteAfterReread };
    struct Case {
        const char* name;
        DocumentKind kind;
        Step step;
        bool oldRow;  // written by a build before row versions were required (ROWVER NULL), then upgraded
        QString notice;
        Stored approved;  // as the approval left it, and as it stays
    };
    const QString cantEdit = u"单据 XS0000005 已在其他电脑审核，不能修改；现在显示的是审核后的单据"_qs;
    const QString cantEditReceipt = u"单据 SK0000005 已在其他电脑审核，不能修改；现在显示的是审核后的单据"_qs;
    const Stored sale{true, u"原来"_qs, 10, 1, 1, 1};
    const Stored receipt{true, u"原来"_qs, 500, 1, 0, 0};
    const Case cases[] = {
        {"edit begun after the approval", DocumentKind::Sale, Step::EditAfterApproval, false, cantEdit, sale},
        {"edit begun before, saved after", DocumentKind::Sale, Step::EditBeforeSaveAfter, false, cantEdit,
         sale},
        {"delete after a re-read", DocumentKind::Sale, Step::DeleteAfterReread, false,
         u"单据 XS0000005 已在其他电脑审核，不能删除；现在显示的是审核后的单据"_qs, sale},
        {"receipt edited after the approval", DocumentKind::CustomerReceipt, Step::EditAfterApproval, false,
         cantEditReceipt, receipt},
        {"receipt edit begun before, saved after", DocumentKind::CustomerReceipt, Step::EditBeforeSaveAfter,
         false, cantEditReceipt, receipt},
        {"old row without a version", DocumentKind::Sale, Step::EditBeforeSaveAfter, true, cantEdit, sale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool isReceipt = c.kind == DocumentKind::CustomerReceipt;
        const QString dh = isReceipt ? u"SK0000005"_qs : u"XS0000005"_qs;
        CaseDatabase place(c.kind, c.oldRow);
        Database& db = place.db();

        // This PC: the screen lists the entered document. The other PC approves it.
        DocumentList screen(db, c.kind);
        screen.nav.C_IniConFrm();
        ASSERT_EQ(screen.shown, dh);
        if (c.step == Step::EditBeforeSaveAfter) screen.nav.press(B::Edit);
        auto other = place.openAnother();
        ASSERT_TRUE(ApprovalService(*other).approve(c.kind, dh, u"System"_qs).ok());
        ASSERT_EQ(storedIn(db, c.kind, dh), c.approved);
        if (c.step == Step::DeleteAfterReread) screen.nav.C_RS().reread();

        NoticeRecorder notices;
        screen.nav.press(c.step == Step::EditAfterApproval     ? B::Edit
                         : c.step == Step::EditBeforeSaveAfter ? B::Add
                                                               : B::Delete);
        EXPECT_EQ(notices.texts().join(u" | "_qs), c.notice);
        EXPECT_EQ(storedIn(db, c.kind, dh), c.approved);
        // The screen shows the approved document as stored, browsing.
        EXPECT_EQ(screen.nav.mode(), B::Mode::Browsing);
        EXPECT_EQ(screen.shown, dh);
        // Approving it here again is refused too: nothing is posted twice.
        EXPECT_FALSE(ApprovalService(db).approve(c.kind, dh, u"System"_qs).ok());
        EXPECT_EQ(storedIn(db, c.kind, dh), c.approved);

        // Withdrawn on the other PC, the document is this screen's to edit again.
        if (!ApprovalService(*other).unapprove(c.kind, dh, u"System"_qs).ok()) {
            ADD_FAILURE() << "the approved document could not be withdrawn";
            continue;
        }
        NoticeRecorder afterWithdrawal;
        screen.nav.press(B::Edit);
        EXPECT_EQ(screen.nav.mode(), B::Mode::Editing);
        screen.nav.press(B::Add);
        EXPECT_TRUE(afterWithdrawal.texts().isEmpty())
            << afterWithdrawal.texts().join(u" | "_qs).toStdString();
        const Stored edited = isReceipt ? Stored{false, u"屏幕上的"_qs, 999, 1, 0, 0}
                                        : Stored{false, u"屏幕上的"_qs, 10, 1, 0, 0};
        EXPECT_EQ(storedIn(db, c.kind, dh), edited);
    }
}

// Approval and its withdrawal count as changes of a header written without a version, as a database before
// version 2 holds them.
TEST(ApprovedDocumentTest, ApprovalAndWithdrawalMoveTheRowVersionOfARowWithoutOne) {
    TestDatabase older{TestDatabase::Empty{}};
    test::CreateVersion1Database(older.db());
    Database& db = older.db();
    db.exec(
        u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, HWMC, ROWVER) VALUES ('XS0000005', 0, 0, '001', "
        u"'2026-12-10', '门店', NULL)"_qs);
    db.exec(
        u"INSERT INTO Xs_xsdmx (XSDH, FLH, JS, SPBH, SPGG, SPYS, HWMC, SL, SJSL) VALUES ('XS0000005', 1, 1, "
        u"'A1', 'M', '红', '门店', 1, 1)"_qs);
    ApprovalService service(db);
    ASSERT_TRUE(service.approve(DocumentKind::Sale, u"XS0000005"_qs, u"System"_qs).ok());
    EXPECT_EQ(db.scalar(u"SELECT ROWVER FROM Xs_xsd"_qs).toInt(), 1);
    ASSERT_TRUE(service.unapprove(DocumentKind::Sale, u"XS0000005"_qs, u"System"_qs).ok());
    EXPECT_EQ(db.scalar(u"SELECT ROWVER FROM Xs_xsd"_qs).toInt(), 2);
}

}  // namespace
}  // namespace jinlv
