// Simulation of the sheet: the simulation recordset, the script host prepared with the formula
// library, formula evaluation, the answer to a running formula's quantity request, the totals row.
#include <optional>

#include "formula/cAmbiente.h"
#include "formula/cScript.h"
#include "formula/frmScript.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "structure/MesmoTexto.h"
#include "structure/cFichaEstrutura.h"
#include "structure/colOpcFichEstr.h"

namespace {

const QString kSqlRaizEstrutura = QStringLiteral(
    "SELECT ORDEM, TIPO, CODIGO, DESCRICAO, NOME, QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, COMERCIAL, "
    "OBRIGATORIO, ID, PARENT, ETQIMPRIME, OPDEFEITO FROM kro_FichaEstrutura "
    "WHERE PRODUTO = ? AND GRUPO = 'ES' AND TIPO = 'SP' AND NOME = 'Estrutura' ORDER BY ORDEM");

struct CampoSimulacao {
    const char* nome;
    ado::DataType tipo;
    int tamanho;
};

const CampoSimulacao kCamposSimulacao[] = {
    {"Id", ado::adVarChar, 15},         {"Ordem", ado::adVarChar, 100},     {"Artigo", ado::adVarChar, 200},
    {"Nome", ado::adVarChar, 200},      {"Quantidade", ado::adDouble, 0},   {"Unidades", ado::adVarChar, 3},
    {"PrCustMed", ado::adDouble, 0},    {"Dimensao", ado::adDouble, 0},     {"Grupo", ado::adVarChar, 15},
    {"Imprime", ado::adBoolean, 0},     {"SoQuantidade", ado::adDouble, 0}, {"PrCstMedUn", ado::adDouble, 0},
    {"PrCstUltUn", ado::adDouble, 0},   {"PrCstMedLn", ado::adDouble, 0},   {"PrCstUltLn", ado::adDouble, 0},
    {"Obrigatorio", ado::adBoolean, 0}, {"ETQImprime", ado::adBoolean, 0},  {"OpDefeito", ado::adBoolean, 0},
};

// An empty cost (title rows carry none) counts as 0.
double ValorOuZero(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? 0 : vb::CDbl(v); }

}  // namespace

// The fields are appended once; every simulation's recordset copies them, with room for as many
// rows as the recordset it replaces held (a door's size rows simulate the same lines).
void cFichaEstrutura::CriaRsSimulacao(ado::RecordsetRef& rs) {
    static const ado::RecordsetRef modelo = [] {
        ado::RecordsetRef novo = ado::Recordset::Create();
        for (const CampoSimulacao& campo : kCamposSimulacao)
            novo->Fields().Append(QString::fromLatin1(campo.nome), campo.tipo, campo.tamanho,
                                  ado::adFldUnspecified);
        return novo;
    }();
    auto linhas = std::make_shared<ado::RowStore>();
    linhas->CopyFieldsFrom(*modelo->Store());
    if (rs) linhas->ReserveRows(rs->Store()->RowCount());
    rs = ado::Recordset::OnStore(std::move(linhas));
}

bool cFichaEstrutura::SimulacaoParaOrcamento(const QString& sArtigo,
                                             const std::shared_ptr<cAmbiente>& oAmbiente,
                                             const std::shared_ptr<colOpcFichEstr>& cOpcoes,
                                             ado::RecordsetRef& rsSimula) {
    static const QString fonte = Fonte("SimulacaoParaOrcamento");
    return vb::WithSource(fonte, [&] {
        // The sheet's reads and the formula library's reads of the simulation share one snapshot;
        // a run that shares its reads has them once, and nothing to group.
        std::optional<ado::LeituraConjunta> leitura;
        if (mvarDataAccess && !mLeituras) leitura.emplace(*mvarDataAccess);
        const bool bGrelha = m_bGrelha;
        m_bGrelha = false;
        if (!existe(sArtigo, true)) RaiseSemFicha(sArtigo);
        mCatalogo->CaracteristicasSel(cOpcoes);
        pSimula(sArtigo, oAmbiente, rsSimula, false);
        LibertaScript();
        m_bGrelha = bGrelha;
        return true;
    });
}

