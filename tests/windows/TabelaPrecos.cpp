#include "TabelaPrecos.h"

namespace tabela {

ado::RecordsetRef Nova() {
    ado::RecordsetRef rs = ado::Recordset::Create();
    rs->Fields().Append(QStringLiteral("Codigo"), ado::adVarChar, 15, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("Nome"), ado::adVarChar, 80, ado::adFldIsNullable);
    for (int k = 1; k <= 5; ++k)
        for (const char* prefixo : {"MP_", "PC_", "PVP_"})
            rs->Fields().Append(QString::fromLatin1(prefixo) + QString::number(k), ado::adCurrency, 0,
                                ado::adFldIsNullable);
    rs->Open();
    return rs;
}

void Linha(ado::RecordsetRef& rs, const QString& codigo, const QString& nome,
           const std::array<double, 15>& valores) {
    rs->AddNew();
    rs->SetValue(0, vb::Variant(codigo));
    rs->SetValue(1, vb::Variant(nome));
    for (int i = 0; i < 15; ++i)
        rs->SetValue(2 + i, vb::Variant(vb::Currency::FromDouble(valores[static_cast<size_t>(i)])));
    rs->Update();
}

}  // namespace tabela
