#include "structure/OrdensDaSimulacao.h"

#include "ado/AdoError.h"
#include "ado/FilterCriteria.h"
#include "structure/MesmoTexto.h"

void OrdensDaSimulacao::Recomeca(const ado::RecordsetRef& rs) {
    cursor_ = rs->Clone();
    campo_ = cursor_->Fields().IndexOf(QStringLiteral("Ordem"));
    if (campo_ < 0) ado::RaiseAdo(ado::adErrItemNotFound, QStringLiteral("ADODB.Recordset"));
    acolhidas_ = 0;
}

int OrdensDaSimulacao::PrimeiraLinha(const QString& sOrdem) {
    AcolheLinhasNovas();
    const QStringList& chaves = ChavesDoPedido(sOrdem);
    for (int linha = 0; linha < acolhidas_; ++linha) {
        const Chave& c = chaves_[static_cast<size_t>(linha)];
        if (c.tem && chaves.contains(c.chave)) return linha;
    }
    return -1;
}

// The order texts straight from the rows: an unwritten one (Empty) has no key, as Null has none.
void OrdensDaSimulacao::AcolheLinhasNovas() {
    const ado::RowStore& linhas = *cursor_->Store();
    const int total = linhas.RowCount();
    if (chaves_.size() < static_cast<size_t>(total)) chaves_.resize(static_cast<size_t>(total));
    for (; acolhidas_ < total; ++acolhidas_) Acolhe(acolhidas_, linhas.Value(acolhidas_, campo_));
}

// A row that holds the order text of the row at its place in the walk before keeps its key.
void OrdensDaSimulacao::Acolhe(int linha, const vb::Variant& ordem) {
    Chave& c = chaves_[static_cast<size_t>(linha)];
    if (ordem.IsString() && c.texto && MesmoTexto(c.ordem, ordem.AsString())) return;
    const std::optional<QString> chave = ado::LookupKey(ordem);
    c = {ordem.IsString(), chave.has_value(), ordem.IsString() ? ordem.AsString() : QString(),
         chave.value_or(QString())};
}

const QStringList& OrdensDaSimulacao::ChavesDoPedido(const QString& sOrdem) {
    const auto encontradas = chavesDosPedidos_.constFind(sOrdem);
    if (encontradas != chavesDosPedidos_.cend()) return *encontradas;
    return *chavesDosPedidos_.insert(sOrdem, ado::TextLiteralKeys(sOrdem));
}