// A script host and library object (a new one, or the one the last simulation of a run released),
// the environment registered and every library function compiled. The library of a run is read
// once: a host prepared with it goes back to that preparation when released, and is used as is.
void cFichaEstrutura::PreparaScript(const std::shared_ptr<cAmbiente>& oAmbiente) {
    LibertaScript();  // the host of a simulation that failed goes as the next one comes
    if (m_ofrmLivre) {
        m_ofrm = std::move(m_ofrmLivre);
        m_oScript = std::move(m_oScriptLivre);
    } else {
        m_ofrm = std::make_shared<frmScript>();
        m_ofrm->Listener(this);
        m_oScript = std::make_shared<cScript>();
    }
    const std::shared_ptr<LeiturasBiblioteca> biblioteca = mLeituras ? mLeituras->Biblioteca() : nullptr;
    m_oScript->DataAccess(mvarDataAccess);
    m_oScript->Leituras(biblioteca);
    if (m_ofrm->RetomaPreparacao(oAmbiente, biblioteca)) return;
    m_ofrm->FuncClearAll();
    m_ofrm->Ambiente(oAmbiente);
    ado::RecordsetRef rsFuncoes;
    m_oScript->FuncoesGet(rsFuncoes);
    if (rsFuncoes->RecordCount() > 0) {
        const ado::Field nome = rsFuncoes->Field(QStringLiteral("Nome"));
        for (rsFuncoes->MoveFirst(); !rsFuncoes->Eof(); rsFuncoes->MoveNext())
            m_ofrm->FuncAddCode(m_oScript->Ler(vb::CStr(nome.Value())));
    }
    m_ofrm->GuardaPreparacao(biblioteca);
}

void cFichaEstrutura::LibertaScript() {
    if (m_ofrm && mLeituras) {
        m_ofrm->Liberta();
        m_ofrmLivre = std::move(m_ofrm);
        m_oScriptLivre = std::move(m_oScript);
    }
    m_oScript.reset();
    m_ofrm.reset();
}

bool cFichaEstrutura::pSimula(const QString& sProduto, const std::shared_ptr<cAmbiente>& oAmbiente,
                              ado::RecordsetRef& rsSimula, bool bExplosao) {
    static const QString fonte = Fonte("pSimula");
    return vb::WithSource(fonte, [&] {
        CriaRsSimulacao(m_rsSimula);
        m_rsSimulaLeitura = m_rsSimula->Clone();
        m_ordensSimuladas.Recomeca(m_rsSimula);
        m_ordensEncontradas.clear();
        m_campoQuantidade = m_rsSimula->Fields().IndexOf(QStringLiteral("Quantidade"));
        m_itensDaTabela.Recomeca();
        PreparaScript(oAmbiente);
        if (bExplosao) {
            mCatalogo->ExplodeToTable(sProduto, *m_rsSimula, *oAmbiente);
        } else {
            mCatalogo->SimulaToTable(sProduto, *m_rsSimula, *oAmbiente);
            rsSimula = m_rsSimula->Clone();
        }
        LibertaScript();
        return true;
    });
}

bool cFichaEstrutura::pCalcFormulaOuExpressao(const QString& sNomeFormula, cAmbiente& /*oAmbiente*/,
                                              double& dResult) {
    static const QString fonte = Fonte("pCalcFormulaOuExpressao");
    return vb::WithSource(fonte, [&] {
        if (sNomeFormula.isEmpty()) return true;
        if (!m_oScript || !m_ofrm) vb::Raise(91);
        // A library function of that name, else the name itself as an expression.
        const std::shared_ptr<frmScript::Formula> oFormula = m_ofrm->FormulaLida(sNomeFormula, *m_oScript);
        dResult = 0;
        vb::Variant vResult;
        if (!m_ofrm->FormulaExecute(*oFormula, vResult)) return true;
        const double* pDouble = vResult.If<double>();  // the usual result, taken without converting
        dResult = pDouble ? *pDouble : vResult.IsEmpty() ? 0 : vb::CDbl(vResult);
        return true;
    });
}

// The Quantidade of the first row already written with that order text, as a filter on Ordem
// would find it, without moving the walk's cursor.
bool cFichaEstrutura::GetQntDoItemEmSimulacaoByOrdem(const QString& sOrdem, double& dQuant) {
    static const QString fonte = Fonte("GetQntDoItemEmSimulacaoByOrdem");
    return vb::WithSource(fonte, [&] {
        if (!m_rsSimula) vb::Raise(91);
        int linha = OrdemEncontrada(sOrdem);
        if (linha < 0) {
            linha = m_ordensSimuladas.PrimeiraLinha(sOrdem);
            if (linha < 0) return true;
            m_ordensEncontradas.emplace_back(sOrdem, linha);
        }
        // A field that the walk did not write (a title row's Quantidade) reads as Null.
        m_rsSimulaLeitura->Bookmark(linha);
        dQuant = vb::CDbl(m_rsSimulaLeitura->Value(m_campoQuantidade));
        return true;
    });
}

