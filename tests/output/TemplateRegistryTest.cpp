#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "output/TemplateRegistry.h"

namespace jinlv {
namespace {

using test::StoreTest;

QStringList namesInOrder(const Database& db, const QString& kind) {
    QStringList names;
    for (const TemplateEntry& e : ListTemplates(db, kind))
        names << e.PrintName + u':' + QString::number(e.XH);
    return names;
}

TEST_F(StoreTest, RegistryListsDocumentKindsOnly) {
    QStringList kinds;
    for (const TemplateKind& k : ListTemplateKinds(db())) kinds << k.QZ;
    // By LB, then name: the goods documents, then the money documents; master codes (LB 0) are not listed.
    EXPECT_EQ(kinds, (QStringList{u"JH"_qs, u"JT"_qs, u"XS"_qs, u"XT"_qs, u"FK"_qs, u"SK"_qs}));
    EXPECT_EQ(DefaultTemplateName(db(), u"XS"_qs), u"xs_default.html"_qs);
    EXPECT_EQ(DefaultTemplateName(db(), u"QQ"_qs), QString());
}

TEST_F(StoreTest, AddingRefusesEmptyNameOrFileAndSkipsARegisteredFile) {
    EXPECT_EQ(AddTemplate(db(), u"XS"_qs, u"  "_qs, u"a.html"_qs), AddTemplateOutcome::NoName);
    EXPECT_EQ(AddTemplateMessage(AddTemplateOutcome::NoName), u"请先输入报表名称"_qs);
    EXPECT_EQ(AddTemplate(db(), u"XS"_qs, u"格式二"_qs, QString()), AddTemplateOutcome::NoFile);
    EXPECT_EQ(AddTemplateMessage(AddTemplateOutcome::NoFile), u"请先选择名称"_qs);
    EXPECT_EQ(AddTemplate(db(), u"XS"_qs, u"又一个"_qs, u"xs_default.html"_qs),
              AddTemplateOutcome::AlreadyRegistered);
    // A full path (the label after selecting a registered template) is stored as its file name.
    EXPECT_EQ(AddTemplate(db(), u"XS"_qs, u"格式二"_qs, u"/data/report/xs_two.html"_qs),
              AddTemplateOutcome::Added);
    EXPECT_EQ(AddTemplate(db(), u"XS"_qs, u"格式二副本"_qs, u"/elsewhere/xs_two.html"_qs),
              AddTemplateOutcome::AlreadyRegistered);
    EXPECT_EQ(namesInOrder(db(), u"XS"_qs), (QStringList{u"xs_default.html:1"_qs, u"xs_two.html:2"_qs}));
}

TEST_F(StoreTest, AddingAfterADeletionTakesAFreeOrderNumber) {
    AddTemplate(db(), u"XS"_qs, u"二"_qs, u"two.html"_qs);
    AddTemplate(db(), u"XS"_qs, u"三"_qs, u"three.html"_qs);
    DeleteTemplate(db(), u"XS"_qs, 2);
    // Two listed: the next would be 3, which three.html still holds.
    EXPECT_EQ(AddTemplate(db(), u"XS"_qs, u"四"_qs, u"four.html"_qs), AddTemplateOutcome::Added);
    EXPECT_EQ(namesInOrder(db(), u"XS"_qs),
              (QStringList{u"xs_default.html:1"_qs, u"three.html:3"_qs, u"four.html:4"_qs}));
}

TEST_F(StoreTest, DefaultPrintMovesTheChosenTemplateFirst) {
    AddTemplate(db(), u"XS"_qs, u"二"_qs, u"two.html"_qs);
    AddTemplate(db(), u"XS"_qs, u"三"_qs, u"three.html"_qs);
    MakeDefaultTemplate(db(), u"XS"_qs, ListTemplates(db(), u"XS"_qs), 2, u"第三种"_qs);
    EXPECT_EQ(namesInOrder(db(), u"XS"_qs),
              (QStringList{u"three.html:0"_qs, u"xs_default.html:1"_qs, u"two.html:2"_qs}));
    EXPECT_EQ(ListTemplates(db(), u"XS"_qs).first().PrintSM, u"第三种"_qs);
    EXPECT_EQ(DefaultTemplateName(db(), u"XS"_qs), u"three.html"_qs);
    // Again, now that XH 0 is taken: the numbers are swapped without ever meeting.
    MakeDefaultTemplate(db(), u"XS"_qs, ListTemplates(db(), u"XS"_qs), 2, u"二"_qs);
    EXPECT_EQ(namesInOrder(db(), u"XS"_qs),
              (QStringList{u"two.html:0"_qs, u"three.html:1"_qs, u"xs_default.html:2"_qs}));
    // Other kinds are untouched.
    EXPECT_EQ(namesInOrder(db(), u"XT"_qs), QStringList{u"xt_default.html:1"_qs});
}

}  // namespace
}  // namespace jinlv
