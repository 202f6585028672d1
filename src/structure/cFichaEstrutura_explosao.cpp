// The explosion of a quote's or manufacturing order's door into the production programme: one
// kro_Programa row per exploded line whose article is an ERP article and no descriptor, gathered in
// a batch that one or more explosions fill and ExplosaoTerminar stores.
#include <QDate>

#include "formula/cAmbiente.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "structure/cFichaEstrutura.h"
#include "structure/cItem.h"
#include "structure/colOpcFichEstr.h"

namespace {

// The batch's template: no stored row has the id -1.
const QString kSqlModeloPrograma = QStringLiteral(
    "SELECT PP, Serie, NoOF, ArtigoPai, ArtigoFilho, QtdTeorica, QtdReal, AnoPP, AnoOF, Armazem, Id, "
    "PrCusto, "
    "QtdTemp, Sector, Dimensao, TipoOrdem, TipoPP, Etiqueta FROM kro_Programa WHERE id = -1");

const QString kSqlArtigoDados = QStringLiteral(
    "SELECT CODIGO, PAD, OE, OD, ALT, LARG, ESP, UNA, SERIE, AREA, ARMDEF FROM U_kro_Art WHERE CODIGO = ?");

}  // namespace

void cFichaEstrutura::ExplosaoPreparar() {
    static const QString fonte = Fonte("ExplosaoPreparar");
    vb::WithSource(fonte, [&] {
        m_bExplosaoPreparada = true;
        pProgProducaoPrepInsercao(m_rsProgProducao);
    });
}

bool cFichaEstrutura::ExplodeParaProgProducao(const QString& sPP, const QString& sSerie, const QString& sNoOF,
                                              const QString& sSectorOF, const QString& /*sArtigoIn*/,
                                              const QString& sAnoOF, const QString& sNoOrc,
                                              const QString& sAnoOrc, int32_t lGrupoPorta,
                                              int16_t iPremontagem) {
    static const QString fonte = Fonte("ExplodeParaProgProducao");
    ado::LeituraConjunta leitura(Dados());
    const bool bGrelha = m_bGrelha;
    m_bGrelha = false;
    auto oAmbiente = std::make_shared<cAmbiente>();
    auto cOpcoes = std::make_shared<colOpcFichEstr>();
    const bool bOrcamento = !sNoOrc.isEmpty() || !sAnoOrc.isEmpty();
    const QString sArtigo = pPortaGet(bOrcamento, sSerie, sNoOF, sAnoOF, sNoOrc, sAnoOrc, lGrupoPorta,
                                      *oAmbiente, *cOpcoes, fonte);
    m_sPP = sPP;
    m_sSerie = sSerie;
    m_sNoOF = sNoOF;
    m_sSectorOF = sSectorOF;
    m_sArtigo = sArtigo;
    m_sAnoOF = sAnoOF;
    m_iPremontagem = iPremontagem;
    // The year of the rows, read from the clock once per explosion rather than per row.
    m_sAnoPP = QDate::currentDate().toString(QStringLiteral("yyyy"));
    // Unprepared, every explosion starts a batch of its own.
    if (!m_bExplosaoPreparada) pProgProducaoPrepInsercao(m_rsProgProducao);
    if (!m_rsProgProducao) vb::Raise(91);
    const int iPrimeira = m_rsProgProducao->Store()->RowCount();
    mCatalogo->CaracteristicasSel(cOpcoes);
    mCatalogo->Destino(2);
    ado::RecordsetRef rsSimulacao;
    pSimula(sArtigo, oAmbiente, rsSimulacao, true);
    RenovaEtiquetas(iPrimeira);
    m_bGrelha = bGrelha;
    return true;
}

