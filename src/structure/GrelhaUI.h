#pragma once
// The editor grid of a structure sheet, headless: columns addressed by key, rows of cells that hold
// a value, a picture index into the bound image list (-1 none), a style and an indent. Rows and
// columns are numbered from 1. A window shows it through a model that listens to its changes.
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/Variant.h"
#include "structure/ChavesOrdenacaoUI.h"

namespace ctl {

// The kind of a column, as AdicionaColuna takes it and ColunaTipo reports it.
enum TipoColuna : int32_t { tcTexto = 0, tcNumero = 1, tcImagem = 2 };

// What a window needs to know to show the grid again.
class GrelhaUIEvents {
  public:
    virtual ~GrelhaUIEvents() = default;
    // One cell changed while the grid repaints.
    virtual void CelulaAlterada(int32_t lLinha, int32_t lColuna) = 0;
    // Rows, columns, their order or the look changed, or repainting was switched back on after changes.
    virtual void GrelhaAlterada() = 0;
};

// The grid's fixed look (ConfiguraAspeto).
struct AspetoGrelha {
    int32_t EstiloBorda = 0;
    int64_t CorLinhas = 0;  // a system colour (&H800000nn) or an RGB value
    int32_t LinhasFixas = 0;
    bool MostraLinhas = false;
    bool SelecionaLinhaInteira = false;
    bool OrdenaPeloCabecalho = false;
    bool SelecaoMultipla = false;
};

struct ColunaGrelha {
    QString chave;
    QString titulo;
    int32_t tipo = tcTexto;
    int32_t imagemCabecalho = -1;
    int32_t largura = -1;  // -1: the view's default
    bool visivel = true;
    bool bloqueada = false;
    std::optional<int32_t> formato;  // the twelfth argument, when given
};

class GrelhaUI {
  public:
    // Appends a column after the existing ones; a key already in use fails (error 457).
    void AdicionaColuna(const QString& sChave, const QString& sTitulo = {}, int32_t iTipo = tcTexto,
                        int32_t lImagemCabecalho = -1, int32_t lLargura = -1, bool bVisivel = true,
                        bool bBloqueada = false, std::optional<int32_t> lFormato = std::nullopt);
    // Appends one empty row after the last row.
    void AdicionaLinha();
    // Removes every row; the columns stay.
    void Limpa(bool bColunas = false);
    // A row outside the grid fails (error 9).
    void RemoveLinha(int32_t lLinha);

    int32_t Linhas() const { return static_cast<int32_t>(rows_.size()); }
    int32_t Colunas() const { return static_cast<int32_t>(columns_.size()); }
    // The column's number for its key; an unknown key fails (error 9).
    int32_t ColunaIndice(const QString& sChave) const;
    const ColunaGrelha& Coluna(int32_t lColuna) const;
    int32_t ColunaTipo(int32_t lColuna) const { return Coluna(lColuna).tipo; }

    // A cell outside the grid fails (error 9).
    const vb::Variant& Celula(int32_t lLinha, int32_t lColuna) const;
    void Celula(int32_t lLinha, int32_t lColuna, vb::Variant vValor);
    // The index of the cell's picture in the bound image list, counted from 0; -1 for none.
    int32_t CelulaImagem(int32_t lLinha, int32_t lColuna) const;
    void CelulaImagem(int32_t lLinha, int32_t lColuna, int32_t lImagem);
    int32_t CelulaEstilo(int32_t lLinha, int32_t lColuna) const;
    int32_t CelulaRecuo(int32_t lLinha, int32_t lColuna) const;
    // The cell's text and look; the indent shifts the text right. The sixth, seventh, tenth and
    // eleventh arguments and the font are accepted for the callers' sake and change nothing.
    void FormataCelula(int32_t lLinha, int32_t lColuna, const QString& sTexto, int32_t lEstilo,
                       int32_t lImagem, int32_t = -1, int32_t = -1, const QString& sFonte = {},
                       int32_t lRecuo = 0, int32_t = -1, int32_t = 0);

    // Off before a run of changes, on after it: while off nothing is shown; turning it on shows the
    // changes once.
    void Redesenha(bool bRedesenha);
    bool Redesenha() const { return redesenha_; }
    // The handle of the image list that the pictures come from (ListaImagensUI::Handle).
    void ListaImagens(int32_t lHandle);
    int32_t ListaImagens() const { return listaImagens_; }
    void ConfiguraAspeto(const AspetoGrelha& aspeto);
    const AspetoGrelha& Aspeto() const { return aspeto_; }

    ChavesOrdenacaoUI& ChavesOrdenacao() { return chaves_; }
    const ChavesOrdenacaoUI& ChavesOrdenacao() const { return chaves_; }
    // Reorders the rows on the sort keys; rows whose keys are equal keep their order.
    void Ordena();

    // The one listener that shows the grid; nullptr detaches.
    void Observador(GrelhaUIEvents* oObservador) { observador_ = oObservador; }

  private:
    struct Cell {
        vb::Variant value;
        int32_t picture = -1;
        int32_t style = 0;
        int32_t indent = 0;
        // The value as a number for sorting, worked out at the first sort after a write.
        mutable std::optional<double> number;
    };
    using Row = std::vector<Cell>;

    Cell& At(int32_t lLinha, int32_t lColuna);
    const Cell& At(int32_t lLinha, int32_t lColuna) const;
    static double NumeroDe(const Cell& cell);
    // Negative, zero or positive as row a sorts before, with or after row b.
    int Compara(const Row& a, const Row& b) const;
    void AvisaCelula(int32_t lLinha, int32_t lColuna);
    void AvisaGrelha();

    std::vector<ColunaGrelha> columns_;
    QHash<QString, int32_t> columnOfKey_;
    std::vector<Row> rows_;
    ChavesOrdenacaoUI chaves_;
    AspetoGrelha aspeto_;
    int32_t listaImagens_ = 0;
    bool redesenha_ = true;
    bool pendente_ = false;  // changes made while repainting was off
    GrelhaUIEvents* observador_ = nullptr;
};

}  // namespace ctl
