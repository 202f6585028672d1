#include "ItensTeste.h"

#include "FichaAcesso.h"
#include "formula/cAmbiente.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

cItem& FakeOwner::Line(const QString& id, const QString& tipo, const QString& ordem) {
    auto item = std::make_shared<cItem>();
    item->Id(id);
    item->Tipo(tipo);
    item->Ordem(ordem);
    item->Nivel(static_cast<int16_t>(ordem.count(u'.')));
    lines.insert(id, item);
    return *item;
}

void FakeOwner::ItemInfo(const QString& sId, std::shared_ptr<cItem>& oItem, bool&) {
    asked << sId;
    if (onItemInfo) onItemInfo(sId);
    oItem = lines.value(sId);
}

void FakeOwner::AddItemFromTable(ctl::Node& oNode, ado::Recordset& rsFichTec, bool&) {
    loaded << oNode.Key() + u'|' + vb::CStr(rsFichTec.Value("ID"));
}

void FakeOwner::CalcularFormula(const QString& sNomeFormula, double& dResult, cAmbiente& oAmbiente) {
    formulas << sNomeFormula;
    qtlSeen.push_back(oAmbiente.QTL());
    if (!formulaValues.contains(sNomeFormula)) vb::Raise(13, "formula failed");
    dResult = formulaValues.value(sNomeFormula);
}

void FakeOwner::CalculoParaExplosao(cItem& oItem, double& dValor) {
    exploded.emplace_back(oItem.Id(), dValor);
}

QString Shape(const ctl::Node* first) {
    QStringList parts;
    for (const ctl::Node* n = first; n; n = n->Next()) {
        QString part = n->Key() + u'(' + n->Text() + u')';
        if (n->Child()) part += u'[' + Shape(n->Child()) + u']';
        parts << part;
    }
    return parts.join(u' ');
}

ado::RecordsetRef StructureRows(const std::vector<std::vector<vb::Variant>>& rows) {
    auto rs = ado::Recordset::Create();
    for (const char* name : {"ORDEM", "ID", "PARENT"}) rs->Fields().Append(name, ado::adVarWChar, 50);
    rs->Open();
    for (const auto& row : rows) {
        rs->AddNew();
        for (int i = 0; i < 3; ++i) rs->SetValue(i, row[static_cast<size_t>(i)]);
        rs->Update();
    }
    if (rs->RecordCount() > 0) rs->MoveFirst();
    return rs;
}

ado::RecordsetRef StructureTemplate() {
    auto rs = ado::Recordset::Create();
    for (const char* name :
         {"PRODUTO", "ORDEM", "ID", "PARENT", "GRUPO", "TIPO", "CODIGO", "DESCRICAO", "NOME"})
        rs->Fields().Append(name, ado::adVarWChar, 100);
    rs->Fields().Append("QUANTIDADE", ado::adDouble);
    rs->Fields().Append("FRMQTD", ado::adVarWChar, 100);
    rs->Fields().Append("FRMAREA", ado::adVarWChar, 100);
    rs->Fields().Append("PERDAS", ado::adDouble);
    for (const char* name : {"IMPRIME", "OBRIGATORIO", "COMERCIAL", "ETQIMPRIME", "OPDEFEITO"})
        rs->Fields().Append(name, ado::adSmallInt);
    rs->Open();
    return rs;
}

ado::RecordsetRef SimulationRecordset() {
    ado::RecordsetRef rs;
    cFichaEstruturaTestAccess::CriaRsSimulacao(rs);
    return rs;
}
