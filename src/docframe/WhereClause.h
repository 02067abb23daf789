#pragma once

#include <QString>
#include <QVariantList>

namespace jinlv {

// A WHERE clause with its keyword (" WHERE ... ") and the values bound to its `?` markers, in order.
// Screens write the fixed part as text; every value an operator typed travels in params.
struct WhereClause {
    QString text;
    QVariantList params;

    WhereClause() = default;
    WhereClause(QString clauseText, QVariantList values = {})
        : text(std::move(clauseText)), params(std::move(values)) {}
    WhereClause(const char16_t* clauseText) : text(QString::fromUtf16(clauseText)) {}

    bool isEmpty() const { return text.trimmed().isEmpty(); }
    friend bool operator==(const WhereClause& a, const WhereClause& b) {
        return a.text == b.text && a.params == b.params;
    }
    friend bool operator!=(const WhereClause& a, const WhereClause& b) { return !(a == b); }

    // The condition without its leading WHERE keyword, trimmed.
    QString body() const;
    // Narrows this clause by `condition` (a condition without keyword, with its own values): both sides keep
    // their own grouping, so an OR inside either cannot widen the other.
    WhereClause narrowedBy(const QString& condition, const QVariantList& values) const;
};

}  // namespace jinlv
