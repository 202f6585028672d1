#include "FichaTeste.h"

void FichaTeste::Insere(const LinhaFicha& l) {
    db().Executa(QStringLiteral(
                      "INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, DESCRICAO, "
                      "NOME, QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, OBRIGATORIO, COMERCIAL, ETQIMPRIME, "
                      "OPDEFEITO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {l.produto, l.ordem, l.id, l.parent, l.grupo, l.tipo, l.codigo, l.descricao, l.descricao,
                   l.quantidade, l.frmQtd, l.frmArea, l.perdas, int16_t(l.imprime), int16_t(l.obrigatorio),
                   int16_t(l.comercial), l.etqImprime, l.opDefeito});
}

void FichaTeste::InsereArtigo(const QString& codigo, const QString& unbase, double stdisp, double vlrexist,
                              double ultprcom) {
    db().Executa(QStringLiteral("INSERT INTO Artigos (CODIGO, UNBASE, STDISP, VLREXIST, ULTPRCOM) VALUES (?, ?, ?, ?, ?)"),
                  {codigo, unbase, stdisp, vlrexist, ultprcom});
}

void FichaTeste::InsereFormula(const QString& nome, const QString& texto) {
    db().Executa(QStringLiteral("INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (?, ?)"), {nome, texto});
}

int FichaTeste::ContaLinhas(const QString& produto) {
    auto rs = db().AbreRecordset(QStringLiteral("SELECT ID FROM kro_FichaEstrutura WHERE PRODUTO = ?"), {produto});
    return rs->RecordCount();
}
