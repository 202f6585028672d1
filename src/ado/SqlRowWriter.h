#pragma once
// Writes added and changed rows of a recordset back to the table it was read from: an INSERT of
// the fields that were given a value, an UPDATE of the changed fields by the table's key (when
// the recordset reads every key column) or else by the original values of the columns read
// (long texts left out of that comparison). A changed row with nothing left to compare is
// refused (error 3000) rather than written to every row of the table.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ado/RowStore.h"

namespace ado {

class SessaoDadosImpl;

class SqlRowWriter : public RowWriter {
  public:
    SqlRowWriter(std::weak_ptr<SessaoDadosImpl> session, QString table)
        : session_(std::move(session)), table_(std::move(table)) {}

    void WriteRow(RowStore& store, int row) override;

  private:
    struct Column {
        int field;
        QString name;
    };
    std::vector<Column> Columns(SessaoDadosImpl& session, const RowStore& store) const;
    void Insert(SessaoDadosImpl& session, const RowStore& store, int row, const std::vector<Column>& columns);
    void Change(SessaoDadosImpl& session, const RowStore& store, int row, const std::vector<Column>& columns);
    // The conditions that find the row's original in the table, their values appended to `params`.
    QStringList OriginalRowConditions(const QStringList& tableKeys, const RowStore& store, int row,
                                      const std::vector<Column>& columns,
                                      std::vector<vb::Variant>& params) const;

    std::weak_ptr<SessaoDadosImpl> session_;
    QString table_;
};

}  // namespace ado
