#pragma once
// Reads every row of an executed query into a row store, fields typed by the columns' declared
// types and values converted to them. A failure while reading raises the driver's message under
// `source`; the caller finishes the query in every case.
#include "ado/ConnectionSettings.h"
#include "ado/RowStore.h"

#include <QSqlQuery>
#include <memory>

namespace ado {

std::shared_ptr<RowStore> LoadRows(QSqlQuery& query, Backend backend, const QString& source = {});

}  // namespace ado
