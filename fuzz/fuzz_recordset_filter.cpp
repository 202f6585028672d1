// Fuzz target: any text as the criteria of a recordset's filter, over fields of every kind; the
// filter is refused with an error or presents rows that the cursor can walk.
#include <cstddef>
#include <cstdint>

#include "ado/Recordset.h"
#include "runtime/VbError.h"

namespace {

ado::RecordsetRef Rows() {
    auto rs = ado::Recordset::Create();
    rs->Fields().Append("Codigo", ado::adVarWChar, 20);
    rs->Fields().Append("Qtd", ado::adInteger);
    rs->Fields().Append("Ativo", ado::adBoolean);
    rs->Fields().Append("Valor", ado::adDouble);
    rs->Fields().Append("Preco", ado::adCurrency);
    rs->Fields().Append("Data", ado::adDate);
    rs->Open();
    const struct {
        const char* codigo;
        int32_t qtd;
        bool ativo;
        double valor;
    } rows[] = {
        {"A1", 1, true, 1.5}, {"O'Neil", 0, false, -2}, {"", 12, true, 1e300}, {nullptr, -7, false, 0}};
    for (const auto& row : rows) {
        rs->AddNew();
        rs->SetValue("Codigo", row.codigo ? vb::Variant(row.codigo) : vb::Variant::Null());
        rs->SetValue("Qtd", row.qtd);
        rs->SetValue("Ativo", row.ativo);
        rs->SetValue("Valor", row.valor);
        rs->SetValue("Preco", vb::Variant(row.valor > 1e6 ? 0.0 : row.valor));
        rs->SetValue("Data", vb::Variant(row.valor > 1e6 ? 0.0 : row.valor));
        rs->Update();
    }
    return rs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString criteria =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const ado::RecordsetRef rs = Rows();
    try {
        rs->Filter(criteria);
        for (; !rs->Eof(); rs->MoveNext()) rs->Value("Codigo");
        rs->FirstRowEqual(0, criteria);
    } catch (const vb::Error&) {
        // Criteria that the filter cannot read.
    }
    rs->Filter(QString());
    return 0;
}
