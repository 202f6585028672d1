#pragma once
// Test helpers for the item tree: an owner that answers its events from a table of lines, a tree
// wired to such an owner, and in-memory recordsets of structure rows.
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "ado/Recordset.h"
#include "structure/Nodes.h"
#include "structure/cItem.h"
#include "structure/cItens.h"

class FakeOwner : public cItensEvents {
  public:
    QHash<QString, std::shared_ptr<cItem>> lines;
    QStringList asked;     // keys of ItemInfo, in order
    QStringList loaded;    // "node key|row ID" per AddItemFromTable
    QStringList formulas;  // texts of CalcularFormula, in order
    QHash<QString, double> formulaValues;
    std::vector<double> qtlSeen;                       // the environment's QTL at each formula
    std::vector<std::pair<QString, double>> exploded;  // line Id and value per CalculoParaExplosao
    std::function<void(const QString&)> onItemInfo;    // runs before the answer (may throw)

    // A line with the given Id, type and order text, added to the table.
    cItem& Line(const QString& id, const QString& tipo, const QString& ordem = {});

    void ItemInfo(const QString& sId, std::shared_ptr<cItem>& oItem, bool& bErro) override;
    void AddItemFromTable(ctl::Node& oNode, ado::Recordset& rsFichTec, bool& bErro) override;
    void CalcularFormula(const QString& sNomeFormula, double& dResult, cAmbiente& oAmbiente) override;
    void CalculoParaExplosao(cItem& oItem, double& dValor) override;
};

// An item tree on a node store of its own, its events answered by a FakeOwner.
struct ArvoreComDono {
    ArvoreComDono() {
        itens.Livro(&nodes);
        itens.Listener(&owner);
    }
    ArvoreComDono(const ArvoreComDono&) = delete;
    ArvoreComDono& operator=(const ArvoreComDono&) = delete;

    ctl::Nodes nodes;
    cItens itens;
    FakeOwner owner;
};

// "key(text)[children...]" for the siblings from `first` on and everything below them.
QString Shape(const ctl::Node* first);

// An open recordset with the columns ORDEM, ID and PARENT and one row per {ordem, id, parent}.
ado::RecordsetRef StructureRows(const std::vector<std::vector<vb::Variant>>& rows);
// An open, empty recordset with the columns of a written structure row.
ado::RecordsetRef StructureTemplate();
// An open, empty recordset of the simulation layout, as the structure sheet creates it.
ado::RecordsetRef SimulationRecordset();
