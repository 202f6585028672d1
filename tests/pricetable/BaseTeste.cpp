#include "BaseTeste.h"

#include "ado/Schema.h"
#include "runtime/Conversions.h"
#include "structure/OrdemTexto.h"

namespace {
// An absent text as the empty text, as the editor stores it (a null QString would be bound as NULL).
vb::Variant Texto(const QString& s) { return s.isNull() ? vb::Variant(QStringLiteral("")) : vb::Variant(s); }
}  // namespace

BaseTeste::BaseTeste() : mPropria(std::make_unique<ado::SessaoDados>()), mBd(mPropria.get()) {
    mBd->Abre(ado::ConnectionSettings::Sqlite(QStringLiteral(":memory:")));
    ado::ApplySchema(*mBd);
}

void BaseTeste::Artigo(const QString& codigo, double stDisp, double vlrExist, double ultPrCom) {
    mBd->Executa(
        QStringLiteral("INSERT INTO Artigos (Codigo, Nome, Grupo, Familia, SubFamil, CodRef, StDisp, "
                       "VlrExist, UltPrCom) VALUES (?, ?, 'C', 'C', 'C', '', ?, ?, ?)"),
        {codigo, QStringLiteral("Componente ") + codigo, stDisp, vlrExist, ultPrCom});
}

void BaseTeste::Porta(const QString& codigo, const QString& nome, const vb::Variant& codRef) {
    mBd->Executa(
        QStringLiteral("INSERT INTO Artigos (Codigo, Nome, Grupo, Familia, SubFamil, CodRef, StDisp, "
                       "VlrExist, UltPrCom) VALUES (?, ?, 'G', 'F', 'S', ?, 0, 0, 0)"),
        {codigo, nome, codRef});
}

void BaseTeste::Linha(const QString& produto, const QString& ordem, const QString& id, const QString& parent,
                      const QString& tipo, const QString& codigo, double quantidade, const QString& frmQtd,
                      bool opDefeito, const QString& descricao) {
    mBd->Executa(QStringLiteral(
                     "INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, "
                     "DESCRICAO, NOME, QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, OBRIGATORIO, COMERCIAL, "
                     "ETQIMPRIME, OPDEFEITO, INFLUENCIAPVP) "
                     "VALUES (?, ?, ?, ?, 'ES', ?, ?, ?, ?, ?, ?, '', 0, -1, 0, 0, 0, ?, 0)"),
                 {produto, FormataOrdem(ordem), id, parent, tipo, Texto(codigo), descricao, descricao,
                  quantidade, Texto(frmQtd), int32_t{opDefeito ? -1 : 0}});
}

void BaseTeste::FichaSimples(const QString& produto, const QStringList& codigos,
                             const QStringList& formulas) {
    Linha(produto, QStringLiteral("1."), QStringLiteral("1_"), QStringLiteral("0_"), QStringLiteral("SP"), {},
          0, {}, false, QStringLiteral("Estrutura"));
    Linha(produto, QStringLiteral("1.1."), QStringLiteral("2_"), QStringLiteral("1_"), QStringLiteral("CT"),
          {}, 0, {}, false, QStringLiteral("Cor"));
    Linha(produto, QStringLiteral("1.1.1."), QStringLiteral("3_"), QStringLiteral("2_"), QStringLiteral("OP"),
          {}, 0, {}, true, QStringLiteral("Branco"));
    for (int n = 0; n < codigos.size(); ++n) {
        const QString formula = formulas.value(n);
        Linha(produto, QStringLiteral("1.%1.").arg(n + 2), QStringLiteral("%1_").arg(n + 4),
              QStringLiteral("1_"), QStringLiteral("AT"), codigos[n], 1, formula);
    }
}

int32_t BaseTeste::Dimensao(const LinhaDimensao& l) {
    mBd->Executa(
        QStringLiteral(
            "INSERT INTO kro_Param_Dunsel (Tipo, Codigo, Familia, SubFamilia, Modo, Largura, Altura, "
            "QtdMolas, DimMola, MolaEsquerda, MolaDireita, Torcao, Classe, OD, OE, Pad) "
            "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {l.grupo, l.familia, l.subFamilia, l.modo, l.largura, l.altura, l.qtdMolas, l.dimMola,
         Texto(l.molaEsquerda), Texto(l.molaDireita), Texto(l.torcao), l.classe, l.od, l.oe, l.pad});
    return vb::CLng(
        mBd->AbreRecordset(QStringLiteral("SELECT MAX(Id) AS Ultimo FROM kro_Param_Dunsel"))->Value(0));
}

void BaseTeste::DefeitosPorta(const QString& artigo, double od, double oe, double pad) {
    mBd->Executa(
        QStringLiteral("INSERT INTO kro_Param_Dunsel (Tipo, Codigo, OD, OE, Pad) VALUES (3, ?, ?, ?, ?)"),
        {artigo, od, oe, pad});
}

void BaseTeste::CustosGerais(const QString& artigo, const QString& grupo, double moi, double egf) {
    mBd->Executa(QStringLiteral("INSERT INTO U_kro_Art (CODIGO, GrpEgf) VALUES (?, ?)"), {artigo, grupo});
    mBd->Executa(QStringLiteral("INSERT INTO kro_CustosGerais (GrupoEGF, MOI, EGF) VALUES (?, ?, ?)"),
                 {grupo, moi, egf});
}

void BaseTeste::Formula(const QString& nome, const QString& texto) {
    mBd->Executa(QStringLiteral("INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (?, ?)"), {nome, texto});
}
