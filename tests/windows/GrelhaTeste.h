#pragma once
// A main window showing a price table, with the user's edits of the grid's cells.
#include "JanelaTeste.h"
#include "TabelaPrecos.h"

class GrelhaTeste : public JanelaTeste {
  protected:
    // The table shown as a build shows it.
    void Mostra(ado::RecordsetRef rs);
    // The user selects the cell, starts editing it (F2), replaces its text and presses Enter.
    void EscreveNaCelula(int row, int col, const QString& texto);
    void Clica(QWidget& botao);
    vb::Variant Celula(int row, int col) { return J().Grelha().Cell(row, col); }
    static vb::Variant Moeda(double valor) { return vb::Variant(vb::Currency::FromDouble(valor)); }
};
