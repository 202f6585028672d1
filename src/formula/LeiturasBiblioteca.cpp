/*
 * Looks a name up by address first, then in the map; only texts found are remembered, so one
 * stored later is still found.
 */
#include "formula/LeiturasBiblioteca.h"

const QString* LeiturasBiblioteca::Texto(const QString& sNome) const {
    if (const QString* const* lido = porEndereco_.Find(sNome)) return *lido;
    const auto encontrado = textos_.find(sNome);
    if (encontrado == textos_.end()) return nullptr;
    porEndereco_.Put(sNome, &encontrado->second);
    return &encontrado->second;
}
