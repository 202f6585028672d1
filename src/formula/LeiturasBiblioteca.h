#pragma once
// What a run of many simulations (a price-table build) has read of the formula library, kept for
// that run only: the list of names and the text found for every name asked, each read once. The
// run's owner drops it at the end, so a function saved afterwards is read anew.
#include <QString>
#include <unordered_map>

#include "ado/Recordset.h"
#include "script/RecentTexts.h"

class LeiturasBiblioteca {
  public:
    // The text read for that name (empty when the library had none); nothing when not asked yet.
    const QString* Texto(const QString& sNome) const;
    void GuardaTexto(const QString& sNome, const QString& sTexto) { textos_.insert_or_assign(sNome, sTexto); }

    // A new cursor on the list of names read; none when not read yet.
    ado::RecordsetRef Nomes() const { return nomes_ ? nomes_->Clone() : nullptr; }
    void GuardaNomes(ado::RecordsetRef rs) { nomes_ = std::move(rs); }

  private:
    // The texts by name; a text stays where it is for the run, so the names asked can point at it.
    std::unordered_map<QString, QString> textos_;
    // The sheet asks with the same strings again and again: those find their text by address.
    mutable vbs::RecentTexts<const QString*> porEndereco_;
    ado::RecordsetRef nomes_;
};
