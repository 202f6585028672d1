// The simulation walk: the tree in order, one row per visited line with its total quantity and
// dimension; characteristics and options only when selected.
#include <QHash>
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "ado/Recordset.h"
#include "formula/cAmbiente.h"
#include "runtime/VbError.h"
#include "structure/MesmoTexto.h"
#include "structure/cItem.h"
#include "structure/cItens.h"
#include "structure/colOpcFichEstr.h"

namespace {

// The line types. Every walked line asks for its type, so it is compared in place.
using TipoLinha = std::array<char16_t, 2>;
constexpr TipoLinha kSP{u'S', u'P'}, kAT{u'A', u'T'}, kCT{u'C', u'T'}, kOP{u'O', u'P'};

bool EDoTipo(const QString& tipo, TipoLinha t) {
    return tipo.size() == 2 && tipo.at(0).unicode() == t[0] && tipo.at(1).unicode() == t[1];
}

// True when the text has something other than blanks (VB's Trim(s) <> "").
bool TemTexto(const QString& s) {
    for (QChar c : s)
        if (c != u' ') return true;
    return false;
}

// Three blanks per level, then the text.
QString Indentacao(int16_t iNivel, const QString& sTexto) {
    if (iNivel == 0) return sTexto;
    QString out(3 * iNivel + sTexto.size(), Qt::Uninitialized);
    std::fill_n(out.data(), 3 * iNivel, u' ');
    std::copy(sTexto.cbegin(), sTexto.cend(), out.data() + 3 * iNivel);
    return out;
}

// The columns of a simulated row in the order the walk writes them: a title row writes the
// first kColunasTitulo, an article row all of them.
enum ColunaSimulacao : uint8_t {
    cId,
    cGrupo,
    cOrdem,
    cArtigo,
    cImprime,
    cEtqImprime,
    cOpDefeito,
    kColunasTitulo = cOpDefeito + 1,
    cNome = kColunasTitulo,
    cUnidades,
    cPrCustMed,
    cPrCstMedUn,
    cPrCstMedLn,
    cPrCstUltUn,
    cPrCstUltLn,
    cQuantidade,
    cDimensao,
    cSoQuantidade,
    kColunas
};

const QString kNomesColunas[kColunas] = {
    QStringLiteral("Id"),         QStringLiteral("Grupo"),       QStringLiteral("Ordem"),
    QStringLiteral("Artigo"),     QStringLiteral("Imprime"),     QStringLiteral("ETQImprime"),
    QStringLiteral("OpDefeito"),  QStringLiteral("Nome"),        QStringLiteral("Unidades"),
    QStringLiteral("PrCustMed"),  QStringLiteral("PrCstMedUn"),  QStringLiteral("PrCstMedLn"),
    QStringLiteral("PrCstUltUn"), QStringLiteral("PrCstUltLn"),  QStringLiteral("Quantidade"),
    QStringLiteral("Dimensao"),   QStringLiteral("SoQuantidade")};

// Whether the columns are at those positions in the rows: their names are all different there, so
// a name found at its position is the field that a look-up by the name finds.
bool ColunasNoLugar(const ado::RowStore& linhas, const std::vector<int>& posicoes) {
    if (posicoes.size() != kColunas || linhas.HasRepeatedNames()) return false;
    for (size_t c = 0; c < kColunas; ++c) {
        const int p = posicoes[c];
        if (p < 0 || p >= linhas.FieldCount() || linhas.FieldAt(p).name != kNomesColunas[c]) return false;
    }
    return true;
}

}  // namespace

// One walk: the recordset's columns resolved once and the selected options indexed by the keys
// that the filters look up. Each row is added whole, its values gathered first where the fields are.
struct cItens::Simulacao {
    Simulacao(ado::Recordset& rs, cAmbiente& ambiente, const colOpcFichEstr* opcoes,
              std::vector<int>& colunas, OpcoesIndexadas& indice)
        : rs(rs), ambiente(ambiente), valores(static_cast<size_t>(rs.Store()->FieldCount())) {
        if (!ColunasNoLugar(*rs.Store(), colunas)) {
            colunas.resize(kColunas);
            for (size_t c = 0; c < kColunas; ++c) colunas[c] = rs.Field(kNomesColunas[c]).Index();
        }
        std::copy(colunas.begin(), colunas.end(), posicoes.begin());
        if (!opcoes || opcoes->Count() == 0) return;
        indice.Indexa(*opcoes);
        porCaracteristica = &indice.PorCaracteristica();
        porOpcao = &indice.PorOpcao();
    }

