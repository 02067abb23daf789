#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace jinlv {

class Database;

struct PosSettingRow {
    QString SYSID;
    qint64 ID = 0;
    QDate SYSDATE;
    qint64 SYSVAL = 0;
    QString SYSTEXT;
};

// The counter's settings (XSPOS_Sysxx), read at login and again each time the till opens.
class PosSettingsRows {
public:
    void load(const Database& db);
    const QVector<PosSettingRow>& rows() const { return rows_; }
    const PosSettingRow* find(const QString& id) const;
    QString text(const QString& id) const;  // trimmed; empty when missing
    qint64 value(const QString& id) const;  // 0 when missing

private:
    QVector<PosSettingRow> rows_;
};

}  // namespace jinlv
