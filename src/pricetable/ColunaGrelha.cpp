#include "pricetable/ColunaGrelha.h"

bool ColunaGrelha::Numerica(ado::DataType tipoCampo) const {
    if (tipo != vb::VarType::Empty) return tipo != vb::VarType::String && tipo != vb::VarType::Date;
    return !ado::IsTextType(tipoCampo) && tipoCampo != ado::adDate && tipoCampo != ado::adDBTimeStamp &&
           tipoCampo != ado::adVariant;
}