    // Whether a line below the top level is walked: characteristics and options only when
    // selected, and a selected one gives its option's quantity as the level's running value.
    bool Aceita(const cItem& line, double& dQtd) const {
        if (!porOpcao) return true;
        const QHash<QString, double>* selecionadas = EDoTipo(line.Tipo(), kCT)   ? porCaracteristica
                                                     : EDoTipo(line.Tipo(), kOP) ? porOpcao
                                                                                 : nullptr;
        if (!selecionadas) return true;
        const auto found = selecionadas->constFind(line.Id());
        if (found == selecionadas->cend()) return false;
        dQtd = *found;
        return true;
    }

    // The value of a column in the row being gathered.
    vb::Variant& Valor(ColunaSimulacao c) { return valores[static_cast<size_t>(posicoes[c])]; }

    // Adds the row of the first `colunas` columns' values: the others stay unwritten (the fields
    // of no column are never written, and an added row's values are moved out).
    void AcrescentaLinha(int colunas) {
        for (int c = colunas; c < kColunas; ++c) Valor(static_cast<ColunaSimulacao>(c)) = vb::Variant();
        rs.AddNew(std::span<vb::Variant>(valores));
    }

    ado::Recordset& rs;
    cAmbiente& ambiente;
    std::array<int, kColunas> posicoes{};
    std::vector<vb::Variant> valores;  // one per field
    int no = 0;                        // the index of the node whose line is being written
    // None when no option is selected: every line is walked.
    const QHash<QString, double>* porCaracteristica = nullptr;
    const QHash<QString, double>* porOpcao = nullptr;
};

void cItens::SimulaToTable(const QString& /*sPrefixo*/, ado::Recordset& rsFichTec, cAmbiente& oAmbiente) {
    Percorre(rsFichTec, oAmbiente);
}

void cItens::ExplodeToTable(const QString& /*sPrefixo*/, ado::Recordset& rsFichTec, cAmbiente& oAmbiente) {
    m_bExplosao = true;
    Percorre(rsFichTec, oAmbiente);
}

// The explosion flag and the destination code serve one walk, whether it ends normally or not.
void cItens::Percorre(ado::Recordset& rsFichTec, cAmbiente& oAmbiente) {
    struct Fim {
        cItens& itens;
        ~Fim() {
            itens.m_bExplosao = false;
            itens.mvarDestino = 0;
        }
    } fim{*this};
    Simulacao sim(rsFichTec, oAmbiente, mvarCaracteristicasSel.get(), m_colunasDaSimulacao,
                  m_opcoesIndexadas);
    SimulaTopo(sim);
}

// Every top-level line is computed, whatever its type; the running value goes on from one to the next.
void cItens::SimulaTopo(Simulacao& sim) {
    double dQtd = 0;
    bool bPrimeira = true;
    for (ctl::Node* oNode = &PrimeiroDoTopo(); oNode; oNode = oNode->Next()) {
        const std::shared_ptr<cItem> oItem = PedeItem(oNode->Key());
        if (std::exchange(bPrimeira, false)) sim.ambiente.QTL(sim.ambiente.Q());
        SimulaLinha(*oNode, oItem, sim, dQtd);
    }
}

void cItens::SimulaFilhos(ctl::Node& oParent, Simulacao& sim) {
    double dQtd = 0;
    for (ctl::Node* oChild = oParent.Child(); oChild; oChild = oChild->Next()) {
        const std::shared_ptr<cItem> oItem = PedeItem(oChild->Key());
        if (sim.Aceita(Usa(oItem), dQtd)) SimulaLinha(*oChild, oItem, sim, dQtd);
    }
}

void cItens::SimulaLinha(ctl::Node& oNode, const std::shared_ptr<cItem>& oItem, Simulacao& sim,
                         double& dQtd) {
    sim.no = oNode.Index();
    CalculaItem(oItem, sim, dQtd);
    if (oNode.Children() == 0) return;
    sim.ambiente.QTL(dQtd);
    SimulaFilhos(oNode, sim);
}

void cItens::CalculaItem(const std::shared_ptr<cItem>& oItem, Simulacao& sim, double& dQtd) {
    vb::WithSource(QStringLiteral("CalculaItem"), [&] {
        cItem& line = Usa(oItem);
        const QString& sTipo = line.Tipo();
        if (EDoTipo(sTipo, kSP) || EDoTipo(sTipo, kCT))
            EscreveLinhaTitulo(line, sim);
        else if (EDoTipo(sTipo, kAT) || EDoTipo(sTipo, kOP))
            CalculaArtigo(line, sim, dQtd);
    });
}

