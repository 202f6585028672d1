// Load of the item tree from the sheet's rows and its write back into rows, in tree order.
#include "ado/Recordset.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "structure/OrdemTexto.h"
#include "structure/cItem.h"
#include "structure/cItens.h"

namespace {

const QString kTopo = QStringLiteral("0_");

// VB's Trim: blanks only.
QString SemBrancos(const QString& s) {
    qsizetype begin = 0, end = s.size();
    while (begin < end && s[begin] == u' ') ++begin;
    while (end > begin && s[end - 1] == u' ') --end;
    return s.mid(begin, end - begin);
}

}  // namespace

// The columns of a written row, resolved once per write.
struct cItens::Escrita {
    explicit Escrita(ado::Recordset& rs)
        : rs(rs),
          produto(rs.Field("PRODUTO")),
          ordem(rs.Field("ORDEM")),
          id(rs.Field("ID")),
          parent(rs.Field("PARENT")),
          grupo(rs.Field("GRUPO")),
          tipo(rs.Field("TIPO")),
          codigo(rs.Field("CODIGO")),
          descricao(rs.Field("DESCRICAO")),
          nome(rs.Field("NOME")),
          quantidade(rs.Field("QUANTIDADE")),
          frmqtd(rs.Field("FRMQTD")),
          frmarea(rs.Field("FRMAREA")),
          perdas(rs.Field("PERDAS")),
          imprime(rs.Field("IMPRIME")),
          obrigatorio(rs.Field("OBRIGATORIO")),
          comercial(rs.Field("COMERCIAL")),
          etqimprime(rs.Field("ETQIMPRIME")),
          opdefeito(rs.Field("OPDEFEITO")) {}
    ado::Recordset& rs;
    ado::Field produto, ordem, id, parent, grupo, tipo, codigo, descricao, nome, quantidade, frmqtd, frmarea,
        perdas, imprime, obrigatorio, comercial, etqimprime, opdefeito;
};

void cItens::LoadFromTable(const QString&, ado::Recordset& rsFichTec) {
    if (ArvoreJaCarregada(rsFichTec)) {
        RepeteCarga(rsFichTec);
        return;
    }
    m_arvore = {};
    ConstroiArvore(rsFichTec);
    // Only an unfiltered cursor is known to present every row of its store.
    if (rsFichTec.Filter().isEmpty()) m_arvore = {rsFichTec.Store(), &Nos(), Nos().Changes()};
}

bool cItens::ArvoreJaCarregada(const ado::Recordset& rsFichTec) const {
    return m_arvore.linhas && m_arvore.linhas == rsFichTec.Store() && rsFichTec.Filter().isEmpty() &&
           m_arvore.livro == mvarLivro && mvarLivro->Changes() == m_arvore.mudancas;
}

void cItens::ConstroiArvore(ado::Recordset& rsFichTec) {
    ctl::Nodes& nos = Nos();
    nos.Clear();
    if (!(rsFichTec.RecordCount() > 0)) return;
    rsFichTec.MoveFirst();
    const ado::Field fParent = rsFichTec.Field("PARENT");
    const ado::Field fId = rsFichTec.Field("ID");
    const ado::Field fOrdem = rsFichTec.Field("ORDEM");
    while (!rsFichTec.Eof()) {
        const QString sParent = vb::CStr(fParent.Value());
        const QString sId = vb::CStr(fId.Value());
        const QString sOrdinal = UltimoNumeroDaOrdem(fOrdem.Value());
        ctl::Node& oNode = SemBrancos(sParent) == kTopo
                               ? nos.Add({}, ctl::tvwLast, SemBrancos(sId), sOrdinal)
                               : nos.Add(sParent, ctl::tvwChild, SemBrancos(sId), sOrdinal);
        oNode.Tag(vb::Variant(sOrdinal));
        bool bErro = false;
        if (m_oListener) m_oListener->AddItemFromTable(oNode, rsFichTec, bErro);
        rsFichTec.MoveNext();
    }
}

// The nodes were added in row order, so the row at each position is the one of the node of that index.
void cItens::RepeteCarga(ado::Recordset& rsFichTec) {
    if (!(rsFichTec.RecordCount() > 0)) return;
    rsFichTec.MoveFirst();
    for (int i = 1; !rsFichTec.Eof(); ++i) {
        bool bErro = false;
        if (m_oListener) m_oListener->AddItemFromTable(Nos().Item(i), rsFichTec, bErro);
        rsFichTec.MoveNext();
    }
}

void cItens::WriteToTable(const QString& sPrefixo, ado::Recordset& rsFichTec) {
    Escrita escrita(rsFichTec);
    for (ctl::Node* oLine = &PrimeiroDoTopo(); oLine; oLine = oLine->Next()) {
        WriteRow(*oLine, kTopo, sPrefixo, escrita);
        WriteChildrenToTable(*oLine, sPrefixo, escrita);
    }
}

void cItens::WriteChildrenToTable(ctl::Node& oParent, const QString& sPrefixo, Escrita& escrita) {
    for (ctl::Node* oChild = oParent.Child(); oChild; oChild = oChild->Next()) {
        WriteRow(*oChild, oParent.Key(), sPrefixo, escrita);
        WriteChildrenToTable(*oChild, sPrefixo, escrita);
    }
}

void cItens::WriteRow(ctl::Node& oNode, const QString& sParent, const QString& sPrefixo, Escrita& e) {
    const std::shared_ptr<cItem> holder = PedeItem(oNode.Key());
    const cItem& oItem = Usa(holder);
    e.rs.AddNew();
    e.produto.Value(sPrefixo);
    e.ordem.Value(FormataOrdem(oItem.Ordem()));
    e.id.Value(oNode.Key());
    e.parent.Value(sParent);
    e.grupo.Value(oItem.Grupo());
    e.tipo.Value(oItem.Tipo());
    e.codigo.Value(oItem.Codigo());
    e.descricao.Value(oItem.Descricao());
    e.nome.Value(oItem.Descricao());
    e.quantidade.Value(oItem.Quantidade());
    e.frmqtd.Value(oItem.FormulaQuantidade());
    e.frmarea.Value(oItem.FormulaArea());
    e.perdas.Value(oItem.Perdas());
    e.imprime.Value(oItem.Imprime());
    e.obrigatorio.Value(oItem.Obrigatorio());
    e.comercial.Value(oItem.Comercial());
    e.etqimprime.Value(oItem.ImprimeEtq());
    e.opdefeito.Value(oItem.OpDefeito());
    e.rs.Update();
}

void cItens::SaveToTable(const QString& sPrefixo, ado::Recordset& rsFichTec) {
    WriteToTable(sPrefixo, rsFichTec);
}
