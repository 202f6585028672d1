#pragma once
// Stand-in for the report viewer: a toolbar of tools counted from 0 (each with a caption, a tooltip,
// visibility and a numeric identifier) over a print preview of a grid's pages. Its print tool asks
// for a printer in the system's print dialog and prints the pages shown.
#include <QPrinter>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "pricetable/windows/IconesVisualizador.h"
#include "pricetable/windows/PaginasGrelha.h"

class QAction;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QToolBar;

namespace windows {

class VisualizadorRelatorio : public QWidget {
    Q_OBJECT
  public:
    // The viewer's own tools, by position.
    enum Ferramenta {
        Indice = 0,
        Imprimir = 2,
        Copiar = 4,
        Procurar = 6,
        PaginaSimples = 8,
        PaginasMultiplas = 9,
        Diminuir = 11,
        Aumentar = 12,
        PaginaAnterior = 15,
        PaginaSeguinte = 16,
        NumeroPagina = 17,
        Avancar = 19,
        Recuar = 20,
    };

    explicit VisualizadorRelatorio(QWidget* parent = nullptr);
    ~VisualizadorRelatorio() override;

    // The tools of the toolbar, from 0; a tool is a QAction (caption = text, identifier = data).
    int Ferramentas() const { return static_cast<int>(tools_.size()); }
    QAction& Tool(int index) const;
    // The Portuguese texts that the program's windows give the tools: the tooltips of the tools from
    // Imprimir to PaginaSeguinte, and the captions "Avançar" and "Recuar".
    void FerramentasEmPortugues();
    // A new tool with its caption at a position; the tools from there on move one place up.
    QAction& InsereTool(int index, const QString& caption);
    // The position of the tool with this identifier, -1 when there is none.
    int ProcuraTool(int identificador) const;

    // The pages to show (the grid being the viewer's source); nullptr takes them away.
    void Documento(std::shared_ptr<const PaginasGrelha> paginas);
    const PaginasGrelha* Documento() const { return paginas_.get(); }
    // The display call: lays the document's pages out again and shows the first.
    void Mostra();
    int PaginaActual() const;
    int NumeroPaginas() const;

    // The find tool's search: the next row showing the text, from the last one found, brought into
    // view on its page; false when no row shows it.
    bool Procura(const QString& texto);
    QLineEdit& TextoProcura() const { return *procura_; }

    // The print tool: the system's print dialog, then the pages on the chosen printer.
    void ImprimeComDialogo();
    // The pages on a printer of the caller's (a PDF file, for instance).
    void Imprime(QPrinter& printer) const;

    QPrintPreviewWidget& Previsao() const { return *preview_; }

  private:
    void CriaFerramentas();
    QAction* Acrescenta(const QString& caption, std::optional<IconesVisualizador::Icone> icone,
                        void (VisualizadorRelatorio::*acao)());
    void Separador();
    void Pinta(QPrinter* printer);
    void MudaPagina(int pagina);
    void ActualizaNumero();
    void PaginaAnteriorClick() { MudaPagina(PaginaActual() - 1); }
    void PaginaSeguinteClick() { MudaPagina(PaginaActual() + 1); }
    void AvancarClick();
    void RecuarClick();
    void CopiarClick();
    void ProcurarClick();

    QPrinter printer_;
    QToolBar* toolbar_;
    QPrintPreviewWidget* preview_;
    QLabel* numero_ = nullptr;
    QLineEdit* procura_ = nullptr;
    QAction* accaoProcura_ = nullptr;  // the search field's place in the toolbar
    int linhaEncontrada_ = -1;
    std::vector<QAction*> tools_;
    std::shared_ptr<const PaginasGrelha> paginas_;
    std::vector<int> historico_;  // the pages shown, for Back and Forward
    size_t posicaoHistorico_ = 0;
    bool navegandoHistorico_ = false;
};

}  // namespace windows
