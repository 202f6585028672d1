#pragma once
// The ordered item tree of one structure sheet. Its nodes live in an attached node store and carry
// only the line's key, its ordinal among its siblings (Tag) and that ordinal as text (Text); the
// lines' data stay with the owner, which the tree asks for through its events.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Variant.h"
#include "structure/Nodes.h"
#include "structure/OpcoesIndexadas.h"

class cAmbiente;
class cItem;
class colOpcFichEstr;
namespace ado {
class Recordset;
class RowStore;
}  // namespace ado

// The events of cItens; the owner implements the ones it answers and registers itself.
class cItensEvents {
  public:
    virtual ~cItensEvents() = default;
    // Sets oItem to the line whose Id is sId.
    virtual void ItemInfo(const QString& sId, std::shared_ptr<cItem>& oItem, bool& bErro);
    // A node has been loaded from the current row of rsFichTec.
    virtual void AddItemFromTable(ctl::Node& oNode, ado::Recordset& rsFichTec, bool& bErro);
    // Writes the value of the formula, evaluated against oAmbiente, into dResult.
    virtual void CalcularFormula(const QString& sNomeFormula, double& dResult, cAmbiente& oAmbiente);
    // An exploded line with its total quantity.
    virtual void CalculoParaExplosao(cItem& oItem, double& dValor);
};

class cItens {
  public:
    void Listener(cItensEvents* oListener) { m_oListener = oListener; }

    // Destination code of the next walk: 0 simulation, 1 cover sheet, 2 explosion.
    void Destino(int32_t vData) { mvarDestino = vData; }
    // The options that filter the next walks; they stay until replaced.
    void CaracteristicasSel(std::shared_ptr<colOpcFichEstr> vData) {
        mvarCaracteristicasSel = std::move(vData);
    }
    // Appends one row per characteristic and option line found below the top level; always true.
    bool Caracteristicas(ado::Recordset& rsCaract);

    // The node for a key or a 1-based index; the store's error when there is none.
    ctl::Node& Item(const vb::Variant& Key) const;
    ctl::Node& Item(const QString& Key) const;
    ctl::Node& Item(int Index) const;
    ctl::Node& Item(const char* Key) const { return Item(QString::fromUtf8(Key)); }

    // Each adds one node and returns it; given no node they return none and change nothing.
    ctl::Node* AddChildAtEnd(ctl::Node* oItem);
    ctl::Node* AddChildAtBegin(ctl::Node* oItem);
    ctl::Node* AddAfter(ctl::Node* oDe);
    ctl::Node* AddBefore(ctl::Node* oDe);
    // First-level insertions; an error is shown in a message box and gives no node.
    ctl::Node* AddAtBegin();
    ctl::Node* AddAtEnd();

    // The attached store, held without owning it.
    void Livro(ctl::Nodes* vData) { mvarLivro = vData; }
    ctl::Nodes* Livro() const { return mvarLivro; }

    // Removes the node with its subtree and renumbers its following siblings.
    bool Remover(ctl::Node* oItem);
    vb::Variant CreateTable(const QString& sTableName);
    // Appends one row per node to rsFichTec in tree order, under the product code sPrefixo.
    void WriteToTable(const QString& sPrefixo, ado::Recordset& rsFichTec);
    bool TemFilhos(const vb::Variant& Key) const;
    // Rebuilds the store from the sheet's rows in stored order. A load of the rows that the tree
    // was last built from whole, into the unchanged store, keeps the tree and raises the same events.
    void LoadFromTable(const QString& sPrefixo, ado::Recordset& rsFichTec);
    // Whether the tree in the store was built from these rows whole and is unchanged since.
    bool ArvoreJaCarregada(const ado::Recordset& rsFichTec) const;
    void SaveToTable(const QString& sPrefixo, ado::Recordset& rsFichTec);
    void ExplodeToTable(const QString& sPrefixo, ado::Recordset& rsFichTec, cAmbiente& oAmbiente);
    void SimulaToTable(const QString& sPrefixo, ado::Recordset& rsFichTec, cAmbiente& oAmbiente);

