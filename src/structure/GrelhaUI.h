#pragma once
// The editor grid of a structure sheet, headless: columns addressed by key, rows of cells.
// Rows and columns are numbered from 1.
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "runtime/Variant.h"

namespace ctl {

class GrelhaUI {
  public:
    // Appends a column after the existing ones; a key already in use fails (error 457).
    void AdicionaColuna(const QString& sChave, const QString& sTitulo = {});
    // Appends one empty row after the last row.
    void AdicionaLinha();

    int32_t Linhas() const { return static_cast<int32_t>(rows_.size()); }
    int32_t Colunas() const { return static_cast<int32_t>(keys_.size()); }
    // The column's number for its key; an unknown key fails (error 9).
    int32_t ColunaIndice(const QString& sChave) const;
    // A cell outside the grid fails (error 9).
    const vb::Variant& Celula(int32_t lLinha, int32_t lColuna) const;
    void Celula(int32_t lLinha, int32_t lColuna, vb::Variant vValor);
    // The key of the picture a cell shows from the image list ("MARKSELECTED", ...); "" for none.
    const QString& CelulaImagem(int32_t lLinha, int32_t lColuna) const;
    void CelulaImagem(int32_t lLinha, int32_t lColuna, const QString& sChaveImagem);

  private:
    struct Cell {
        vb::Variant value;
        QString picture;
    };
    Cell& At(int32_t lLinha, int32_t lColuna);
    const Cell& At(int32_t lLinha, int32_t lColuna) const;

    std::vector<QString> keys_;
    std::vector<QString> captions_;
    QHash<QString, int32_t> columnOfKey_;
    std::vector<std::vector<Cell>> rows_;
};

}  // namespace ctl
