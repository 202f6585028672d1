#include "ItensTeste.h"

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

void FakeOwner::CalculoParaExplosao(cItem& oItem, double& dValor) { exploded.emplace_back(oItem.Id(), dValor); }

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
    for (const char* name : {"PRODUTO", "ORDEM", "ID", "PARENT", "GRUPO", "TIPO", "CODIGO", "DESCRICAO", "NOME"})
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
    struct Campo {
        const char* nome;
        ado::DataType tipo;
        int tamanho;
    };
    static const Campo campos[] = {
        {"Id", ado::adVarChar, 15},         {"Ordem", ado::adVarChar, 100},     {"Artigo", ado::adVarChar, 200},
        {"Nome", ado::adVarChar, 200},      {"Quantidade", ado::adDouble, 0},   {"Unidades", ado::adVarChar, 3},
        {"PrCustMed", ado::adDouble, 0},    {"Dimensao", ado::adDouble, 0},     {"Grupo", ado::adVarChar, 15},
        {"Imprime", ado::adBoolean, 0},     {"SoQuantidade", ado::adDouble, 0}, {"PrCstMedUn", ado::adDouble, 0},
        {"PrCstUltUn", ado::adDouble, 0},   {"PrCstMedLn", ado::adDouble, 0},   {"PrCstUltLn", ado::adDouble, 0},
        {"Obrigatorio", ado::adBoolean, 0}, {"ETQImprime", ado::adBoolean, 0},  {"OpDefeito", ado::adBoolean, 0},
    };
    auto rs = ado::Recordset::Create();
    for (const Campo& c : campos) rs->Fields().Append(c.nome, c.tipo, c.tamanho, ado::adFldUnspecified);
    rs->Open();
    return rs;
}
