// Opening a new sheet, and closing the open one: deleted, saved, saved under another code or dropped.
#include "runtime/VbError.h"
#include "structure/GrelhaUI.h"
#include "structure/Transacao.h"
#include "structure/cFichaEstrutura.h"

namespace {

constexpr int32_t kErroRegra = 20001;
constexpr int32_t kEstiloTopo = 0x40020;

}  // namespace

void cFichaEstrutura::LimpaEditor() {
    ctl::Nodes* nos = mCatalogo->Livro();
    if (!nos) vb::Raise(ctl::ErrObjectVariableNotSet);
    nos->Clear();
    Grelha().Limpa(false);
}

bool cFichaEstrutura::Novo(const QString& sNome) {
    static const QString fonte = Fonte("Novo");
    return vb::WithSource(fonte, [&] {
        if (pExiste(sNome))
            vb::Raise(kErroRegra, QStringLiteral("Já existe Ficha de Estrutura para o produto ") + sNome +
                                      QStringLiteral("."));
        if (!pNovo(sNome)) return false;
        mvarAlterada = false;
        return true;
    });
}

bool cFichaEstrutura::pNovo(const QString& sProduto) {
    static const QString fonte = Fonte("pNovo");
    return vb::WithSource(fonte, [&] {
        mvarProduto = sProduto;
        LimpaEditor();
        ctl::GrelhaUI& g = Grelha();
        auto linhaDeTopo = [&](int16_t iPosicao, const char* grupo, const char* texto, const char* imagem) {
            int32_t lSelRow = 0, lRow = 0;
            QString sId;
            pAddIrmao(iPosicao, lSelRow, lRow, sId);
            g.Celula(lRow, g.ColunaIndice(QStringLiteral("Grupo")), QString::fromUtf8(grupo));
            g.Celula(lRow, g.ColunaIndice(QStringLiteral("Tipo")), QStringLiteral("SP"));
            g.FormataCelula(lRow, g.ColunaIndice(QStringLiteral("Descr")), QString::fromUtf8(texto),
                            kEstiloTopo, IndiceImagem(QString::fromUtf8(imagem)));
        };
        linhaDeTopo(0, "ES", "Estrutura", "FOLDERESTRUTURA");
        linhaDeTopo(1, "KE", "Kit de Montagem", "FOLDERKITENTREGA");
        mvarAlterada = false;
        return true;
    });
}

bool cFichaEstrutura::Delete() {
    static const QString fonte = Fonte("Delete");
    return vb::WithSource(fonte, [&] {
        if (pDelete(mvarProduto)) {
            LimpaEditor();
            mvarProduto.clear();
            mvarAlterada = false;
        }
        return true;
    });
}

bool cFichaEstrutura::Save() {
    static const QString fonte = Fonte("Save");
    return vb::WithSource(fonte, [&] {
        if (mvarProduto.isEmpty()) return true;
        GravaFicha(mvarProduto);
        return true;
    });
}

bool cFichaEstrutura::SaveAs(const QString& sAsName) {
    static const QString fonte = Fonte("SaveAs");
    return vb::WithSource(fonte, [&] {
        GravaFicha(sAsName);
        return true;
    });
}

// A failure rolls the table back and leaves the editor as it was, so nothing the user typed is
// lost; the editor is cleared only once the rows are committed.
void cFichaEstrutura::GravaFicha(const QString& sProduto) {
    Grelha();  // the tree write reads the lines from the grid
    bool bEscrita = false;
    EmTransacao(Dados(), [&] { bEscrita = pDelete(sProduto) && pSave(sProduto); });
    if (bEscrita) {
        LimpaEditor();
        mvarProduto.clear();
    }
    mvarAlterada = false;
}

bool cFichaEstrutura::Cancelar() {
    static const QString fonte = Fonte("Cancelar");
    return vb::WithSource(fonte, [&] {
        LimpaEditor();
        mvarProduto.clear();
        mvarAlterada = false;
        return true;
    });
}
