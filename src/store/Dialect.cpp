/*
 * Builds LIKE patterns, escaping with a backslash to match the ESCAPE '\' clause of likeClause().
 */
#include "store/Dialect.h"

namespace jinlv {

QString Dialect::escapeLike(const QString& literal) {
    QString out;
    out.reserve(literal.size() + 4);
    for (QChar c : literal) {
        if (c == u'%' || c == u'_' || c == u'\\') out += u'\\';
        out += c;
    }
    return out;
}

// Example: "a*b_1" becomes "a%b\_1", so the underscore matches only itself.
QString Dialect::toLikePattern(const QString& typed) {
    QString out;
    out.reserve(typed.size() + 4);
    for (QChar c : typed) {
        if (c == u'*')
            out += u'%';
        else if (c == u'?')
            out += u'_';
        else {
            if (c == u'%' || c == u'_' || c == u'\\') out += u'\\';
            out += c;
        }
    }
    return out;
}

}  // namespace jinlv
