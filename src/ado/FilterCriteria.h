#pragma once
// The criteria of Recordset::Filter: comparisons of a field with a literal by "=" or "<>",
// joined by AND. A value matches a literal when their lookup keys meet, so a scan and the field
// indexes of RowStore always give the same rows.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "runtime/Variant.h"

namespace ado {

class RowStore;

// The key under which a value is indexed: texts case-folded, numbers (Booleans as -1/0) by
// their value, dates by their serial; nothing for Null, Empty and objects.
std::optional<QString> LookupKey(const vb::Variant& value);

// The keys that a text literal ('...') matches: the text, and its number when it reads as one.
QStringList TextLiteralKeys(const QString& text);

struct FilterClause {
    int field = -1;
    bool equal = true;    // "=" or "<>"
    bool isNull = false;  // the literal Null
    QStringList keys;     // the keys that the literal matches
};

class FilterCriteria {
  public:
    // Error 3001 for text that is not such criteria, 3265 for a field the store lacks.
    static FilterCriteria Parse(const QString& criteria, const RowStore& store);

    bool Matches(const RowStore& store, int row) const;
    // The rows of the store that match, in row order (through a field index when a clause is "=").
    std::vector<int> MatchingRows(RowStore& store) const;

  private:
    static bool ClauseMatches(const FilterClause& clause, const vb::Variant& value);
    std::vector<FilterClause> clauses_;
};

}  // namespace ado
