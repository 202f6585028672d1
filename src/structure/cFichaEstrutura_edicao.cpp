// Editing the sheet in the editor grid: new lines as siblings or children, the check of the
// formulas that name order texts before an insertion or a deletion, deleting a line with its
// subtree, and reading one saved line.
#include "formula/cScript.h"
#include "formula/colUsaGetOrdemItem.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"
#include "structure/GrelhaUI.h"
#include "structure/OrdemTexto.h"
#include "structure/cFichaEstrutura.h"
#include "structure/cItem.h"

// Adds lines to the grid and the item tree, deletes them with their descendants, and reads one
// saved row into a detached item. An insertion goes from AddNew to pAddIrmao or pAddFilho, which
// find the reference node, ask VerificaReferencias, change the tree and only then insert the grid
// row. A deletion asks the same question through UsaGetOrdemItem, takes the node out of the tree
// and then removes the matching rows. The listener is consulted before the tree changes, so a
// cancel leaves tree and grid as they were. Grid rows and tree nodes are matched by the key in the
// Id column.
void cFichaEstruturaEvents::BeforeInsertItemComGetOrdemItem(QString&, bool&) {}
void cFichaEstruturaEvents::BeforeDeleteItemComGetOrdemItem(QString&, bool&) {}

namespace {

// Error number raised when DeleteItem refuses a level 1 line.
constexpr int32_t kErroRegra = 20001;

// What a new line of an item type code gets: its type, its text and the key of its picture.
struct NovaLinha {
    const char* tipo;
    const char* texto;
    const char* imagem;
};

// The codes are those that ItemCopiar passes for saved rows. A characteristic (2) is not offered
// in the delivery kit: with bKit set it leaves the switch and becomes a separator, as do 0 and
// unknown codes.
NovaLinha NovaLinhaDoTipo(bool bKit, int32_t Tipo) {
    switch (Tipo) {
        case 1:
            return {"AT", "Novo Artigo", "ARTIGO"};
        case 2:
            if (!bKit) return {"CT", "Nova Caracteristica", "FOLDERCARACTERISTICAS"};
            break;
        case 3:
            return {"OP", "Nova Opção", "OPCAO"};
        default:
            break;
    }
    return {"SP", "Novo Separador", bKit ? "SUBFOLDERKITENTREGA" : "SUBFOLDERESTRUTURA"};
}

QString TextoDaCelula(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v); }

// Does not return, so callers may use the item pointer straight after their null test.
[[noreturn]] void RaiseSemObjeto() { vb::Raise(ctl::ErrObjectVariableNotSet); }

// One line of the report: "<order>\t na formula <formula>\t faz referência a <order>\r\n".
QString LinhaDoRelatorio(const QString& sOrdem, const QString& sFormula, const QString& sReferida) {
    return sOrdem + u'\t' + QStringLiteral(" na formula ") + sFormula + u'\t' +
           QStringLiteral(" faz referência a ") + sReferida + QStringLiteral("\r\n");
}

// Puts the default pointer back however the deletion ends.
struct PonteiroNormalNoFim {
    // Runs on a normal return and also while an error unwinds the deletion.
    ~PonteiroNormalNoFim() { vb::Ui().SetMousePointer(vb::MousePointer::Default); }
};

}  // namespace

std::shared_ptr<cItem> cFichaEstrutura::KitEntregaAddNew(int32_t Relacao, int32_t Onde,
                                                         int32_t PosicaoRelativa, int32_t Tipo) {
    return AddNew(QStringLiteral("KE"), Relacao, Onde, PosicaoRelativa, Tipo);
}

std::shared_ptr<cItem> cFichaEstrutura::EstruturaAddNew(int32_t Relacao, int32_t Onde,
                                                        int32_t PosicaoRelativa, int32_t Tipo) {
    return AddNew(QStringLiteral("ES"), Relacao, Onde, PosicaoRelativa, Tipo);
}

