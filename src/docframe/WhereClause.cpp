/*
 * Strips the leading WHERE keyword from a clause and narrows a clause with a further condition,
 * putting each side in its own parentheses and appending the new values after the old ones in
 * marker order.
 */
#include "docframe/WhereClause.h"

#include <QRegularExpression>

namespace jinlv {

QString WhereClause::body() const {
    static const QRegularExpression keyword(u"^\\s*WHERE\\b"_qs, QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.remove(keyword);
    return out.trimmed();
}

WhereClause WhereClause::narrowedBy(const QString& condition, const QVariantList& values) const {
    if (isEmpty()) return WhereClause(u" Where ("_qs + condition + u") "_qs, values);
    // For example, " WHERE a=? OR b=?" narrowed by "c=?" becomes " Where (a=? OR b=?) And (c=?) ".
    return WhereClause(u" Where ("_qs + body() + u") And ("_qs + condition + u") "_qs, params + values);
}

}  // namespace jinlv
