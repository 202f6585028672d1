#include "structure/colOpcFichEstr.h"

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

cOpcaoFichEstr& colOpcFichEstr::Add(const QString& CaracteriscaId, const QString& OpcaoId, const QString& Artigo,
                                    double Quantidade, const QString& sKey) {
    const QString folded = sKey.toLower();
    if (!folded.isEmpty() && byKey_.contains(folded)) vb::Raise(vb::ErrKeyAlreadyAssociated);
    auto element = std::make_shared<cOpcaoFichEstr>();
    element->CaracteriscaId(CaracteriscaId);
    element->OpcaoId(OpcaoId);
    element->Artigo(Artigo);
    element->Quantidade(Quantidade);
    if (!folded.isEmpty()) byKey_.insert(folded, element.get());
    elements_.push_back(element);
    keys_.push_back(folded);
    return *element;
}

cOpcaoFichEstr& colOpcFichEstr::Item(int32_t lIndex) const {
    if (lIndex < 1 || lIndex > Count()) vb::Raise(vb::ErrSubscriptOutOfRange);
    return *elements_[static_cast<size_t>(lIndex) - 1];
}

cOpcaoFichEstr& colOpcFichEstr::Item(const QString& sKey) const { return Item(PositionOfKey(sKey)); }

cOpcaoFichEstr& colOpcFichEstr::Item(const vb::Variant& vntIndexKey) const {
    if (vntIndexKey.IsString()) return Item(vntIndexKey.AsString());
    return Item(vb::CLng(vntIndexKey));
}

void colOpcFichEstr::Remove(int32_t lIndex) {
    if (lIndex < 1 || lIndex > Count()) vb::Raise(vb::ErrSubscriptOutOfRange);
    const size_t at = static_cast<size_t>(lIndex) - 1;
    if (!keys_[at].isEmpty()) byKey_.remove(keys_[at]);
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(at));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
}

void colOpcFichEstr::Remove(const QString& sKey) { Remove(PositionOfKey(sKey)); }

void colOpcFichEstr::Remove(const vb::Variant& vntIndexKey) {
    if (vntIndexKey.IsString()) return Remove(vntIndexKey.AsString());
    Remove(vb::CLng(vntIndexKey));
}

int32_t colOpcFichEstr::PositionOfKey(const QString& sKey) const {
    const auto found = byKey_.constFind(sKey.toLower());
    if (sKey.isEmpty() || found == byKey_.cend()) vb::Raise(vb::ErrInvalidProcedureCall);
    for (size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].get() == *found) return static_cast<int32_t>(i) + 1;
    vb::Raise(vb::ErrInvalidProcedureCall);
}
