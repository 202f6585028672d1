// The cover sheet of a quote or manufacturing order: the door and its options read from the quote
// door lines (kro_OrcPtLin) or the order (kro_OrdensFabrico), its sheet simulated for the cover sheet.
#include <optional>

#include "formula/cAmbiente.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "structure/cFichaEstrutura.h"
#include "structure/colOpcFichEstr.h"

namespace {

// The door lines of one quote door group; lines whose article the ERP lacks are not read.
const QString kSqlOrcamento = QStringLiteral(
    "SELECT L.Serie, L.Ano, L.Numero, L.Tipo, L.Artigo, L.Altura, L.Largura, L.Padieira, L.OmbDir, L.OmbEsq, "
    "L.Quantidade, L.Area, L.Espessura, L.GrupoPorta, A.NOME, L.Cara_Id, L.Op_Id, L.QtdUnitaria "
    "FROM kro_OrcPtLin L INNER JOIN Artigos A ON A.CODIGO = L.Artigo "
    "WHERE L.Serie = ? AND L.Ano = ? AND L.Numero = ? AND L.GrupoPorta = ? ORDER BY L.Tipo, L.Id");

// An order row supplies just an article and a quantity, so pOrdemFabricoGet fills in the measures
// itself. The year is bound as the text it came in, while the number goes through NumeroInteiro
// first.
const QString kSqlOrdemFabrico =
    QStringLiteral("SELECT Artigo, Qtd FROM kro_OrdensFabrico WHERE Serie = ? AND AnoOF = ? AND NoOf = ?");

// A quote or order number (or a quote year) as its integer column holds it; none for a text that is
// no whole number, which no quote or order can carry.
std::optional<int32_t> NumeroInteiro(const QString& sTexto) {
    // Surrounding blanks are dropped before the conversion: " 42 " gives 42, while "", "4a", "4.5"
    // and a number beyond 32 bits give none.
    bool ok = false;
    const int32_t numero = sTexto.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return numero;
}

// Turns a Null into an empty text, so that pOrcamentoGet can skip a line without an option with
// one isEmpty test.
QString TextoOuVazio(const vb::Variant& v) { return v.IsNull() ? QString() : vb::CStr(v); }

// A Null Tipo is no door line, as VB's "If Tipo = 0" finds.
bool LinhaDaPorta(const vb::Variant& tipo) { return !tipo.IsNull() && vb::CDbl(tipo) == 0; }

// Copies the measures and quantity of the row the cursor stands on. The pairs do not follow the
// numbering of the setters: Altura goes to MD2, Largura to MD1 and Espessura to MD3.
void AmbienteDaPorta(const ado::Recordset& rs, cAmbiente& oAmbiente) {
    oAmbiente.MD2(vb::CDbl(rs.Value(QStringLiteral("Altura"))));
    oAmbiente.MD1(vb::CDbl(rs.Value(QStringLiteral("Largura"))));
    oAmbiente.PAD(vb::CDbl(rs.Value(QStringLiteral("Padieira"))));
    oAmbiente.OMD(vb::CDbl(rs.Value(QStringLiteral("OmbDir"))));
    oAmbiente.OME(vb::CDbl(rs.Value(QStringLiteral("OmbEsq"))));
    oAmbiente.MD3(vb::CDbl(rs.Value(QStringLiteral("Espessura"))));
    oAmbiente.Q(vb::CDbl(rs.Value(QStringLiteral("Quantidade"))));
}

}  // namespace

// Finds the door through pPortaGet, which also loads its sheet, then simulates that sheet and
// hands back in rsSimula a filtered view of the result. A quote or order that cannot be read
// raises an error instead of returning false.
bool cFichaEstrutura::SimulacaoParaFolhadeRosto(const QString& sSerie, const QString& sNoOF,
                                                const QString& sAnoOF, const QString& sNoOrc,
                                                const QString& sAnoOrc, int32_t lGrupoPorta,
                                                ado::RecordsetRef& rsSimula) {
    static const QString fonte = Fonte("SimulacaoParaFolhadeRosto");
    return vb::WithSource(fonte, [&] {
        ado::LeituraConjunta leitura(Dados());
        const bool bGrelha = m_bGrelha;
        // With grid mode off, Item takes its lines from the loaded table and AddItemFromTable adds
        // no rows, so the simulation leaves the editor grid out of the work.
        m_bGrelha = false;
        auto oAmbiente = std::make_shared<cAmbiente>();
        auto cOpcoes = std::make_shared<colOpcFichEstr>();
        // Here "0" in both number and year means that there is no quote, unlike
        // ExplodeParaProgProducao, which tests for empty texts. A number "0" with year "2024"
        // takes the quote path, and so does an empty text.
        const bool bOrcamento = sNoOrc != u"0" || sAnoOrc != u"0";
        const QString sArtigo = pPortaGet(bOrcamento, sSerie, sNoOF, sAnoOF, sNoOrc, sAnoOrc, lGrupoPorta,
                                          *oAmbiente, *cOpcoes, fonte);
        // The door's options and the destination are set on the catalogue before pSimula runs. The
        // destination is 1 here and 2 for the explosion.
        mCatalogo->CaracteristicasSel(cOpcoes);
        mCatalogo->Destino(1);
        ado::RecordsetRef rsSimulacao;
        pSimula(sArtigo, oAmbiente, rsSimulacao, false);
        // A clone has its own cursor and filter, so hiding the rows whose Imprime is 0 leaves
        // rsSimulacao's own view as it was.
        rsSimula = rsSimulacao->Clone();
        rsSimula->Filter(QStringLiteral("Imprime <> 0"));
        LibertaScript();
        m_bGrelha = bGrelha;
        return true;
    });
}

