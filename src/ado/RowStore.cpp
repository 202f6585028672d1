#include "ado/RowStore.h"

#include <algorithm>

#include "ado/AdoError.h"
#include "ado/FilterCriteria.h"

namespace ado {

int RowStore::FieldIndex(const QString& name) const {
    const auto exact = byExactName_.constFind(name);
    if (exact != byExactName_.cend()) return *exact;
    return byName_.value(name.toCaseFolded(), -1);
}

void RowStore::AppendField(FieldInfo field, bool allowSameName) {
    const QString key = field.name.toCaseFolded();
    if (byName_.contains(key)) {
        if (!allowSameName) RaiseAdo(adErrObjectInCollection, QStringLiteral("ADODB.Fields"));
    } else {
        byName_.insert(key, FieldCount());
        byExactName_.insert(field.name, FieldCount());
    }
    fields_.push_back(std::move(field));
    indexes_.emplace_back();
    for (Row& row : rows_) row.values.emplace_back();
}

void RowStore::CopyFieldsFrom(const RowStore& other) {
    fields_ = other.fields_;
    byName_ = other.byName_;
    byExactName_ = other.byExactName_;
    indexes_.assign(fields_.size(), std::nullopt);
    builtIndexes_ = 0;
    for (Row& row : rows_) row.values.resize(fields_.size());
}

int RowStore::AddRow(RowStatus status) {
    Row row;
    row.values.resize(fields_.size());
    row.status = status;
    rows_.push_back(std::move(row));
    return RowCount() - 1;
}

void RowStore::SetValue(int row, int field, vb::Variant&& value, bool markChanged) {
    Row& r = rows_[static_cast<size_t>(row)];
    vb::Variant& slot = r.values[static_cast<size_t>(field)];
    if (markChanged && r.status == RowStatus::Unchanged) {
        r.original = r.values;
        r.status = RowStatus::Modified;
    }
    if (indexes_[static_cast<size_t>(field)]) {
        IndexRemove(field, row, slot);
        IndexAdd(field, row, value);
    }
    slot = std::move(value);
}

int RowStore::AppendRow(std::vector<vb::Variant> values, RowStatus status) {
    values.resize(fields_.size());
    Row& row = rows_.emplace_back();
    row.values = std::move(values);
    row.status = status;
    const int index = RowCount() - 1;
    IndexNewRow(index);
    return index;
}

int RowStore::AddCopy(const Row& row) {
    const int index = AddRow(row.status);
    rows_.back() = row;
    IndexNewRow(index);
    return index;
}

RecordsetRef RowStore::Chapter(int row, int field) const {
    const Row& r = rows_[static_cast<size_t>(row)];
    if (static_cast<size_t>(field) >= r.chapters.size()) return {};
    return r.chapters[static_cast<size_t>(field)];
}

void RowStore::SetChapter(int row, int field, RecordsetRef child) {
    Row& r = rows_[static_cast<size_t>(row)];
    if (r.chapters.size() <= static_cast<size_t>(field)) r.chapters.resize(static_cast<size_t>(field) + 1);
    r.chapters[static_cast<size_t>(field)] = std::move(child);
}

void RowStore::AcceptChanges(int row) {
    Row& r = rows_[static_cast<size_t>(row)];
    r.status = RowStatus::Unchanged;
    r.original.clear();
}

const std::vector<int>& RowStore::RowsWithKey(int field, const QString& key) {
    static const std::vector<int> none;
    auto& index = indexes_[static_cast<size_t>(field)];
    if (!index) {
        index.emplace();
        ++builtIndexes_;
        for (int row = 0; row < RowCount(); ++row) IndexAdd(field, row, Value(row, field));
    }
    const auto found = index->constFind(key);
    return found == index->cend() ? none : *found;
}

void RowStore::IndexRemove(int field, int row, const vb::Variant& old) {
    const auto key = LookupKey(old);
    if (!key) return;
    auto& index = *indexes_[static_cast<size_t>(field)];
    const auto found = index.find(*key);
    if (found == index.end()) return;
    auto& rows = *found;
    const auto at = std::lower_bound(rows.begin(), rows.end(), row);
    if (at != rows.end() && *at == row) rows.erase(at);
    if (rows.empty()) index.erase(found);
}

void RowStore::IndexNewRow(int row) {
    if (builtIndexes_ == 0) return;
    for (int field = 0; field < FieldCount(); ++field)
        if (indexes_[static_cast<size_t>(field)]) IndexAdd(field, row, Value(row, field));
}

void RowStore::IndexAdd(int field, int row, const vb::Variant& value) {
    const auto key = LookupKey(value);
    if (!key) return;
    auto& rows = (*indexes_[static_cast<size_t>(field)])[*key];
    if (rows.empty() || rows.back() < row) {
        rows.push_back(row);
    } else {
        rows.insert(std::lower_bound(rows.begin(), rows.end(), row), row);
    }
}

}  // namespace ado
