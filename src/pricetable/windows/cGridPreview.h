#pragma once
// A reusable print preview for a window that holds a grid and a report viewer: it gives the grid
// its print layout and the viewer its toolbar (with a "&Fechar" tool, identifier 2001, whose press
// is the owner's), lays the grid's pages out into the viewer on Activate and takes them away on
// Desactivate. Showing the viewer and hiding the grid are the owner's. Give the grid before the
// viewer, the icon after the viewer; using it without them raises error 424.
#include <QPixmap>
#include <QString>
#include <cstdint>

#include "pricetable/windows/ImpressaoGrelha.h"

namespace windows {

class GrelhaDados;
class VisualizadorRelatorio;

class cGridPreview {
  public:
    static constexpr int kIdFechar = 2001;

    void Operador(const QString& vData) { operador_ = vData; }
    void ResizeRowCols(int16_t vData) { resizeRowCols_ = vData; }
    void grid(GrelhaDados* vData);
    void IconStop(const QPixmap& vData);
    void Preview(VisualizadorRelatorio* vData);
    VisualizadorRelatorio* Preview() const { return viewer_; }
    void Activate() { MostraPreview(); }
    void Desactivate() { EscondePreview(); }

    // The print layout given to the grid.
    const ImpressaoGrelha& PrintInfo() const { return impressao_; }

  private:
    void FormataPrintInfo();
    void FormataVisualizador();
    void MostraPreview();
    void EscondePreview();
    GrelhaDados& Grelha() const;
    VisualizadorRelatorio& Visualizador() const;

    QString operador_;
    GrelhaDados* grid_ = nullptr;
    VisualizadorRelatorio* viewer_ = nullptr;
    int32_t valorGrelha_ = 0;  // the grid's first row in view, kept while the preview shows
    int16_t resizeRowCols_ = -1;
    ImpressaoGrelha impressao_;
};

}  // namespace windows
