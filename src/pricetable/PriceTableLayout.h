#pragma once
// The price table's layout, the one place that knows it: the price classes, the fields of
// rsValores and their positions (the price grid's columns follow them), the grid's column
// settings, the sale-price rule, and the margin with its default.
#include <QString>
#include <cstdint>

#include "ado/Recordset.h"
#include "pricetable/ColunaGrelha.h"
#include "runtime/Currency.h"

namespace PriceTableLayout {

constexpr int16_t kClasses = 5;          // the classes a build writes and the analysis averages
constexpr int kClassesRecalculadas = 4;  // Calcular recomputes PVP_1 to PVP_4; PVP_5 keeps its value
constexpr int kClassesPercentagem = 3;   // the percentage edit applies to PVP_1 to PVP_3

// The three amounts of a class: materials cost, cost with overheads and sale price per area.
enum class Valor { MP, PC, PVP };
// The amounts of every class in their field order.
constexpr Valor kValores[] = {Valor::MP, Valor::PC, Valor::PVP};

// "MP_1", "PC_1", "PVP_1", ... "PVP_5".
QString Campo(Valor valor, int classe);
// The prefix of a kind of amount: "MP_", "PC_" or "PVP_".
QString Prefixo(Valor valor);
// Positions from 0: Codigo 0, Nome 1, then per class MP, PC, PVP (MP_k at 3k − 1, PVP_k at 3k + 1).
int Coluna(Valor valor, int classe);
// The class of a PVP column that takes the percentage edit (1 to 3); 0 for any other column.
int ClasseComPercentagem(int coluna);

// The new, empty, open price-table recordset: Codigo (text 15), Nome (text 80), then MP_k, PC_k and
// PVP_k (money) for k = 1 to Classes, all nullable.
ado::RecordsetRef CriaRs(int16_t Classes);

// The price grid's columns for Codigo, Nome and the classes 1 to Quantos.
ColunasGrelha Colunas(int16_t Quantos);

// The sale price of a cost: the cost rounded to two decimals ÷ (1 − margin ÷ 100), in double
// precision, rounded to two decimals (halves to even). A margin of 100 is error 11.
vb::Currency PrecoVenda(vb::Currency custo, vb::Currency margem);

// The margin field's text when the window is cleared.
QString MargemInicial();
// The margin field's text as a money amount; a text that is not a number is error 13.
vb::Currency Margem(const QString& sTexto);
// The build's margin: the default 25 for an empty field, otherwise Margem.
vb::Currency MargemConstrucao(const QString& sTexto);

}  // namespace PriceTableLayout
