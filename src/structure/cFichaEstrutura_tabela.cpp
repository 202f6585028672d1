// The structure sheet's table operations on kro_FichaEstrutura.
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "structure/OrdemTexto.h"
#include "structure/cFichaEstrutura.h"
#include "structure/cItens.h"

namespace {

// The whole sheet of one product with the article columns; flags that older rows hold as Null read as 0.
const QString kSqlFicha = QStringLiteral(
    "SELECT F.PRODUTO, F.ORDEM, F.ID, F.PARENT, F.GRUPO, F.TIPO, F.CODIGO, F.DESCRICAO, F.NOME, "
    "F.QUANTIDADE, F.FRMQTD, F.FRMAREA, F.PERDAS, F.IMPRIME, COALESCE(F.ETQIMPRIME, 0) AS ETQIMPRIME, "
    "COALESCE(F.OPDEFEITO, 0) AS OPDEFEITO, F.COMERCIAL, F.OBRIGATORIO, "
    "A.UNBASE, A.STDISP, A.VLREXIST, A.ULTPRCOM "
    "FROM kro_FichaEstrutura F LEFT JOIN ARTIGOS A ON A.CODIGO = F.CODIGO "
    "WHERE F.PRODUTO = ? ORDER BY F.ORDEM");

const QString kSqlContaFicha =
    QStringLiteral("SELECT COUNT(*) AS Linhas FROM kro_FichaEstrutura WHERE PRODUTO = ?");

// One line or a subtree, the flags as stored; the condition on the value follows.
const QString kSqlItem = QStringLiteral(
    "SELECT F.PRODUTO, F.ORDEM, F.ID, F.PARENT, F.GRUPO, F.TIPO, F.CODIGO, F.DESCRICAO, F.ETQIMPRIME, "
    "F.OPDEFEITO, F.NOME, F.QUANTIDADE, F.FRMQTD, F.FRMAREA, F.PERDAS, F.IMPRIME, F.COMERCIAL, "
    "F.OBRIGATORIO, A.UNBASE, A.STDISP, A.VLREXIST, A.ULTPRCOM "
    "FROM kro_FichaEstrutura F LEFT JOIN ARTIGOS A ON A.CODIGO = F.CODIGO "
    "WHERE F.PRODUTO = ? AND ");

const QString kSqlModelo = QStringLiteral(
    "SELECT PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, DESCRICAO, NOME, QUANTIDADE, FRMQTD, "
    "FRMAREA, PERDAS, IMPRIME, COMERCIAL, OBRIGATORIO, ETQIMPRIME, OPDEFEITO "
    "FROM kro_FichaEstrutura WHERE PRODUTO = '-1'");

// A LIKE pattern that matches the texts beginning with `prefixo`, its own wildcards taken literally.
QString PadraoComecaPor(const QString& prefixo) {
    QString padrao;
    padrao.reserve(prefixo.size() + 2);
    for (QChar c : prefixo) {
        if (c == u'!' || c == u'%' || c == u'_' || c == u'[') padrao.append(u'!');
        padrao.append(c);
    }
    padrao.append(u'%');
    return padrao;
}

}  // namespace

ado::SessaoDados& cFichaEstrutura::Dados() const {
    if (!mvarDataAccess) vb::Raise(vb::ErrObjectRequired);
    return *mvarDataAccess;
}

// Counts the rows without reading them; within a run of simulations, the sheet that the load reads
// anyway answers.
bool cFichaEstrutura::pExiste(const QString& sProduto) {
    static const QString fonte = Fonte("pExiste");
    return vb::WithSource(fonte, [&] {
        ado::RecordsetRef rs;
        if (mLeituras) {
            pLoad(sProduto, rs);
            return rs->RecordCount() > 0;
        }
        Dados().AbreRecordset(QString(), kSqlContaFicha, rs, -1, 0, {sProduto});
        return vb::CLng(rs->Value(0)) != 0;
    });
}

bool cFichaEstrutura::pLoad(const QString& sProduto, ado::RecordsetRef& rsFichaEstrutura) {
    static const QString fonte = Fonte("pLoad");
    return vb::WithSource(fonte, [&] {
        rsFichaEstrutura.reset();
        if (mLeituras && (rsFichaEstrutura = mLeituras->Ficha(sProduto))) return true;
        Dados().AbreRecordset(QString(), kSqlFicha, rsFichaEstrutura, 1, 0, {sProduto});
        if (mLeituras) {
            mLeituras->GuardaFicha(sProduto, rsFichaEstrutura);
            rsFichaEstrutura = mLeituras->Ficha(sProduto);
        }
        return true;
    });
}

bool cFichaEstrutura::pLoadItem(const QString& sProduto, const QString& sValor, const QString& sCampo,
                                ado::RecordsetRef& rsItem) {
    static const QString fonte = Fonte("pLoadItem");
    return vb::WithSource(fonte, [&] {
        rsItem.reset();
        if (sCampo == u"ID") {
            Dados().AbreRecordset(QString(), kSqlItem + QStringLiteral("F.ID = ? ORDER BY F.ORDEM"), rsItem,
                                  1, 0, {sProduto, sValor});
        } else if (sCampo == u"ORDEM") {
            Dados().AbreRecordset(QString(),
                                  kSqlItem + QStringLiteral("F.ORDEM LIKE ? ESCAPE '!' ORDER BY F.ORDEM"),
                                  rsItem, 1, 0, {sProduto, PadraoComecaPor(FormataOrdem(sValor))});
        } else {
            vb::Raise(vb::ErrInvalidProcedureCall);
        }
        return true;
    });
}

bool cFichaEstrutura::pDelete(const QString& sProduto) {
    static const QString fonte = Fonte("pDelete");
    return vb::WithSource(fonte, [&] {
        Dados().Executa(QString(), QStringLiteral("DELETE FROM kro_FichaEstrutura WHERE PRODUTO = ?"),
                        {sProduto});
        return true;
    });
}

bool cFichaEstrutura::pSave(const QString& sProduto) {
    static const QString fonte = Fonte("pSave");
    return vb::WithSource(fonte, [&] {
        ado::RecordsetRef rs;
        Dados().AbreRecordset(QString(), kSqlModelo, rs, 1, 0);
        mCatalogo->SaveToTable(sProduto, *rs);
        Dados().GravaRecordset(rs);
        return true;
    });
}
