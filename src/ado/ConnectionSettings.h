#pragma once
// Where the data-access object connects: an embedded SQLite file, a PostgreSQL server or an
// SQL Server reached through ODBC. The password is kept only to open the connection and is never
// written to any log or message.
#include <QString>

#include "ado/BackendDescription.h"

namespace ado {

struct ConnectionSettings {
    Backend backend = Backend::Sqlite;
    QString database;  // SQLite: file path or ":memory:"; servers: database name
    QString host;
    int port = 0;  // 0: the driver's default
    QString user;
    QString password;
    QString odbcDriver = QStringLiteral("FreeTDS");  // SQL Server: ODBC driver name
    // Servers: seconds to wait for the connection and for the answer to one statement; past them
    // the operation fails with a message that names the server.
    int connectTimeout = 15;
    int statementTimeout = 60;

    // Reads "key=value" pairs separated by ';' (backend= one of the backends' names, host, port,
    // dbname or database, user, password, driver); a text without a known backend names a
    // PostgreSQL server when it has a host, otherwise an SQLite file in dbname.
    static ConnectionSettings FromText(const QString& text);
    static ConnectionSettings Sqlite(const QString& file) {
        ConnectionSettings s;
        s.database = file;
        return s;
    }

    // For messages: backend, host, port, database and user, never the password.
    QString Describe() const;
};

}  // namespace ado