// For a sibling, Onde 0 and 1 become positions 3 and 4, before the first and after the last
// sibling, while other values such as 6 and 7, before and after the reference line, pass
// unchanged. For a child, 0 and 1 mean first and last child. A null result means that no line was
// placed, either because the position takes none or because the listener cancelled.
std::shared_ptr<cItem> cFichaEstrutura::AddNew(const QString& sGrupo, int32_t Relacao, int32_t Onde,
                                               int32_t PosicaoRelativa, int32_t Tipo) {
    int32_t lSelRow = PosicaoRelativa, lNewRow = 0;
    QString sNewId;
    const int16_t iOnde = vb::CInt(vb::Variant(Onde));
    const bool bAdicionou =
        Relacao == 1 ? pAddFilho(iOnde, lSelRow, lNewRow, sNewId)
                     : pAddIrmao(iOnde == 0 ? 3 : (iOnde == 1 ? 4 : iOnde), lSelRow, lNewRow, sNewId);
    if (!bAdicionou) return nullptr;

    // The new line already exists in tree and grid here; the item found by its key is used to fill
    // in group, type and text.
    std::shared_ptr<cItem> oItem = Item(sNewId);
    if (!oItem) RaiseSemObjeto();
    oItem->Grupo(sGrupo);
    const NovaLinha nova = NovaLinhaDoTipo(sGrupo == u"KE", Tipo);
    const int32_t lImagem = IndiceImagem(QString::fromUtf8(nova.imagem));
    oItem->Tipo(QString::fromUtf8(nova.tipo));
    oItem->Descricao(QString::fromUtf8(nova.texto));
    int32_t lRow = 0;
    if (ProcuraLinha(sNewId, lRow))
        Grelha().CelulaImagem(lRow, Grelha().ColunaIndice(QStringLiteral("Descr")), lImagem);
    mvarAlterada = true;
    return oItem;
}

// The grid holds no node pointers, so the key in the row's Id cell is looked up in the tree.
ctl::Node& cFichaEstrutura::NoDaLinha(int32_t lRow) const {
    const ctl::GrelhaUI& g = Grelha();
    return mCatalogo->Item(TextoDaCelula(g.Celula(lRow, g.ColunaIndice(QStringLiteral("Id")))));
}

// Positions 3 and 6 insert before the reference node, 4 and 7 after it; 3 and 4 first move the
// reference to the first or last sibling. Other values in the range, such as 2 and 5, add nothing
// and give False.
bool cFichaEstrutura::pAddIrmao(int16_t iPosicao, int32_t& lSelRow, int32_t& lNewRow, QString& sNewId) {
    ctl::Node* oNovo = nullptr;
    switch (iPosicao) {
        case 0:
            oNovo = mCatalogo->AddAtBegin();
            break;
        case 1:
            oNovo = mCatalogo->AddAtEnd();
            break;
        case 3:
        case 4:
        case 6:
        case 7: {
            if (lSelRow < 1) return false;
            ctl::Node* oReferencia = &NoDaLinha(lSelRow);
            // The first or last sibling: a top-level line has no parent, which fails (error 91).
            if (iPosicao == 3 || iPosicao == 4) {
                ctl::Node* oPrimeiro = oReferencia->Parent().Child();
                if (!oPrimeiro) return false;
                oReferencia = iPosicao == 3 ? oPrimeiro : &oPrimeiro->LastSibling();
            }
            // The check uses the reference as just moved: with "1.3." selected and position 3, it
            // starts at the first sibling, not at the selected row. It must stay ahead of the
            // insertion, since its answer can still stop it.
            if (!VerificaReferencias(*oReferencia)) return false;
            oNovo = iPosicao == 3 || iPosicao == 6 ? mCatalogo->AddBefore(oReferencia)
                                                   : mCatalogo->AddAfter(oReferencia);
            break;
        }
        default:
            return false;
    }
    if (!oNovo) return false;
    InsereLinhaGrelha(*oNovo, lNewRow, sNewId);
    return true;
}

bool cFichaEstrutura::pAddFilho(int16_t Onde, int32_t& lSelRow, int32_t& lNewRow, QString& sNewId) {
    ctl::Node& oPai = NoDaLinha(lSelRow);
    // The parent is the reference here, so the formulas are scanned from the parent's own row,
    // whichever end the child goes to.
    if (!VerificaReferencias(oPai)) return false;
    ctl::Node* oNovo = nullptr;
    if (Onde == 0)
        oNovo = mCatalogo->AddChildAtBegin(&oPai);
    else if (Onde == 1)
        oNovo = mCatalogo->AddChildAtEnd(&oPai);
    if (!oNovo) return false;
    InsereLinhaGrelha(*oNovo, lNewRow, sNewId);
    return true;
}

