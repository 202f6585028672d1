#pragma once
// Lays a grid's rows out on pages and paints them: on every page the header (picture on the left,
// text lines centred), the column captions, as many rows as fit and the footer with the page
// numbers. Columns keep the widths they have in the grid, in proportion, scaled down together when
// they are wider than the page. The pages are in landscape.
#include <QFont>
#include <memory>
#include <vector>

#include "pricetable/windows/ImpressaoGrelha.h"

class QPaintDevice;
class QPainter;
class QPrinter;

namespace windows {

class GrelhaDados;
class RecordsetModel;

class PaginasGrelha {
  public:
    // `larguras`: the columns' widths in twips, one per column of the model.
    PaginasGrelha(const RecordsetModel& model, std::vector<int> larguras, ImpressaoGrelha impressao,
                  QFont fonte);
    // The pages of a grid as it shows itself: its columns' widths, captions, formats and font.
    static std::shared_ptr<const PaginasGrelha> DaGrelha(GrelhaDados& grelha,
                                                         const ImpressaoGrelha& impressao);

    // The page size, orientation and margins of these pages, given to a printer before it paints.
    void Prepara(QPrinter& printer) const;
    // Paints every page (or the printer's page range) on the printer.
    void Desenha(QPrinter& printer) const;
    // The page (from 1) on which a row (from 0) is printed on this printer.
    int PaginaDaLinha(int row, QPrinter& printer) const;
    // The first row after `depoisDe` (from 0; -1 to start at the top), going round to the top, one
    // of whose cells shows the text (letter case ignored); -1 when none does.
    int ProcuraLinha(const QString& texto, int depoisDe) const;

  private:
    struct Medidas;
    Medidas Mede(QPaintDevice* device, const QRectF& pagina) const;
    Medidas Mede(QPrinter& printer) const;
    void DesenhaPagina(QPainter& painter, const Medidas& m, int pagina, int paginas) const;
    void DesenhaCabecalho(QPainter& painter, const Medidas& m) const;
    void DesenhaLinha(QPainter& painter, const Medidas& m, double topo, int row) const;
    void DesenhaRodape(QPainter& painter, const Medidas& m, int pagina, int paginas) const;

    const RecordsetModel& model_;
    std::vector<int> larguras_;
    ImpressaoGrelha impressao_;
    QFont fonte_;
};

}  // namespace windows
