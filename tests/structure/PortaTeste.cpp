#include "PortaTeste.h"

#include "runtime/Conversions.h"

namespace {

LinhaFicha Linha(const char* ordem, const char* id, const char* parent, const char* grupo, const char* tipo,
                 const char* codigo, double quantidade) {
    return {"PORTA", ordem, id, parent, grupo, tipo, codigo, QString(codigo).toLower(), quantidade};
}

}  // namespace

void PortaTeste::SetUp() {
    FichaTeste::SetUp();
    if (!Pronto()) return;
    Insere(Raiz("PORTA"));
    LinhaFicha painel = Linha("00001.00001.", "3_", "1_", "ES", "AT", "PAINEL", 1);
    painel.frmArea = QString("Ambiente.MD1 * Ambiente.MD2");
    painel.etqImprime = int16_t(-1);
    Insere(painel);
    LinhaFicha calha = Linha("00001.00002.", "4_", "1_", "ES", "AT", "CALHA", 2);  // a descriptor
    calha.imprime = 0;
    Insere(calha);
    LinhaFicha cor = Linha("00001.00003.", "5_", "1_", "ES", "CT", "", 1);
    cor.descricao = "Cor";
    Insere(cor);
    LinhaFicha branco = Linha("00001.00003.00001.", "6_", "5_", "ES", "OP", "BRANCO", -1);
    branco.etqImprime = int16_t(-1);
    Insere(branco);
    LinhaFicha preto = Linha("00001.00003.00002.", "7_", "5_", "ES", "OP", "PRETO", -1);
    preto.imprime = 0;
    Insere(preto);
    // Every dimension at its own decimal place; the ERP lacks the article.
    LinhaFicha medidas = Linha("00001.00004.", "8_", "1_", "ES", "AT", "MEDIDAS", 0);
    medidas.frmQtd = QString("Medidas");
    InsereFormula(
        "Medidas",
        "Function Medidas()\r\n  Medidas = Ambiente.MD1 + 10 * Ambiente.MD2 + 100 * Ambiente.PAD + 1000 * "
        "Ambiente.OMD + 10000 * Ambiente.OME + 100000 * Ambiente.MD3\r\nEnd Function");
    Insere(medidas);
    Insere(KitDeMontagem("PORTA"));
    Insere(Linha("00002.00001.", "9_", "2_", "KE", "AT", "PARAFUSO", 4));

    for (const char* codigo : {"PORTA", "PAINEL", "CALHA", "BRANCO", "PRETO", "PARAFUSO", "SEMFICHA"})
        db().Executa("INSERT INTO Artigos (CODIGO, NOME, UNBASE, ARTOUDES) VALUES (?, ?, 'UN', ?)",
                     {codigo, QString("Nome ") + codigo, int16_t(QString(codigo) == "CALHA" ? -1 : 0)});
    db().Executa("INSERT INTO U_kro_Art (CODIGO, ARMDEF) VALUES ('PAINEL', 'A1'), ('PARAFUSO', 'A2')");

    // Door line: height 2.5, width 3, lintel 0.3, right jamb 0.1, left jamb 0.2, thickness 0.04, two doors.
    db().Executa(
        "INSERT INTO kro_OrcPtLin (Serie, Ano, Numero, GrupoPorta, Tipo, Artigo, Altura, Largura, Padieira, "
        "OmbDir, OmbEsq, Quantidade, Area, Espessura) VALUES ('A', 2026, 15, 1, 0, 'PORTA', 2.5, 3, 0.3, "
        "0.1, "
        "0.2, 2, 7.5, 0.04)");
    InsereLinhaOrcamento(15, 1, 1, "BRANCO", QString("5_"), QString("6_"), 3);
    InsereLinhaOrcamento(15, 1, 1, "BRANCO", QString("5_"), vb::Variant::Null(), 1);  // no option chosen
    InsereLinhaOrcamento(15, 1, 1, "NAOERP", QString("5_"), QString("7_"), 1);        // not read
    InsereOrdem(7, "PORTA", 5);
}

void PortaTeste::InsereLinhaOrcamento(int numero, int grupo, int tipo, const QString& artigo,
                                      const vb::Variant& caraId, const vb::Variant& opId,
                                      double qtdUnitaria) {
    db().Executa(
        "INSERT INTO kro_OrcPtLin (Serie, Ano, Numero, GrupoPorta, Tipo, Artigo, Cara_Id, Op_Id, "
        "QtdUnitaria) "
        "VALUES ('A', 2026, ?, ?, ?, ?, ?, ?, ?)",
        {int32_t(numero), int32_t(grupo), int32_t(tipo), artigo, caraId, opId, qtdUnitaria});
}

void PortaTeste::InsereOrdem(int numero, const QString& artigo, double qtd) {
    db().Executa(
        "INSERT INTO kro_OrdensFabrico (Serie, AnoOF, NoOf, Artigo, Qtd) VALUES ('A', '2026', ?, ?, ?)",
        {int32_t(numero), artigo, qtd});
}

QStringList PortaTeste::Ids(ado::Recordset& rs, const char* campo) {
    QStringList ids;
    if (rs.RecordCount() == 0) return ids;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids << vb::CStr(rs.Value(campo));
    return ids;
}
