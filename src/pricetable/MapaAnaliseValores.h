#pragma once
// The analysis map's rows: for every row of the price table, the average class cost and sale
// price, the margin, the ERP's average table price of the article's variants and the deviation.
#include <QDate>
#include <QString>
#include <QStringList>

#include "ado/Recordset.h"
#include "ado/SessaoDados.h"
#include "pricetable/ColunaGrelha.h"
#include "runtime/Currency.h"

class MapaAnaliseValores {
  public:
    // The new, empty, open analysis recordset: "Artigo", "Designação", "Custo Ind.", "Mrg. %",
    // "Mrg Valor", "Venda Calc", "Venda Tab.", "Dsv. Valor" and "Dsv. %".
    static ado::RecordsetRef CriaRs();
    // The analysis grid's columns (Act_Lista_Campos), one per field in the fields' order; the
    // column of "Mrg Valor" is captioned "Mrg.Valor".
    static ColunasGrelha Colunas();

    // Walks rsValores from its first row to its end (it is left there) and gives one analysis row
    // per price-table row. One ERP query per row; errors are not handled here.
    static ado::RecordsetRef CalculaValores(ado::SessaoDados& mybd, ado::Recordset& rsValores,
                                            vb::Currency Margem);

    // The average of the current row's fields prefix1 to prefix5 that are above 0, rounded to two
    // decimals (halves to even); 0 when none is.
    static vb::Currency MediaColunas(const ado::Recordset& rsValores, const QString& sPrefixo);

    // The average PVPSIVA of the ERP articles whose code is LIKE sCodigo followed by the wildcard
    // (the code's own '_' and '%' keep their meaning) and longer than six characters; 0 when none.
    static vb::Currency VendaTabela(ado::SessaoDados& mybd, const QString& sCodigo);

    // The workbook's sheet names ("Análise") and its five title lines: "Análise Precos de Venda",
    // then the group, family and sub-family descriptions and the date (dd-MM-yyyy) after their labels.
    static QStringList FolhasLivro();
    static QStringList TitulosLivro(const QString& sGrupo, const QString& sFamilia,
                                    const QString& sSubFamilia, const QDate& data);

    // ("Venda Calc" − "Venda Tab.") ÷ "Venda Tab." × 100, rounded to two decimals; 0 when "Venda Tab." is 0.
    static vb::Currency DesvioPercentagem(vb::Currency cVendaCalc, vb::Currency cVendaTab);
};
