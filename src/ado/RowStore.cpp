#include "ado/RowStore.h"

#include <algorithm>

#include "ado/AdoError.h"
#include "ado/FilterCriteria.h"
#include "ado/ValueCoercion.h"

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
    storedKinds_.push_back(StoredKind(field.type));
    heldKinds_.push_back(HeldKind(field.type));
    fields_.push_back(std::move(field));
    indexes_.emplace_back();
    Relayout(fields_.size() - 1);
}

void RowStore::CopyFieldsFrom(const RowStore& other) {
    const size_t before = fields_.size();
    fields_ = other.fields_;
    storedKinds_ = other.storedKinds_;
    heldKinds_ = other.heldKinds_;
    byName_ = other.byName_;
    byExactName_ = other.byExactName_;
    indexes_.assign(fields_.size(), std::nullopt);
    builtIndexes_ = 0;
    Relayout(before);
}

void RowStore::Relayout(size_t before) {
    if (rows_.empty() || before == fields_.size()) return;
    std::vector<vb::Variant> cells(rows_.size() * fields_.size());
    const size_t kept = std::min(before, fields_.size());
    for (size_t row = 0; row < rows_.size(); ++row)
        std::move(cells_.begin() + static_cast<std::ptrdiff_t>(row * before),
                  cells_.begin() + static_cast<std::ptrdiff_t>(row * before + kept),
                  cells.begin() + static_cast<std::ptrdiff_t>(row * fields_.size()));
    cells_ = std::move(cells);
}

void RowStore::ReserveRows(int count) {
    rows_.reserve(static_cast<size_t>(count));
    cells_.reserve(static_cast<size_t>(count) * fields_.size());
}

int RowStore::PushRow(RowStatus status) {
    rows_.emplace_back().status = status;
    return RowCount() - 1;
}

int RowStore::AddRow(RowStatus status) {
    cells_.resize(cells_.size() + fields_.size());
    return PushRow(status);
}

void RowStore::SetValue(int row, int field, vb::Variant&& value, bool markChanged) {
    Row& r = rows_[static_cast<size_t>(row)];
    if (markChanged && r.status == RowStatus::Unchanged) {
        const std::span<const vb::Variant> values = Values(row);
        r.original.assign(values.begin(), values.end());
        r.status = RowStatus::Modified;
    }
    vb::Variant& slot = cells_[Cell(row, field)];
    if (indexes_[static_cast<size_t>(field)]) {
        IndexRemove(field, row, slot);
        IndexAdd(field, row, value);
    }
    slot = std::move(value);
}

int RowStore::AppendRow(std::vector<vb::Variant> values, RowStatus status) {
    values.resize(fields_.size());
    cells_.insert(cells_.end(), std::make_move_iterator(values.begin()),
                  std::make_move_iterator(values.end()));
    const int index = PushRow(status);
    IndexNewRow(index);
    return index;
}

void RowStore::AppendReadRows(std::vector<vb::Variant> cells, int count) {
    const int first = RowCount();
    if (cells_.empty())
        cells_ = std::move(cells);
    else
        cells_.insert(cells_.end(), std::make_move_iterator(cells.begin()),
                      std::make_move_iterator(cells.end()));
    rows_.reserve(rows_.size() + static_cast<size_t>(count));
    for (int row = first; row < first + count; ++row) IndexNewRow(PushRow(RowStatus::Unchanged));
}

int RowStore::AppendAdded(std::span<const int> fields, std::span<vb::Variant> values) {
    const size_t first = cells_.size();
    const size_t count = fields_.size();
    cells_.resize(first + count);
    vb::Variant* const row = cells_.data() + first;
    try {
        // Each value is checked and moved in one pass: a failure takes the half-built row away.
        for (size_t k = 0; k < fields.size(); ++k) {
            const auto field = static_cast<size_t>(static_cast<unsigned>(fields[k]));
            if (field >= count) RaiseAdo(adErrItemNotFound, QStringLiteral("ADODB.Fields"));
            CoerceInPlace(fields_[field].type, heldKinds_[field], values[k]);
            row[field] = std::move(values[k]);
        }
    } catch (...) {
        cells_.resize(first);
        throw;
    }
    const int index = PushRow(RowStatus::Added);
    IndexNewRow(index);
    return index;
}

int RowStore::AppendAddedRow(std::span<vb::Variant> values) {
    for (size_t field = 0; field < values.size(); ++field) {
        vb::Variant& value = values[field];
        if (value.Kind() != heldKinds_[field] && !value.IsEmpty()) [[unlikely]]
            CoerceOtherKind(fields_[field].type, value);
    }
    // Every cell is built once, moved from its value.
    cells_.insert(cells_.end(), std::make_move_iterator(values.begin()),
                  std::make_move_iterator(values.end()));
    const int index = PushRow(RowStatus::Added);
    IndexNewRow(index);
    return index;
}

int RowStore::AddCopy(const RowStore& from, int row) {
    const std::span<const vb::Variant> values = from.Values(row);
    cells_.insert(cells_.end(), values.begin(), values.end());
    rows_.push_back(from.RowAt(row));
    const int index = RowCount() - 1;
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

void RowStore::IndexAllFields(int row) {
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
