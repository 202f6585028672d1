#include "TabelaPrecos.h"

#include "pricetable/PriceTableLayout.h"

namespace tabela {

ado::RecordsetRef Nova() { return PriceTableLayout::CriaRs(PriceTableLayout::kClasses); }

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
