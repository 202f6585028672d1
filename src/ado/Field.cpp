#include "ado/Field.h"

#include "ado/AdoError.h"
#include "ado/Recordset.h"
#include "ado/ValueCoercion.h"
#include "runtime/Conversions.h"

namespace ado {

namespace {
const QString kSource = QStringLiteral("ADODB.Field");
}

QString Field::Name() const { return recordset_->Store()->FieldAt(index_).name; }
DataType Field::Type() const { return recordset_->Store()->FieldAt(index_).type; }
int Field::DefinedSize() const { return recordset_->Store()->FieldAt(index_).definedSize; }
int Field::Attributes() const { return recordset_->Store()->FieldAt(index_).attributes; }

// A field of an added row that was never written is Null to its readers (and left to the table's
// default when the row is stored).
const vb::Variant& Field::ValueRef() const {
    return recordset_->Store()->Read(recordset_->CurrentRow(), index_);
}

void Field::Value(const vb::Variant& value) { recordset_->WriteCurrent(index_, CoerceToType(Type(), value)); }

void Field::Value(vb::Variant&& value) {
    CoerceInPlace(Type(), value);
    recordset_->WriteCurrent(index_, std::move(value));
}

vb::Variant Field::OriginalValue() const {
    const Row& row = recordset_->Store()->RowAt(recordset_->CurrentRow());
    if (row.status == RowStatus::Added) return vb::Variant::Null();
    if (row.status == RowStatus::Modified) return row.original[static_cast<size_t>(index_)];
    return recordset_->Store()->Value(recordset_->CurrentRow(), index_);
}

int Field::ActualSize() const {
    const vb::Variant value = Value();
    if (value.IsNull() || value.IsEmpty()) return 0;
    if (value.IsString()) return static_cast<int>(value.AsString().size());
    return DefaultSize(Type());
}

vb::Variant Field::GetChunk(int count) {
    if (count < 0) RaiseAdo(adErrInvalidArgument, kSource);
    const vb::Variant value = Value();
    if (value.IsNull() || value.IsEmpty()) return vb::Variant::Null();
    const QString text = value.IsString() ? value.AsString() : vb::CStr(value);
    int& offset = recordset_->ChunkReadOffset(index_);
    if (offset >= text.size()) return vb::Variant::Null();
    QString piece = text.mid(offset, count);
    offset += static_cast<int>(piece.size());
    return piece;
}

void Field::AppendChunk(const vb::Variant& piece) {
    const QString added = piece.IsNull() || piece.IsEmpty() ? QString() : vb::CStr(piece);
    bool& started = recordset_->ChunkAppendStarted(index_);
    const vb::Variant current = Value();
    const bool append = started && current.IsString();
    started = true;
    Value(append ? vb::Variant(current.AsString() + added) : vb::Variant(added));
}

RecordsetRef Field::Chapter() const { return recordset_->Store()->Chapter(recordset_->CurrentRow(), index_); }

}  // namespace ado