// The rows that this explosion appended: a pre-assembly order prints no labels; otherwise a row
// prints one when its line is marked for labels (the handler wrote True, -1). Rows that an earlier
// explosion of the same order added to the batch already hold 1 or 0 and keep it.
void cFichaEstrutura::RenovaEtiquetas(int iPrimeira) {
    ado::Recordset& rs = *m_rsProgProducao;
    if (rs.Store()->RowCount() <= iPrimeira) return;
    ado::Field etiqueta = rs.Field(QStringLiteral("Etiqueta"));
    for (rs.Bookmark(iPrimeira); !rs.Eof(); rs.MoveNext()) {
        const vb::Variant valor = etiqueta.Value();
        const bool bEtiqueta = m_iPremontagem == 0 && !valor.IsNull() && vb::CDbl(valor) == -1;
        etiqueta.Value(int16_t(bEtiqueta ? 1 : 0));
        rs.Update();
    }
}

void cFichaEstrutura::CalculoParaExplosao(cItem& oItem, double& dValor) {
    static const QString fonte = Fonte("CalculoParaExplosao");
    vb::WithSource(fonte, [&] {
        const QString& sArtigo = oItem.Codigo();
        ado::RecordsetRef rsArtigo;
        pArtigoDadosGet(sArtigo, rsArtigo);
        const QString sArmazem =
            rsArtigo->RecordCount() > 0 ? vb::CStr(rsArtigo->Value(QStringLiteral("ARMDEF"))) : QString();
        rsArtigo->Close();
        QString sNome, sUnidades;
        double dPrCustMed = 0, dUltPrCom = 0;
        bool bDescritor = false;
        if (!ArtigoGet(sArtigo, sNome, sUnidades, dPrCustMed, bDescritor, dUltPrCom) || bDescritor) return;
        ado::Recordset& rs = *m_rsProgProducao;
        rs.AddNew();
        rs.SetValue(QStringLiteral("PP"), m_sPP);
        rs.SetValue(QStringLiteral("Serie"), m_sSerie);
        rs.SetValue(QStringLiteral("NoOF"), m_sNoOF);
        rs.SetValue(QStringLiteral("ArtigoPai"), mvarProduto);
        rs.SetValue(QStringLiteral("ArtigoFilho"), sArtigo);
        rs.SetValue(QStringLiteral("QtdTeorica"), dValor);
        rs.SetValue(QStringLiteral("QtdReal"), 0.0);
        rs.SetValue(QStringLiteral("AnoPP"), m_sAnoPP);
        rs.SetValue(QStringLiteral("AnoOF"), m_sAnoOF);
        rs.SetValue(QStringLiteral("Armazem"), sArmazem);
        rs.SetValue(QStringLiteral("PrCusto"), 0.0);
        rs.SetValue(QStringLiteral("QtdTemp"), 0.0);
        rs.SetValue(QStringLiteral("Sector"), m_sSectorOF);
        rs.SetValue(QStringLiteral("Dimensao"), 0.0);
        rs.SetValue(QStringLiteral("TipoOrdem"), int32_t(1));
        rs.SetValue(QStringLiteral("TipoPP"), oItem.Grupo());
        rs.SetValue(QStringLiteral("Etiqueta"), oItem.ImprimeEtq());
        rs.Update();
    });
}

bool cFichaEstrutura::pArtigoDadosGet(const QString& sArtigo, ado::RecordsetRef& rsArtigo) {
    rsArtigo.reset();
    Dados().AbreRecordset(QString(), kSqlArtigoDados, rsArtigo, 1, 0, {sArtigo});
    return true;
}

bool cFichaEstrutura::pProgProducaoPrepInsercao(ado::RecordsetRef& rsProgProducao) {
    static const QString fonte = Fonte("pProgProducaoPrepInsercao");
    return vb::WithSource(fonte, [&] {
        rsProgProducao.reset();
        Dados().AbreRecordset(QString(), kSqlModeloPrograma, rsProgProducao, 1, 0);
        return true;
    });
}

// Without a batch there is nothing to store.
void cFichaEstrutura::ExplosaoTerminar() {
    static const QString fonte = Fonte("ExplosaoTerminar");
    vb::WithSource(fonte, [&] {
        if (m_rsProgProducao) Dados().GravaRecordset(m_rsProgProducao);
        m_bExplosaoPreparada = false;
    });
}
