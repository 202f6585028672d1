#pragma once
// The rows and field definitions that a recordset and all its clones share.
#include <QHash>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ado/DataType.h"
#include "runtime/Variant.h"

namespace ado {

class Recordset;
class RowStore;
using RecordsetRef = std::shared_ptr<Recordset>;

struct FieldInfo {
    QString name;
    DataType type = adVariant;
    int definedSize = 0;
    int attributes = adFldUnspecified;
    bool keyColumn = false;  // part of the key of the table the rows were read from
};

enum class RowStatus : uint8_t { Unchanged, Added, Modified };

// What a row holds besides its values (which the store keeps with every other row's).
struct Row {
    std::vector<vb::Variant> original;   // the values as read, kept from the row's first change
    std::vector<RecordsetRef> chapters;  // child recordsets of chapter fields (empty when none)
    RowStatus status = RowStatus::Unchanged;
};

// Stores one changed or added row where the rows came from (the database).
class RowWriter {
  public:
    virtual ~RowWriter() = default;
    virtual void WriteRow(RowStore& store, int row) = 0;
};

class RowStore {
  public:
    // Fields
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    const FieldInfo& FieldAt(int index) const { return fields_[static_cast<size_t>(index)]; }
    // The kind of value that each field holds (StoredKind of its type).
    std::span<const vb::VarType> StoredKinds() const { return storedKinds_; }
    int FieldIndex(const QString& name) const;  // without regard to letter case; -1 when absent
    int FieldIndex(QStringView name) const { return FieldIndex(name.toString()); }
    // Error 3367 for a name already present, unless allowSameName (a query may read two columns of
    // the same name: look-ups find the first).
    void AppendField(FieldInfo field, bool allowSameName = false);
    // The fields of `other` (and its name look-ups, shared until either changes), for a store
    // without fields or rows yet.
    void CopyFieldsFrom(const RowStore& other);
    // True when two fields have the same name (a query that reads two columns of one name).
    bool HasRepeatedNames() const { return byName_.size() != static_cast<qsizetype>(fields_.size()); }

    // Rows
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const Row& RowAt(int row) const { return rows_[static_cast<size_t>(row)]; }
    int AddRow(RowStatus status);  // a row of Empty values; returns its index
    // A copy of row `row` of `from`, a store with the same fields.
    int AddCopy(const RowStore& from, int row);
    // A row of the values given (one per field, already of the fields' types; missing ones Empty).
    int AppendRow(std::vector<vb::Variant> values, RowStatus status);
    // An unchanged row of the values given, as read.
    int AppendRead(std::vector<vb::Variant> values) {
        return AppendRow(std::move(values), RowStatus::Unchanged);
    }
    // `count` unchanged rows as read, their values one row after another (one per field, each
    // already of its field's type).
    void AppendReadRows(std::vector<vb::Variant> cells, int count);
    // An added row of the values of the fields at those positions (moved in, each taking its
    // field's type first), the other fields Empty. Error 3265 for a position that is no field and
    // 3421 for a value that does not convert; the row is then not added.
    int AppendAdded(std::span<const int> fields, std::span<vb::Variant> values);
    // An added row of one value per field (moved in, each taking its field's type first; an Empty
    // one stays unwritten). Error 3421 for a value that does not convert; the row is then not added.
    int AppendAddedRow(std::span<vb::Variant> values);
    void ReserveRows(int count);
    const vb::Variant& Value(int row, int field) const { return cells_[Cell(row, field)]; }
    // The value as a field reads it: Null for a field of an added row that was never written.
    const vb::Variant& Read(int row, int field) const {
        const vb::Variant& value = Value(row, field);
        return value.IsEmpty() ? kNull : value;
    }
    // The values of a row, one per field. Valid until a row or a field is added.
    std::span<const vb::Variant> Values(int row) const {
        return std::span<const vb::Variant>(cells_).subspan(Cell(row, 0), fields_.size());
    }
    // Stores the value as given (callers coerce it first); keeps the original of an unchanged row
    // when markChanged is set.
    void SetValue(int row, int field, vb::Variant&& value, bool markChanged = true);
    RecordsetRef Chapter(int row, int field) const;
    void SetChapter(int row, int field, RecordsetRef child);
    // The row now equals what its source holds: no status, no original values.
    void AcceptChanges(int row);

    // The rows whose field value has the lookup key `key` (see FilterCriteria), in row order.
    // The index of a field is built at the first call and kept up to date by SetValue.
    const std::vector<int>& RowsWithKey(int field, const QString& key);

    // Where the rows came from, for writing them back.
    QString sourceTable;                // "" when unknown (in-memory rows)
    std::shared_ptr<RowWriter> writer;  // set when each Update must be stored at once
    bool writeEachUpdate = false;

  private:
    static inline const vb::Variant kNull = vb::Variant::Null();
    using KeyIndex = QHash<QString, std::vector<int>>;
    void IndexRemove(int field, int row, const vb::Variant& old);
    void IndexAdd(int field, int row, const vb::Variant& value);
    // Adds the row to every index already built.
    void IndexNewRow(int row) {
        if (builtIndexes_ != 0) IndexAllFields(row);
    }
    void IndexAllFields(int row);
    size_t Cell(int row, int field) const {
        return static_cast<size_t>(row) * fields_.size() + static_cast<size_t>(field);
    }
    // The cells laid out again for the fields there are now, from rows of `before` fields.
    void Relayout(size_t before);
    int PushRow(RowStatus status);  // the row's entry, its cells already appended

    std::vector<FieldInfo> fields_;
    std::vector<vb::VarType> storedKinds_;    // one per field, kept with fields_
    std::vector<vb::VariantKind> heldKinds_;  // HeldKind of each field's type, for every write's check
    QHash<QString, int> byName_;              // case-folded name -> index
    QHash<QString, int> byExactName_;         // name as given -> index: the usual look-up, without folding
    std::vector<Row> rows_;
    std::vector<vb::Variant> cells_;  // the values of every row, row after row: one allocation, not one a row
    std::vector<std::optional<KeyIndex>> indexes_;
    int builtIndexes_ = 0;  // how many of indexes_ are built: new rows skip the upkeep when none is
};

}  // namespace ado
