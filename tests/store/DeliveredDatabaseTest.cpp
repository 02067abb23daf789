/*
 * Checks the tables, keys and seed rows in the database that the StoreTest fixture provides.
 * kTables lists each table with the columns other code relies on, and the first test checks them
 * case-insensitively. The other tests query db() to confirm several things: unique keys refuse
 * duplicates, delivered keys are already taken, and ledger rows default to stored zeros. They also
 * check the numbering kinds, the administrator's argon2id password, rights, period options, size
 * slots, grids, templates, the rebuild list, query definitions and counter settings. The last test
 * sends hostile text through bound values and reads it back unchanged.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <QSet>

#include "TestDatabase.h"

namespace jinlv {
namespace {

using test::StoreTest;

class DeliveredDatabaseTest : public StoreTest {
protected:
    // Lowercases every column name of table, so the check passes whatever case the engine reports;
    // SYSID and sysid both become sysid.
    QSet<QString> lowerColumns(const QString& table) {
        QSet<QString> out;
        for (const QString& c : db().columnsOf(table)) out.insert(c.toLower());
        return out;
    }
    // Returns the first value of sql as a 64-bit integer. It serves for count(*) and for single
    // numeric settings such as a SYSVAL or a rate.
    qint64 count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toLongLong();
    }
};

// Every table of the system, with the columns that other parts of the program rely on most
// (reserved-looking names, keys, and columns whose absence would only show up deep in a report).
struct TableColumns {
    // The table name as written in the schema, passed to tableExists unchanged.
    const char* table;
    // Columns that must be present. The check runs one way only, so a table may have more columns
    // than this list.
    std::vector<const char*> columns;
};

// Column names keep their mixed case here because they are lowercased only when compared.
const std::vector<TableColumns> kTables = {
    {"SYSFZXX", {"SYSID", "SYSDATE", "SYSVAL", "SYSTEXT"}},
    {"SysFzBh", {"LB", "BHMC", "QZ", "QZMC", "QCZ", "BHZ"}},
    {"SysFzCs", {"QZ", "CSMC", "CsQs", "CsStr", "CsDate", "CsInt", "CsSing", "CsBo", "CsCurr"}},
    {"SysFzLM", {"LX", "LM", "LMMC", "State", "SHOW", "ENTR", "Width"}},
    {"SysFzDjPrint", {"QZ", "XH", "PrintSM", "PrintName"}},
    {"SysFzTable", {"TableName", "MS", "LB", "XH"}},
    {"SysFzSpgg", {"SPLB", "QS", "SPGG1", "SPGG24", "SPGG25"}},
    {"SYS_BBCX1", {"BbcxName", "JoinStr", "Flags"}},
    {"SYS_BBCX4",
     {"BbcxName", "FieldName", "CfieldName", "TableName", "CTableName", "FieldType", "Selected", "SX"}},
    {"FZUSE", {"USENAME", "KEY", "GroupName"}},
    {"FzUserGroup", {"GroupName"}},
    {"FzUserQx",
     {"GroupName", "XTMC", "SXH", "SecCX", "SecCZ", "SecAdd", "SecEdit", "SecDel", "SecPrint", "SecSH",
      "SecCB"}},
    {"FZGsXx",
     {"GSMC", "YWMC", "GSDZ", "YWDZ", "TEL", "FAX", "LXR", "YZBM", "e_Mail", "Net", "FRDB", "ZJL", "SJ",
      "YHZH", "NSRH"}},
    {"BOMPM",
     {"PartNumber", "PartName", "PartUnit", "SPSB",  "SPLB",   "SPYS",     "JG1",  "JG6",  "PartSM", "SPBZ",
      "SPTM",       "PartRate", "PartBzfs", "PartH", "DateTQ", "PartKYKC", "Temp", "BZCB", "SPCD",   "SPGL"}},
    {"FZSPLB", {"SPLB", "QS"}},
    {"FzSpgg", {"SPLB", "ID", "SPGG", "ZT"}},
    {"FzSpys", {"SPYS"}},
    {"FZJLDW", {"JLDW"}},
    {"FZSPSB", {"SPSB"}},
    {"FZFHFS", {"FHFS"}},
    {"Kc_Hwmc", {"HWMC"}},
    {"FzXzqm", {"XZQM"}},
    {"FZBMMC", {"BMMC"}},
    {"FZZW", {"zwmc"}},
    {"JcxxKh", {"KHBH",  "KHJC", "KHMC", "KHDZ", "XZQM", "YZBM", "TEL", "YWDZ", "YWMC", "LXR", "FAX",
                "EMAIL", "NETA", "YHZH", "NSRH", "FRDB", "ZJL",  "BZ",  "YWJC", "HYMC", "JB"}},
    {"JcxxCs", {"CSBH", "CSJC", "CSMC", "CSDZ", "YWDZ", "NETA", "YWJC", "HYMC", "JB"}},
    {"JcxxZY",
     {"GZBH", "ZYXM", "XB", "CSRQ", "BMMC", "ZW", "GYRQ", "LKRQ", "JBGZ", "JJ", "LXDH", "CHJH", "SFZH",
      "Photo"}},
    {"XSPOS_Sysxx", {"SYSID", "ID", "SYSDATE", "SYSVAL", "SYSTEXT"}},
    {"XSPOS_SZ", {"LSQZ", "LSDH", "LSJE"}},
    {"XSPOS_HB", {"HBDM", "HBMC", "HL"}},
    {"Xs_xsd",
     {"XSDH", "XSLB", "XSZT", "KHBH", "KPRQ", "GZBH", "XSRY", "BMMC", "HWMC", "FPHM", "HKHJ", "SKHJ", "JSHJ",
      "ZRHJ", "BZ",   "CZRY", "SHRY", "XSHT", "FHRQ", "FHFS", "CYSH", "CYSM", "FHDZ", "SAV",  "YSHJ"}},
    {"Xs_xsdmx",
     {"XSDH", "FLH", "SPBH", "SPYS", "SPGG", "SPPC", "HWMC", "SL",   "JS",   "SJSL", "DJ",   "SAV", "HSDJ",
      "ZK",   "JE",  "SE",   "JSHJ", "ZRJE", "BZFS", "ZYDH", "CBDJ", "CBJE", "FHSL", "FHFY", "FHHJ"}},
    {"Cg_Jhd",
     {"JHDH", "JHLB", "JHZT", "CSBH", "KPRQ", "JHRY", "JHHT", "YFHJ", "HKHJ", "ZRHJ", "CZRY", "SHRY"}},
    {"Cg_Jhdmx", {"JHDH", "FLH", "SPBH", "JS", "SJSL", "HSDJ", "ZRJE", "CBJE", "FHHJ"}},
    {"FzCw_Pzk", {"SYH", "QJ", "PZLX", "PZXZ", "RQ",   "JSFS", "JSPH", "YWDH", "KHBH", "GZBH", "JBRY", "BMMC",
                  "SH",  "GZ", "PZZY", "JFHJ", "DFHJ", "SRY",  "SHY",  "PZZ",  "PZZH", "FDJ",  "GZY"}},
    {"FzCw_Pzkmx", {"SYH"}},
    {"Kc_DJ",
     {"KCDH", "HWMC", "RQ", "DJZT", "DJLB", "DJLX", "ZY", "GZBH", "JBR", "BMMC", "JE", "CZRY", "SHRY", "BZ"}},
    {"KC_DJMX", {"KCDH", "FLH", "SPBH", "SL", "JS", "JE", "CBJE"}},
    {"Kc_Dbd", {"KCDH", "RQ", "DCHW", "HWMC", "DJZT", "DJLB", "DJLX"}},
    {"Kc_Dbdmx", {"KCDH", "FLH", "SPBH", "SL", "HWMC"}},
    {"Sc_Zyd", {"JHDH", "JHLB", "JHZT", "KPRQ", "CSBH", "HWMC", "GZBH", "JHRY", "BMMC", "CZRY", "SHRY"}},
    {"Sc_Zydmx", {"JHDH", "FLH", "SPBH", "SL", "FHSL"}},
    {"Xs_Fxd", {"FXDH", "FXLB", "XSZT", "KPRQ", "KHBH"}},
    {"Xs_Fxdmx", {"FXDH", "FLH", "SPBH", "SL", "TEMP"}},
    {"Cg_Sgd", {"JHDH", "JHLB", "JHZT", "KPRQ", "CSBH"}},
    {"Cg_Sgdmx", {"JHDH", "FLH", "SPBH", "SL", "TEMP"}},
    {"Kc_KcPzd",
     {"KCDH", "HWMC", "RQ", "DJZT", "DJLB", "DJLX", "ZY", "GZBH", "JBR", "BMMC", "JE", "CZRY", "SHRY", "BZ"}},
    {"Kc_Kczz",
     {"QJ", "HWMC", "SPBH", "SPGG", "SPYS", "SPPC", "ZYDH", "QCSL", "QCDJ", "QCJE", "LRSL", "LRJE", "LCSL",
      "LCJE", "FPSL"}},
    {"Kc_Sljezz",
     {"QJ", "SPBH", "QCSL", "QCDJ", "QCJE", "LRSL", "LRDJ", "LRJE", "LCSL", "LCDJ", "LCJE", "JYSL", "JYDJ",
      "JYJE", "JHDJ", "JCSL", "JRSL", "FPSL"}},
    {"Xs_Yszz",
     {"QJ", "KHBH", "QCYE", "DDJE", "XHJE", "XHSE", "XTJE", "XTSE", "YSJE", "YSJS", "XJYH", "YSZK", "XSZR"}},
    {"Kc_Fxzz",
     {"QJ", "KHBH", "SPBH", "SPGG", "SPYS", "SPPC", "ZYDH", "QCSL", "FHSL", "FHJE", "THSL", "THJE", "XSSL",
      "XSJE"}},
    {"Kc_Sgzz",
     {"QJ", "CSBH", "SPBH", "SPGG", "SPYS", "SPPC", "ZYDH", "QCSL", "FHSL", "FHJE", "THSL", "THJE", "JHSL",
      "JHJE"}},
    {"Kc_Kcmx", {"RQ",   "SYH",  "ZY",   "DJXZ", "KCDH", "FLH",  "SPBH", "SL",   "BZFS", "JS",
                 "SJSL", "DJ",   "SAV",  "HSDJ", "ZK",   "JE",   "SE",   "JSHJ", "ZRJE", "HWMC",
                 "SPGG", "SPYS", "SPPC", "ZYDH", "CBDJ", "CBJE", "JYSL", "JYJE", "JYDJ", "QJ"}},
    {"Xs_Khbj", {"KHBH", "SPBH", "SL", "DJ", "SAV", "HSDJ", "ZK"}},
    {"SysPrintTemp",
     {"DH",   "FLH", "SPBH", "SL",   "JS",   "SJSL", "DJ",   "JE",    "HSDJ",   "SAV",  "SE",
      "JSHJ", "ZK",  "ZRJE", "HWMC", "SPYS", "SPPC", "ZYDH", "SPGG1", "SPGG25", "BZFS", "DX"}},
    {"Kc_Temphz", {"SPBH", "QCSL", "JCSL", "JRSL"}},
    {"FzLastRQ", {"SPBH", "SPYS", "RQ"}},
    {"FzTempJJ", {"SPBH", "SPYS", "JHDJ"}},
    {"XSPOS_LSD", {"LSDH"}},
    {"XSPOS_LSDMX", {"LSDH"}},
    {"XsPos_Card", {"Card", "NAME", "SFZH", "TEL", "LXDZ", "YZBM", "RQ", "JBRY"}},
};

TEST_F(DeliveredDatabaseTest, EveryTableHasItsColumns) {
    for (const auto& t : kTables) {
        const QString table = QString::fromUtf8(t.table);
        // ASSERT stops the test at the first missing table, whose columns could not be checked. A
        // missing column only records a failure naming table.column, and the loop goes on.
        ASSERT_TRUE(db().tableExists(table)) << t.table;
        const QSet<QString> have = lowerColumns(table);
        for (const char* c : t.columns)
            EXPECT_TRUE(have.contains(QString::fromUtf8(c).toLower())) << t.table << "." << c;
    }
}

// Columns whose names are key words of one engine or the other must be written and read like any other.
TEST_F(DeliveredDatabaseTest, KeywordLikeColumnsWorkUnquoted) {
    // KEY, State, SHOW, ENTR, Width, NAME, Net and Temp are all written and read unquoted. This
    // UPDATE relies on the delivered System operator row.
    db().exec(u"UPDATE FZUSE SET KEY = ? WHERE USENAME = ?"_qs, {u"k"_qs, u"System"_qs});
    EXPECT_EQ(db().scalar(u"SELECT KEY FROM FZUSE WHERE USENAME = 'System'"_qs).toString(), u"k"_qs);
    db().exec(
        u"INSERT INTO SysFzLM (LX, LM, LMMC, State, SHOW, ENTR, Width) VALUES ('ZZ', 1, 'c', TRUE, FALSE, TRUE, 345)"_qs);
    const auto lm =
        db().queryOne(u"SELECT State, SHOW, ENTR, Width FROM SysFzLM WHERE LX = 'ZZ' ORDER BY Width"_qs);
    ASSERT_TRUE(lm);
    EXPECT_TRUE(lm->flag(u"State"_qs));
    EXPECT_FALSE(lm->flag(u"SHOW"_qs));
    EXPECT_EQ(lm->integer(u"Width"_qs), 345);
    // Written as XsPos_Card and read as XSPOS_CARD, so the table name must resolve in either case,
    // and the Chinese text must come back unchanged.
    db().exec(u"INSERT INTO XsPos_Card (Card, NAME) VALUES ('C1', '张三')"_qs);
    EXPECT_EQ(db().scalar(u"SELECT NAME FROM XSPOS_CARD WHERE Card = 'C1'"_qs).toString(), u"张三"_qs);
    db().exec(u"INSERT INTO FZGsXx (GSMC, Net) VALUES ('x', 'example.org')"_qs);
    EXPECT_EQ(db().scalar(u"SELECT Net FROM FZGsXx"_qs).toString(), u"example.org"_qs);
    // PartTemp is inserted too, so BOMPM needs that column as well as the ones kTables lists.
    db().exec(u"INSERT INTO BOMPM (PartNumber, Temp, PartTemp) VALUES ('P1', 't', 'pt')"_qs);
    EXPECT_EQ(db().scalar(u"SELECT Temp FROM BOMPM WHERE PartNumber = 'P1'"_qs).toString(), u"t"_qs);
    // Delivered counts: the '(全部)' size group ends at slot 25, and eleven counter settings have an
    // ID above zero.
    EXPECT_EQ(count(u"SELECT max(ID) FROM FzSpgg WHERE SPLB = '(全部)'"_qs), 25);
    EXPECT_EQ(count(u"SELECT count(*) FROM XSPOS_Sysxx WHERE ID > 0"_qs), 11);
}

// A row and a variant that differs in one key column are both accepted; the row again is refused.
struct KeyCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* what;
    // The parameterised INSERT used for all three attempts.
    QString sql;
    // Inserted first, then inserted again, when it must be refused as Duplicate.
    QVariantList row;
    // Differs from row in part of the key. Its acceptance shows the unique key includes the column
    // it changes.
    QVariantList variant;
};

TEST_F(DeliveredDatabaseTest, UniqueKeysRefuseDuplicates) {
    // The values avoid delivered rows: RK and CK are not among the ten numbering kinds, and K01
    // and K02 are not the delivered customer 001. In the stock ledger case the rows differ only in
    // ZYDH (' ' against 'Z1'), so accepting both puts ZYDH in that key. The goods ledger and
    // receivables cases differ only in QJ.
    const std::vector<KeyCase> cases = {
        {"goods",
         u"INSERT INTO BOMPM (PartNumber, PartName) VALUES (?, ?)"_qs,
         {u"K01"_qs, u"a"_qs},
         {u"K02"_qs, u"a"_qs}},
        {"customer",
         u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES (?, ?)"_qs,
         {u"K01"_qs, u"a"_qs},
         {u"K02"_qs, u"a"_qs}},
        {"supplier",
         u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES (?, ?)"_qs,
         {u"K01"_qs, u"a"_qs},
         {u"K02"_qs, u"a"_qs}},
        {"employee",
         u"INSERT INTO JcxxZY (GZBH, ZYXM) VALUES (?, ?)"_qs,
         {u"K01"_qs, u"a"_qs},
         {u"K02"_qs, u"a"_qs}},
        {"sale", u"INSERT INTO Xs_xsd (XSDH, XSLB) VALUES (?, ?)"_qs, {u"XS01"_qs, 0}, {u"XT01"_qs, 1}},
        {"purchase", u"INSERT INTO Cg_Jhd (JHDH, JHLB) VALUES (?, ?)"_qs, {u"JH01"_qs, 0}, {u"JT01"_qs, 1}},
        {"voucher",
         u"INSERT INTO FzCw_Pzk (SYH, PZLX) VALUES (?, ?)"_qs,
         {u"SK01"_qs, u"收款单"_qs},
         {u"FK01"_qs, u"付款单"_qs}},
        {"stock document",
         u"INSERT INTO Kc_DJ (KCDH, DJLB) VALUES (?, ?)"_qs,
         {u"RK01"_qs, 0},
         {u"CK01"_qs, 1}},
        {"transfer", u"INSERT INTO Kc_Dbd (KCDH, DJLB) VALUES (?, ?)"_qs, {u"DB01"_qs, 0}, {u"DB02"_qs, 0}},
        {"production", u"INSERT INTO Sc_Zyd (JHDH, JHLB) VALUES (?, ?)"_qs, {u"ZP01"_qs, 1}, {u"ZP02"_qs, 1}},
        {"stock voucher",
         u"INSERT INTO Kc_KcPzd (KCDH, DJLB) VALUES (?, ?)"_qs,
         {u"XS01"_qs, 1},
         {u"JH01"_qs, 0}},
        {"numbering",
         u"INSERT INTO SysFzBh (QZ, BHMC) VALUES (?, ?)"_qs,
         {u"RK"_qs, u"a"_qs},
         {u"CK"_qs, u"a"_qs}},
        {"parameter", u"INSERT INTO SYSFZXX (SYSID, SYSVAL) VALUES (?, ?)"_qs, {u"p1"_qs, 1}, {u"p2"_qs, 1}},
        {"line parameter",
         u"INSERT INTO SysFzCs (QZ, CSMC) VALUES (?, ?)"_qs,
         {u"RK"_qs, u"单价"_qs},
         {u"RK"_qs, u"折扣"_qs}},
        {"grid column", u"INSERT INTO SysFzLM (LX, LM) VALUES (?, ?)"_qs, {u"RK"_qs, 1}, {u"RK"_qs, 2}},
        {"template", u"INSERT INTO SysFzDjPrint (QZ, XH) VALUES (?, ?)"_qs, {u"RK"_qs, 1}, {u"RK"_qs, 2}},
        {"size slot", u"INSERT INTO FzSpgg (SPLB, ID) VALUES (?, ?)"_qs, {u"童装"_qs, 1}, {u"童装"_qs, 2}},
        {"category", u"INSERT INTO FZSPLB (SPLB) VALUES (?)"_qs, {u"童装"_qs}, {u"配饰"_qs}},
        {"operator", u"INSERT INTO FZUSE (USENAME) VALUES (?)"_qs, {u"u1"_qs}, {u"u2"_qs}},
        {"group", u"INSERT INTO FzUserGroup (GroupName) VALUES (?)"_qs, {u"g1"_qs}, {u"g2"_qs}},
        {"right",
         u"INSERT INTO FzUserQx (GroupName, XTMC) VALUES (?, ?)"_qs,
         {u"g1"_qs, u"客户"_qs},
         {u"g1"_qs, u"职员"_qs}},
        {"colour", u"INSERT INTO FzSpys (SPYS) VALUES (?)"_qs, {u"橙色"_qs}, {u"紫色"_qs}},
        {"counter setting", u"INSERT INTO XSPOS_Sysxx (SYSID) VALUES (?)"_qs, {u"s1"_qs}, {u"s2"_qs}},
        {"card", u"INSERT INTO XsPos_Card (Card) VALUES (?)"_qs, {u"0001"_qs}, {u"0002"_qs}},
        {"query", u"INSERT INTO SYS_BBCX1 (BbcxName) VALUES (?)"_qs, {u"q1"_qs}, {u"q2"_qs}},
        {"stock ledger",
         u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs,
         {0, u"门店"_qs, u"A"_qs, u"M"_qs, u"黑色"_qs, u" "_qs, u" "_qs},
         {0, u"门店"_qs, u"A"_qs, u"M"_qs, u"黑色"_qs, u" "_qs, u"Z1"_qs}},
        {"goods ledger",
         u"INSERT INTO Kc_Sljezz (QJ, SPBH) VALUES (?, ?)"_qs,
         {0, u"A"_qs},
         {202611, u"A"_qs}},
        {"receivables",
         u"INSERT INTO Xs_Yszz (QJ, KHBH) VALUES (?, ?)"_qs,
         {0, u"001"_qs},
         {202611, u"001"_qs}},
        {"consignment out",
         u"INSERT INTO Kc_Fxzz (QJ, KHBH, SPBH, SPGG, SPYS, SPPC, ZYDH) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs,
         {0, u"001"_qs, u"A"_qs, u"M"_qs, u"黑色"_qs, u""_qs, u""_qs},
         {0, u"001"_qs, u"A"_qs, u"M"_qs, u"黑色"_qs, u"B2"_qs, u""_qs}},
        {"consignment in",
         u"INSERT INTO Kc_Sgzz (QJ, CSBH, SPBH, SPGG, SPYS, SPPC, ZYDH) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs,
         {0, u"C1"_qs, u"A"_qs, u"M"_qs, u"黑色"_qs, u""_qs, u""_qs},
         {0, u"C1"_qs, u"A"_qs, u"L"_qs, u"黑色"_qs, u""_qs, u""_qs}},
        {"last price",
         u"INSERT INTO Xs_Khbj (KHBH, SPBH) VALUES (?, ?)"_qs,
         {u"001"_qs, u"A"_qs},
         {u"001"_qs, u"B"_qs}},
    };
    // ASSERT_NO_THROW ends the test at the first row or variant that is refused, since the
    // duplicate check would then prove nothing. If the kind is wrong, fullText() shows the
    // engine's whole message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_THROW(db().exec(c.sql, c.row));
        ASSERT_NO_THROW(db().exec(c.sql, c.variant));
        try {
            db().exec(c.sql, c.row);
            ADD_FAILURE() << "duplicate accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Duplicate) << e.fullText().toStdString();
        }
    }
}

TEST_F(DeliveredDatabaseTest, DeliveredKeysAreTaken) {
    // Each insert reuses a key the delivered rows already hold: XS is one of the ten numbering
    // kinds, slot 25 is the last '(全部)' slot, and LM 46 is the last JT grid column. Every insert
    // must therefore be refused as Duplicate.
    const std::vector<std::pair<QString, QVariantList>> cases = {
        {u"INSERT INTO SysFzBh (QZ) VALUES (?)"_qs, {u"XS"_qs}},
        {u"INSERT INTO SYSFZXX (SYSID) VALUES (?)"_qs, {u"当前会计期"_qs}},
        {u"INSERT INTO JcxxKh (KHBH) VALUES (?)"_qs, {u"001"_qs}},
        {u"INSERT INTO FZUSE (USENAME) VALUES (?)"_qs, {u"System"_qs}},
        {u"INSERT INTO FzUserQx (GroupName, XTMC) VALUES (?, ?)"_qs, {u"系统管理员组"_qs, u"销货单"_qs}},
        {u"INSERT INTO FzSpgg (SPLB, ID) VALUES (?, ?)"_qs, {u"(全部)"_qs, 25}},
        {u"INSERT INTO SysFzLM (LX, LM) VALUES (?, ?)"_qs, {u"JT"_qs, 46}},
    };
    for (const auto& [sql, params] : cases) {
        try {
            db().exec(sql, params);
            ADD_FAILURE() << sql.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Duplicate) << sql.toStdString();
        }
    }
}

// Posting inserts ledger rows with only the columns it knows; the rest must read as an open-period zero row,
// and a key column left out must still take part in the unique key.
TEST_F(DeliveredDatabaseTest, LedgerRowsDefaultToOpenPeriodZeros) {
    // Only SPBH is given, so every other key and amount column must take a non-null default.
    db().exec(u"INSERT INTO Kc_Kczz (SPBH) VALUES (?)"_qs, {u"A01"_qs});
    const auto row = db().queryOne(u"SELECT * FROM Kc_Kczz WHERE SPBH = 'A01'"_qs);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->isNull(u"QJ"_qs));
    EXPECT_EQ(row->integer(u"QJ"_qs), 0);
    // text() also gives an empty string for null, so isNull is what proves the empty value is
    // stored.
    for (const QString& key : {u"HWMC"_qs, u"SPGG"_qs, u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs}) {
        EXPECT_FALSE(row->isNull(key)) << key.toStdString();
        EXPECT_EQ(row->text(key), QString()) << key.toStdString();
    }
    for (const QString& n :
         {u"QCSL"_qs, u"QCDJ"_qs, u"QCJE"_qs, u"LRSL"_qs, u"LRJE"_qs, u"LCSL"_qs, u"LCJE"_qs, u"FPSL"_qs}) {
        EXPECT_FALSE(row->isNull(n)) << n.toStdString();
        EXPECT_EQ(row->number(n), 0.0) << n.toStdString();
    }
    // The same insert again collides, because each defaulted key column holds the same non-null
    // value. Two nulls would not count as equal in a unique key.
    EXPECT_THROW(db().exec(u"INSERT INTO Kc_Kczz (SPBH) VALUES (?)"_qs, {u"A01"_qs}), DbError);
    // Stock on hand sums without null arithmetic.
    db().exec(u"UPDATE Kc_Kczz SET LRSL = LRSL + 5, LCSL = LCSL + 2 WHERE SPBH = 'A01'"_qs);
    // With the defaults this is 0 + 5 - 2 - 0 = 3. A null in any term would make the whole
    // expression null.
    EXPECT_EQ(db().scalar(u"SELECT QCSL + LRSL - LCSL - FPSL FROM Kc_Kczz WHERE QJ = 0"_qs).toDouble(), 3.0);

    // The two other ledgers, the stock detail and a voucher get the same partial inserts and must
    // also read as open-period zeros.
    db().exec(u"INSERT INTO Kc_Sljezz (SPBH) VALUES ('A01')"_qs);
    db().exec(u"INSERT INTO Xs_Yszz (KHBH) VALUES ('001')"_qs);
    db().exec(u"INSERT INTO Kc_Kcmx (KCDH, SPBH) VALUES ('XS0000001', 'A01')"_qs);
    db().exec(u"INSERT INTO FzCw_Pzk (SYH, PZLX) VALUES ('SK0000001', '收款单')"_qs);
    EXPECT_EQ(count(u"SELECT count(*) FROM Kc_Sljezz WHERE QJ = 0 AND QCSL = 0 AND JYJE = 0 AND FPSL = 0"_qs),
              1);
    EXPECT_EQ(count(u"SELECT count(*) FROM Xs_Yszz WHERE QJ = 0 AND QCYE = 0 AND YSJE = 0 AND XSZR = 0"_qs),
              1);
    EXPECT_EQ(count(u"SELECT count(*) FROM Kc_Kcmx WHERE QJ = 0"_qs), 1);
    const auto voucher = db().queryOne(u"SELECT QJ, SH, GZ FROM FzCw_Pzk WHERE SYH = 'SK0000001'"_qs);
    ASSERT_TRUE(voucher);
    EXPECT_EQ(voucher->integer(u"QJ"_qs), 0);
    EXPECT_FALSE(voucher->isNull(u"SH"_qs));
    EXPECT_FALSE(voucher->flag(u"SH"_qs));
    EXPECT_FALSE(voucher->isNull(u"GZ"_qs));
    // SH and GZ default to a stored false, so comparing them with FALSE finds the voucher.
    EXPECT_EQ(count(u"SELECT count(*) FROM FzCw_Pzk WHERE SH = FALSE AND GZ = FALSE"_qs), 1);
}

TEST_F(DeliveredDatabaseTest, NumberingHoldsTheTenKinds) {
    // Ordered by QZ, so the collected kinds are compared in alphabetical order.
    const auto rows = db().query(u"SELECT QZ, QZMC, LB, QCZ, BHZ FROM SysFzBh ORDER BY QZ"_qs);
    QStringList kinds;
    for (const Row& r : rows) {
        const QString qz = r.trimmed(u"QZ"_qs);
        kinds << qz;
        // Each kind's QZMC repeats its QZ, and its counter BHZ starts at 0. LB is non-zero only
        // for the six document kinds (XS, XT, JH, JT, SK, FK); CS, KH, SP and ZY have 0.
        EXPECT_EQ(r.trimmed(u"QZMC"_qs), qz);
        EXPECT_EQ(r.number(u"BHZ"_qs), 0.0);
        const bool document =
            QStringList{u"XS"_qs, u"XT"_qs, u"JH"_qs, u"JT"_qs, u"SK"_qs, u"FK"_qs}.contains(qz);
        EXPECT_EQ(r.integer(u"LB"_qs) != 0, document) << qz.toStdString();
    }
    EXPECT_EQ(kinds, (QStringList{u"CS"_qs, u"FK"_qs, u"JH"_qs, u"JT"_qs, u"KH"_qs, u"SK"_qs, u"SP"_qs,
                                  u"XS"_qs, u"XT"_qs, u"ZY"_qs}));
}

TEST_F(DeliveredDatabaseTest, SystemOperatorHasHashedEmptyPassword) {
    // The delivered System operator belongs to 系统管理员组, and that group also exists in FzUserGroup.
    const auto row = db().queryOne(u"SELECT KEY, GroupName FROM FZUSE WHERE USENAME = 'System'"_qs);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(u"GroupName"_qs), u"系统管理员组"_qs);
    EXPECT_EQ(count(u"SELECT count(*) FROM FzUserGroup WHERE GroupName = '系统管理员组'"_qs), 1);
    // KEY holds a libsodium password string with the argon2id prefix. The empty password (length
    // 0) must verify, and a single space must not.
    const QByteArray hash = row->text(u"KEY"_qs).toLatin1();
    ASSERT_TRUE(hash.startsWith("$argon2id$"));
    // sodium_init returns a negative value only on failure, and it must succeed before the verify
    // calls.
    ASSERT_GE(sodium_init(), 0);
    EXPECT_EQ(crypto_pwhash_str_verify(hash.constData(), "", 0), 0);
    EXPECT_NE(crypto_pwhash_str_verify(hash.constData(), " ", 1), 0);
}

// Every function name a screen or the till asks for must grant everything to the administrators.
TEST_F(DeliveredDatabaseTest, AdministratorsHoldEveryFunction) {
    const QStringList names = {
        u"销货单"_qs,           u"销退单"_qs,         u"收款单"_qs,       u"进货单"_qs,
        u"进退单"_qs,           u"付款单"_qs,         u"客户"_qs,         u"供应商"_qs,
        u"产成品"_qs,           u"职员"_qs,           u"公司设置"_qs,     u"贵宾卡管理"_qs,
        u"零售付款币种输入"_qs, u"零售贵宾卡输入"_qs, u"零售小票删除"_qs, u"零售查询打印"_qs,
        u"零售小票打印"_qs,     u"零售退货"_qs,       u"零售单作废"_qs,   u"零售折扣输入"_qs,
        u"零售营业员输入"_qs};
    for (const QString& name : names) {
        const auto r =
            db().queryOne(u"SELECT * FROM FzUserQx WHERE GroupName = '系统管理员组' AND XTMC = ?"_qs, {name});
        ASSERT_TRUE(r) << name.toStdString();
        // For each function, the administrators' row has SecCZ 0 and all seven other rights set to
        // 1.
        EXPECT_EQ(r->integer(u"SecCZ"_qs), 0) << name.toStdString();
        for (const QString& right : {u"SecCX"_qs, u"SecAdd"_qs, u"SecEdit"_qs, u"SecDel"_qs, u"SecPrint"_qs,
                                     u"SecSH"_qs, u"SecCB"_qs})
            EXPECT_EQ(r->integer(right), 1) << name.toStdString() << " " << right.toStdString();
    }
    // The rights grid lists rows by SXH: one order, starting with a heading.
    EXPECT_EQ(count(u"SELECT count(DISTINCT SXH) FROM FzUserQx"_qs),
              count(u"SELECT count(*) FROM FzUserQx"_qs));
    // Equal distinct and total counts mean no two rows share an SXH. The row with the lowest SXH
    // must have SecCZ 1, unlike every function row above.
    EXPECT_EQ(count(u"SELECT SecCZ FROM FzUserQx WHERE SXH = (SELECT min(SXH) FROM FzUserQx)"_qs), 1);
}

TEST_F(DeliveredDatabaseTest, OpenPeriodAndOptionsAreSet) {
    // The open-period row is checked in all three of its value columns.
    const auto period = db().queryOne(u"SELECT * FROM SYSFZXX WHERE SYSID = '当前会计期'"_qs);
    ASSERT_TRUE(period);
    EXPECT_EQ(period->date(u"SYSDATE"_qs), QDate(2026, 12, 1));
    EXPECT_EQ(period->integer(u"SYSVAL"_qs), 12);
    EXPECT_EQ(period->trimmed(u"SYSTEXT"_qs), u"2026"_qs);
    // Integer settings are read from SYSVAL through count() and compared with their delivered
    // values.
    const std::vector<std::pair<QString, int>> values = {{u"会计期间隔"_qs, 1},     {u"结帐日期"_qs, 0},
                                                         {u"允许负库存"_qs, 1},     {u"金额位数"_qs, 0},
                                                         {u"主面料起始位置"_qs, 1}, {u"主面料代码长度"_qs, 6},
                                                         {u"规格起始位置"_qs, 7},   {u"规格代码长度"_qs, 2}};
    for (const auto& [name, value] : values)
        EXPECT_EQ(count(u"SELECT SYSVAL FROM SYSFZXX WHERE SYSID = ?"_qs, {name}), value)
            << name.toStdString();
    EXPECT_EQ(count(u"SELECT count(*) FROM SYSFZXX WHERE SYSID = '物料编码体系'"_qs), 1);
    // This setting holds a single space, not an empty string.
    EXPECT_EQ(db().scalar(u"SELECT SYSTEXT FROM SYSFZXX WHERE SYSID = '系统识别'"_qs).toString(), u" "_qs);
    // Exactly four settings whose names end in 记帐顺序 hold the same SYSTEXT.
    EXPECT_EQ(count(u"SELECT count(*) FROM SYSFZXX WHERE SYSID LIKE '%记帐顺序' AND SYSTEXT = '202612'"_qs),
              4);
}

// The grid reads its size header from "(全部)" and finds a category's sizes by slot number.
TEST_F(DeliveredDatabaseTest, SizeGroupsShareTheMasterSlots) {
    // The 25 master slots in ID order, so index 24 is slot 25.
    const auto all = db().query(u"SELECT ID, SPGG, ZT FROM FzSpgg WHERE SPLB = '(全部)' ORDER BY ID"_qs);
    ASSERT_EQ(all.size(), 25);
    EXPECT_EQ(all.at(24).trimmed(u"SPGG"_qs), u"其它"_qs);
    EXPECT_TRUE(all.at(24).flag(u"ZT"_qs));
    int unused = 0;
    for (const Row& r : all) {
        // Slots with ZT false are unused and must hold a single space, and at least one such slot
        // must exist.
        if (r.flag(u"ZT"_qs)) continue;
        ++unused;
        EXPECT_EQ(r.text(u"SPGG"_qs), u" "_qs);
    }
    EXPECT_GT(unused, 0);
    const auto one = db().queryOne(u"SELECT * FROM SysFzSpgg"_qs);
    ASSERT_TRUE(one);
    // SPGG1 to SPGG25 of SysFzSpgg mirror the master slots, so SPGGi equals the SPGG of slot i;
    // SPGG1 is compared with all.at(0).
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(one->text(u"SPGG%1"_qs.arg(i)), all.at(i - 1).text(u"SPGG"_qs)) << i;
    // No size of a category sits in a slot that names another size in "(全部)".
    EXPECT_EQ(count(u"SELECT count(*) FROM FzSpgg c JOIN FzSpgg a ON a.SPLB = '(全部)' AND a.ID = c.ID "
                    "WHERE c.SPLB <> '(全部)' AND c.ZT = TRUE AND a.SPGG <> c.SPGG"_qs),
              0);
    // At least three categories have sizes in use. Every category in FzSpgg, '(全部)' included, must
    // also be a row of FZSPLB.
    EXPECT_GE(count(u"SELECT count(DISTINCT SPLB) FROM FzSpgg WHERE SPLB <> '(全部)' AND ZT = TRUE"_qs), 3);
    EXPECT_EQ(count(u"SELECT count(*) FROM FzSpgg WHERE SPLB NOT IN (SELECT SPLB FROM FZSPLB)"_qs), 0);
}

TEST_F(DeliveredDatabaseTest, EachGoodsDocumentKindHasItsGridAndParameters) {
    for (const QString& kind : {u"XS"_qs, u"XT"_qs, u"JH"_qs, u"JT"_qs}) {
        SCOPED_TRACE(kind.toStdString());
        // With 46 rows whose LM lies in 1 to 46 and 46 rows in all, no grid row of the kind falls
        // outside that range.
        EXPECT_EQ(count(u"SELECT count(*) FROM SysFzLM WHERE LX = ? AND LM BETWEEN 1 AND 46"_qs, {kind}), 46);
        EXPECT_EQ(count(u"SELECT count(*) FROM SysFzLM WHERE LX = ?"_qs, {kind}), 46);
        // The settings dialog cannot hide its first listed column: the goods code.
        const auto first = db().queryOne(
            u"SELECT LM, SHOW FROM SysFzLM WHERE LX = ? AND State = TRUE ORDER BY LM"_qs, {kind});
        ASSERT_TRUE(first);
        EXPECT_EQ(first->integer(u"LM"_qs), 1);
        EXPECT_TRUE(first->flag(u"SHOW"_qs));
        // An Enter stop on a hidden column would trap the cursor in an invisible cell.
        EXPECT_EQ(
            count(u"SELECT count(*) FROM SysFzLM WHERE LX = ? AND ENTR = TRUE AND SHOW = FALSE"_qs, {kind}),
            0);
        // The price parameter's CsInt must lie between 1 and 5, the discount's CsSing is 100, and
        // the discount row's CsStr must name a row of Kc_Hwmc.
        const auto price = db().queryOne(u"SELECT * FROM SysFzCs WHERE QZ = ? AND CSMC = '单价'"_qs, {kind});
        const auto discount =
            db().queryOne(u"SELECT * FROM SysFzCs WHERE QZ = ? AND CSMC = '折扣'"_qs, {kind});
        ASSERT_TRUE(price && discount);
        EXPECT_GE(price->integer(u"CsInt"_qs), 1);
        EXPECT_LE(price->integer(u"CsInt"_qs), 5);
        EXPECT_EQ(discount->number(u"CsSing"_qs), 100.0);
        EXPECT_EQ(count(u"SELECT count(*) FROM Kc_Hwmc WHERE HWMC = ?"_qs, {discount->trimmed(u"CsStr"_qs)}),
                  1);
    }
}

TEST_F(DeliveredDatabaseTest, EveryKindHasADefaultTemplate) {
    for (const QString& kind : {u"XS"_qs, u"XT"_qs, u"JH"_qs, u"JT"_qs, u"SK"_qs, u"FK"_qs, u"KH"_qs,
                                u"CS"_qs, u"SP"_qs, u"ZY"_qs}) {
        // The template with the lowest XH is named from the lowercased kind; XS gives
        // xs_default.html.
        const auto r =
            db().queryOne(u"SELECT PrintName FROM SysFzDjPrint WHERE QZ = ? ORDER BY XH"_qs, {kind});
        ASSERT_TRUE(r) << kind.toStdString();
        EXPECT_EQ(r->text(u"PrintName"_qs), kind.toLower() + u"_default.html"_qs);
    }
}

TEST_F(DeliveredDatabaseTest, RebuildListNamesRealTables) {
    // Every table in the rebuild list must exist. Entries with LB 5 are collected lowercased and
    // must include the six business tables listed below.
    const auto rows = db().query(u"SELECT TableName, LB FROM SysFzTable ORDER BY XH"_qs);
    ASSERT_FALSE(rows.isEmpty());
    QStringList business;
    for (const Row& r : rows) {
        EXPECT_TRUE(db().tableExists(r.trimmed(u"TableName"_qs))) << r.trimmed(u"TableName"_qs).toStdString();
        if (r.integer(u"LB"_qs) == 5) business << r.trimmed(u"TableName"_qs).toLower();
    }
    for (const QString& t :
         {u"xs_xsd"_qs, u"xs_xsdmx"_qs, u"cg_jhd"_qs, u"fzcw_pzk"_qs, u"kc_kczz"_qs, u"kc_kcmx"_qs})
        EXPECT_TRUE(business.contains(t)) << t.toStdString();
    // Warehouses and settings come only with the database; emptying them could not be undone from a screen.
    EXPECT_EQ(count(u"SELECT count(*) FROM SysFzTable WHERE lower(TableName) IN "
                    "('kc_hwmc', 'sysfzxx', 'sysfzbh', 'fzuse', 'fzuserqx', 'sysfzlm', 'sys_bbcx1')"_qs),
              0);
}

// Each query the screens open lists its columns over its FROM clause, together with the condition and order
// the screen itself adds.
TEST_F(DeliveredDatabaseTest, EveryQueryDefinitionRuns) {
    // Each of the ten query names is paired with the WHERE and ORDER BY tail its screen appends.
    // The tails are in the screens' mixed case, with True and False literals, and must run on the
    // engine under test.
    const std::vector<std::pair<QString, QString>> used = {
        {u"销售发货主表"_qs, u" WHERE Xs_xsd.xszt =0 AND XS_XSD.XSLB =0  ORDER BY Xs_xsd.xsdh "_qs},
        {u"销售退货主表"_qs, u" WHERE Xs_xsd.xszt =1 AND XS_XSD.XSLB =1  ORDER BY Xs_xsd.xsdh "_qs},
        {u"采购进货主表"_qs, u" Where (((Cg_Jhd.JHZT) = 0) And ((Cg_Jhd.JHLB) = 0)) ORDER BY Cg_Jhd.JHDH"_qs},
        {u"采购退货主表"_qs, u" Where (((Cg_Jhd.JHZT) = 1) And ((Cg_Jhd.JHLB) = 1)) ORDER BY Cg_Jhd.JHDH"_qs},
        {u"收款单主表"_qs,
         u"  WHERE (((FzCw_Pzk.PZLX <>'收款单') And (FzCw_Pzk.PZXZ ='收款凭证')) OR "
         u"((FzCw_Pzk.PZLX='收款单') And "
         "(FzCw_Pzk.SH = True )))  ORDER BY Fzcw_Pzk.SYH"_qs},
        {u"付款单主表"_qs,
         u"  WHERE (((FzCw_Pzk.PZLX)='付款单') And (FzCw_Pzk.SH)= False )  ORDER BY Fzcw_Pzk.SYH"_qs},
        {u"存货目录查询"_qs, u"WHERE (((BOMPM.PartNumber)<>'000'))   ORDER BY BOMPM.PartNumber "_qs},
        {u"客户信息查询"_qs, u"  ORDER BY JCXXKH.KHBH "_qs},
        {u"厂商信息查询"_qs, u"  ORDER BY JCXXCS.CSBH "_qs},
        {u"职员信息查询"_qs, u"  ORDER BY JCXXZY.GZBH "_qs},
    };
    // The list covers every definition, because SYS_BBCX1 has exactly as many rows as used.
    EXPECT_EQ(count(u"SELECT count(*) FROM SYS_BBCX1"_qs), qint64(used.size()));
    // A return sale and an approved receipt voucher give some conditions a row to match. Only the
    // column count is checked afterwards.
    db().exec(
        u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ) VALUES ('XS1', 1, 1, '001', '2026-12-02')"_qs);
    db().exec(u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZXZ, KHBH) VALUES ('SK1', '收款单', '应收凭证', '001')"_qs);
    db().exec(u"UPDATE FzCw_Pzk SET SH = TRUE"_qs);
    for (const auto& [name, tail] : used) {
        SCOPED_TRACE(name.toStdString());
        const QString join =
            db().scalar(u"SELECT JoinStr FROM SYS_BBCX1 WHERE BbcxName = ?"_qs, {name}).toString();
        ASSERT_FALSE(join.trimmed().isEmpty());
        QStringList columns;
        for (const Row& r : db().query(u"SELECT TableName, FieldName, FieldType FROM SYS_BBCX4 "
                                       "WHERE BbcxName = ? AND Selected = 1 ORDER BY SX"_qs,
                                       {name})) {
            // Selected fields in SX order, each qualified as table.field. FieldType must be one of
            // the listed codes.
            columns << r.trimmed(u"TableName"_qs) + u'.' + r.trimmed(u"FieldName"_qs);
            EXPECT_TRUE(QList<qint64>({1, 5, 7, 8, 10}).contains(r.integer(u"FieldType"_qs)));
        }
        ASSERT_GE(columns.size(), 4);
        // The assembled SELECT (columns FROM JoinStr tail) must run and return exactly as many
        // columns as were listed.
        const RowSet rs =
            db().query(u"SELECT "_qs + columns.join(u", "_qs) + u" FROM "_qs + join + u" "_qs + tail);
        EXPECT_EQ(rs.columns().count(), columns.size());
    }
    // The pickers read the chosen record's code from the listed row.
    for (const auto& [name, field] :
         std::vector<std::pair<QString, QString>>{{u"客户信息查询"_qs, u"KHBH"_qs},
                                                  {u"厂商信息查询"_qs, u"CSBH"_qs},
                                                  {u"存货目录查询"_qs, u"PartNumber"_qs},
                                                  {u"存货目录查询"_qs, u"PartName"_qs}})
        EXPECT_EQ(
            count(u"SELECT count(*) FROM SYS_BBCX4 WHERE BbcxName = ? AND FieldName = ? AND Selected = 1"_qs,
                  {name, field}),
            1)
            << name.toStdString();
}

TEST_F(DeliveredDatabaseTest, CounterAndMasterRowsArePresent) {
    // Delivered master rows: customer 001, and the 门店 row in Kc_Hwmc, which must have at least one
    // other row.
    EXPECT_EQ(count(u"SELECT count(*) FROM JcxxKh WHERE KHBH = '001'"_qs), 1);
    EXPECT_EQ(count(u"SELECT count(*) FROM Kc_Hwmc WHERE HWMC = '门店'"_qs), 1);
    EXPECT_GE(count(u"SELECT count(*) FROM Kc_Hwmc"_qs), 2);
    // RMB's rate HL is 1, and the receipt print width and length settings are 100 and 140.
    EXPECT_EQ(count(u"SELECT HL FROM XSPOS_HB WHERE HBDM = 'RMB'"_qs), 1);
    EXPECT_EQ(count(u"SELECT SYSVAL FROM XSPOS_Sysxx WHERE SYSID = '打印宽度'"_qs), 100);
    EXPECT_EQ(count(u"SELECT SYSVAL FROM XSPOS_Sysxx WHERE SYSID = '打印长度'"_qs), 140);
    // Each receipt text setting must exist exactly once.
    for (const QString& id : {u"分店名称"_qs, u"分店地址"_qs, u"分店电话"_qs, u"标题"_qs, u"问候语"_qs,
                              u"结束语1"_qs, u"结束语2"_qs, u"结束语3"_qs, u"结束语4"_qs})
        EXPECT_EQ(count(u"SELECT count(*) FROM XSPOS_Sysxx WHERE SYSID = ?"_qs, {id}), 1) << id.toStdString();
    // Each of these lookup lists is delivered with at least three entries.
    for (const QString& t :
         {u"FzSpys"_qs, u"FZJLDW"_qs, u"FZSPSB"_qs, u"FZFHFS"_qs, u"FZBMMC"_qs, u"FZZW"_qs, u"FzXzqm"_qs})
        EXPECT_GE(count(u"SELECT count(*) FROM "_qs + t), 3) << t.toStdString();
}

// Typed text goes in as a bound value and must come back exactly, whatever it looks like.
TEST_F(DeliveredDatabaseTest, TypedTextRoundTripsThroughBoundValues) {
    // The texts include quotes, an SQL comment, a statement break, trailing spaces, spaces only, a
    // literal backslash-n backslash-t and double quotes. The code Ti is the key used for texts[i].
    const QStringList texts = {u"O'Brien"_qs,   u"''"_qs,
                               u"100%_off"_qs,  u"a;b"_qs,
                               u"-- note"_qs,   u"'); DROP TABLE JcxxKh; --"_qs,
                               u"进货单 "_qs,   u"  "_qs,
                               u"\\n\\t"_qs,    u"SELECT * FROM FZUSE"_qs,
                               u"锦履\"鞋\""_qs};
    for (int i = 0; i < texts.size(); ++i) {
        const QString code = u"T%1"_qs.arg(i);
        db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC, BZ) VALUES (?, ?, ?)"_qs, {code, texts[i], texts[i]});
        // KHMC and BZ must both return the text exactly, trailing spaces included, and an equality
        // lookup on it must find one row.
        const auto r = db().queryOne(u"SELECT KHMC, BZ FROM JcxxKh WHERE KHBH = ?"_qs, {code});
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->text(u"KHMC"_qs), texts[i]);
        EXPECT_EQ(r->text(u"BZ"_qs), texts[i]);
        EXPECT_EQ(count(u"SELECT count(*) FROM JcxxKh WHERE KHMC = ?"_qs, {texts[i]}), 1) << i;
    }
    EXPECT_TRUE(db().tableExists(u"JcxxKh"_qs));
    // The +1 is the delivered customer 001, so eleven texts give 12 rows.
    EXPECT_EQ(count(u"SELECT count(*) FROM JcxxKh"_qs), texts.size() + 1);
}

}  // namespace
}  // namespace jinlv
