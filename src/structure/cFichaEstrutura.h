#pragma once
// The structure sheet of one product: its lines in the structure table kro_FichaEstrutura, held in
// memory as an item tree whose nodes live in an attached node store. It loads a sheet, reads its
// lines, simulates it for one door and one set of selected options, and answers the item tree's
// and the script host's events while a walk runs.
#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "ado/Recordset.h"
#include "ado/SessaoDados.h"
#include "formula/frmScriptEvents.h"
#include "structure/LeiturasSimulacao.h"
#include "structure/LinhasGuardadas.h"
#include "structure/OrdensDaSimulacao.h"
#include "structure/cFichaEstruturaEvents.h"
#include "structure/cItens.h"

class cAmbiente;
class cItem;
class cScript;
class frmScript;
class colOpcFichEstr;
class colUsaGetOrdemItem;
namespace ctl {
class GrelhaUI;
class ListaImagensUI;
class Nodes;
}  // namespace ctl

class cFichaEstrutura : private cItensEvents, private frmScriptEvents {
  public:
    cFichaEstrutura();
    ~cFichaEstrutura() override;
    cFichaEstrutura(const cFichaEstrutura&) = delete;
    cFichaEstrutura& operator=(const cFichaEstrutura&) = delete;

    bool Alterada() const { return mvarAlterada; }
    void Alterada(bool vData) { mvarAlterada = vData; }
    const QString& Produto() const { return mvarProduto; }
    // The node store that holds the item tree; must be set before a sheet is loaded.
    void Hierarquia(ctl::Nodes* vData);
    void ImageList(ctl::ListaImagensUI* vData) { mvarImageList = vData; }
    // Must be set before any table operation.
    void DataAccess(ado::SessaoDados* vData) { mvarDataAccess = vData; }
    ado::SessaoDados* DataAccess() const { return mvarDataAccess; }
    // The reads shared by a run of simulations (a price-table build): the sheet and the formula
    // library are then read once for the run, not at every simulation. None by default: every
    // operation reads the tables.
    void Leituras(std::shared_ptr<LeiturasSimulacao> vData) { mLeituras = std::move(vData); }
    const QString& Clipboard() const { return mvarClipboard; }
    void Clipboard(const QString& vData) { mvarClipboard = vData; }
    // Grid mode: while on, Item reads the lines from the editor grid, otherwise from the loaded sheet.
    bool ModoGrelha() const { return m_bGrelha; }
    void ModoGrelha(bool vData) { m_bGrelha = vData; }

    // A new line with the values of the line whose node key is Id; none in grid mode when no grid
    // row has that key.
    std::shared_ptr<cItem> Item(const QString& Id);

    // Loads the sheet of sArtigo and simulates it with its selected options; rsSimula receives the rows.
    bool SimulacaoParaOrcamento(const QString& sArtigo, const std::shared_ptr<cAmbiente>& oAmbiente,
                                const std::shared_ptr<colOpcFichEstr>& cOpcoes, ado::RecordsetRef& rsSimula);
    // The value of the dimension formula of the product's structure root line.
    double QueryArea(const QString& sArtigo, const std::shared_ptr<cAmbiente>& oAmbiente);

    bool existe(const QString& sNome, bool bLoadOnExiste);
    bool Load(const QString& sNome);
    // Simulates the sheet in hand; rsSimula receives the rows followed by the totals row.
    bool Simula(const std::shared_ptr<cAmbiente>& oAmbiente,
                const std::shared_ptr<colOpcFichEstr>& ocolOpcoes, ado::RecordsetRef& rsSimula);

    // ---- Characteristics, shaped reads and the ERP article (cFichaEstrutura_caracteristicas.cpp)
    // The characteristics and options of the tree in hand, one row each in the simulation layout.
    ado::RecordsetRef Caracteristicas();
    // The stored sheet's characteristics, each with its options in the chapter field "rsOpcoes".
    bool QueryCaracteristicas(const QString& sArtigo, ado::RecordsetRef& rsCaract);
    // The stored sheet's top-level lines with their children in "rsEstrutura" and "rsKitEntrega".
    bool QueryFichaEstrutura(const QString& sArtigo, ado::RecordsetRef& rsFichEstrutura);
    // True when the ERP has the article; its outputs are left as given when it has not, but sNome
    // becomes "" and bDescritor False.
    bool ArtigoGet(const QString& sCod, QString& sNome, QString& sUnidades, double& dPrCustMed,
                   bool& bDescritor, double& dUltPrCom);

