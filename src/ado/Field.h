#pragma once
// One field of a recordset, at the recordset's current row. A light handle: valid while its
// recordset lives.
#include <QString>
#include <memory>

#include "ado/DataType.h"
#include "runtime/Variant.h"

namespace ado {

class Recordset;
using RecordsetRef = std::shared_ptr<Recordset>;

class Field {
  public:
    Field(Recordset* recordset, int index) : recordset_(recordset), index_(index) {}

    QString Name() const;
    DataType Type() const;
    int DefinedSize() const;
    int Attributes() const;
    int Index() const { return index_; }  // 0-based position in Fields

    // The value at the current row (error 3021 without one). Setting coerces the value to the
    // field's type (a text field takes a text, a number field a number; Empty becomes Null).
    vb::Variant Value() const { return ValueRef(); }
    // The same value without a copy, valid until the row or its value changes.
    const vb::Variant& ValueRef() const;
    void Value(const vb::Variant& value);
    void Value(vb::Variant&& value);    // the same, moving a value of the field's kind into the row
    vb::Variant OriginalValue() const;  // the value as read, before changes to the row

    // Characters of a text value, bytes of any other; 0 for Null.
    int ActualSize() const;
    // The next `count` characters of a text value, from where the last call at this row stopped;
    // Null when nothing is left (or the value is Null).
    vb::Variant GetChunk(int count);
    // The first call after the row was positioned replaces the value, later calls append.
    void AppendChunk(const vb::Variant& piece);

    // Chapter fields (adChapter): the child rows of the current row, as a recordset of their own,
    // the same one at every call for that row (it keeps its position; it starts on its first row).
    // Nothing when the row has no child recordset.
    RecordsetRef Chapter() const;

  private:
    Recordset* recordset_;
    int index_;
};

}  // namespace ado
