#pragma once

#include <QString>

namespace jinlv {

// What the connection window asks for a database on a server.
struct ServerFields {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;  // kept in memory only
};

// postgresql://user[:password]@host:port/database, every part escaped so that any character reads back as
// typed (PostgresAddress::parse gives the fields again).
QString PostgresUrlFrom(const ServerFields& fields);

// The fields of a server address (the password too, when it has one); empty fields for anything else.
ServerFields ServerFieldsOf(const QString& url);

}  // namespace jinlv