// True means that the insertion may go on. That is also the answer when no formula names an order
// text or no listener is attached.
bool cFichaEstrutura::VerificaReferencias(const ctl::Node& oReferencia) {
    const std::shared_ptr<cItem> oItem = Item(oReferencia.Key());
    if (!oItem) RaiseSemObjeto();
    colUsaGetOrdemItem oColForm;
    QString sUsadas;
    bool bCancel = false;
    const int32_t lRow = oItem->Linha();
    if (UsaGetOrdemItem(lRow, oColForm, sUsadas) && m_oListener)
        m_oListener->BeforeInsertItemComGetOrdemItem(sUsadas, bCancel);
    return !bCancel;
}

// Gathers the formulas from row lSelRow to the end of the grid, has the script object find the
// order texts they name, and writes the report into sUsadas. The result is True as soon as one
// reference is found, even if it lies before the starting line and is left out of the report, so a
// listener can be called with an empty text.
bool cFichaEstrutura::UsaGetOrdemItem(const int32_t& lSelRow, colUsaGetOrdemItem& oColForm,
                                      QString& sUsadas) {
    ctl::GrelhaUI& g = Grelha();
    g.Redesenha(false);
    const int32_t colunaArea = g.ColunaIndice(QStringLiteral("FArea"));
    const int32_t colunaQtd = g.ColunaIndice(QStringLiteral("FQTD"));
    const int32_t colunaOrdem = g.ColunaIndice(QStringLiteral("Ordem"));
    QString sOrdemReferencia;  // stored form, so that texts compare in tree order
    const int32_t linhas = g.Linhas();
    for (int32_t r = lSelRow; r <= linhas; ++r) {
        const QString sArea = TextoDaCelula(g.Celula(r, colunaArea));
        const QString sQtd = TextoDaCelula(g.Celula(r, colunaQtd));
        const QString sOrdem = TextoDaCelula(g.Celula(r, colunaOrdem));
        // The starting line's order is the threshold for the report. As plain text "1.10." would
        // sort before "1.2.", hence the conversion on both sides of the comparison.
        if (r == lSelRow) sOrdemReferencia = FormataOrdem(sOrdem);
        // A row with neither formula is skipped; the two empty texts are the places of the
        // references, which are read back after the analysis.
        if (!sArea.isEmpty() || !sQtd.isEmpty()) oColForm.Add(sOrdem, sQtd, QString(), sArea, QString());
    }
    m_oScript = std::make_shared<cScript>();
    m_oScript->DataAccess(mvarDataAccess);
    const bool bNomeia = m_oScript->UsaQuantidadeDoItem(oColForm);
    // The script object serves this one analysis and is released before the report is built.
    m_oScript.reset();

    bool bResultado = false;
    if (bNomeia) {
        sUsadas.clear();
        auto relata = [&](const QString& sOrdem, const QString& sFormula, const QString& sReferida) {
            if (sReferida.isEmpty()) return;
            bResultado = true;
            // Starting from "1.2.", a formula that names "1.3." is reported, while one that names
            // "1.1." only makes the result True.
            if (FormataOrdem(sReferida) >= sOrdemReferencia)
                sUsadas += LinhaDoRelatorio(sOrdem, sFormula, sReferida);
        };
        for (const cUsaGetOrdemItem& oRegisto : oColForm) {
            relata(oRegisto.Ordem(), oRegisto.DimForm(), oRegisto.DimRef());
            relata(oRegisto.Ordem(), oRegisto.QtdForm(), oRegisto.QtdRef());
        }
    }
    g.Redesenha(true);
    return bResultado;
}

// True means that the call ended without an error, not that a line was removed: a cancel and a
// refusal by the tree also return True. mvarAlterada is set only after an actual removal.
bool cFichaEstrutura::DeleteItem(const QString& sId) {
    static const QString fonte = Fonte("DeleteItem");
    return vb::WithSource(fonte, [&] {
        const std::shared_ptr<cItem> oItem = Item(sId);
        if (!oItem) RaiseSemObjeto();
        if (oItem->Nivel() == 1)
            vb::Raise(kErroRegra, QStringLiteral("Item ") + oItem->Descricao() +
                                      QStringLiteral(" não pode ser removido."));
        colUsaGetOrdemItem oColForm;
        QString sUsadas;
        bool bCancel = false;
        const int32_t lRow = oItem->Linha();
        if (UsaGetOrdemItem(lRow, oColForm, sUsadas) && m_oListener)
            m_oListener->BeforeDeleteItemComGetOrdemItem(sUsadas, bCancel);

        // Created before the cancel test so that the pointer is reset on that path too.
        const PonteiroNormalNoFim ponteiro;
        if (bCancel) return true;
        vb::Ui().SetMousePointer(vb::MousePointer::Hourglass);
        // The tree decides first; rows leave the grid only if the node was removed, which keeps
        // the two in step.
        if (mCatalogo->Remover(&mCatalogo->Item(sId))) {
            RemoveLinhasDe(oItem->Ordem());
            mvarAlterada = true;
        }
        return true;
    });
}