    // ---- Cover sheet (cFichaEstrutura_folharosto.cpp)
    // Simulates the door of a quote door group, or of a manufacturing order when sNoOrc and sAnoOrc
    // are both "0"; rsSimula presents the simulated lines whose print flag is set.
    bool SimulacaoParaFolhadeRosto(const QString& sSerie, const QString& sNoOF, const QString& sAnoOF,
                                   const QString& sNoOrc, const QString& sAnoOrc, int32_t lGrupoPorta,
                                   ado::RecordsetRef& rsSimula);

    // ---- Explosion into the production programme (cFichaEstrutura_explosao.cpp)
    // Opens a batch that the following explosions share until ExplosaoTerminar stores it.
    void ExplosaoPreparar();
    // Appends the kro_Programa rows of the door of a quote door group, or of a manufacturing order
    // when sNoOrc and sAnoOrc are both empty. sArtigoIn is not read.
    bool ExplodeParaProgProducao(const QString& sPP, const QString& sSerie, const QString& sNoOF,
                                 const QString& sSectorOF, const QString& sArtigoIn, const QString& sAnoOF,
                                 const QString& sNoOrc, const QString& sAnoOrc, int32_t lGrupoPorta,
                                 int16_t iPremontagem);
    // Stores the batch's rows in kro_Programa, all of them or none.
    void ExplosaoTerminar();

    // ---- Editor grid (cFichaEstrutura_grelha.cpp) ----
    // Binds the editor grid and gives it its columns and sort keys; the image list must be set before.
    bool Inicializar(ctl::GrelhaUI* oGrd);

    // ---- Editing (cFichaEstrutura_edicao.cpp, cFichaEstrutura_copia.cpp) ----
    // The host that hears BeforeInsertItemComGetOrdemItem and BeforeDeleteItemComGetOrdemItem.
    void Listener(cFichaEstruturaEvents* oListener) { m_oListener = oListener; }
    // A new line of the assembly kit ("KE") or of the structure ("ES"): Relacao 1 a child of the line
    // in row PosicaoRelativa, otherwise a sibling; Onde where; Tipo its kind. None when no line was added.
    std::shared_ptr<cItem> KitEntregaAddNew(int32_t Relacao, int32_t Onde, int32_t PosicaoRelativa,
                                            int32_t Tipo);
    std::shared_ptr<cItem> EstruturaAddNew(int32_t Relacao, int32_t Onde, int32_t PosicaoRelativa,
                                           int32_t Tipo);
    // Removes the line with its subtree; a top line fails (error 20001).
    bool DeleteItem(const QString& sId);
    bool ItemTemFilhos(const QString& sId);
    // The saved line sId of a product ("" the open one), without touching the tree or the grid.
    std::shared_ptr<cItem> LoadItemFromTable(const QString& sProduto, const QString& sId);
    // Copies the saved line sOrdem of product sNome ("" the open one) with its subtree to the place
    // given by lSelRow, Relacao and Onde, into the assembly kit when sGrupoDest is "KE".
    bool ItemCopiar(const QString& sNome, const QString& sOrdem, int32_t lSelRow, const QString& sGrupoDest,
                    int32_t Relacao, int32_t Onde);
    // Collects the formulas of the rows from lSelRow down into oColForm; sUsadas receives the
    // report of those that name that row's line or a line after it. True when any names an order.
    bool UsaGetOrdemItem(const int32_t& lSelRow, colUsaGetOrdemItem& oColForm, QString& sUsadas);

    // ---- Persistence (cFichaEstrutura_persistencia.cpp, cFichaEstrutura_conversao.cpp) ----
    // Opens a new sheet for a code that has none (error 20001 otherwise).
    bool Novo(const QString& sNome);
    bool Delete();
    // Writes the open sheet in one transaction and closes it.
    bool Save();
    // Writes the open sheet under another code, replacing that code's sheet, and closes it.
    bool SaveAs(const QString& sAsName);
    bool Cancelar();
    // Brings kro_FichaEstrutura and kro_Formulas to their current columns.
    bool ConverteTabelas();

  private:
    friend class cFichaEstruturaTestAccess;

    // The source under which an operation's errors leave: "Ficha de Estrutura::" and its name.
    // Each operation builds it once, since simulations call them per line.
    static QString Fonte(const char* operacao);

