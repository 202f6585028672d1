#pragma once
// The formula-use records of one order-reference check, in the order added.
#include <memory>

#include "formula/cUsaGetOrdemItem.h"
#include "runtime/Collection.h"

class colUsaGetOrdemItem {
  public:
    using const_iterator = vb::Collection<cUsaGetOrdemItem>::const_iterator;

    // A new record with the given texts, under sKey when it is not empty.
    std::shared_ptr<cUsaGetOrdemItem> Add(const QString& Ordem, const QString& QtdForm, const QString& QtdRef,
                                          const QString& DimForm, const QString& DimRef,
                                          const QString& sKey = {});
    // By 1-based position or by key, with the general collection's errors.
    const std::shared_ptr<cUsaGetOrdemItem>& Item(const vb::Variant& vntIndexKey) const {
        return mCol.Item(vntIndexKey);
    }
    int32_t Count() const { return mCol.Count(); }
    void Remove(const vb::Variant& vntIndexKey) { mCol.Remove(vntIndexKey); }

    const_iterator begin() const { return mCol.begin(); }
    const_iterator end() const { return mCol.end(); }

  private:
    vb::Collection<cUsaGetOrdemItem> mCol;
};