  private:
    QString NovaChave() const;
    ctl::Nodes& Nos() const;  // the attached store; none fails (error 91)
    // Where every walk starts; an empty store fails with its index error (35600).
    ctl::Node& PrimeiroDoTopo() const;
    // Adds a node with a new key and gives it its ordinal as Tag and Text.
    ctl::Node& AdicionaNo(const ctl::Nodes::Relative& relative, int relationship, int ordinal,
                          const vb::Variant& image = {});
    static void Renumera(ctl::Node* oFrom, int delta);  // oFrom and the siblings after it
    ctl::Node* AdicionaNoTopo();                        // the first node of an empty store

    std::shared_ptr<cItem> PedeItem(const QString& sId);  // raises ItemInfo
    // The line that the owner returned; none fails as the first use of it would (error 91).
    static cItem& Usa(const std::shared_ptr<cItem>& oItem);

    void ConstroiArvore(ado::Recordset& rsFichTec);
    void RepeteCarga(ado::Recordset& rsFichTec);

    struct Escrita;
    void WriteRow(ctl::Node& oNode, const QString& sParent, const QString& sPrefixo, Escrita& escrita);
    void WriteChildrenToTable(ctl::Node& oParent, const QString& sPrefixo, Escrita& escrita);

    struct Simulacao;
    void Percorre(ado::Recordset& rsFichTec, cAmbiente& oAmbiente);
    void SimulaTopo(Simulacao& sim);
    void SimulaFilhos(ctl::Node& oParent, Simulacao& sim);
    // The line's row, then its children's with QTL at the line's total; dQtd is the level's running value.
    void SimulaLinha(ctl::Node& oNode, const std::shared_ptr<cItem>& oItem, Simulacao& sim, double& dQtd);
    // The line's row; its errors leave under "CalculaItem".
    void CalculaItem(const std::shared_ptr<cItem>& oItem, Simulacao& sim, double& dQtd);
    void CalculaArtigo(cItem& oItem, Simulacao& sim, double& dQtd);
    void Formula(const QString& sNomeFormula, double& dResult, cAmbiente& oAmbiente);
    // dTotal for the product, dQuantidade before the dimension, dPorPorta for one door.
    void EscreveLinhaArtigo(const cItem& oItem, Simulacao& sim, double dTotal, double dQuantidade,
                            double dDimensao, double dPorPorta);
    void EscreveLinhaTitulo(const cItem& oItem, Simulacao& sim);
    // The fields of every row: the line's key, group and order, sTexto indented by its level, the print
    // flags.
    void EscreveCamposDaLinha(const cItem& oItem, Simulacao& sim, const QString& sTexto, bool bImprime);

    void PercorreCaracteristicas(ctl::Node& oLine, ado::Recordset& rsCaract);
    void PercorreOpcoes(ctl::Node& oLine, ado::Recordset& rsCaract);
    void EscreveCaracteristica(const cItem& oItem, ado::Recordset& rsCaract);

    std::shared_ptr<colOpcFichEstr> mvarCaracteristicasSel;
    ctl::Nodes* mvarLivro = nullptr;
    bool m_bExplosao = false;
    int32_t mvarDestino = 0;
    cItensEvents* m_oListener = nullptr;

    // What the tree in the store was last built from, whole: the rows, the store and its change count then.
    struct ArvoreCarregada {
        std::shared_ptr<const ado::RowStore> linhas;
        const ctl::Nodes* livro = nullptr;
        uint64_t mudancas = 0;
    };
    ArvoreCarregada m_arvore;

    // The indented text written for each node (by index) in the walks before, with the level and
    // text it came from: a door's size rows write the same texts, built once.
    struct TextoIndentado {
        int16_t nivel = -1;
        QString texto, indentado;
    };
    std::vector<TextoIndentado> m_textos;
    const QString& Indentado(int iNo, int16_t iNivel, const QString& sTexto);
    // The positions of the walk's columns in the recordset of the walk before: a door's size rows
    // write recordsets of the same fields.
    std::vector<int> m_colunasDaSimulacao;
    OpcoesIndexadas m_opcoesIndexadas;
};