// The quantity (its formula, the running value for -1, or the fixed one) times the dimension (its
// formula, else 1), plus the losses: the line's quantity for one door; times Q for the product.
void cItens::CalculaArtigo(cItem& line, Simulacao& sim, double& dQtd) {
    const double perdas = line.Perdas() / 100;
    double quantidade = 0;
    if (TemTexto(line.FormulaQuantidade()))
        Formula(line.FormulaQuantidade(), quantidade, sim.ambiente);
    else if (line.Quantidade() == -1)
        quantidade = dQtd;
    else
        quantidade = line.Quantidade();
    double dimensao = 1;
    const bool bTemDimensao = TemTexto(line.FormulaArea());
    if (bTemDimensao) {
        dimensao = 0;
        Formula(line.FormulaArea(), dimensao, sim.ambiente);
    }
    const double porPorta = quantidade * dimensao + quantidade * dimensao * perdas;
    const double dQ = sim.ambiente.Q();
    dQtd = dQ * porPorta;
    if (m_bExplosao && TemTexto(line.Codigo()) && porPorta != 0 && m_oListener) {
        double dValor = porPorta * dQ;
        m_oListener->CalculoParaExplosao(line, dValor);
    }
    EscreveLinhaArtigo(line, sim, dQ * porPorta, quantidade, bTemDimensao ? dimensao : 0, porPorta);
}

void cItens::Formula(const QString& sNomeFormula, double& dResult, cAmbiente& oAmbiente) {
    if (m_oListener) m_oListener->CalcularFormula(sNomeFormula, dResult, oAmbiente);
}

void cItens::EscreveLinhaArtigo(const cItem& line, Simulacao& sim, double dTotal, double dQuantidade,
                                double dDimensao, double dPorPorta) {
    const bool bImprime =
        (mvarDestino == 1 && EDoTipo(line.Tipo(), kOP)) ? line.Imprime() : (line.Imprime() && dPorPorta != 0);
    EscreveCamposDaLinha(line, sim, line.Codigo(), bImprime);
    sim.Valor(cNome) = line.Descricao();
    sim.Valor(cUnidades) = line.Unidades();
    sim.Valor(cPrCustMed) = dTotal * line.PrCustoMedio();
    sim.Valor(cPrCstMedUn) = line.PrCustoMedioUn();
    sim.Valor(cPrCstMedLn) = dTotal * line.PrCustoMedioUn();
    sim.Valor(cPrCstUltUn) = line.PrCustoUltUn();
    sim.Valor(cPrCstUltLn) = dTotal * line.PrCustoUltUn();
    sim.Valor(cQuantidade) = dTotal;
    sim.Valor(cDimensao) = dDimensao;
    sim.Valor(cSoQuantidade) = dQuantidade;
    sim.AcrescentaLinha(kColunas);
}

// A title row leaves the article's fields unwritten (they read as Null).
void cItens::EscreveLinhaTitulo(const cItem& line, Simulacao& sim) {
    EscreveCamposDaLinha(line, sim, line.Descricao(), line.Imprime());
    sim.AcrescentaLinha(kColunasTitulo);
}

void cItens::EscreveCamposDaLinha(const cItem& line, Simulacao& sim, const QString& sTexto, bool bImprime) {
    sim.Valor(cId) = line.Id();
    sim.Valor(cGrupo) = line.Grupo();
    sim.Valor(cOrdem) = line.Ordem();
    sim.Valor(cArtigo) = Indentado(sim.no, line.Nivel(), sTexto);
    sim.Valor(cImprime) = bImprime;
    sim.Valor(cEtqImprime) = line.ImprimeEtq();
    sim.Valor(cOpDefeito) = line.OpDefeito();
}

const QString& cItens::Indentado(int iNo, int16_t iNivel, const QString& sTexto) {
    if (iNivel < 0) vb::Raise(vb::ErrInvalidProcedureCall);
    if (m_textos.size() < static_cast<size_t>(iNo)) m_textos.resize(static_cast<size_t>(iNo));
    TextoIndentado& kept = m_textos[static_cast<size_t>(iNo) - 1];
    if (kept.nivel != iNivel || !MesmoTexto(kept.texto, sTexto))
        kept = {iNivel, sTexto, Indentacao(iNivel, sTexto)};
    return kept.indentado;
}
