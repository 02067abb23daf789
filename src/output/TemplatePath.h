#pragma once

#include <QString>
#include <QStringList>

namespace jinlv {

// Report templates are HTML files with Mustache tags kept in the data folder's report/ folder, where the shop
// may edit them. The system names them by SysFzDjPrint.PrintName, or by these fixed names for the lists and
// the card.
inline const QString kSupplierListTemplate = u"rptlist_cs.html"_qs;
inline const QString kEmployeeListTemplate = u"rptlist_zy.html"_qs;
inline const QString kVipCardTemplate = u"rptposgbk.html"_qs;

// The report folder + "/" + the file name.
QString TemplatePath(const QString& reportDir, const QString& fileName);

// The names of the templates delivered with the program.
QStringList DefaultTemplateNames();
// The text of a delivered template; empty for an unknown name.
QString DefaultTemplateText(const QString& fileName);

// Copies every delivered template that is missing from dataDir/report/ (creating the folder); templates
// already there, edited or not, are left alone. Returns the names copied.
QStringList InstallDefaultTemplates(const QString& dataDir);

}  // namespace jinlv