// A walk asks for few orders, each many times, with the very text of its formula: the text's
// address tells at once.
int cFichaEstrutura::OrdemEncontrada(const QString& sOrdem) const {
    for (const auto& [ordem, linha] : m_ordensEncontradas)
        if (MesmoTexto(ordem, sOrdem)) return linha;
    return -1;
}

bool cFichaEstrutura::Simula(const std::shared_ptr<cAmbiente>& oAmbiente,
                             const std::shared_ptr<colOpcFichEstr>& ocolOpcoes, ado::RecordsetRef& rsSimula) {
    static const QString fonte = Fonte("Simula");
    return vb::WithSource(fonte, [&] {
        mCatalogo->CaracteristicasSel(ocolOpcoes);
        mCatalogo->Destino(0);
        ado::RecordsetRef rsProprio;
        pSimula(mvarProduto, oAmbiente, rsProprio, false);
        rsSimula = rsProprio->Clone();
        AdicionaLinhaTotais(*rsSimula);
        return true;
    });
}

void cFichaEstrutura::AdicionaLinhaTotais(ado::Recordset& rs) {
    double dCustMed = 0, dCstMedLn = 0, dCstUltLn = 0;
    if (rs.RecordCount() > 0) {
        const ado::Field custMed = rs.Field(QStringLiteral("PrCustMed"));
        const ado::Field cstMedLn = rs.Field(QStringLiteral("PrCstMedLn"));
        const ado::Field cstUltLn = rs.Field(QStringLiteral("PrCstUltLn"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            dCustMed += ValorOuZero(custMed.Value());
            dCstMedLn += ValorOuZero(cstMedLn.Value());
            dCstUltLn += ValorOuZero(cstUltLn.Value());
        }
    }
    rs.AddNew();
    rs.SetValue(QStringLiteral("Id"), QStringLiteral("999999999999999"));
    rs.SetValue(QStringLiteral("Grupo"), QStringLiteral("TT"));
    rs.SetValue(QStringLiteral("Ordem"), QString());
    rs.SetValue(QStringLiteral("Artigo"), QString());
    rs.SetValue(QStringLiteral("Nome"), QStringLiteral("Custo Total"));
    rs.SetValue(QStringLiteral("Unidades"), QString());
    rs.SetValue(QStringLiteral("PrCustMed"), dCustMed);
    rs.SetValue(QStringLiteral("Quantidade"), 0.0);
    rs.SetValue(QStringLiteral("Dimensao"), 0.0);
    rs.SetValue(QStringLiteral("Imprime"), true);
    rs.SetValue(QStringLiteral("ETQImprime"), false);
    rs.SetValue(QStringLiteral("OpDefeito"), false);
    rs.SetValue(QStringLiteral("SoQuantidade"), 0.0);
    rs.SetValue(QStringLiteral("PrCstMedLn"), dCstMedLn);
    rs.SetValue(QStringLiteral("PrCstMedUn"), vb::Variant());
    rs.SetValue(QStringLiteral("PrCstUltLn"), dCstUltLn);
    rs.SetValue(QStringLiteral("PrCstUltUn"), vb::Variant());
    rs.Update();
}

double cFichaEstrutura::QueryArea(const QString& sArtigo, const std::shared_ptr<cAmbiente>& oAmbiente) {
    static const QString fonte = Fonte("QueryArea");
    return vb::WithSource(fonte, [&] {
        ado::RecordsetRef rs;
        Dados().AbreRecordset(QString(), kSqlRaizEstrutura, rs, 1, -1, {sArtigo});
        const QString sFormula =
            rs->RecordCount() > 0 ? vb::CStr(rs->Value(QStringLiteral("FRMAREA"))) : QString();
        rs->Close();
        PreparaScript(oAmbiente);
        double dValor = 0;
        pCalcFormulaOuExpressao(sFormula, *oAmbiente, dValor);
        LibertaScript();
        return dValor;
    });
}
