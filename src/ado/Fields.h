#pragma once
// The field collection of a recordset.
#include <QString>
#include <QStringView>

#include "ado/DataType.h"
#include "ado/Field.h"

namespace ado {

class Recordset;

class Fields {
  public:
    explicit Fields(Recordset* recordset) : recordset_(recordset) {}

    // Adds a field to a recordset that is not open yet (error 3705 when open, 3367 for a name
    // already present). definedSize 0 takes the type's own size.
    void Append(const QString& name, DataType type, int definedSize = 0, int attributes = adFldUnspecified);

    int Count() const;
    // By name, without regard to letter case, or by 0-based position; error 3265 when absent.
    Field Item(QStringView name) const;
    Field Item(const QString& name) const;
    Field Item(const char* name) const { return Item(QString::fromUtf8(name)); }
    Field Item(int index) const;
    Field operator[](const QString& name) const { return Item(name); }
    Field operator[](int index) const { return Item(index); }
    int IndexOf(QStringView name) const;  // -1 when absent
    int IndexOf(const QString& name) const;
    bool Contains(QStringView name) const { return IndexOf(name) >= 0; }

    class Iterator {
      public:
        Iterator(Recordset* recordset, int index) : recordset_(recordset), index_(index) {}
        Field operator*() const { return Field(recordset_, index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

      private:
        Recordset* recordset_;
        int index_;
    };
    Iterator begin() const { return Iterator(recordset_, 0); }
    Iterator end() const { return Iterator(recordset_, Count()); }

  private:
    Recordset* recordset_;
};

}  // namespace ado
