#pragma once
// The options selected for a simulation, in the order they were added, each optionally reachable
// by a key (compared without regard to letter case, as a VB collection does).
#include <QString>
#include <cstdint>

#include "runtime/Collection.h"
#include "runtime/Variant.h"
#include "structure/cOpcaoFichEstr.h"

class colOpcFichEstr {
  public:
    using const_iterator = vb::Collection<cOpcaoFichEstr>::const_iterator;

    // Appends a new option; a non-empty key already in use fails (error 457).
    cOpcaoFichEstr& Add(const QString& CaracteriscaId, const QString& OpcaoId, const QString& Artigo,
                        double Quantidade, const QString& sKey = {});
    // By 1-based position (error 9 outside 1..Count) or by key (error 5 when no element has it).
    cOpcaoFichEstr& Item(int32_t lIndex) const { return *mCol.Item(lIndex); }
    cOpcaoFichEstr& Item(const QString& sKey) const { return *mCol.Item(sKey); }
    cOpcaoFichEstr& Item(const vb::Variant& vntIndexKey) const { return *mCol.Item(vntIndexKey); }
    cOpcaoFichEstr& Item(const char* sKey) const { return *mCol.Item(sKey); }
    int32_t Count() const { return mCol.Count(); }
    // Later elements move up one position.
    void Remove(int32_t lIndex) { mCol.Remove(lIndex); }
    void Remove(const QString& sKey) { mCol.Remove(sKey); }
    void Remove(const vb::Variant& vntIndexKey) { mCol.Remove(vntIndexKey); }
    void Remove(const char* sKey) { mCol.Remove(sKey); }

    const_iterator begin() const { return mCol.begin(); }
    const_iterator end() const { return mCol.end(); }

  private:
    vb::Collection<cOpcaoFichEstr> mCol;
};
