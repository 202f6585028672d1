#include "pricetable/CodigosSimulados.h"

#include "structure/MesmoTexto.h"

namespace {
// VB's Trim: blanks only.
QString SemBrancos(const QString& s) {
    qsizetype inicio = 0, fim = s.size();
    while (inicio < fim && s.at(inicio) == QLatin1Char(' ')) ++inicio;
    while (fim > inicio && s.at(fim - 1) == QLatin1Char(' ')) --fim;
    return s.mid(inicio, fim - inicio);
}

}  // namespace

const CodigosSimulados::Linha& CodigosSimulados::DaLinha(int lugar, const QString& artigo,
                                                         CustosArtigos& custos, ado::SessaoDados& bd) {
    if (linhas_.size() <= static_cast<size_t>(lugar)) linhas_.resize(static_cast<size_t>(lugar) + 1);
    Linha& linha = linhas_[static_cast<size_t>(lugar)];
    if (linha.artigo.isNull() || !MesmoTexto(linha.artigo, artigo)) {
        linha.artigo = artigo;
        linha.codigo = SemBrancos(artigo);
        linha.custo = linha.codigo.isEmpty() ? std::nullopt : custos.Custo(bd, linha.codigo);
    }
    return linha;
}