    // Table operations (cFichaEstrutura_tabela.cpp)
    bool pExiste(const QString& sProduto);
    bool pLoad(const QString& sProduto, ado::RecordsetRef& rsFichaEstrutura);
    bool pLoadItem(const QString& sProduto, const QString& sValor, const QString& sCampo,
                   ado::RecordsetRef& rsItem);
    bool pDelete(const QString& sProduto);
    bool pSave(const QString& sProduto);
    ado::SessaoDados& Dados() const;

    // Simulation (cFichaEstrutura_simulacao.cpp)
    static void CriaRsSimulacao(ado::RecordsetRef& rs);
    bool pSimula(const QString& sProduto, const std::shared_ptr<cAmbiente>& oAmbiente,
                 ado::RecordsetRef& rsSimula, bool bExplosao);
    void PreparaScript(const std::shared_ptr<cAmbiente>& oAmbiente);
    void LibertaScript();
    bool pCalcFormulaOuExpressao(const QString& sNomeFormula, cAmbiente& oAmbiente, double& dResult);
    bool GetQntDoItemEmSimulacaoByOrdem(const QString& sOrdem, double& dQuant);
    int OrdemEncontrada(const QString& sOrdem) const;  // in this walk; -1 when not yet
    static void AdicionaLinhaTotais(ado::Recordset& rs);

    // Lines (cFichaEstrutura_item.cpp)
    std::shared_ptr<cItem> ItemDaGrelha(const QString& Id) const;
    std::shared_ptr<cItem> ItemDaTabela(const QString& Id);
    std::shared_ptr<cItem> LeItemDaTabela(const QString& Id);
    // The line kept for this run (read and kept at the first request); not to be changed.
    const std::shared_ptr<cItem>& LinhaGuardada(const QString& Id);
    int LinhaDaTabela(const QString& Id);
    static int PrimeiraLinha(const ado::Recordset& rs, const QString& sCampo, const QString& sValor);
    int PrimeiraLinhaDoId(const QString& Id);
    void IndexaColunasDaTabela();
    // True when a load of sNome in a run that shares its reads finds the tree built from the same
    // rows and untouched since, outside the editor grid: the load then only yields once a line.
    bool RecargaSemMudancas(const QString& sNome) const;

    // ---- Editor grid (cFichaEstrutura_grelha.cpp) ----
    ctl::GrelhaUI& Grelha() const;  // the bound grid; none fails (error 91)
    void ConfiguraGrelha();
    void ConfiguraOrdenacao();
    int32_t IndiceImagem(const QString& sKey) const;
    bool ProcuraLinha(const QString& sId, int32_t& lRow) const;
    static int16_t ContaPontos(const QString& s);
    void PreencheNiveis(const ctl::Node& oNode, int32_t lRow, int16_t& iNivel, QString& sOrdem);
    void InsereLinhaGrelha(ctl::Node& oNode, int32_t& lRow, QString& sKey);
    // Brings every row's order and level cells up to date with the tree.
    void RenumeraLinhas();
    void PreencheLinhaGrelha(int32_t lRow, const QString& sKey, ado::Recordset& rsFichTec, bool& bErro);

    // ---- Editing (cFichaEstrutura_edicao.cpp, cFichaEstrutura_copia.cpp) ----
    std::shared_ptr<cItem> AddNew(const QString& sGrupo, int32_t Relacao, int32_t Onde,
                                  int32_t PosicaoRelativa, int32_t Tipo);
    bool pAddIrmao(int16_t iPosicao, int32_t& lSelRow, int32_t& lNewRow, QString& sNewId);
    bool pAddFilho(int16_t Onde, int32_t& lSelRow, int32_t& lNewRow, QString& sNewId);
    // The order-reference check before an insertion next to or below oReferencia; false when cancelled.
    bool VerificaReferencias(const ctl::Node& oReferencia);
    ctl::Node& NoDaLinha(int32_t lRow) const;  // the node of the key in the row's "Id" cell
    void RemoveLinhasDe(const QString& sOrdem);

    // ---- Persistence (cFichaEstrutura_persistencia.cpp) ----
    bool pNovo(const QString& sProduto);
    void LimpaEditor();
    // Replaces the rows of sProduto with the tree in one transaction; the editor is cleared after the commit.
    void GravaFicha(const QString& sProduto);

