/*
 * Keeps a cursor over a RowStore that clones may share, while position, filter and pending-change
 * flag belong to each recordset. Positions count the presented rows: with a filter they index
 * filtered_, which holds store row numbers, and without one they are the store row numbers
 * themselves. Moves, bookmarks, filtering and AddNew first finish a pending change, because Update
 * works on whatever row is current. Cursor changes go through SetPosition, which also drops the
 * chunk state of the row being left.
 */
#include "ado/Recordset.h"

#include <algorithm>

#include "ado/AdoError.h"
#include "ado/FilterCriteria.h"
#include "ado/ValueCoercion.h"

namespace ado {

namespace {
const QString kSource = QStringLiteral("ADODB.Recordset");
}

Recordset::Recordset() : fields_(this), store_(std::make_shared<RowStore>()) {}

Recordset::~Recordset() = default;

RecordsetRef Recordset::OnStore(std::shared_ptr<RowStore> store) {
    auto rs = Create();
    rs->store_ = std::move(store);
    rs->open_ = true;
    rs->MoveToFirstPresented();
    return rs;
}

void Recordset::Open() {
    if (open_) RaiseAdo(adErrObjectOpen, kSource);
    open_ = true;
    RemoveFilter();
    MoveToFirstPresented();
}

void Recordset::Close() {
    RequireOpen();
    auto fresh = std::make_shared<RowStore>();
    if (store_->HasRepeatedNames()) {
        for (int i = 0; i < store_->FieldCount(); ++i) fresh->AppendField(store_->FieldAt(i));  // raises 3367
    } else {
        fresh->CopyFieldsFrom(*store_);
    }
    // Replaced rather than emptied, since clones may still hold the old store. The swap waits
    // until the fields are built, so an error raised above leaves this recordset open with its
    // rows.
    store_ = std::move(fresh);
    open_ = false;
    RemoveFilter();
    pendingUpdate_ = false;
    SetPosition(-1);
}

void Recordset::RaiseClosed() { RaiseAdo(adErrObjectClosed, kSource); }

void Recordset::RaiseNoCurrentRecord() { RaiseAdo(adErrNoCurrentRecord, kSource); }

void Recordset::MoveToFirstPresented() { SetPosition(PresentedCount() > 0 ? 0 : -1); }

void Recordset::RemoveFilter() {
    filter_.clear();
    filtered_.reset();
}

void Recordset::AddNew() {
    RequireOpen();
    FinishPendingUpdate();
    MakeNewRowCurrent(store_->AddRow(RowStatus::Added));
    pendingUpdate_ = true;
}

void Recordset::AddNew(std::span<const int> fields, std::span<vb::Variant> values) {
    RequireOpen();
    if (fields.size() != values.size()) RaiseAdo(adErrInvalidArgument, kSource);
    // The earlier change must be finished before the append, while its row is still current; the
    // length check comes first, so a mismatch leaves that change pending.
    FinishPendingUpdate();
    MakeNewRowCurrent(store_->AppendAdded(fields, values));
    Update();
}

void Recordset::AddNew(std::span<vb::Variant> row) {
    RequireOpen();
    if (row.size() != static_cast<size_t>(store_->FieldCount())) RaiseAdo(adErrInvalidArgument, kSource);
    FinishPendingUpdate();
    MakeNewRowCurrent(store_->AppendAddedRow(row));
    Update();
}

// Expects the row to be in the store already. Under a filter the row is presented whether or not
// it matches: {1, 4} plus row 6 becomes {1, 4, 6}, at position 2.
void Recordset::MakeNewRowCurrent(int row) {
    if (filtered_) filtered_->push_back(row);
    SetPosition(PresentedCount() - 1);
}

void Recordset::WriteCurrent(int field, vb::Variant&& value) {
    store_->SetValue(CurrentRow(), field, std::move(value));
    pendingUpdate_ = true;
}

void Recordset::Update() {
    const int row = CurrentRow();
    pendingUpdate_ = false;
    // Without immediate writing the row keeps its status, which still marks it as added or
    // changed.
    if (!store_->writeEachUpdate || !store_->writer) return;
    if (store_->RowAt(row).status == RowStatus::Unchanged) return;
    store_->writer->WriteRow(*store_, row);
    // Reached only when WriteRow returns, so a write that throws leaves the row marked as unsaved.
    store_->AcceptChanges(row);
}

void Recordset::FinishPendingUpdate() {
    // ADO stores a row that is left while being changed, as if Update had been called.
    if (pendingUpdate_ && !Bof() && !Eof()) Update();
    pendingUpdate_ = false;
}

int Recordset::RecordCount() const {
    RequireOpen();
    return PresentedCount();
}

void Recordset::MoveFirst() {
    RequireOpen();
    FinishPendingUpdate();
    if (PresentedCount() == 0) RaiseAdo(adErrNoCurrentRecord, kSource);
    SetPosition(0);
}

void Recordset::MoveLast() {
    RequireOpen();
    FinishPendingUpdate();
    if (PresentedCount() == 0) RaiseAdo(adErrNoCurrentRecord, kSource);
    SetPosition(PresentedCount() - 1);
}

void Recordset::MoveNext() {
    RequireOpen();
    if (Eof()) RaiseAdo(adErrNoCurrentRecord, kSource);
    FinishPendingUpdate();
    // From the last of 3 rows, position 2 becomes 3, which is EOF; from BOF, -1 becomes 0.
    SetPosition(position_ + 1);
}

void Recordset::MovePrevious() {
    RequireOpen();
    if (Bof()) RaiseAdo(adErrNoCurrentRecord, kSource);
    FinishPendingUpdate();
    SetPosition(position_ - 1);
}

int Recordset::AbsolutePosition() const { return Bof() || Eof() ? -1 : position_ + 1; }

int Recordset::Bookmark() const { return CurrentRow(); }

int Recordset::FirstRowEqual(int field, const QString& text) const {
    int first = -1;
    for (const QString& key : TextLiteralKeys(text)) {
        const std::vector<int>& rows = store_->RowsWithKey(field, key);
        // Each key's list is taken to be in ascending order, so its front is its earliest row:
        // lists {7, 9} and {4} give 4.
        if (!rows.empty() && (first < 0 || rows.front() < first)) first = rows.front();
    }
    return first;
}

void Recordset::Bookmark(int bookmark) {
    RequireOpen();
    FinishPendingUpdate();
    if (!filtered_) {
        if (bookmark < 0 || bookmark >= store_->RowCount()) RaiseAdo(adErrInvalidArgument, kSource);
        SetPosition(bookmark);
        return;
    }
    // The presented rows are in row order (a filter's matches, then rows added): a binary search.
    auto found = std::lower_bound(filtered_->begin(), filtered_->end(), bookmark);
    if (found == filtered_->end() || *found != bookmark)
        found = std::find(filtered_->begin(), filtered_->end(), bookmark);
    if (found == filtered_->end()) RaiseAdo(adErrInvalidArgument, kSource);
    SetPosition(static_cast<int>(found - filtered_->begin()));
}

void Recordset::Filter(const QString& criteria) {
    RequireOpen();
    FinishPendingUpdate();
    if (criteria.trimmed().isEmpty()) {
        RemoveFilter();
    } else {
        // Parsing and matching finish before the assignment, so criteria that raise an error leave
        // the previous filter and position in place.
        filtered_ = FilterCriteria::Parse(criteria, *store_).MatchingRows(*store_);
        filter_ = criteria;
    }
    MoveToFirstPresented();
}

RecordsetRef Recordset::Clone() {
    RequireOpen();
    return OnStore(store_);
}

Recordset::ChunkState& Recordset::Chunk(int field) {
    // Grows on demand. The returned reference lasts only until the next growth or cursor move.
    if (chunks_.size() <= static_cast<size_t>(field)) chunks_.resize(static_cast<size_t>(field) + 1);
    return chunks_[static_cast<size_t>(field)];
}

int& Recordset::ChunkReadOffset(int field) { return Chunk(field).readOffset; }
bool& Recordset::ChunkAppendStarted(int field) { return Chunk(field).appendStarted; }

}  // namespace ado