// Removes the rows whose order text begins with sOrdem: the line's and its descendants'
// ("1.2." takes "1.2.1." and leaves "1.20."). The rows left keep their order cells.
void cFichaEstrutura::RemoveLinhasDe(const QString& sOrdem) {
    ctl::GrelhaUI& g = Grelha();
    g.Redesenha(false);
    const int32_t colunaOrdem = g.ColunaIndice(QStringLiteral("Ordem"));
    const int32_t colunaId = g.ColunaIndice(QStringLiteral("Id"));
    // Keys are collected in a first pass and rows removed in a second, because each removal shifts
    // the numbers of the rows below it.
    QStringList chaves;
    const int32_t linhas = g.Linhas();
    for (int32_t r = 1; r <= linhas; ++r) {
        try {
            // sOrdem must not be empty, as every text begins with an empty one and all rows would
            // match.
            if (TextoDaCelula(g.Celula(r, colunaOrdem)).startsWith(sOrdem))
                chaves << TextoDaCelula(g.Celula(r, colunaId));
        } catch (const vb::Error&) {
            // a cell that cannot be read as text is not one of the removed lines
        }
    }
    for (const QString& chave : chaves) {
        int32_t lRow = 0;
        // The row is looked up again by key, since earlier removals may have moved it.
        if (ProcuraLinha(chave, lRow)) g.RemoveLinha(lRow);
    }
    g.Ordena();
    g.Redesenha(true);
}

bool cFichaEstrutura::ItemTemFilhos(const QString& sId) { return mCatalogo->TemFilhos(vb::Variant(sId)); }

// An empty sProduto means the open product. When no row is found the result is a blank item, never
// a null pointer, so callers cannot detect a missing line by testing the pointer.
std::shared_ptr<cItem> cFichaEstrutura::LoadItemFromTable(const QString& sProduto, const QString& sId) {
    auto oItem = std::make_shared<cItem>();
    ado::RecordsetRef rs;
    pLoadItem(sProduto.isEmpty() ? mvarProduto : sProduto, sId, QStringLiteral("ID"), rs);
    if (!(rs->RecordCount() > 0)) return oItem;
    rs->MoveFirst();
    auto valor = [&](const char* campo) { return rs->Value(QString::fromLatin1(campo)); };
    auto texto = [&](const char* campo) { return vb::CStr(valor(campo)); };
    auto marca = [&](const char* campo) { return vb::CBool(valor(campo)); };
    auto numero = [&](const char* campo) { return vb::CDbl(valor(campo)); };
    oItem->Codigo(texto("CODIGO"));
    oItem->Tipo(texto("Tipo"));
    oItem->Comercial(marca("COMERCIAL"));
    oItem->Descricao(texto("NOME"));
    oItem->FormulaArea(texto("FRMAREA"));
    oItem->FormulaQuantidade(texto("FRMQTD"));
    oItem->Grupo(texto("Grupo"));
    oItem->Id(texto("ID"));
    oItem->Imprime(marca("IMPRIME"));
    oItem->Obrigatorio(marca("OBRIGATORIO"));
    oItem->Ordem(DesformataOrdem(valor("ORDEM")));
    // The level is counted from the dots of the order text, so Ordem has to be set first, already
    // converted from its stored form.
    oItem->Nivel(ContaPontos(oItem->Ordem()));
    oItem->Perdas(numero("Perdas"));
    oItem->Quantidade(numero("QUANTIDADE"));
    oItem->Unidades(texto("UNBASE"));
    oItem->ImprimeEtq(marca("ETQIMPRIME"));
    oItem->OpDefeito(marca("OPDEFEITO"));
    return oItem;
}
