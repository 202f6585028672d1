#pragma once
// The analysis map: per article of the price table, the average class cost and sale price, the
// margin, the ERP's table price and the deviations, in a grid; its print preview in the grid's
// place, and its workbook. Opened modally by the main window, which sets the inputs first.
#include <QDialog>
#include <array>
#include <memory>

#include "ado/Recordset.h"
#include "ado/SessaoDados.h"
#include "pricetable/windows/GrelhaDados.h"
#include "pricetable/windows/ImpressaoGrelha.h"
#include "pricetable/windows/VisualizadorRelatorio.h"
#include "runtime/Currency.h"

class QLabel;
class QPushButton;

namespace windows {

class frmMapaAnalise : public QDialog {
    Q_OBJECT
  public:
    explicit frmMapaAnalise(QWidget* parent = nullptr);
    ~frmMapaAnalise() override;

    std::shared_ptr<ado::SessaoDados> mybd;
    ado::RecordsetRef rsValores;  // the main window's own price table
    vb::Currency Margem;
    QString sGrupo;
    QString sFamilia;
    QString sSubFamilia;

    // The load: the analysis rows, the grid (or "Não existe informação!") and the title labels.
    void Form_Load();
    void CalculaValores();
    void ColocaGrelha();
    const ado::RecordsetRef& rsAnalise() const { return rsAnalise_; }

    GrelhaDados& Grelha() const { return *grelha_; }
    QLabel& Titulo(int index) const { return *titulo_.at(static_cast<size_t>(index)); }
    QPushButton& btSair() const { return *btSair_; }
    QPushButton& btExcel() const { return *btExcel_; }
    QPushButton& btImp() const { return *btImp_; }
    VisualizadorRelatorio& Visualizador() const { return *visualizador_; }
    QLabel& piclogo() const { return *piclogo_; }

  private:
    void CriaControlos();
    void LigaEventos();
    void Act_Lista_Campos();

    // Printing (frmMapaAnalise_impressao.cpp)
    void btImp_Click();
    void FormataPrintGrelha();
    void FormataVisualizador();
    void ImprimeGrelha();

    // Workbook (frmMapaAnalise_excel.cpp)
    void btExcel_Click();
    void pGravaLivroExcel(const QStringList& Nome, const QStringList& Titulo, const QString& Fx);

    ado::RecordsetRef rsAnalise_;
    ImpressaoGrelha impressao_;  // the grid's print settings
    GrelhaDados* grelha_ = nullptr;
    std::array<QLabel*, 3> titulo_{};
    QPushButton* btSair_ = nullptr;
    QPushButton* btExcel_ = nullptr;
    QPushButton* btImp_ = nullptr;
    VisualizadorRelatorio* visualizador_ = nullptr;
    QLabel* piclogo_ = nullptr;
};

}  // namespace windows
