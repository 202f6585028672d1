#include "ado/Fields.h"

#include "ado/AdoError.h"
#include "ado/Recordset.h"
#include "ado/ValueCoercion.h"

namespace ado {

namespace {
const QString kSource = QStringLiteral("ADODB.Fields");
}

void Fields::Append(const QString& name, DataType type, int definedSize, int attributes) {
    if (recordset_->State() == adStateOpen) RaiseAdo(adErrObjectOpen, kSource);
    if (name.isEmpty()) RaiseAdo(adErrInvalidArgument, kSource);
    FieldInfo field;
    field.name = name;
    field.type = type;
    field.definedSize = definedSize > 0 ? definedSize : DefaultSize(type);
    field.attributes = attributes;
    recordset_->Store()->AppendField(std::move(field));
}

int Fields::Count() const { return recordset_->Store()->FieldCount(); }

int Fields::IndexOf(QStringView name) const { return recordset_->Store()->FieldIndex(name); }
int Fields::IndexOf(const QString& name) const { return recordset_->Store()->FieldIndex(name); }

Field Fields::Item(QStringView name) const { return Item(name.toString()); }

Field Fields::Item(const QString& name) const {
    const int index = IndexOf(name);
    if (index < 0) RaiseAdo(adErrItemNotFound, kSource);
    return Field(recordset_, index);
}

Field Fields::Item(int index) const {
    if (index < 0 || index >= Count()) RaiseAdo(adErrItemNotFound, kSource);
    return Field(recordset_, index);
}

}  // namespace ado
