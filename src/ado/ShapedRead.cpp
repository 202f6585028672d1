#include "ado/ShapedRead.h"

#include <QHash>

#include "ado/AdoError.h"
#include "ado/FilterCriteria.h"
#include "ado/SessaoDadosImpl.h"

namespace ado {

namespace {

const QString kSource = QStringLiteral("SessaoDados::AbreRecordsetHierarquico");

int RequiredField(const RowStore& store, const QString& name) {
    const int field = store.FieldIndex(name);
    if (field < 0) RaiseAdo(adErrItemNotFound, kSource);
    return field;
}

// Gives every parent row a chapter with the child rows related to it.
void Relate(RowStore& parent, const ShapeChild& child, const RowStore& rows) {
    const int parentField = RequiredField(parent, child.parentField);
    const int childField = RequiredField(rows, child.childField);
    QHash<QString, std::vector<int>> byKey;
    for (int row = 0; row < rows.RowCount(); ++row)
        if (const auto key = LookupKey(rows.Value(row, childField))) byKey[*key].push_back(row);

    FieldInfo chapter;
    chapter.name = child.column;
    chapter.type = adChapter;
    chapter.definedSize = 4;
    parent.AppendField(chapter);
    const int chapterField = parent.FieldCount() - 1;
    for (int row = 0; row < parent.RowCount(); ++row) {
        auto sub = std::make_shared<RowStore>();
        for (int f = 0; f < rows.FieldCount(); ++f) sub->AppendField(rows.FieldAt(f), true);
        if (const auto key = LookupKey(parent.Value(row, parentField)))
            for (int childRow : byKey.value(*key)) sub->AddCopy(rows, childRow);
        parent.SetChapter(row, chapterField, Recordset::OnStore(std::move(sub)));
    }
}

}  // namespace

std::shared_ptr<RowStore> ReadShaped(SessaoDadosImpl& session, const QString& sql, const Params& params,
                                     const std::vector<ShapeChild>& children) {
    auto parent = session.Read(sql, params, kSource);
    for (const ShapeChild& child : children) {
        const auto rows = ReadShaped(session, child.sql, child.params, child.children);
        Relate(*parent, child, *rows);
    }
    return parent;
}

}  // namespace ado
