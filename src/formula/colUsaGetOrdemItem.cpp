#include "formula/colUsaGetOrdemItem.h"

std::shared_ptr<cUsaGetOrdemItem> colUsaGetOrdemItem::Add(const QString& Ordem, const QString& QtdForm,
                                                          const QString& QtdRef, const QString& DimForm,
                                                          const QString& DimRef, const QString& sKey) {
    auto objNewMember = std::make_shared<cUsaGetOrdemItem>();
    objNewMember->Ordem(Ordem);
    objNewMember->QtdForm(QtdForm);
    objNewMember->QtdRef(QtdRef);
    objNewMember->DimForm(DimForm);
    objNewMember->DimRef(DimRef);
    mCol.Add(objNewMember, sKey);
    return objNewMember;
}
