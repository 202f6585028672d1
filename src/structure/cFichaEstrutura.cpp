#include "structure/cFichaEstrutura.h"

#include "runtime/UiServices.h"
#include "runtime/VbError.h"
#include "structure/GrelhaUI.h"
#include "structure/cItem.h"

cFichaEstrutura::cFichaEstrutura() : mCatalogo(std::make_unique<cItens>()) { mCatalogo->Listener(this); }

cFichaEstrutura::~cFichaEstrutura() = default;

QString cFichaEstrutura::Fonte(const char* operacao) {
    return QStringLiteral("Ficha de Estrutura::") + QLatin1String(operacao);
}

void cFichaEstrutura::RaiseSemFicha(const QString& sArtigo, const QString& sFonte) {
    vb::Raise(kErroNaoEncontrado,
              QStringLiteral("O Artigo ") + sArtigo + QStringLiteral(" não tem ficha de estrutura."), sFonte);
}

void cFichaEstrutura::Hierarquia(ctl::Nodes* vData) { mCatalogo->Livro(vData); }

bool cFichaEstrutura::existe(const QString& sNome, bool bLoadOnExiste) {
    static const QString fonte = Fonte("Existe");
    return vb::WithSource(fonte, [&] {
        // In a run that shares its reads the load asks the same rows whether there are any.
        if (bLoadOnExiste && mLeituras) return Load(sNome);
        if (!pExiste(sNome)) return false;
        if (bLoadOnExiste) Load(sNome);
        return true;
    });
}

bool cFichaEstrutura::Load(const QString& sNome) {
    static const QString fonte = Fonte("Load");
    return vb::WithSource(fonte, [&] {
        if (RecargaSemMudancas(sNome)) {
            // The yields of the events of a full load, one a line.
            for (int i = m_rsFichaEstrutura->RecordCount(); i > 0; --i) vb::Ui().DoEvents();
        } else {
            const std::shared_ptr<ado::RowStore> linhasAnteriores =
                m_rsFichaEstrutura ? m_rsFichaEstrutura->Store() : nullptr;
            if (!pExiste(sNome) || !pLoad(sNome, m_rsFichaEstrutura)) return false;
            // The lines read stay valid while the sheet is the same rows (the size rows of one door).
            if (m_rsFichaEstrutura->Store() != linhasAnteriores) {
                m_itensDaTabela.Limpa();
                IndexaColunasDaTabela();
            }
            // The grid follows the tree, which the load rebuilds: the rows of a sheet open before go.
            if (m_bGrelha && m_oGrelha) m_oGrelha->Limpa(false);
            mCatalogo->LoadFromTable(sNome, *m_rsFichaEstrutura);
        }
        mvarProduto = sNome;
        mvarAlterada = false;
        return true;
    });
}

// A simulation only reads the tree and the lines kept for it, so nothing of them needs resetting.
bool cFichaEstrutura::RecargaSemMudancas(const QString& sNome) const {
    return mLeituras && !m_bGrelha && m_rsFichaEstrutura && m_rsFichaEstrutura->Filter().isEmpty() &&
           m_rsFichaEstrutura->RecordCount() > 0 && mLeituras->NasLinhasDe(sNome, *m_rsFichaEstrutura) &&
           mCatalogo->ArvoreJaCarregada(*m_rsFichaEstrutura);
}

void cFichaEstrutura::CalcularFormula(const QString& sNomeFormula, double& dResult, cAmbiente& oAmbiente) {
    static const QString fonte = Fonte("CalcularFormula");
    vb::WithSource(fonte, [&] { pCalcFormulaOuExpressao(sNomeFormula, oAmbiente, dResult); });
}

void cFichaEstrutura::QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) {
    GetQntDoItemEmSimulacaoByOrdem(sOrdem, dQuant);
}