    // Events of the item tree and of the script host
    void ItemInfo(const QString& sId, std::shared_ptr<cItem>& oItem, bool& bErro) override;
    void AddItemFromTable(ctl::Node& oNode, ado::Recordset& rsFichTec, bool& bErro) override;
    void CalcularFormula(const QString& sNomeFormula, double& dResult, cAmbiente& oAmbiente) override;
    void QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) override;

    // Column positions of the loaded sheet, taken once per load so that Item reads without look-ups.
    struct ColunasDaTabela {
        int codigo = -1, descricao = -1, frmArea = -1, frmQtd = -1, grupo = -1, imprime = -1, comercial = -1,
            obrigatorio = -1, ordem = -1, perdas = -1, quantidade = -1, tipo = -1, etqImprime = -1,
            opDefeito = -1, id = -1;
    };

    ctl::GrelhaUI* m_oGrelha = nullptr;
    ctl::ListaImagensUI* mvarImageList = nullptr;
    QString mvarProduto;
    ado::SessaoDados* mvarDataAccess = nullptr;
    std::shared_ptr<LeiturasSimulacao> mLeituras;
    QString mvarClipboard;
    bool m_bGrelha = true;
    ado::RecordsetRef m_rsFichaEstrutura;
    ado::RecordsetRef m_rsSimula;
    // A second cursor on the walk's rows for the quantity requests, which come while the walk
    // writes, and the walk's rows by order text.
    ado::RecordsetRef m_rsSimulaLeitura;
    OrdensDaSimulacao m_ordensSimuladas;
    // The rows of this walk found for the order texts asked for: a row once written never changes
    // and the rows after it come later, so the first row found stays the first.
    std::vector<std::pair<QString, int>> m_ordensEncontradas;
    int m_campoQuantidade = -1;  // of the walk's rows
    std::shared_ptr<cScript> m_oScript;
    bool mvarAlterada = false;
    std::unique_ptr<cItens> mCatalogo;
    std::shared_ptr<frmScript> m_ofrm;
    // In a run that shares its reads, the host and library object of the last simulation, released
    // and kept for the next one instead of built anew.
    std::shared_ptr<frmScript> m_ofrmLivre;
    std::shared_ptr<cScript> m_oScriptLivre;

    ColunasDaTabela m_colunas;
    // In a run that shares its reads the loaded sheet never changes: each line read from it is
    // kept until a load of other rows; Item hands out copies, and the tree, which only reads, the
    // kept lines.
    LinhasGuardadas m_itensDaTabela;

    // ---- A missing sheet, quote or manufacturing order: one error number (&H8013423F)
    static constexpr int32_t kErroNaoEncontrado = -2146221505;
    // "O Artigo ... não tem ficha de estrutura."
    [[noreturn]] static void RaiseSemFicha(const QString& sArtigo, const QString& sFonte = {});

    // ---- Cover sheet (cFichaEstrutura_folharosto.cpp)
    bool pOrcamentoGet(const QString& sSerie, const QString& sNoOrc, const QString& sAnoOrc,
                       int32_t lGrupoPorta, cAmbiente& oAmbiente, colOpcFichEstr& cOpcoes, QString& sArtigo);
    bool pOrdemFabricoGet(const QString& sSerie, const QString& sNoOF, const QString& sAnoOF,
                          QString& sArtigo, cAmbiente& oAmbiente, colOpcFichEstr& cOpcoes);
    // The door of the quote door group (bOrcamento) or of the order into the environment and the
    // options, its sheet loaded; a missing quote, order or sheet raises under sFonte.
    QString pPortaGet(bool bOrcamento, const QString& sSerie, const QString& sNoOF, const QString& sAnoOF,
                      const QString& sNoOrc, const QString& sAnoOrc, int32_t lGrupoPorta,
                      cAmbiente& oAmbiente, colOpcFichEstr& cOpcoes, const QString& sFonte);

    // ---- Explosion into the production programme (cFichaEstrutura_explosao.cpp)
    void CalculoParaExplosao(cItem& oItem, double& dValor) override;
    bool pProgProducaoPrepInsercao(ado::RecordsetRef& rsProgProducao);
    bool pArtigoDadosGet(const QString& sArtigo, ado::RecordsetRef& rsArtigo);
    // Etiqueta of this order's rows from iPrimeira on (the rows of the explosion that just ran).
    void RenovaEtiquetas(int iPrimeira);

    ado::RecordsetRef m_rsProgProducao;
    bool m_bExplosaoPreparada = false;
    QString m_sPP, m_sSerie, m_sNoOF, m_sSectorOF, m_sArtigo, m_sAnoOF, m_sAnoPP;
    int16_t m_iPremontagem = 0;

    // ---- Editor grid and editing ----
    int16_t m_iNiveis = 0;
    cFichaEstruturaEvents* m_oListener = nullptr;
};
