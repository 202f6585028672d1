#include "structure/colOpcFichEstr.h"

cOpcaoFichEstr& colOpcFichEstr::Add(const QString& CaracteriscaId, const QString& OpcaoId,
                                    const QString& Artigo, double Quantidade, const QString& sKey) {
    auto element = std::make_shared<cOpcaoFichEstr>();
    element->CaracteriscaId(CaracteriscaId);
    element->OpcaoId(OpcaoId);
    element->Artigo(Artigo);
    element->Quantidade(Quantidade);
    mCol.Add(element, sKey);
    return *element;
}
