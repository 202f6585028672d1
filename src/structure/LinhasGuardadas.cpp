#include "structure/LinhasGuardadas.h"

void LinhasGuardadas::Limpa() {
    porId_.clear();
    pedidos_.clear();
    proximo_ = 0;
}

const std::shared_ptr<cItem>* LinhasGuardadas::ProcuraPorId(const QString& Id) {
    const auto lida = porId_.constFind(Id);
    return lida == porId_.cend() ? nullptr : &Pedido(Id, *lida);
}

const std::shared_ptr<cItem>& LinhasGuardadas::Guarda(const QString& Id, std::shared_ptr<cItem> linha) {
    return Pedido(Id, *porId_.insert(Id, std::move(linha)));
}

// The request at the next place is now this one.
const std::shared_ptr<cItem>& LinhasGuardadas::Pedido(const QString& Id,
                                                      const std::shared_ptr<cItem>& linha) {
    if (proximo_ < pedidos_.size())
        pedidos_[proximo_] = {Id, linha};
    else
        pedidos_.emplace_back(Id, linha);
    return pedidos_[proximo_++].second;
}
