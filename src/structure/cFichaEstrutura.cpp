#include "structure/cFichaEstrutura.h"

#include "runtime/UiServices.h"
#include "runtime/VbError.h"
#include "structure/cItem.h"

namespace {
const QString kOrigem = QStringLiteral("Ficha de Estrutura::");
}

cFichaEstrutura::cFichaEstrutura() { pInicializa(); }

cFichaEstrutura::~cFichaEstrutura() { pTermina(); }

void cFichaEstrutura::pInicializa() {
    mCatalogo = std::make_unique<cItens>();
    mCatalogo->Listener(this);
    m_bGrelha = true;
    mvarAlterada = false;
    m_bExplosaoPreparada = false;
}

void cFichaEstrutura::pTermina() {
    mCatalogo.reset();
    m_rsFichaEstrutura.reset();
    mvarAlterada = false;
    m_bExplosaoPreparada = false;
}

void cFichaEstrutura::Hierarquia(ctl::Nodes* vData) { mCatalogo->Livro(vData); }

bool cFichaEstrutura::existe(const QString& sNome, bool bLoadOnExiste) {
    return vb::WithSource(kOrigem + QStringLiteral("Existe"), [&] {
        if (!pExiste(sNome)) return false;
        if (bLoadOnExiste) Load(sNome);
        return true;
    });
}

bool cFichaEstrutura::Load(const QString& sNome) {
    return vb::WithSource(kOrigem + QStringLiteral("Load"), [&] {
        if (!pExiste(sNome) || !pLoad(sNome, m_rsFichaEstrutura)) return false;
        IndexaColunasDaTabela();
        mCatalogo->LoadFromTable(sNome, *m_rsFichaEstrutura);
        mvarProduto = sNome;
        mvarAlterada = false;
        return true;
    });
}

void cFichaEstrutura::ItemInfo(const QString& sId, std::shared_ptr<cItem>& oItem, bool& /*bErro*/) {
    oItem = Item(sId);
}

// One loaded line: the windows stay responsive while a sheet loads.
void cFichaEstrutura::AddItemFromTable(ctl::Node& /*oNode*/, ado::Recordset& /*rsFichTec*/, bool& /*bErro*/) {
    vb::Ui().DoEvents();
}

void cFichaEstrutura::CalcularFormula(const QString& sNomeFormula, double& dResult, cAmbiente& oAmbiente) {
    vb::WithSource(kOrigem + QStringLiteral("CalcularFormula"),
                   [&] { pCalcFormulaOuExpressao(sNomeFormula, oAmbiente, dResult); });
}

void cFichaEstrutura::QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) {
    GetQntDoItemEmSimulacaoByOrdem(sOrdem, dQuant);
}
