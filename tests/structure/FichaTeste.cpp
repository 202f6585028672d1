#include "FichaTeste.h"

LinhaFicha Raiz(const QString& produto) {
    return {produto, "00001.", "1_", "0_", "ES", "SP", "", "Estrutura"};
}

LinhaFicha KitDeMontagem(const QString& produto) {
    return {produto, "00002.", "2_", "0_", "KE", "SP", "", "Kit de Montagem"};
}

void FichaTeste::SetUp() {
    DatabaseTest::SetUp();
    if (!Pronto()) return;
    ficha.DataAccess(&db());
    ficha.Hierarquia(&nos);
}

void FichaTeste::Insere(const LinhaFicha& l) {
    db().Executa(
        QStringLiteral(
            "INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, DESCRICAO, "
            "NOME, QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, OBRIGATORIO, COMERCIAL, ETQIMPRIME, "
            "OPDEFEITO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {l.produto, l.ordem, l.id, l.parent, l.grupo, l.tipo, l.codigo, l.descricao, l.descricao,
         l.quantidade, l.frmQtd, l.frmArea, l.perdas, int16_t(l.imprime), int16_t(l.obrigatorio),
         int16_t(l.comercial), l.etqImprime, l.opDefeito});
}

void FichaTeste::InsereArtigo(const QString& codigo, const QString& unbase, double stdisp, double vlrexist,
                              double ultprcom) {
    db().Executa(
        QStringLiteral(
            "INSERT INTO Artigos (CODIGO, UNBASE, STDISP, VLREXIST, ULTPRCOM) VALUES (?, ?, ?, ?, ?)"),
        {codigo, unbase, stdisp, vlrexist, ultprcom});
}

void FichaTeste::InsereFormula(const QString& nome, const QString& texto) {
    db().Executa(QStringLiteral("INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (?, ?)"), {nome, texto});
}

int FichaTeste::ContaLinhas(const QString& produto) {
    auto rs =
        db().AbreRecordset(QStringLiteral("SELECT ID FROM kro_FichaEstrutura WHERE PRODUTO = ?"), {produto});
    return rs->RecordCount();
}
