#pragma once
// An ADO recordset as the system uses it: typed fields, rows of Variants held in memory, a cursor
// with BOF and EOF, filters, clones that share the rows, chapter fields for child rows, and rows
// that remember whether they were added or changed so that the data-access object can store them.
//
// A recordset is held through RecordsetRef. Cursor moves follow ADO: on open the first row is
// current; MoveNext past the last row gives EOF, MovePrevious before the first gives BOF; moving
// further, or reading a field without a current row, raises error 3021. MoveFirst and MoveLast on
// an empty recordset raise 3021 as well.
//
// EOF is a macro of the C library, so the two end tests are named Eof() and Bof().
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ado/DataType.h"
#include "ado/Field.h"
#include "ado/Fields.h"
#include "ado/RowStore.h"
#include "runtime/Variant.h"
#include "runtime/VbError.h"

namespace ado {

class Recordset : public std::enable_shared_from_this<Recordset> {
  public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    static RecordsetRef Create() { return std::make_shared<Recordset>(); }
    // A recordset open on rows that already exist (used by the data-access object).
    static RecordsetRef OnStore(std::shared_ptr<RowStore> store);

    // In-memory use: Fields().Append(...) while closed, then Open().
    ado::Fields& Fields() { return fields_; }
    const ado::Fields& Fields() const { return fields_; }
    void Open();   // error 3705 when already open
    void Close();  // the rows are released (clones keep theirs); the fields stay for a new Open
    ObjectState State() const { return open_ ? adStateOpen : adStateClosed; }

    // Short forms of Fields().Item(name) and its value.
    ado::Field Field(const QString& name) { return fields_.Item(name); }
    ado::Field Field(int index) { return fields_.Item(index); }
    vb::Variant Value(const QString& name) const { return fields_.Item(name).Value(); }
    vb::Variant Value(int index) const { return fields_.Item(index).Value(); }
    void SetValue(const QString& name, const vb::Variant& value) { fields_.Item(name).Value(value); }
    void SetValue(int index, const vb::Variant& value) { fields_.Item(index).Value(value); }

    // Rows. AddNew appends a row and makes it current; field writes change the current row;
    // Update ends the change (and stores it at once when opened for change).
    void AddNew();
    // ADO's AddNew FieldList, Values: a new current row with the values of the fields at those
    // positions (moved in, each taking its field's type before the row is added) and the other
    // fields unwritten, ended at once as by Update. Error 3001 when the lists differ in length,
    // 3265 for a position that is no field.
    void AddNew(std::span<const int> fields, std::span<vb::Variant> values);
    // The same for a whole row: one value per field, in the fields' order, an Empty one leaving its
    // field unwritten. Error 3001 when the count is not the fields'.
    void AddNew(std::span<vb::Variant> row);
    void Update();
    int RecordCount() const;  // the rows that the filter presents, exact at once; error 3704 when closed

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // The cursor's tests and the current row are asked for at every step of a walk: inline.
    bool Eof() const {
        RequireOpen();
        const int count = PresentedCount();
        return count == 0 || position_ >= count;
    }
    bool Bof() const {
        RequireOpen();
        return PresentedCount() == 0 || position_ < 0;
    }
    // 1-based position of the current row among the presented rows; -1 at BOF/EOF or when empty.
    int AbsolutePosition() const;
    // A row's identity for returning to it later (valid for this recordset and its clones).
    int Bookmark() const;         // error 3021 without a current row
    void Bookmark(int bookmark);  // error 3001 when the row is not presented

    // Criteria: comparisons of a field with a literal by "=" or "<>", joined by AND:
    //   "ID = '12_'", "Ordem = '1.2.'", "Imprime <> 0", "Serie = 'A' AND NoOF = 12".
    // Texts in apostrophes (an apostrophe doubled inside), numbers bare, True/False, #dates#, Null.
    // Texts compare without regard to letter case; a text literal also matches a number equal to
    // it and a number literal a text written as it. A Null value matches no comparison with a
    // value ("= Null" selects Null values). "" removes the filter. The first matching row becomes
    // current. Error 3001 for criteria it cannot read, 3265 for an unknown field.
    void Filter(const QString& criteria);
    const QString& Filter() const { return filter_; }

    // The bookmark of the row that Filter("field = 'text'") would make current, ignoring this
    // cursor's own filter, or -1 when no row matches; the cursor does not move.
    int FirstRowEqual(int field, const QString& text) const;

    // A second cursor on the same rows, open, unfiltered, on its first row.
    RecordsetRef Clone();

    // For the data-access object and the fields: the shared rows and the current row's index in them.
    const std::shared_ptr<RowStore>& Store() const { return store_; }
    int CurrentRow() const {  // error 3021 without a current row
        RequireOpen();
        const int count = PresentedCount();
        if (count == 0 || position_ < 0 || position_ >= count) [[unlikely]]
            RaiseNoCurrentRecord();
        return filtered_ ? (*filtered_)[static_cast<size_t>(position_)] : position_;
    }

    // Chunk state of the current row (used by Field).
    int& ChunkReadOffset(int field);
    bool& ChunkAppendStarted(int field);

  private:
    friend class ado::Field;
    void WriteCurrent(int field, vb::Variant&& value);  // the value already has the field's type
    void RequireOpen() const {
        if (!open_) [[unlikely]]
            RaiseClosed();
    }
    [[noreturn]] static void RaiseClosed();           // error 3704
    [[noreturn]] static void RaiseNoCurrentRecord();  // error 3021
    int PresentedCount() const {
        return filtered_ ? static_cast<int>(filtered_->size()) : store_->RowCount();
    }
    void SetPosition(int position) {
        position_ = position;
        chunks_.clear();
    }
    void MoveToFirstPresented();  // the first presented row, or BOF when there is none
    void RemoveFilter();
    void FinishPendingUpdate();
    void MakeNewRowCurrent(int row);

    ado::Fields fields_;
    std::shared_ptr<RowStore> store_;
    bool open_ = false;
    QString filter_;
    std::optional<std::vector<int>> filtered_;  // row indices presented by the filter
    int position_ = -1;                         // 0-based among the presented rows; -1 BOF, count EOF
    bool pendingUpdate_ = false;
    struct ChunkState {
        int readOffset = 0;
        bool appendStarted = false;
    };
    ChunkState& Chunk(int field);
    std::vector<ChunkState> chunks_;  // per field, for the current row
};

}  // namespace ado
