#include "pricetable/ItensEscritos.h"

#include <cstring>

#include "structure/MesmoTexto.h"

const QByteArray* ItensEscritos::Procura(size_t lugar, const Item& item) const {
    if (lugar >= lugares_.size()) return nullptr;
    const Lugar& onde = lugares_[lugar];
    for (int i = 0; i < onde.usados; ++i) {
        const Escrito& escrito = onde.escritos[static_cast<size_t>(i)];
        if (escrito.item.quantidade == item.quantidade && escrito.item.custo == item.custo &&
            MesmoTexto(escrito.item.codigo, item.codigo))
            return &escrito.bytes;
    }
    return nullptr;
}

void ItensEscritos::Guarda(size_t lugar, const Item& item, QByteArrayView bytes) {
    if (lugar >= lugares_.size()) lugares_.resize(lugar + 1);
    Lugar& onde = lugares_[lugar];
    int indice = onde.usados;
    if (onde.usados < kPorLugar) {
        ++onde.usados;
    } else {
        indice = onde.seguinte;
        onde.seguinte = (onde.seguinte + 1) % kPorLugar;
    }
    Escrito& escrito = onde.escritos[static_cast<size_t>(indice)];
    escrito.item = item;
    escrito.bytes.resize(bytes.size());  // within its room, once the place has held a line as long
    if (!bytes.isEmpty()) std::memcpy(escrito.bytes.data(), bytes.data(), static_cast<size_t>(bytes.size()));
}

void ItensEscritos::Esquece() {
    for (Lugar& onde : lugares_) onde.usados = onde.seguinte = 0;
}
