#pragma once
// VB's general collection of objects: insertion order, 1-based positions, optional keys compared
// without regard to letter case. Errors as VB's: 9 for a position out of range, 5 for a missing
// key, 457 for a key already in use.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace vb {

template <class T>
class Collection {
    struct Entry {
        std::shared_ptr<T> element;
        QString key;  // lower case; "" for none
    };

  public:
    class const_iterator {
      public:
        using Inner = typename std::vector<Entry>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        T& operator*() const { return *it_->element; }
        T* operator->() const { return it_->element.get(); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

      private:
        Inner it_;
    };

    // Appends an element, under a key when the key is not empty.
    void Add(std::shared_ptr<T> element, const QString& key = {}) {
        const QString folded = key.toLower();
        if (!folded.isEmpty() && Find(folded) != entries_.end()) Raise(ErrKeyAlreadyAssociated);
        entries_.push_back(Entry{std::move(element), folded});
    }

    const std::shared_ptr<T>& Item(int32_t index) const { return entries_[Offset(index)].element; }
    const std::shared_ptr<T>& Item(const QString& key) const { return entries_[OffsetOfKey(key)].element; }
    const std::shared_ptr<T>& Item(const Variant& indexOrKey) const {
        return indexOrKey.IsString() ? Item(indexOrKey.AsString()) : Item(CLng(indexOrKey));
    }
    const std::shared_ptr<T>& Item(const char* key) const { return Item(QString::fromUtf8(key)); }

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

    void Remove(int32_t index) { Erase(Offset(index)); }
    void Remove(const QString& key) { Erase(OffsetOfKey(key)); }
    void Remove(const Variant& indexOrKey) {
        indexOrKey.IsString() ? Remove(indexOrKey.AsString()) : Remove(CLng(indexOrKey));
    }
    void Remove(const char* key) { Remove(QString::fromUtf8(key)); }

    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

  private:
    typename std::vector<Entry>::const_iterator Find(const QString& folded) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.key == folded; });
    }
    size_t Offset(int32_t index) const {
        if (index < 1 || index > Count()) Raise(ErrSubscriptOutOfRange);
        return static_cast<size_t>(index) - 1;
    }
    size_t OffsetOfKey(const QString& key) const {
        const QString folded = key.toLower();
        const auto found = folded.isEmpty() ? entries_.end() : Find(folded);
        if (found == entries_.end()) Raise(ErrInvalidProcedureCall);
        return static_cast<size_t>(found - entries_.begin());
    }
    void Erase(size_t offset) { entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(offset)); }

    std::vector<Entry> entries_;
};

}  // namespace vb