// Shared by the cover sheet and the explosion. It fills oAmbiente and cOpcoes, loads the sheet of
// the door's article and returns that article. A false from either reader becomes an error raised
// under sFonte, so the message names the public method that was called.
QString cFichaEstrutura::pPortaGet(bool bOrcamento, const QString& sSerie, const QString& sNoOF,
                                   const QString& sAnoOF, const QString& sNoOrc, const QString& sAnoOrc,
                                   int32_t lGrupoPorta, cAmbiente& oAmbiente, colOpcFichEstr& cOpcoes,
                                   const QString& sFonte) {
    QString sArtigo;
    if (bOrcamento) {
        if (!pOrcamentoGet(sSerie, sNoOrc, sAnoOrc, lGrupoPorta, oAmbiente, cOpcoes, sArtigo))
            vb::Raise(kErroNaoEncontrado,
                      QStringLiteral("O Orçamento ") + sNoOrc +
                          QStringLiteral(" não existe, ou problemas no acesso."),
                      sFonte);
    } else if (!pOrdemFabricoGet(sSerie, sNoOF, sAnoOF, sArtigo, oAmbiente, cOpcoes)) {
        vb::Raise(kErroNaoEncontrado,
                  QStringLiteral("A Ordem de Fabrico ") + sNoOF +
                      QStringLiteral(" não existe, ou problemas no acesso."),
                  sFonte);
    }
    // Load finds the sheet as existe with loading does, with one read of the sheet fewer.
    if (!Load(sArtigo)) RaiseSemFicha(sArtigo, sFonte);
    return sArtigo;
}

// Splits the lines of one door group in two: a line with Tipo 0 gives the measures and the
// article, the others give options. Should a group hold several door lines, the last one read
// wins.
bool cFichaEstrutura::pOrcamentoGet(const QString& sSerie, const QString& sNoOrc, const QString& sAnoOrc,
                                    int32_t lGrupoPorta, cAmbiente& oAmbiente, colOpcFichEstr& cOpcoes,
                                    QString& sArtigo) {
    static const QString fonte = Fonte("pOrcamentoGet");
    return vb::WithSource(fonte, [&] {
        const std::optional<int32_t> lNumero = NumeroInteiro(sNoOrc), lAno = NumeroInteiro(sAnoOrc);
        // A number or year that is no integer ends here as "not found", before a query is opened.
        if (!lNumero || !lAno) return false;
        ado::RecordsetRef rs;
        // The values follow the placeholders, with the year before the number, the reverse of the
        // parameter order of this method.
        Dados().AbreRecordset(QString(), kSqlOrcamento, rs, 1, 0, {sSerie, *lAno, *lNumero, lGrupoPorta});
        if (rs->RecordCount() == 0) return false;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            if (LinhaDaPorta(rs->Value(QStringLiteral("Tipo")))) {
                AmbienteDaPorta(*rs, oAmbiente);
                sArtigo = vb::CStr(rs->Value(QStringLiteral("Artigo")));
                // The door line is finished here, so it is not also added as an option.
                continue;
            }
            const QString sOpcao = TextoOuVazio(rs->Value(QStringLiteral("Op_Id")));
            if (sOpcao.isEmpty()) continue;
            // An option is stored with its characteristic's id, its own article and the quantity
            // in QtdUnitaria, not the one in Quantidade.
            cOpcoes.Add(vb::CStr(rs->Value(QStringLiteral("Cara_Id"))), sOpcao,
                        vb::CStr(rs->Value(QStringLiteral("Artigo"))),
                        vb::CDbl(rs->Value(QStringLiteral("QtdUnitaria"))));
        }
        return true;
    });
}

// Reads the article and quantity of an order. The options parameter is unused, so the sheet of an
// order is simulated with the empty collection the caller created.
bool cFichaEstrutura::pOrdemFabricoGet(const QString& sSerie, const QString& sNoOF, const QString& sAnoOF,
                                       QString& sArtigo, cAmbiente& oAmbiente, colOpcFichEstr& /*cOpcoes*/) {
    static const QString fonte = Fonte("pOrdemFabricoGet");
    return vb::WithSource(fonte, [&] {
        const std::optional<int32_t> lNumero = NumeroInteiro(sNoOF);
        if (!lNumero) return false;
        ado::RecordsetRef rs;
        Dados().AbreRecordset(QString(), kSqlOrdemFabrico, rs, 1, 0, {sSerie, sAnoOF, *lNumero});
        if (rs->RecordCount() == 0) return false;
        // The order query returns no measures, so they are set to 0 explicitly and just Q takes a
        // value from the row.
        oAmbiente.MD2(0);
        oAmbiente.MD1(0);
        oAmbiente.PAD(0);
        oAmbiente.OMD(0);
        oAmbiente.OME(0);
        oAmbiente.MD3(0);
        oAmbiente.Q(vb::CDbl(rs->Value(QStringLiteral("Qtd"))));
        sArtigo = vb::CStr(rs->Value(QStringLiteral("Artigo")));
        return true;
    });
}
