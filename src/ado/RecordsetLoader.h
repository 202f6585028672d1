#pragma once
// Reads every row of an executed query into a row store, fields typed by the columns' declared
// types and values converted to them.
#include "ado/ConnectionSettings.h"
#include "ado/RowStore.h"

#include <QSqlQuery>
#include <memory>

namespace ado {

std::shared_ptr<RowStore> LoadRows(QSqlQuery& query, Backend backend);

}  // namespace ado
