#include "structure/ListaImagensUI.h"

#include "runtime/VbError.h"
#include "structure/Nodes.h"

namespace ctl {

namespace {

// The lists alive, by handle; only the windows' thread uses them.
QHash<int32_t, const ListaImagensUI*>& Registo() {
    static QHash<int32_t, const ListaImagensUI*> registo;
    return registo;
}

int32_t NovoHandle() {
    static int32_t ultimo = 0;
    do {
        ultimo = ultimo == INT32_MAX ? 1 : ultimo + 1;
    } while (Registo().contains(ultimo));
    return ultimo;
}

}  // namespace

ListaImagensUI::ListaImagensUI() : handle_(NovoHandle()) { Registo().insert(handle_, this); }

ListaImagensUI::~ListaImagensUI() { Registo().remove(handle_); }

const ListaImagensUI* ListaImagensUI::DoHandle(int32_t lHandle) { return Registo().value(lHandle, nullptr); }

void ListaImagensUI::Adiciona(const QString& sChave, const QString& sImagem) {
    if (indexOfKey_.contains(sChave))
        vb::Raise(ErrKeyNotUnique, QStringLiteral("Key is not unique in collection"));
    images_.push_back({sChave, sImagem});
    indexOfKey_.insert(sChave, Conta());
}

int32_t ListaImagensUI::Indice(const QString& sChave) const {
    const auto found = indexOfKey_.constFind(sChave);
    if (found == indexOfKey_.cend()) vb::Raise(ErrElementNotFound, QStringLiteral("Element not found"));
    return *found;
}

const ListaImagensUI::Picture& ListaImagensUI::At(int32_t lIndice) const {
    if (lIndice < 1 || lIndice > Conta()) RaiseIndexOutOfBounds();
    return images_[static_cast<size_t>(lIndice) - 1];
}

const QString& ListaImagensUI::Imagem(int32_t lIndice) const { return At(lIndice).source; }

const QString& ListaImagensUI::Chave(int32_t lIndice) const { return At(lIndice).key; }

}  // namespace ctl
