// The sheet's characteristics walked out of the item tree, the two hierarchical reads of a stored
// sheet, and the read of one ERP article.
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "structure/cFichaEstrutura.h"

namespace {

// The columns of the parent and child rows of both hierarchical reads, in this order.
const QString kSqlLinhas = QStringLiteral(
    "SELECT ORDEM, TIPO, CODIGO, DESCRICAO, NOME, QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, COMERCIAL, "
    "OBRIGATORIO, ID, PARENT, ETQIMPRIME, OPDEFEITO FROM kro_FichaEstrutura WHERE PRODUTO = ? AND ");

const QString kSqlArtigo = QStringLiteral(
    "SELECT CODIGO, NOME, UNBASE, VLREXIST, STDISP, ARTOUDES, ULTPRCOM FROM Artigos WHERE CODIGO = ? "
    "ORDER BY CODIGO");

// The product's rows that meet `condicao`, in stored order.
QString Linhas(const char* condicao) {
    return kSqlLinhas + QLatin1String(condicao) + QStringLiteral(" ORDER BY ORDEM");
}

// A child column whose rows are the direct children (PARENT) of each parent row (ID).
ado::ShapeChild Filhos(const char* coluna, const char* condicao, const QString& sArtigo) {
    return {QLatin1String(coluna), Linhas(condicao),         {sArtigo},
            QStringLiteral("ID"),  QStringLiteral("PARENT"), {}};
}

double NuloComoZero(const vb::Variant& v) { return v.IsNull() ? 0 : vb::CDbl(v); }

}  // namespace

ado::RecordsetRef cFichaEstrutura::Caracteristicas() {
    ado::RecordsetRef rsCaract;
    CriaRsSimulacao(rsCaract);
    mCatalogo->Caracteristicas(*rsCaract);
    return rsCaract;
}

bool cFichaEstrutura::QueryCaracteristicas(const QString& sArtigo, ado::RecordsetRef& rsCaract) {
    static const QString fonte = Fonte("QueryCaracteristicas");
    return vb::WithSource(fonte, [&] {
        rsCaract.reset();
        Dados().AbreRecordsetHierarquico(
            Linhas("((GRUPO = 'ES' AND TIPO = 'CT') OR (GRUPO = 'KE' AND TIPO = 'SP' AND PARENT = '0_'))"),
            {sArtigo}, {Filhos("rsOpcoes", "TIPO = 'OP' AND (GRUPO = 'ES' OR GRUPO = 'KE')", sArtigo)},
            rsCaract);
        return true;
    });
}

bool cFichaEstrutura::QueryFichaEstrutura(const QString& sArtigo, ado::RecordsetRef& rsFichEstrutura) {
    static const QString fonte = Fonte("QueryFichaEstrutura");
    return vb::WithSource(fonte, [&] {
        rsFichEstrutura.reset();
        Dados().AbreRecordsetHierarquico(
            Linhas("PARENT = '0_'"), {sArtigo},
            {Filhos("rsEstrutura", "GRUPO = 'ES'", sArtigo), Filhos("rsKitEntrega", "GRUPO = 'KE'", sArtigo)},
            rsFichEstrutura);
        return true;
    });
}

bool cFichaEstrutura::ArtigoGet(const QString& sCod, QString& sNome, QString& sUnidades, double& dPrCustMed,
                                bool& bDescritor, double& dUltPrCom) {
    static const QString fonte = Fonte("ArtigoGet");
    return vb::WithSource(fonte, [&] {
        sNome.clear();
        ado::RecordsetRef rs;
        Dados().AbreRecordset(QString(), kSqlArtigo, rs, 1, -1, {sCod});
        bDescritor = false;
        if (rs->RecordCount() == 0) return false;
        sNome = vb::CStr(rs->Value(QStringLiteral("NOME")));
        sUnidades = vb::CStr(rs->Value(QStringLiteral("UNBASE")));
        const double dValor = NuloComoZero(rs->Value(QStringLiteral("VLREXIST")));
        const double dStock = NuloComoZero(rs->Value(QStringLiteral("STDISP")));
        dPrCustMed = dValor != 0 && dStock != 0 ? dValor / dStock : 0;
        dUltPrCom = NuloComoZero(rs->Value(QStringLiteral("ULTPRCOM")));
        bDescritor = NuloComoZero(rs->Value(QStringLiteral("ARTOUDES"))) == -1;
        return true;
    });
}
