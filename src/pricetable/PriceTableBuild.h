#pragma once
// The price-table build behind the main window's Atualizar button, without widgets: it reads the
// selection's articles and size rows, prices every article that has a structure sheet over the
// size rows (simulated lines at unit cost, springs, torsion, overheads, class averages, sale
// prices) into rsValores, and writes the build log. The window owns one and shows rsValores.
#include <QString>
#include <cstdint>

#include "ado/Recordset.h"
#include "ado/SessaoDados.h"
#include "formula/LeiturasBiblioteca.h"
#include "pricetable/CodigosSimulados.h"
#include "pricetable/CustosArtigos.h"
#include "pricetable/CustosClasse.h"
#include "pricetable/LinhasExtra.h"
#include "pricetable/PriceTableLayout.h"
#include "pricetable/RegistoConstrucao.h"
#include "pricetable/TabelasDimensao.h"
#include "runtime/Currency.h"
#include "structure/Nodes.h"

class cAmbiente;
class colOpcFichEstr;

// What a build tells its window while it runs.
class PriceTableBuildEvents {
  public:
    virtual ~PriceTableBuildEvents() = default;
    // The progress line (the window's Tit(2)); an empty text clears it.
    virtual void Progresso(const QString& sTexto) { (void)sTexto; }
    // iFeitos of the iTotal articles of the selection are done (0 before the first).
    virtual void ArtigosCalculados(int iFeitos, int iTotal) {
        (void)iFeitos;
        (void)iTotal;
    }
};

class PriceTableBuild {
  public:
    explicit PriceTableBuild(ado::SessaoDados* mybd = nullptr) : mybd_(mybd) {}

    void mybd(ado::SessaoDados* vData) { mybd_ = vData; }
    ado::SessaoDados* mybd() const { return mybd_; }
    void Eventos(PriceTableBuildEvents* oEventos) { eventos_ = oEventos; }
    // The folder of the build log; the program's folder unless set.
    void PastaRegisto(const QString& sPasta) { pastaRegisto_ = sPasta; }

    // The whole build for a selection and the margin field's text. True when rsValores has rows
    // and the grid is to show them; false after a "Não existe informação!" message. An error
    // raised on the way stops the build and reaches the caller as it was raised; the log is
    // closed first. While a build yields to the event loop, a second one asked meanwhile does
    // nothing and returns false.
    bool Atualizar(const QString& sGrupo, const QString& sFamilia, const QString& sSubFamilia,
                   const QString& sMargem);

    // The price-table recordset: Codigo, Nome, then MP_k, PC_k, PVP_k for k = 1..Classes.
    static ado::RecordsetRef CriaRs(int16_t Classes) { return PriceTableLayout::CriaRs(Classes); }
    // Prices one article over the size rows and appends its row to rsValores (none when the
    // sheet has no default option).
    void PreparaArtigoComEstrutura(const QString& sArtigo, const QString& sNomeArtigo, int16_t Quantos);
    // QuantM left plus QuantM right springs; DimM is not used.
    void CalcularMolas(vb::Currency& cValorMolas, vb::Currency QuantM, vb::Currency DimM, const QString& MEsq,
                       const QString& MDir);
    // Twice QuantM times the unit cost of the torsion article.
    void CalcularTorcao(vb::Currency& cValorTorcao, vb::Currency QuantM, const QString& sTorcao);

    bool EmCurso() const { return emCurso_; }

    // State of the last build, read by the window and the analysis map.
    ado::RecordsetRef rsValores;
    TabelasDimensao& Tabelas() { return tabelas_; }
    vb::Currency mMargem;
    RegistoConstrucao& mFicheiroLog() { return registo_; }
    ctl::Nodes& Arvore() { return arvore_; }

  private:
    struct CustosGerais {
        vb::Currency MOI, EGF;
    };

    // Build steps (PriceTableBuild.cpp)
    bool Construir(const QString& sGrupo, const QString& sFamilia, const QString& sSubFamilia,
                   const QString& sMargem);
    ado::RecordsetRef LeArtigos(const QString& sGrupo, const QString& sFamilia, const QString& sSubFamilia);
    void LeLinhasDimensao(const QString& sGrupo, const QString& sFamilia, const QString& sSubFamilia);
    bool TemEstrutura(const vb::Variant& vArtigo);
    void CalculaArtigos(ado::Recordset& rsArtigos);
    ado::SessaoDados& Dados() const;  // error 424 without a data-access object
    PriceTableBuildEvents& Eventos() { return eventos_ ? *eventos_ : semEventos_; }

    // One article (PriceTableBuild_artigo.cpp)
    void LerOpcoesDefeito(const QString& sArtigo, colOpcFichEstr& cOpcoes);
    void LerParametrosPorta(const QString& sArtigo, cAmbiente& oAmbiente);
    CustosGerais LerCustosGerais(const QString& sArtigo);
    void DefineDimensoes(cAmbiente& oAmbiente, int i);
    // The row total of size row i: simulated lines, springs, torsion and extra rows.
    vb::Currency TotalLinha(int i, ado::Recordset& rsSimula);
    // The simulated lines that are ERP articles at their unit costs, each with its item log line.
    vb::Currency TotalSimulacao(ado::Recordset& rsSimula);
    // Cost per area into the class tables, the yield, the progress line and the row's log line.
    void CalculaLinha(const QString& sArtigo, int i, vb::Currency total, vb::Currency area,
                      const CustosGerais& custos);
    void SomarLinhasExtra(int i, vb::Currency& cTotal);
    // The article's row of rsValores from the class tables.
    void AcrescentaLinha(const QString& sArtigo, const QString& sNomeArtigo, int16_t Quantos);

    // Costs (PriceTableBuild_custos.cpp)
    void SomarComponente(vb::Currency& cResultado, vb::Currency QuantM, const QString& sArtigo);

    ado::SessaoDados* mybd_ = nullptr;
    bool emCurso_ = false;
    PriceTableBuildEvents* eventos_ = nullptr;
    PriceTableBuildEvents semEventos_;
    QString pastaRegisto_;
    TabelasDimensao tabelas_;
    RegistoConstrucao registo_;
    ctl::Nodes arvore_;
    CustosClasse custos_;                // mCustoPC and mCustoMP of the article being priced
    CustosArtigos custosArtigos_;        // the unit costs read by this build
    CodigosSimulados codigosSimulados_;  // the codes and costs of the simulated rows, by place
    LinhasExtra linhasExtra_;            // the extra size rows read by this build
    // The formula library as this build has read it; dropped when it ends. Each door's sheet is
    // kept only while that door is priced, so that memory stays flat however many doors there are.
    std::shared_ptr<LeiturasBiblioteca> biblioteca_;
};
